-- The cobbler's. On the lapboard, a handle, straw and twine make a broom, which sweeps the dust from under the
-- mat. Four soles are set in the floor there, and the cash box asks for their hobnails, from the smallest to the
-- largest.
local code = "7253"

local sole_sizes = { 0.6, 0.8, 1.02, 1.28 }
local order_on_the_floor = { 3, 1, 4, 2 }
local nail_places = { { 0, -80 }, { 0, 84 }, { -22, -14 }, { 22, -14 }, { -26, -50 }, { 26, -50 }, { 0, 16 }, { 0, 58 }, { 0, -40 } }
local leathers = { "#7a4428", "#b8453f", "#33303f", "#c98a4a", "#3f6f5a", "#5a3a5f" }
local wood = "#9a6238"

local handle, twine = prop "broom-handle" {}, prop "twine" {}
local broom = { handle, prop "broom-head" { at = { 0, 78 } } }

local function broom_icon(stage) return group { at = { 5, -5 }, rotate = 42, scale = 0.41, stage } end

-- The finished broom, lifted off the board where it was put down, casts a shadow.
local function loose_broom(shadow_at) return { group { at = shadow_at, prop "broom-shadow" {} }, broom } end

-- The broom is made on the cobbler's lapboard, upright here: first the bare handle by the chalked place of
-- its head, then the straw laid at its end with the place of the binding marked, and at last the finished
-- broom lying loose on top, glinting. The board is shown turned by `turn` degrees, and what lies on it casts
-- its shadow down and to the right all the same.
local function shadow_offset(turn, length)
  local angle = math.rad(45 - turn)
  return { length * math.cos(angle), length * math.sin(angle) }
end

local function work(frame, turn, glinting)
  local lying = { group { at = shadow_offset(turn, 5), prop "handle-shadow" {} }, handle }
  if frame == 1 then return { lying, prop "broom-head-outline" {} } end
  if frame == 2 then return { lying, prop "straw" { at = { 0, 78 } }, prop "binding-outline" {} } end
  return {
    group { at = { -6, -4 }, rotate = 5, loose_broom(shadow_offset(turn + 5, 18)) },
    glinting and glints { scale = 0.8, { 24, 96 }, { -12, -70 } } or {},
  }
end

-- The work, laid along the middle of the board.
local function laid(frame, turn, glinting) return group { at = { 0, -7 }, frame and work(frame, turn, glinting) or {} } end

local function lapboard(frame, options)
  options = options or {}
  local at, scale = options.at or { 0, 0 }, options.scale or 1
  local shadow = shadow_offset(0, 13 * scale)
  return {
    group(merged(options, { at = { at[1] + shadow[1], at[2] + shadow[2] }, prop "lapboard-shadow" {} })),
    group(merged(options, { prop "lapboard" {}, laid(frame, options.rotate or 0) })),
  }
end

-- The bar shows the board turned as its other items lie, the finished broom on it glinting as in the close-up.
local function lapboard_icon(frame)
  return { lapboard(frame, { rotate = 42, scale = 0.3 }), frame == 3 and prop "glint" { at = { 12, -12 }, scale = 0.65 } or {} }
end

local soles = {
  prop "sole-slab" {},
  each(order_on_the_floor, function(k, place)
    return group {
      at = grid(place, 4, 1, 156), scale = sole_sizes[k], rotate = place % 2 == 0 and 6 or -6,
      prop "sole" { tint = "#6b3a22" },
      each(digits(code)[k], function(n) return prop "hobnail" { at = nail_places[n] } end),
    }
  end),
}

local function marked_lock(options)
  return {
    each(sole_sizes, function(size, k)
      return prop "sole" { at = { grid(k, 4, 1, 130)[1], -168 - 58 * size }, scale = size * 0.54, tint = "#f0c880" }
    end),
    drum_lock(merged({ prefix = "n", dash = true }, options)),
  }
end

local mat = clip "mat_mc" {
  at = { 246, 606 }, box = around(260, 90),
  prop "door-mat" { frames = 1 },
  group { frames = from(2), prop "door-mat-rolled" { at = { -128, 0 } } },
  group { frames = from(3), scale = { 0.3, 0.19 }, soles },
  hit "dust_mc" { frames = 2, box = around(220, 90), prop "dust" {} },
  each(3, function(step)
    return group {
      frames = step + 2,
      prop "dust" { at = { 34 * step, 0 }, scale = { 1 - 0.24 * step, 1 } },
      group { at = { 60 * step - 140, -104 }, rotate = step % 2 == 0 and 10 or -14, broom },
    }
  end),
  prop "dust" { frames = 6, at = { 150, -8 }, scale = 0.34 },
  hit "hint" { frames = 6, box = around(220, 90) },
}

local cash_box = clip "self_mc" {
  at = { 770, 366 },
  clip "slf1" {
    box = around(160, 124),
    prop "cash-box-lid" { frames = 2 },
    prop "cash-box" {},
    clip "puzz_mc" { frames = 1, at = { 0, 20 }, scale = 0.21, marked_lock { mute = true } },
    group {
      frames = 2, prop "cash-box-lining" {},
      item(5) { at = { 0, 30 }, box = around(110, 84), prop "key" {}, prop "glint" { at = { -22, -18 } } },
    },
  },
}

local boot_rack = group {
  at = { 452, 536 },
  prop "boot-rack" { tint = wood },
  each(12, function(n)
    local x, y = table.unpack(grid(n, 3, 4, 72, 96))
    return prop(({ "shoe", "lace-boot", "clog", "lace-boot" })[(n + 2) // 3]) { at = { x, y - 164 }, tint = leathers[n * 5 % 6 + 1] }
  end),
}

return framed_level {
  slots = 4,
  backdrop {
    daylight = true, wall = { 50, 50, 1120, 530 }, tint = "#a9d2e8", dado = "boards", dado_tint = "#8a5634", trim = "#5a3620",
    ceiling = "beams", floor_tint = "#c0905c",
  },
  exit_door "final_door" {
    at = { 190, 530 }, exit = "fin_door",
    style = { leaf = "braced", size = { 150, 350 }, tint = "#4f8fbf", casing = "#6b4028", handle = "keyhole", view = "lane" },
  },
  boot_rack,
  prop "cobblers-sign" { at = { 452, 139 } },
  prop "hide" { at = { 660, 176 }, scale = 0.9, tint = "#c98a4a" },
  prop "window-cottage" { at = { 832, 176 }, scale = 0.66, tint = "#f6efe6" },
  sunbeam { from = { 770, 896, 240 }, to = { 440, 720, 700 } },
  cupboard "compartment2" {
    at = { 1040, 170 }, button = "door2", style = { size = { 112, 124 }, tint = wood },
    contents = { hit "dor1" { box = around(76, 120, -86) }, item(2) { at = { 0, 8 }, prop "straw" { scale = 0.9 } } },
  },
  cupboard "compartment1" {
    at = { 1052, 412 }, button = "door1", style = { size = { 104, 250 }, tint = wood, front = "louvre", standing = true },
    contents = { hit "dor2" { box = around(76, 240, -82) }, item(1) { at = { 0, 8 }, box = around(84, 200, 0, 12), lapboard(1, { at = { 0, 12 }, scale = 0.6, rotate = 5 }) } },
  },
  prop "cobblers-bench" { at = { 776, 590 }, tint = wood },
  prop "iron-last" { at = { 650, 430 } },
  prop "lace-boot" { at = { 898, 430 }, tint = leathers[2] },
  cash_box,
  drawer "compartment3" {
    at = { 776, 478 }, button = "door3", style = { size = { 132, 44 }, tint = "#c98a4a" }, contents = item(3) { at = { 0, -4 }, twine },
  },
  prop "stool" { at = { 1040, 700 }, tint = "#c98a4a" },
  prop "sleeping-cat" { at = { 1040, 610 }, scale = 0.75, tint = "#6a6480" },
  mat,

  icons = {
    icon(1) { each(3, function(frame) return group { frames = frame, lapboard_icon(frame) } end) },
    icon(2) { prop "straw" { rotate = 30, scale = 0.85 } },
    icon(3) { group { scale = 1.4, twine } },
    icon(4) { broom_icon(broom) },
    icon(5) { prop "key" { rotate = -40 } },
  },
  panels = {
    item_close_up(1) {
      tint = "#27425a",
      prop "bench-top" {},
      lapboard(nil, { rotate = -90, scale = 2 }),
      clip "boom" {
        box = around(600, 240),
        each(2, function(frame) return group { frames = frame, rotate = -90, scale = 2, laid(frame, -90) } end),
        item(4) { frames = 3, box = around(500, 190, -8, 19), group { rotate = -90, scale = 2, laid(3, -90, true) } },
      },
    },
    close_up "pan1" {
      close = "close_pan1", shown = { 614.45, 307.1 }, parked = { 614.45, 1174.4 }, size = { 780, 480 }, tint = "#5a3620", soles,
    },
    close_up "pan2" {
      close = "close_pan2", shown = { 578.55, 212.25 }, parked = { 578.55, 1174.4 }, size = { 720, 560 }, tint = "#27425a",
      clip "puzzle" { at = { 0, 82 }, answer = dial_frames(code, true), marked_lock {} },
    },
  },
}
