-- The inventor's workshop. Seven containers hold the robot's parts. Each limb lights a lamp on its
-- chest; with all four lit, the winding key opens the chest for the two batteries. The robot then
-- speaks in four bare gauges, whose needles are read against the numbered one on the blueprint.
local code = "7258"

local key = prop "winding-key" {}

-- The limbs: the socket's name, the item, and the place and reach of the socket on the robot.
local limbs = {
  { name = "leftArm", item = 69, art = "bellows-arm", at = { -140, -4 }, box = around(110, 116) },
  { name = "leftHand", item = 70, art = "pincer", at = { -172, 92 }, box = around(104, 84, 0, 6) },
  { name = "rightArm", item = 72, art = "piston-arm", at = { 140, -62 }, box = around(110, 104) },
  { name = "rightHand", item = 74, art = "glove", at = { 172, -152 }, box = around(104, 84, 0, -6) },
}

-- The batteries, each with the bay of its own shape.
local batteries = {
  { item = 73, art = "tall-battery", at = { -42, 14 } },
  { item = 77, art = "round-battery", at = { 33, 14 } },
}

local function angle_of(digit) return 30 * digit - 135 end

local function gauge(digit, tint)
  return {
    prop "gauge-rim" { tint = tint },
    each(10, function(n) return prop "gauge-tick" { rotate = angle_of(n - 1), tint = tint } end),
    prop "gauge-needle" { rotate = angle_of(digit) },
  }
end

local speech = {
  prop "speech-bubble" {},
  each(digits(code), function(digit, place) return group { at = grid(place, 4, 1, 96), gauge(digit, "#1f3a48") } end),
}

local blueprint = {
  prop "blueprint" {},
  group { scale = 1.3, gauge(0, "#e8f4ff") },
  each(10, function(n)
    local angle = math.rad(angle_of(n - 1))
    return text(n - 1, { at = { 78 * math.sin(angle), -78 * math.cos(angle) }, size = 27, tint = "#e8f4ff" })
  end),
}

-- The robot, whose chest is open from frame `opens` and who wakes on frame `wakes`. Its batteries are
-- named `cells`1 and `cells`2. Its sockets take taps only if it is `at_hand`.
local function robot(options)
  local shut, open = { 1, options.opens - 1 }, from(options.opens)
  local function reach(box) return options.at_hand and box or nil end
  return {
    prop "robot-body" {},
    prop "robot-asleep" { frames = { 1, options.wakes - 1 } },
    prop "robot-awake" { frames = options.wakes },
    clip "robotHit" { frames = shut, box = reach(around(150, 130, 0, 14)), prop "robot-chest" {} },
    prop "robot-bays" { frames = open },
    each(limbs, function(limb, n)
      local lamp = { grid(n, 4, 1, 30)[1] - limb.at[1], -66 - limb.at[2] }
      return group {
        at = limb.at,
        prop(limb.art .. "-socket") {},
        prop "robot-lamp" { at = lamp, tint = "#4a2030" },
        clip(limb.name) {
          alpha = 0, box = reach(limb.box), prop(limb.art) {}, prop "robot-lamp" { at = lamp, tint = "#b8ffc8" },
        },
      }
    end),
    each(batteries, function(battery, n)
      return group {
        frames = open, at = battery.at,
        prop(battery.art .. "-bay") {},
        clip(options.cells .. n) { alpha = 0, box = reach(around(74, 120)), prop(battery.art) {} },
      }
    end),
  }
end

local function limb_item(n, at)
  return item(limbs[n].item) { at = at, prop(limbs[n].art) { scale = 0.66 } }
end

local function battery_item(n, at)
  return item(batteries[n].item) { at = at, prop(batteries[n].art) { scale = 0.85 } }
end

-- A container of the workshop's own, drawn by the props `art`-shut and `art`-open.
local function container(name, art, options)
  return clip(name) {
    at = options.at, box = options.box,
    prop(art .. "-shut") { frames = 1 },
    group { frames = 2, prop(art .. "-open") {}, options.contents },
  }
end

return room {
  answer = dial_frames(code),
  backdrop {
    wall = { 30, 36, 1160, 528 }, walls = "brick", tint = "#2f6f74", dado = "panels", dado_tint = "#23484f", dado_height = 120,
    trim = "#8a6a38", ceiling = "beams", floor = "diamonds", floor_tint = "#4a4450", floor_second = "#5f5658",
  },
  prop "gear-train" { at = { 700, 300 } },
  exit_door "door33" {
    at = { 1040, 528 },
    style = { shape = "bow", leaf = "riveted", tint = "#b0793c", casing = "#4a5a68", size = { 156, 350 }, handle = "lever" },
  },
  dial_plate "psRobot" { at = { 884, 338 } },
  group { at = { 430, 200 }, blueprint },
  prop "boiler" { at = { 112, 590 } },
  prop "inventor-bench" { at = { 376, 574 } },
  prop "spark-coil" { at = { 488, 426 } },
  halo { at = { 880, 130 }, radius = 380, alpha = 0.8 },
  prop "bulb" { at = { 880, 0 }, tint = "#2e2b44" },

  cupboard "rCupboard1" {
    at = { 880, 478 }, style = { size = { 104, 116 }, tint = "#a8503f", front = "metal", standing = true, hinge = "right" },
    contents = limb_item(1, { 0, 12 }),
  },
  drawer "rCupboard2" {
    at = { 376, 472 }, style = { size = { 170, 50 }, tint = "#c8924e" }, contents = limb_item(2, { 0, 2 }),
  },
  container("rCupboard3", "porthole", {
    at = { 112, 452 }, box = around(110, 110), contents = item(71) { group { at = { 0, 10 }, rotate = 50, scale = 0.75, key } },
  }),
  container("rCupboard4", "sea-chest", { at = { 290, 644 }, box = around(170, 100), contents = limb_item(3, { 0, -36 }) }),
  cupboard "rCupboard5" {
    at = { 236, 210 }, style = { size = { 104, 124 }, tint = "#c8924e", front = "louvre" },
    contents = battery_item(1, { 0, 6 }),
  },
  container("rCupboard6", "dome", { at = { 290, 384 }, box = around(100, 100), contents = limb_item(4, { 0, 4 }) }),
  container("clock", "gear-clock", { at = { 700, 134 }, box = around(116, 116), contents = battery_item(2, { 0, 19 }) }),

  clip "robot" {
    at = { 684, 478 }, box = around(260, 280, 0, -14),
    group { scale = 0.62, robot { opens = 9, wakes = 11, cells = "batt" } },
    group { frames = 11, at = { 50, -222 }, scale = 0.88, speech, prop "speech-tail" { at = { 0, 52 }, rotate = 20 } },
  },
  prop "loose-gears" { at = { 1010, 690 } },

  icons = {
    each(limbs, function(limb) return icon(limb.item) { prop(limb.art) { scale = 0.8 } } end),
    icon(71) { key },
    each(batteries, function(battery) return icon(battery.item) { prop(battery.art) { scale = 0.95 } } end),
  },

  close_ups = {
    close_up "robotPanel" {
      close = "close98", size = { 900, 570 }, tint = "#1c3c48",
      group { at = { -280, 110 }, rotate = -4, blueprint },
      clip "robotPanel1" {
        at = { 150, 30 },
        robot { opens = 3, wakes = 5, cells = "bat", at_hand = true },
        group { frames = 5, at = { -366, -210 }, speech, prop "speech-tail" { at = { 196, 10 }, rotate = -70 } },
      },
    },
  },
}
