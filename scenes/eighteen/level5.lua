-- The bell ringers' chamber. The peal board over the door is painted with bells in the patterns of the
-- four sallies, and each rope is pulled once for every bell of its pattern.
local pulls = { 4, 2, 5, 3 }

local patterns = { "wool-bands", "wool-spots", "wool-stripes", "wool-checks" }
local rope_places = { 214, 384, 776, 946 }
local board_places = { 3, 12, 6, 10, 1, 13, 8, 14, 2, 11, 5, 9, 4, 7 }
local oak = "#8a5a3c"

local function patterned(shape, k)
  return fmt('<use href="#%s" fill="url(#%s)"/><use href="#%s" fill="url(#round)"/>', shape, patterns[k], shape)
end

-- The places on the board run in rows of five, four and five.
local function board_place(n)
  if n <= 5 then return { 56 * (n - 3), -58 } end
  return n <= 9 and { 56 * (n - 7.5), 0 } or { 56 * (n - 12), 58 }
end

local function painted_bells()
  local bells = {}
  for k, count in ipairs(pulls) do
    for _ = 1, count do
      bells[#bells + 1] = draw('<use href="#painted-bell-fittings"/>' .. patterned("painted-bell", k),
        { at = board_place(board_places[#bells + 1]) })
    end
  end
  return bells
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
    prop "louvred-window" { at = { x, 330 } },
    each(4, function(slat)
      return sunbeam { from = { x - 38, x + 38, 276 + 32 * slat }, to = { x + 330 - 64 * slat, x + 366 - 64 * slat, 700 } }
    end),
  }
end

return framed_level {
  answer = pulls,
  backdrop {
    daylight = true, wall = { 84, 20, 1076, 550 }, walls = "stone", tint = "#fbe9c4", trim = "#b5a68c", floor_tint = "#a87848",
  },
  prop "bell-frame" { at = { 580, 0 }, tint = oak },
  clip "frame" { at = { 580, 166 }, prop "peal-board" {}, painted_bells() },
  exit_door "final_door" {
    at = { 580, 550 }, exit = "fin_door",
    style = {
      leaf = "studded", shape = "pointed", size = { 132, 236 }, tint = oak, casing = "#cdbd9f", blocks = true,
      handle = "ring", view = "stairs",
    },
  },
  louvred_light(299),
  louvred_light(861),
  prop "ringers-coats" { at = { 1022, 290 }, scale = 0.9 },
  prop "loft-ladder" { at = { 124, 584 } },
  prop "stool" { at = { 1056, 616 }, tint = oak },
  prop "jug" { at = { 1056, 524 }, scale = 0.65, tint = "#b8824f" },
  prop "rope-coil" { at = { 860, 584 }, scale = 0.8, tint = "#c9a05c" },
  prop "dove" { at = { 304, 424 } },
  prop "mouse-hole" { at = { 716, 550 }, scale = 0.7, tint = "#8f8068" },
  each(rope_places, function(x) return prop "rope-mat" { at = { x, 640 } } end),
  each(rope_places, bell_rope),
}
