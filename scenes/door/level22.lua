-- The alchemist's still-room. The door is a great flask with three dials in its neck, and a tube runs
-- to each dial from one of the four essences on the shelf: the dial must show that essence's sign.
local answer = { 4, 1, 3 }

local essences = {
  { sign = "essence-flame", tint = "#f0803c" },
  { sign = "shape-drop", tint = "#58b4f0" },
  { sign = "essence-leaf", tint = "#8fe04c" },
  { sign = "shape-moon", tint = "#d08cf5" },
}

-- How each tube winds on from its bottle: to the dials from the top one down, and the spare one to the cauldron.
local windings = {
  "C480 240 440 236 370 236S205 246 205 170C205 60 270 56 340 72S480 96 560 76S650 116 690 116H760",
  "C150 150 160 124 240 124S440 150 510 140C580 130 572 24 620 24S630 174 690 174H760",
  "V140C370 10 500 10 540 100S620 232 690 232H760",
}
local spare_winding = "V226C260 170 330 182 420 186S574 220 574 320V474"

local function bottle_x(essence) return 40 + 110 * essence end

-- A glass tube along `course`, carrying its `essence`, which runs in it in a pattern of its own, so that a
-- tube can be followed where it crosses the others, and known again at its end in the close-up.
local function tubing(course, essence)
  local path = fmt('d="%s" fill="none"', course)
  return draw(fmt('<path %s stroke="#1d1432" stroke-width="19"/><path %s stroke="#cfeee0" stroke-width="13"/>', path, path)
    .. fmt('<path %s stroke="%s" stroke-width="7" stroke-linecap="round" stroke-dasharray="%s"/>',
      path, essences[essence].tint, plait(essence)))
end

local function tube(essence, winding) return tubing(fmt("M%g 306V280%s", bottle_x(essence), winding), essence) end

-- The three tubes in the close-up, which take up at its edge where those of the room go under it.
local leads = {
  "M-203-210h73q30 0 30 30t34 30", "M-203-152h36q30 0 30 30v92q0 30 30 30h41", "M-203-94q30 0 30 30v184q0 30 30 30h77",
}

local function spare_essence()
  local left_over = 1 + 2 + 3 + 4
  for _, essence in ipairs(answer) do left_over = left_over - essence end
  return left_over
end

local signs = each(essences, function(essence) return prop(essence.sign) { tint = essence.tint } end)
-- The dials show the signs all in one brass, so that only the bottles tell which colour goes with which sign.
local brass_signs = each(essences, function(essence) return prop(essence.sign) { tint = "#f0d08a" } end)

local function bottle(essence, n)
  return group {
    at = { bottle_x(n), 400 },
    prop "essence-bottle" { tint = essence.tint },
    group { at = { 0, -40 }, scale = 0.7, signs[n] },
  }
end

-- The three dials, one above another, which take taps if they are given a `box`.
local function dials(box)
  return each(3, function(k)
    return stepper("s" .. k) { at = grid(k, 1, 3, 0, 150), box = box, prop "neck-dial" {}, faces = each(brass_signs, function(sign)
      return group { scale = 1.45, sign }
    end) }
  end)
end

local belly = prop "flask-belly" {}

local door = clip "ex22door" {
  at = { 810, 566 },
  prop "flask-cork" { frames = 1, at = { 0, -488 } },
  prop "flask-fumes" { frames = 2, at = { 0, -500 }, scale = 0.78 },
  shadow { frames = 2, at = { 136, 108 }, width = 130 },
  prop "flask-cork" { frames = 2, at = { 136, 58 }, scale = { 0.9, -0.9 } },
  prop "flask-frame" {},
  prop "flask-stairs" { frames = 2 },
  prop "belly-edge" { frames = 2, at = { 64, 0 }, scale = { 0.5, 1 } },
  swinging { at = { 152, 0 }, mirrored = true, first = 2, swing = { 0.5 }, leaf = group { at = { 152, 0 }, belly } },
  group { at = { 0, -392 }, scale = 58 / 150, dials() },
  hit "Lpdoor22" { frames = 2, box = { -150, -300, 300, 300 } },
}

return tower_room {
  backdrop {
    wall = { 60, -20, 1160, 560 }, walls = "brick", tint = "#4b3670", trim = "#2f2248", skirting = false,
    floor = "diamonds", floor_tint = "#2f2a48", floor_second = "#35504e",
  },
  prop "poison-light" { at = { 760, 420 } },
  tube(spare_essence(), spare_winding),
  each(answer, function(essence, k) return tube(essence, windings[k]) end),
  prop "essence-shelf" { at = { 315, 400 } },
  each(essences, bottle),
  door,
  hit "Coolrd" { box = { 640, 64, 340, 500 } },
  prop "herb-bunch" { at = { 950, 110 }, tint = "#b98cf0" },
  prop "herb-bunch" { at = { 1020, 84 }, tint = "#d9e86a" },
  prop "herb-bunch" { at = { 1090, 116 }, tint = "#e07aa8" },
  prop "copper-still" { at = { 1066, 680 }, scale = 0.9 },
  prop "cauldron" { at = { 556, 614 } },
  prop "alchemy-bench" { at = { 270, 680 } },
  prop "book-stack" { at = { 176, 552 }, tint = "#5a8f4c" },
  prop "raven" { at = { 176, 492 }, scale = 0.8 },
  prop "hourglass" { at = { 384, 556 }, tint = "#8a5a3c" },

  panels = {
    door_panel(15) {
      size = { 410, 580 }, tint = "#24323a", shown = { 593.3 - 271, 329 }, -- To the right, so that the tubes stay in sight.
      each(leads, function(lead, k) return tubing(lead, answer[k]) end),
      prop "neck-close" { at = { 50, 0 }, scale = { 0.92, 1 } },
      clip "PuzzA2" { at = { 50, 0 }, answer = answer, dials(around(146, 146)) },
    },
  },
}
