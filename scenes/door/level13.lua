-- The painter's studio. The key is in the paintbox, whose four buttons each bear one subject of a still
-- life. The crumpled sketch on the floor is that still life: each button is pressed, from left to right,
-- once for every one of its subject. The door is a painted peacock, which folds its fan and rolls aside.
local answer = { 3, 2, 4, 1 }
local style = { shape = "arch", size = { 220, 360 }, casing = "#e4d3b0" }

-- Each subject, its paint, and the x, y and turn of up to four of it in the sketch.
local subjects = {
  { art = "pear", tint = "#a9bd3f", places = { { -226, 41, -8 }, { -162, 43, 10 }, { -98, 43, -4 }, { -194, -24, 0 } } },
  { art = "fish", tint = "#5a9fd4", places = { { 128, 44, -4 }, { 214, 44, 4 }, { 134, -4, 0 }, { 214, -8, 0 } } },
  { art = "tulip", tint = "#e0524a", places = { { -96, -116, -36 }, { -36, -158, -12 }, { 36, -158, 12 }, { 96, -116, 36 } } },
  { art = "butterfly", tint = "#b07ad8", places = { { 204, -130, 20 }, { -214, -140, -20 }, { 230, -66, 0 }, { 140, -176, 0 } } },
}

local function subject_at(subject, options)
  return prop("subject-" .. subject.art)(merged({ tint = subject.tint }, options))
end

-- The subjects in a row, each made by `make(subject, n)`, with arrows from one to the next.
local function in_order(pitch, arrow_tint, make)
  return each(subjects, function(subject, n)
    return group {
      at = grid(n, #subjects, 1, pitch),
      make(subject, n),
      n > 1 and prop "order-arrow" { at = { -pitch / 2, 0 }, tint = arrow_tint } or {},
    }
  end)
end

local sketch = {
  prop "sketch-sheet" {},
  each(subjects, function(subject, n)
    return each(answer[n], function(k)
      local x, y, turn = table.unpack(subject.places[k])
      return subject_at(subject, { at = { x, y }, rotate = turn })
    end)
  end),
  prop "sketch-vase" {},
  prop "tapping-hand" { at = { -232, 140 }, scale = 0.9 },
  group { at = { 46, 162 }, scale = 0.8, in_order(140, ink.sepia, function(subject)
    return { prop "sketched-button" {}, subject_at(subject, { scale = 0.8 }) }
  end) },
}

local sketch_close_up = item_panel(9) {
  tint = "#4a3a3c",
  clip "clue" {
    clip "cruchh" {
      frames = 1, box = around(340, 320),
      shadow { at = { 0, 130 }, width = 380 }, prop "paper-ball" { scale = 4 },
      prop "tapping-hand" { at = { 130, 90 }, rotate = -30 },
    },
    group { frames = 2, sketch },
  },
}

local function button_face(subject, frame)
  local pressed = frame == 2
  return group {
    frames = frame, at = { 0, pressed and -2 or -6 }, scale = pressed and 0.88 or 1,
    prop "paint-button" { tint = pressed and "#d9b878" or "#fff6e0" },
    subject_at(subject, { scale = 0.95 }),
  }
end

-- The front of the paintbox, 680 x 240, with buttons that `button(subject, n)` makes.
local function paintbox(button)
  local function in_well(subject, n) return { prop "button-well" {}, button(subject, n) } end
  return { prop "paintbox" {}, in_order(160, ink.cream, in_well) }
end

local paintbox_close_up = door_panel(10) {
  size = { 800, 480 }, tint = "#4a3a3c",
  clip "puzCcnt" {
    at = { 0, 50 }, answer = answer,
    prop "paintbox-lid" {},
    clip "puz" {
      paintbox(function(subject, n)
        return clip("s" .. n) { box = around(124, 132), button_face(subject, 1), button_face(subject, 2) }
      end),
    },
    press_tally { answer = answer, place = function(n, k) return { grid(n, #subjects, 1, 160)[1] + 30 * k - 75, 88 } end },
  },
}

local paintbox_in_room = clip "colorsfra" {
  at = { 988, 516 },
  group {
    scale = 0.3,
    prop "paintbox-lid" { frames = 1 },
    prop "paintbox-open" { frames = 2 },
    paintbox(function(subject) return subject_at(subject, { scale = 1.2 }) end),
  },
  tower_key { frames = 2, at = { 0, -56 }, scale = 0.9, box = around(150, 100) },
}

-- The peacock, rolled to `x`, with its fan spread `reach` degrees to either side.
local function peacock(frame, reach, x)
  local function tier(count, size, tint)
    return joined(2 * count + 1, function(n)
      local from_middle = (count - (n - 1) // 2) * (n % 2 == 0 and 1 or -1) -- outermost first
      return fmt('<use href="#tail-feather" transform="rotate(%g) scale(%g)" color="%s"/>', reach * from_middle / count, size, tint)
    end)
  end
  return group {
    frames = frame, at = { x, 0 },
    draw(tier(7, 0.92, "#1f7f6e") .. tier(6, 0.72, "#3a9a5c") .. tier(5, 0.52, "#7fb04a"), { at = { 0, -100 } }),
    prop "peacock" {},
    prop "peacock-lock" { at = { 0, -150 }, rotate = frame > 1 and 90 or 0 },
  }
end

local door = clip "ex13door" {
  at = { 596, 550 },
  door_casing(style),
  doorway { frames = from(2), style = style },
  prop "peacock-rail" {},
  peacock(1, 86, 0), peacock(2, 62, 0), peacock(3, 30, -20), peacock(4, 12, -130), peacock(5, 4, -240),
  way_out "Lpdoor13" { frames = 5, style = style },
}

return tower_room {
  daylight = true,
  backdrop {
    wall = { 60, 14, 1150, 550 }, tint = "#c4923f", trim = "#6b4630", ceiling = "beams", floor_tint = "#94704e", daylight = true,
  },
  prop "north-window" { at = { 1022, 240 } },
  prop "brush-pot" { at = { 1086, 392 }, scale = 0.85 },
  prop "pigment-shelf" { at = { 196, 116 }, scale = 0.85 },
  prop "hanging-palette" { at = { 816, 136 } },
  prop "paint-spills" { at = { 420, 640 } },
  door,
  hit "hitobj20" { box = { 446, 170, 300, 380 } },
  moonbeam { from = { 926, 1118, 392 }, to = { 600, 1000, 720 } },
  prop "easel" { at = { 138, 626 }, scale = 0.8 },
  prop "painters-table" { at = { 990, 700 } },
  paintbox_in_room,
  hit "angg" { box = around(210, 130, 988, 496) },
  item(17) { at = { 784, 584 }, box = around(90, 80), shadow { at = { 0, 30 }, width = 90 }, prop "paper-ball" { scale = 0.9 } },

  panels = { sketch_close_up, paintbox_close_up },
  icons = { icon(17) { prop "paper-ball" { frames = 1, scale = 1.1 }, group { frames = 2, scale = 0.15, sketch } } },
}
