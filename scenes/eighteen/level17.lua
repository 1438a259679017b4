-- The barber's. Three regulars have hung their hats on numbered pegs, and their portraits, hats on, are seen
-- in the mirror. Each numbered dial of the cabinet is given the whiskers of the man whose hat is on that peg.
local answer = { 3, 1, 2 }

local hats = { "bowler", "boater", "top-hat" }
local whiskers = { "handlebar", "mutton-chops", "full-beard" }
local pegs_in_the_mirror = { 3, 1, 2 }

local faces = each(whiskers, function(cut) return { prop "customer" {}, prop(cut) {} } end)

local function number_plate(number, at, scale)
  return group { at = at, scale = scale, prop "number-plate" {}, text(number, { size = 28, tint = ink.sepia }) }
end

local hat_rack = group {
  at = { 226, 214 },
  prop "peg-rail" {},
  each(hats, function(hat, peg)
    return group { at = grid(peg, 3, 1, 86), prop(hat) { at = { 0, -16 } }, number_plate(peg, { 0, 22 }) }
  end),
}

local mirror = group {
  at = { 560, 186 },
  prop "barbers-mirror" {},
  each(pegs_in_the_mirror, function(peg, k)
    return group {
      at = { grid(k, 3, 1, 104)[1], 14 }, scale = 0.86,
      prop "regulars-frame" {}, faces[answer[peg]], prop(hats[peg]) { at = { 0, -24 } },
    }
  end),
  prop "mirror-shine" {},
}

local dial_pitch = 200
local function dial_place(k) return grid(k, 3, 1, dial_pitch) end
local function on_dial(face) return group { scale = 1.4, at = { 0, -8 }, face } end

local dial_case = {
  plate { at = { 0, -26 }, size = { 630, 280 }, tint = "#4a2a22", opacity = 1 },
  each(3, function(k)
    return { prop "whisker-dial" { at = dial_place(k) }, number_plate(k, { dial_place(k)[1], -126 }, 1.7) }
  end),
}

-- The lock as the room shows it, with the dials on the given frames.
local function small_lock(frames, setting)
  return group {
    frames = frames, at = { 0, -104 }, scale = 0.25,
    dial_case,
    each(setting, function(cut, k) return group { at = dial_place(k), on_dial(faces[cut]) } end),
  }
end

local cabinet_style = { size = { 160, 130 }, tint = "#a8623a", standing = true, hinge = "right" }

local cabinet = clip "cup" {
  at = { 796, 476 },
  cabinet_case(cabinet_style),
  prop "cabinet-head" { at = { 0, -70 }, tint = cabinet_style.tint },
  small_lock(1, { 1, 1, 1 }),
  small_lock(2, answer),
  group { frames = 1, cabinet_shut(cabinet_style), hit "hit1" { box = around(176, 230, 0, -46) } },
  group { frames = 2, cabinet_open(cabinet_style), prop "towels" { at = { 0, 54 } }, door_key { at = { 0, 8 } } },
}

return device_level {
  backdrop {
    daylight = true, wall = { 70, 36, 1124, 520 }, walls = "stripes", tint = "#cfe9dc", dado = "tiles", dado_tint = "#238a8c",
    dado_height = 176, trim = "#17595f", floor = "chequer", floor_tint = "#2e2b3c", floor_second = "#f4ecdc",
  },
  key_door { at = { 1016, 520 }, style = { leaf = "glazed", size = { 146, 350 }, tint = "#1f7f84", casing = "#fbf0d4", view = "lane" } },
  prop "barbers-pole" { at = { 836, 176 } },
  hat_rack,
  mirror,
  prop "wash-shelf" { at = { 526, 378 } },
  prop "bench" { at = { 210, 560 }, scale = 0.9, tint = "#a8623a" },
  prop "sleeping-cat" { at = { 196, 478 }, scale = 0.85, tint = "#e59a4c" },
  cabinet,
  prop "barbers-chair" { at = { 450, 676 } },
  sunbeam { from = { 964, 1068, 360 }, to = { 560, 900, 720 } },

  panels = {
    close_up "panel1" {
      close = "close1", shown = { 577, 320 }, parked = { 574, 1289 }, size = { 740, 390 }, tint = "#14484e",
      group {
        at = { 0, 26 },
        dial_case,
        clip "puz" {
          answer = answer,
          dial_row { prefix = "s", count = 3, pitch = dial_pitch, box = around(184, 184), faces = each(faces, on_dial) },
        },
      },
    },
  },
}
