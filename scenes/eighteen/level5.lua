-- The bell ringers' chamber. The peal board over the door has a row for each of the four sallies,
-- and each rope in turn is pulled once for every bell in its row.
local pulls = { 4, 2, 5, 3 }

local patterns = { "wool-bands", "wool-spots", "wool-stripes", "wool-checks" }
local rope_places = { 232, 390, 770, 928 }
local oak = "#8a5a3c"

local function patterned(shape, k)
  return fmt('<use href="#%s" fill="url(#%s)"/><use href="#%s" fill="url(#round)"/>', shape, patterns[k], shape)
end

-- The board's row for rope k: its sally, and a bell for each pull.
local function peal(count, k)
  return group {
    at = grid(k, 1, 4, 0, 48),
    prop "peal-row" {},
    draw(patterned("painted-sally", k), { at = { -120, 0 } }),
    each(count, function(n)
      return draw('<use href="#painted-bell-fittings"/>' .. patterned("painted-bell", k), { at = { 46 * n - 112, 1 }, scale = 0.76 })
    end),
  }
end

local function bell_rope(x, k)
  local side = k <= 2 and -1 or 1
  local function pose(frame, drop, swing)
    return group {
      frames = frame,
      draw(fmt('<path d="M0 96V%d" stroke="#b98a4a" stroke-width="7"/>', 350 + drop)),
      group { at = { 60 * side, 96 }, rotate = -swing * side, prop "bell-wheel" {}, prop "tower-bell" {} },
      group { at = { 0, 410 + drop }, prop "rope-tail" {}, draw(patterned("sally", k)) },
    }
  end
  return clip("btn" .. k) {
    at = { x, 0 }, box = { -50, 170, 100, 420 },
    shadow { at = { 0, 640 }, width = 70, alpha = 0.5 },
    pose(1, 0, 0), pose(2, 44, 38),
    prop "bell-peal" { frames = 2, at = { 60 * side, 96 } },
  }
end

local function louvred_light(x)
  return {
    prop "louvred-window" { at = { x, 330 }, scale = { 0.8, 1 } },
    sunbeam { from = { x - 34, x + 34, 440 }, to = { x + 74, x + 300, 700 } },
  }
end

return framed_level {
  answer = pulls,
  backdrop {
    daylight = true, wall = { 84, 20, 1076, 550 }, walls = "stone", tint = "#fbe9c4", trim = "#b5a68c", floor_tint = "#a87848",
  },
  prop "bell-frame" { at = { 580, 0 }, tint = oak },
  clip "frame" { at = { 580, 160 }, prop "peal-board" {}, each(pulls, peal) },
  exit_door "final_door" {
    at = { 580, 550 }, exit = "fin_door",
    style = {
      leaf = "studded", shape = "pointed", size = { 132, 236 }, tint = oak, casing = "#cdbd9f", blocks = true,
      handle = "ring", view = "stairs",
    },
  },
  louvred_light(311),
  louvred_light(849),
  prop "ringers-coats" { at = { 1022, 290 }, scale = 0.9 },
  prop "loft-ladder" { at = { 124, 584 } },
  prop "stool" { at = { 1056, 616 }, tint = oak },
  prop "jug" { at = { 1056, 524 }, scale = 0.65, tint = "#b8824f" },
  prop "rope-coil" { at = { 846, 584 }, scale = 0.8, tint = "#c9a05c" },
  prop "dove" { at = { 312, 424 }, scale = 0.85 },
  prop "mouse-hole" { at = { 716, 550 }, scale = 0.7, tint = "#8f8068" },
  each(rope_places, function(x) return prop "rope-mat" { at = { x, 640 } } end),
  each(rope_places, bell_rope),
}
