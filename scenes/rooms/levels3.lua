-- The dressing room. A boot's heel hides a tied scroll, and a dancing shoe the scissors to cut its
-- ribbon. The scroll puts the marks of the four hatboxes in order, and each box bears a digit.
local code = "7294"

local marks = {
  { shape = "moon", tint = "#5b6fc0", box = { 986, 184 } },
  { shape = "heart", tint = "#c8506a", box = { 520, 176 } },
  { shape = "diamond", tint = "#3f9a7c", box = { 866, 184 } },
  { shape = "star", tint = "#c9892c", box = { 640, 176 } },
}

local function hatbox(mark, place)
  return group {
    at = mark.box,
    prop "hatbox" { scale = 1.14, tint = mark.tint },
    prop "box-label" { at = { 0, -26 } },
    prop("shape-" .. mark.shape) { at = { -17, -26 }, scale = 0.5, tint = mark.tint },
    text(code:sub(place, place), { at = { 17, -26 }, size = 34, tint = ink.sepia }),
  }
end

local boot, slipper = prop "ankle-boot" {}, prop "slipper" {}
local scroll, sewing_roll = prop "scroll-tied" {}, prop "sewing-roll" {}
local scissors = prop "scissors" { tint = "#dba63f" }

local open_scroll = {
  prop "scroll-open" {},
  each(marks, function(mark, place)
    local x = grid(place, 4, 1, 92)[1]
    return {
      prop("shape-" .. mark.shape) { at = { x, 30 }, scale = 1.05, tint = mark.tint },
      place < 4 and prop "sign-next" { at = { x + 46, 30 }, scale = 0.55, tint = "#8a5a1c" } or {},
    }
  end),
  prop "keypad-plate" { at = { 0, -62 }, scale = 0.8 },
}

-- The heel of the upturned boot swings aside on frame 2.
local heel = { prop "heel" { frames = 1 }, prop "heel-open" { frames = 2 } }

local function large(art) return group { scale = 4.4, art } end

-- The mat under what a close-up shows.
local function mat(y) return prop "lace-mat" { at = { 0, y } } end

return room {
  answer = digits(code),
  backdrop {
    wall = { 150, 40, 1080, 540 }, walls = "sprigs", tint = "#9a6f94", trim = "#d9c6b8",
    floor = "carpet", floor_tint = "#4f5a8a",
  },
  exit_door "door24" {
    at = { 290, 540 }, exit = "doorhit", style = { shape = "bow", tint = "#d8c8b4", casing = "#b99bb0", view = "stairs" },
  },
  keypad_plate "pw10" { at = { 448, 330 } },
  prop "wall-shelf" { at = { 580, 198 }, scale = { 1.2, 1 }, tint = "#d9c6b8" },
  prop "wardrobe" { at = { 926, 570 }, scale = { 1.1, 0.96 }, tint = "#a8785a" },
  prop "cornice" { at = { 926, 228 }, tint = "#a8785a" },
  each(marks, hatbox),
  prop "vanity" { at = { 640, 580 }, tint = "#e0cdb8" },
  prop "oil-lamp" { at = { 730, 430 }, scale = 0.8, tint = "#c8506a" },
  prop "dress-form" { at = { 92, 612 }, tint = "#3f8f9b" },
  prop "rose-rug" { at = { 700, 654 } },
  prop "ottoman" { at = { 470, 620 }, tint = "#3f8f9b" },
  item(28) { at = { 470, 526 }, slipper, prop "slipper-stuffed" {} },
  item(27) { at = { 1016, 614 }, shadow { at = { 0, 40 }, width = 120 }, boot },
  halo { at = { 730, 366 }, radius = 340 },

  icons = {
    icon(27) {
      group { frames = 1, boot },
      group { frames = 2, prop "boot-sole" {}, clip "shoeBack1" { heel } },
    },
    icon(28) { slipper, prop "slipper-stuffed" { frames = 1 }, group { frames = 2, at = { -4, -8 }, rotate = 30, scale = 0.45, sewing_roll } },
    icon(29) { group { frames = 1, rotate = -30, scroll }, group { frames = 2, scale = 0.19, open_scroll } },
    icon(30) { group { frames = 1, sewing_roll }, group { frames = 2, prop "sewing-open" {}, group { scale = 0.6, scissors } } },
    icon(31) { group { rotate = -30, scissors } },
  },

  close_ups = {
    close_up "panel8" {
      close = "close8",
      mat(170),
      clip "shoe" {
        group { frames = 1, large(boot), prop "turn-over" { at = { 220, -110 } }, hit "shoe1" { box = around(620, 420) } },
        group { frames = 2, large(prop "boot-sole" {}) },
        clip "shoeBack" {
          frames = 2,
          large(heel),
          hit "shoe2" { frames = 1, box = around(170, 170, -110, -120) },
          item(29) {
            frames = 2, at = { -106, -150 }, box = around(150, 150),
            clip { mask = { -75, -100, 150, 150 }, group { rotate = -86, scale = 1.7, scroll } }, -- Its end is in the hollow.
            glints { scale = 1.4, { 34, -66 }, { -28, 20 } },
          },
        },
      },
    },
    close_up "panel9" {
      close = "close9",
      mat(130),
      clip "heels" {
        large(slipper),
        -- The end of the sewing roll shows past the paper stuffed in on top of it.
        group {
          frames = 1, group { at = { -64, -22 }, rotate = 58, scale = 2, sewing_roll }, large(prop "slipper-side" {}),
          large(prop "slipper-stuffed" {}), hit "hils1" { box = around(420, 300) },
        },
        prop "slipper-stuffed" { frames = 2, at = { -196, 176 }, scale = { 4, 1.5 } },
        item(30) { frames = 2, at = { -22, 8 }, box = around(190, 150), group { rotate = 38, scale = 2, sewing_roll }, glints { scale = 1.5, { 50, -36 }, { -56, -44 } } },
        group { frames = 2, large(prop "slipper-side" {}) },
      },
    },
    close_up "panel10" {
      close = "close10",
      clip "cluePap" {
        group { frames = 1, mat(64), large(sewing_roll), hit "rol" { box = around(400, 220) } },
        group { frames = 2, scale = 6, prop "sewing-open" {} },
        item(31) { frames = 2, at = { 50, 0 }, box = around(280, 170), group { rotate = -14, scale = 3, scissors }, glints { scale = 1.8, { 112, -58 }, { -80, -40 } } },
      },
    },
    close_up "panel11" {
      close = "close11",
      clip "rolpaper" {
        group { frames = 1, mat(56), group { scale = 5.4, scroll }, prop "cut-here" { at = { 38, -28 } } },
        hit "paphit" { frames = 1, box = around(500, 240) },
        group { frames = 2, scale = 1.35, open_scroll },
      },
    },
  },
}
