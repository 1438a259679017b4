-- The glazier's. A leaded panel on the light table lacks four panes, one of them nailed up in a crate. Each
-- pane, once fitted, throws its shape and a digit on the wall; the strongbox has the shapes over its drums.
local code = "5283"

local oak, paint = "#b9834f", "#3f8088"

-- The panes as they stand in the panel, each with the drum that its digit is for.
local panes = {
  { outline = "pane-round", tint = "#e8485a", drum = 3 },
  { outline = "pane-triangle", tint = "#f5a623", drum = 1 },
  { outline = "pane-diamond", tint = "#3f8ff0", drum = 4 },
  { outline = "pane-heart", tint = "#3fb868", drum = 2 },
}
local round, triangle, diamond, heart = table.unpack(panes)

local function glass(pane, options)
  return draw(fmt([[<use href="#%s" fill="%s"/><use href="#%s" fill="url(#ball)" stroke="#dfe6f2" stroke-width="2.5"/>
    <use href="#glass-streaks"/>]], pane.outline, pane.tint, pane.outline), options)
end

local function in_rest(number, pane, at)
  return { prop "pane-rest" { at = { at[1], at[2] + 34 } }, item(number) { at = at, glass(pane) } }
end

local function hole_at(k) return grid(k, 4, 1, 76) end

local leaded_panel = {
  prop "leaded-panel" {},
  each(panes, function(pane, k)
    return draw(fmt('<use href="#%s" fill="#2a2438" stroke="#8b8fa8" stroke-width="5"/>', pane.outline), { at = hole_at(k) })
  end),
}

local function thrown_light(pane, k)
  local hole, x, y = hole_at(k)[1], grid(k, 4, 1, 99)[1], -232
  return {
    draw(fmt('<path d="M%g -84h44L%g %gh-76z" fill="%s" fill-opacity=".16"/>', hole - 22, x + 38, y + 20, pane.tint)),
    draw(fmt('<use href="#%s" fill="%s" fill-opacity=".8" stroke="%s" stroke-opacity=".25" stroke-width="7"/>',
      pane.outline, pane.tint, pane.tint), { at = { x, y }, scale = 1.4 }),
    text(digits(code)[pane.drum], { at = { x, y + (pane == triangle and 12 or 0) }, size = 52, tint = "#fffdf2" }),
  }
end

local fitting = clip "fit_mc" {
  at = { 610, 346 }, box = around(340, 170),
  leaded_panel,
  clip "hm" {
    each(panes, function(pane, k)
      return clip("cl" .. k) { alpha = 0, thrown_light(pane, k), glass(pane, { at = hole_at(k) }) }
    end),
  },
}

local function marked_lock(options)
  return {
    each(panes, function(pane) return glass(pane, { at = { grid(pane.drum, 4, 1, 130)[1], -204 }, scale = 1.3 }) end),
    drum_lock(merged({ prefix = "n", dash = true }, options)),
  }
end

local till_drawer = { size = { 132, 30 }, tint = "#5a6280" }
local strongbox = clip "puzzle_mc" {
  at = { 905, 342 }, box = around(164, 150),
  prop "strongbox" {},
  group { at = { 0, -2 }, scale = 0.22, marked_lock { mute = true } },
  group { at = { 0, 54 }, frames = 1, drawer_shut(till_drawer) },
  group { at = { 0, 54 }, frames = 2, drawer_open(till_drawer, item(7) { box = around(110, 84), prop "key" { scale = 0.85 } }) },
}

local function compartment(number, at, style, contents)
  return cupboard("compartment" .. number) {
    at = at, button = "door" .. number, contents = contents, style = merged({ size = { 124, 124 }, tint = paint }, style),
  }
end

-- The crate is nailed shut, prised, lifted and open.
local crate_stages = each({ { 0, 0 }, { -4, -5 }, { -12, -14 } }, function(lid)
  return { prop "glass-crate" {}, prop "crate-lid" { at = { 0, -22 + lid[1] }, rotate = lid[2] } }
end)
local function open_crate(contents)
  return { prop "crate-lid" { at = { 48, -7 }, rotate = 72 }, prop "crate-straw" {}, contents, prop "glass-crate" {} }
end
local crated_pane = glass(triangle, { scale = 0.75 })

local crowbar = prop "crowbar" { tint = "#d8483f" }

return framed_level {
  backdrop {
    daylight = true, wall = { 30, 20, 1140, 520 }, walls = "plaster", tint = "#f6f0e4", dado = "brick", dado_tint = "#e6dccb",
    trim = "#8a6a4c", floor = "bricks", floor_tint = "#c08a68",
  },
  exit_door "final_door" {
    at = { 160, 520 }, exit = "fin_door",
    style = { leaf = "braced", size = { 140, 340 }, tint = paint, casing = oak, handle = "keyhole", view = "lane" },
  },
  prop "fanlight" { at = { 160, 142 } },
  prop "lancet" { at = { 342, 176 } },
  prop "colour-pools" { at = { 300, 634 } },
  prop "glass-rack" { at = { 985, 142 }, scale = 0.94 },
  compartment(1, { 350, 476 }, { standing = true, size = { 108, 124 } },
    item(1) { at = { 0, 18 }, group { scale = 0.95, crate_stages[1] } }),
  in_rest(4, diamond, { 350, 362 }),
  prop "light-table" { at = { 610, 596 } },
  fitting,
  clip "cub" {
    at = { 600, 543 },
    item(6) { box = around(140, 80), group { scale = { 1.5, 0.75 }, prop "crowbar-shadow" {}, crowbar } },
  },
  prop "glazing-bench" { at = { 970, 590 } },
  compartment(2, { 900, 516 }, {}, in_rest(2, heart, { 0, 12 })),
  compartment(3, { 1036, 516 }, { hinge = "right" }, in_rest(3, round, { 0, 12 })),
  prop "glass-floats" { at = { 1050, 424 }, scale = 0.9 },
  strongbox,

  icons = {
    icon(1) {
      each(crate_stages, function(stage, frame) return group { frames = frame, stage } end),
      group { frames = 4, at = { -9, 10 }, scale = 0.78, open_crate(group { at = { 0, -30 }, crated_pane }) },
    },
    each({ heart, round, diamond, triangle }, function(pane, k) return icon(k + 1) { glass(pane, { scale = 1.3 }) } end),
    icon(6) { group { rotate = -40, crowbar } },
    icon(7) { prop "key" { rotate = -40 } },
  },
  panels = {
    item_close_up(1) {
      size = { 640, 500 }, tint = "#24444a",
      shadow { at = { 0, 178 }, width = 420 },
      stepper "bak" {
        at = { 0, 40 }, scale = 3.8, box = around(96, 84),
        faces = merged(crate_stages, { open_crate(item(5) { at = { 0, -34 }, box = around(56, 56), crated_pane, glints { scale = 0.5, { 14, -14 }, { -16, 10 } } }) }),
      },
    },
    close_up "pan1" {
      close = "close_pan1", shown = { 686.9, 488.85 }, parked = { 686.9, 1474.4 }, size = { 780, 420 }, tint = "#24444a",
      group {
        scale = 2.1,
        leaded_panel,
        each(panes, function(pane, k) return clip("clr" .. k) { at = hole_at(k), box = around(74, 80), alpha = 0, glass(pane) } end),
      },
    },
    close_up "pan2" {
      close = "close_pan2", shown = { 447.65, 317.65 }, parked = { 447.65, 1474.4 }, size = { 560, 380 }, tint = "#24444a",
      clip "puzzle" { at = { 0, 36 }, scale = 0.76, answer = dial_frames(code, true), marked_lock {} },
    },
  },
}
