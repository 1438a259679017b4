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
    at = { 850, y },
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

local cell_faces = each(colours, function(colour) return marked("cell", colour, { scale = 0.9 }) end)

local function lock_row(name, answer, y)
  return clip(name) {
    at = { 0, y }, answer = answer,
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
      plate { size = { 148, 84 }, corner = 10, tint = "#2b2148", opacity = 1 },
      small_row("color1", -18),
      small_row("color2", 18),
    },
  },
  hit "colorPuzHit" { at = { 508, 308 }, box = around(160, 110) },

  bunting(upper, 104),
  bunting(lower, 214),
  prop "console-table" { at = { 850, 580 }, tint = "#8a4f30" },
  prop "table-lamp" { at = { 790, 420 }, scale = 0.78, tint = "#3f8f9b" },
  prop "vase-flowers" { at = { 906, 420 }, scale = 0.68, tint = "#e4d3b0" },
  prop "umbrella-stand" { at = { 676, 566 }, scale = 0.85, tint = "#35507f" },
  prop "coat-stand" { at = { 1050, 620 }, scale = 0.92, tint = "#8a4f30" },
  prop "rug-runner" { at = { 520, 600 }, scale = { 0.7, 0.9 }, tint = "#9c3344" },
  prop "sleeping-cat" { at = { 250, 650 }, tint = "#d98a45" },
  halo { at = { 790, 346 }, radius = 360 },

  close_ups = {
    close_up "colorPuzPanel" {
      close = "close304", size = { 840, 420 },
      lock_row("color1", upper, -84),
      lock_row("color2", lower, 84),
    },
  },
}
