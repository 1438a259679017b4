-- The sauna. A ladle of water on the stones mists the window, and brings out four things that a finger drew there.
-- How many of each are in the room, from left to right, is the code of the cupboard.
local code = "3724"
local counted = { "whisk", "firelog", "pail", "felt-hat" }

local misted = 48 -- The last frame of the glass.
local window, stones = { 690, 170 }, { 410, 380 }
local pane = around(320, 160)
local ladle = prop "ladle" {}

-- Where the n-th of each counted thing is.
local places = {
  whisk = function(n) return { at = { 520 + 70 * n, 330 } } end,
  firelog = function(n) return { at = n <= 4 and { 170 + 46 * n, 664 } or { 46 * n + 9, 626 }, scale = 1.1 } end,
  pail = function(n) return { at = ({ { 800, 372 }, { 1040, 620 } })[n], scale = 1 + 0.2 * n } end,
  ["felt-hat"] = function(n) return { at = { 820 + 62 * n, 312 }, scale = 0.95 } end,
}

local things_to_count = each(counted, function(name, k)
  return each(digits(code)[k], function(n) return prop(name)(places[name](n)) end)
end)

local view = clip {
  mask = pane,
  draw [[<path d="M-160-80h320V80h-320z" fill="#9fd0f0"/><path d="M-160 40h320v40h-320z" fill="#4fa6c8"/>]],
  prop "out-peaks-2" { at = { -300, 40 }, scale = 0.42 },
  prop "out-forest" { at = { -200, 42 }, scale = 0.34, tint = "#3f7f6a" },
}

local function mist(opacity)
  return draw(fmt('<path d="M-160-80h320V80h-320z" fill="#e6eef2" fill-opacity="%g"/>', opacity))
end

-- Each thing is drawn over an empty box, and all of them under a tally and a question mark.
local drawing = {
  draw('<g fill="none" stroke="#3f7fa0" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round">'
    .. '<use href="#mist-tally" x="-12" y="-60"/>'
    .. joined(counted, function(name, k)
      return fmt([[<g transform="translate(%g -2)"><use href="#mist-%s" transform="scale(.85)"/>
        <rect x="-14" y="43" width="28" height="32" rx="5"/></g>]], grid(k, 4, 1, 74)[1], name)
    end) .. "</g>"),
  text("?", { at = { 28, -60 }, size = 32, tint = "#3f7fa0" }),
}

-- Puffs of steam leave the stones one after another, and swell and fade on their way to the window.
local function steam(frame)
  return each(8, function(n)
    local age = (frame - 3 * n + 1) / 24
    if age <= 0 or age >= 1 then return nil end
    return prop "puff" {
      at = { stones[1] + 300 * age ^ 2 + 22 * math.sin(2 * n), stones[2] - 250 * age ^ 0.7 },
      scale = 0.6 + 1.4 * age, alpha = 1 - age ^ 2,
    }
  end)
end

local glass = clip "glass" {
  each(misted - 1, function(n)
    local frame = n + 1
    return group {
      frames = frame,
      group {
        at = window, mist(0.92 * frame / misted),
        frame > 20 and group { alpha = (frame - 20) / (misted - 20), drawing } or {},
      },
      frame < 14 and group { at = { stones[1] + 60, stones[2] - 76 }, rotate = -4 * frame, ladle } or {},
      steam(frame),
    }
  end),
  hit "hit2" { frames = misted, at = window, box = pane },
}

local cupboard_style = { size = { 150, 140 }, tint = "#3f7f8f", front = "louvre", hinge = "right" }

local locker = clip "cup" {
  at = { 985, 176 },
  cabinet_case(cupboard_style),
  group {
    frames = 1,
    cabinet_shut(cupboard_style),
    clip "puz" { at = { 10, 0 }, scale = 0.16, drum_lock { prefix = "s", mute = true } },
    hit "hit1" { box = around(150, 140) },
  },
  group { frames = 2, cabinet_open(cupboard_style), door_key { at = { 0, 40 } } },
}

return device_level {
  labels = { level10 = 1 },
  backdrop {
    daylight = true, wall = { 70, 50, 1110, 520 }, walls = "clapboard", tint = "#e6bc80", trim = "#b8864f",
    floor = "flags", floor_tint = "#8f8690",
  },
  draw [[<path d="M320 64h180v456H320z" fill="#a8604a"/><path d="M320 64h180v456H320z" fill="url(#wall-brick)"/>
    <path d="M552 286h530" stroke="#a8703f" stroke-width="12" stroke-linecap="round"/>]],
  key_door {
    at = { 196, 520 },
    style = { leaf = "planks", tint = "#b8793f", casing = "#f1d8a4", size = { 150, 340 }, view = "meadow" },
  },
  group { at = window, view, prop "pane-frame" {} },
  prop "benches" { at = { 530, 576 } },
  prop "towel" { at = { 900, 506 } },
  prop "hourglass" { at = { 1030, 408 }, scale = 0.7, tint = "#7a4e30" },
  prop "sauna-stove" { at = { 410, 580 } },
  halo { at = { 410, 500 }, radius = 170 },
  shadow { at = { 280, 692 }, width = 260 },
  things_to_count,
  locker,
  glass,
  hit "hitstobj5" { box = around(170, 230, 410, 460) },
  thing(7) {
    at = { 690, 474 }, box = around(170, 90),
    shadow { at = { -30, 25 }, width = 110 },
    group { at = { 0, 6 }, rotate = 12, ladle },
  },

  icons = { stored(7) { group { rotate = -24, scale = 0.64, ladle } } },
  panels = {
    close_up "panel1" {
      close = "close1", size = { 740, 420 }, tint = "#2a5660",
      clip "puz" { answer = dial_frames(code), drum_lock { prefix = "s" } },
    },
    close_up "panel2" {
      close = "close2", size = { 820, 480 }, tint = "#b8864f",
      group { scale = 2.05, view, mist(0.92), drawing, prop "pane-frame" {} },
    },
  },
}
