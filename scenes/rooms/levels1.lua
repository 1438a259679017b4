-- The entrance hall. The two strings of bunting show the two rows of the door's lock.
local upper, lower = { 2, 4, 1, 3, 3, 2 }, { 3, 1, 4, 4, 2, 1 }

local colours = {
  { tint = "#d8483f", shape = "circle" },
  { tint = "#3f7fd0", shape = "square" },
  { tint = "#f0bf3c", shape = "star" },
  { tint = "#49a35f", shape = "triangle" },
}

local function marked(body, colour, mark)
  return {
    prop(body) { tint = colour.tint },
    prop("shape-" .. colour.shape)(merged({ tint = colour.shape == "star" and ink.sepia or ink.light }, mark)),
  }
end

local function bunting(row, y)
  return group {
    at = { 0, y },
    prop "bunting-string" {},
    each(row, function(colour, k)
      local x = (k - 3.5) * 64
      return group {
        at = { x, 22 - 22 * (x / 210) ^ 2 }, rotate = -x / 20,
        marked("pennant", colours[colour], { at = { 0, 26 }, scale = 0.5 }),
      }
    end),
  }
end

local strings = { bunting(upper, 0), bunting(lower, 110) }

local cell_faces = each(colours, function(colour) return marked("cell", colour, { scale = 0.9 }) end)

local function lock_row(name, answer, y)
  return clip(name) {
    at = { 0, y }, scale = 0.84, answer = answer,
    prop "lock-rail" {},
    each(6, function(k) return stepper("c" .. k) { at = grid(k, 6, 1, 118), box = around(112, 120), faces = cell_faces } end),
  }
end

local function small_row(name, y)
  return clip(name) {
    at = { 0, y }, scale = 0.17,
    prop "lock-rail" {},
    each(6, function(k) return group { at = grid(k, 6, 1, 118), cell_faces[1] } end),
  }
end

-- The solved lock, on the leaf that has swung open.
local function swung_lock()
  local cells = joined({ upper, lower }, function(row, line)
    return joined(row, function(colour, k)
      return fmt('<use href="#cell" x="%g" y="%g" color="%s"/>', grid(k, 6, 1, 118)[1], 212 * line - 318, colours[colour].tint)
    end)
  end)
  return draw(on_open_leaf(196, fmt('<g transform="translate(0 -226) scale(.17)"><use href="#lock-plate"/>%s</g>', cells)),
    { frames = 2 })
end

return room {
  backdrop {
    wall = { 70, 30, 1090, 534 }, walls = "damask", tint = "#7c3447", dado = "panels", trim = "#4d2f33",
    floor = "diamonds", floor_tint = "#4a4468", floor_second = "#bfb09c",
  },
  prop "staircase" { at = { 70, 548 }, tint = "#7a4630" },
  prop "portrait-lady" { at = { 262, 146 }, scale = 0.9, tint = "#3f7f8f" },
  exit_door "door12" {
    at = { 508, 534 }, exit = "doorhit10", style = { shape = "arch", size = { 196, 376 }, tint = "#2f6f73" },
    group {
      frames = 1, at = { 0, -226 },
      prop "lock-plate" { scale = 0.17 },
      small_row("color1", -18),
      small_row("color2", 18),
    },
    swung_lock(),
  },
  hit "colorPuzHit" { at = { 508, 308 }, box = around(160, 110) },

  group { at = { 860, 96 }, strings },
  prop "console-table" { at = { 850, 580 }, tint = "#8a4f30" },
  prop "table-lamp" { at = { 790, 420 }, scale = 0.78, tint = "#3f8f9b" },
  prop "vase-flowers" { at = { 906, 420 }, scale = 0.68, tint = "#e4d3b0" },
  group { at = { 680, 566 }, scale = 0.85, prop "umbrella-stand" { tint = "#35507f" }, prop "cane" {} },
  prop "coat-stand" { at = { 1050, 620 }, scale = 0.92, tint = "#8a4f30" },
  prop "rug-runner" { at = { 520, 600 }, scale = { 0.7, 0.9 }, tint = "#9c3344" },
  prop "sleeping-cat" { at = { 230, 660 }, tint = "#d98a45" },
  halo { at = { 790, 346 }, radius = 360 },

  close_ups = {
    close_up "colorPuzPanel" {
      close = "close304", size = { 760, 570 },
      plate { at = { 0, -140 }, size = { 620, 230 }, corner = 16, tint = "#6a2c40", opacity = 1 },
      group { at = { 0, -238 }, strings },
      lock_row("color1", upper, 54),
      lock_row("color2", lower, 186),
    },
  },
}
