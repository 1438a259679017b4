-- The butler's office. His desk holds a torch, and behind its battery a paper is hidden. The paper
-- shows four clocks in a row; their hours are the code.
local code = "6841"

local folded_paper = prop "paper-folded" {}
local whole_torch = { prop "torch" {}, prop "torch-cap" { at = { -36, 0 } } }

-- The torch in four states: whole, without its cap, without its battery, and with the paper drawn out.
local uncapped_torch = { prop "torch" {}, prop "torch-cap" { at = { 26, 33 }, rotate = -90 } }
local drawn_battery = prop "battery" { at = { -10, 31 }, scale = 0.5, tint = "#3f9a6c" }
local torch = {
  prop "battery" { frames = 2, at = { -30, 0 }, scale = 0.5, tint = "#3f9a6c" },
  prop "paper-corner" { frames = 3, at = { -32, 0 } },
  group { frames = 1, whole_torch },
  group { frames = { 2, 4 }, uncapped_torch },
  group { frames = { 3, 4 }, drawn_battery },
}

local function clock(hour, place)
  return group {
    at = { grid(place, 4, 1, 160)[1], 50 },
    prop "clock-face" {},
    prop "hour-hand" { rotate = 30 * hour },
    place < 4 and prop "sign-next" { at = { 80, 0 }, scale = 0.6, tint = "#8a5a1c" } or {},
  }
end

local open_paper = {
  prop "paper-unfolded" {},
  prop "keypad-plate" { at = { 0, -96 } },
  each(digits(code), clock),
}

return room {
  answer = digits(code),
  backdrop {
    wall = { 110, 50, 1070, 536 }, walls = "stripes", tint = "#2c3f72", dado = "panels", dado_tint = "#5a3a30", trim = "#6e4634",
    floor = "parquet", floor_tint = "#8a5c3c",
  },
  exit_door "door11" { at = { 244, 536 }, exit = "doorhit9", style = { leaf = "studded", tint = "#2f7058", casing = "#c9b696" } },
  keypad_plate "pw4" { at = { 402, 322 } },
  prop "manor-print" { at = { 580, 172 } },
  prop "silver-shelves" { at = { 910, 236 } },
  prop "rug" { at = { 600, 640 }, scale = { 1, 0.9 }, tint = "#8c2f45" },
  prop "ledger-desk" { at = { 600, 596 }, tint = "#8f5a38" },
  prop "oil-lamp" { at = { 704, 346 }, scale = 0.8, tint = "#3f9a7c" },
  prop "inkwell" { at = { 486, 346 }, scale = 0.6, tint = "#2c3f72" },
  drawer "drawer" {
    at = { 600, 452 }, button = "draw2", style = { size = { 190, 52 }, tint = "#b07444" },
    contents = item(16) { at = { 0, -5 }, box = around(130, 84), group { scale = 1.15, whole_torch } },
    -- Left a little open, so that the torch's lens catches the light in the gap.
    group { frames = 1, prop "drawer-gap" { at = { 0, -26 } }, prop "glint" { at = { 30, -34 }, scale = 0.7 } },
  },
  prop "polishing-table" { at = { 920, 612 } },
  prop "tailcoat" { at = { 64, 600 }, scale = 0.72 },
  halo { at = { 704, 282 }, radius = 360 },

  icons = {
    icon(16) { group { rotate = -30, scale = 0.92, torch } },
    icon(17) { group { frames = 1, rotate = -10, folded_paper }, group { frames = 2, scale = 0.135, open_paper } },
  },

  close_ups = {
    close_up "panel4" {
      close = "close4",
      clip "torch" {
        group { frames = { 1, 3 }, at = { 70, -40 }, scale = 5.4, torch },
        -- First the cap is unscrewed, then the battery and the paper are drawn out.
        each(3, function(step)
          return clip("tou" .. step) {
            frames = step, box = around(640, 220, 10, -40),
            step == 1 and prop "unscrew-arrow" { at = { -124, -40 } } or prop "pull-arrow" { at = { -214, -40 } },
          }
        end),
        -- Once the paper is out, the torch is put back together, battery and cap, and its lens lights: it is done.
        clip "spent" {
          frames = 4,
          group { frames = 1, at = { 70, -40 }, scale = 5.4, uncapped_torch, drawn_battery },
          group { frames = 2, halo { at = { 270, -40 }, radius = 110 }, group { at = { 70, -40 }, scale = 5.4, whole_torch } },
        },
        item(17) { frames = 4, at = { -216, -40 }, box = around(200, 170), group { rotate = -10, scale = 2.1, folded_paper }, glints { scale = 1.6, { 70, -66 }, { -80, 40 } } },
      },
    },
    close_up "panel5" {
      close = "close5",
      clip "paper" {
        clip "pap" { frames = 1, box = around(400, 320), group { rotate = -6, scale = 4.6, folded_paper } },
        group { frames = 2, open_paper },
      },
    },
  },
}
