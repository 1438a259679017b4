-- The cistern. The valve flushes a capsule through the glass pipe. The plan inside it leads a pipe from
-- each of the sluice's four buttons to the number of times that it is pressed, from left to right.
local presses = { 3, 1, 4, 2 }

-- Each button's mark, the column of the plan in which its pipe starts, and the height at which that turns.
local buttons = {
  { mark = "shape-drop", tint = "#2f7fb8", start = 3, turn = 20 },
  { mark = "shape-star", tint = "#c8782a", start = 4, turn = -66 },
  { mark = "shape-moon", tint = "#7a54a8", start = 2, turn = 64 },
  { mark = "shape-diamond", tint = "#b8403c", start = 1, turn = -24 },
}

local function column(n, pitch) return grid(n, #buttons, 1, pitch)[1] end

local function cap(button, options)
  return group(merged({ prop "button-cap" { tint = button.tint }, prop(button.mark) { scale = 0.9, tint = ink.light } }, options))
end

-- The arrows that lead from each button to the next.
local function arrows(pitch, y, tint)
  return each(#buttons - 1, function(n)
    return prop "order-arrow" { at = { (column(n, pitch) + column(n + 1, pitch)) / 2, y }, tint = tint }
  end)
end

local function planned_pipe(button, n)
  local top, foot = column(button.start, 140), column(n, 140)
  local course = fmt("M%g -150V%gH%gV124", top - 44, button.turn, foot)
  local function stroked(colour, width)
    return draw(fmt('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>', course, colour, width))
  end
  return {
    stroked("#f1e3c4", 26), stroked("#8a4428", 13), stroked("#e0925c", 6),
    prop "plan-label" { at = { top, -176 } },
    text("×" .. presses[n], { at = { top + 20, -176 }, size = 36, tint = ink.sepia }),
    cap(button, { at = { foot, 160 }, scale = 0.85 }),
  }
end

local capsule = prop "capsule" {}
local plan = { prop "plan-sheet" {}, each(buttons, planned_pipe), arrows(140, 160, ink.sepia) }

local plan_panel = item_panel(5) {
  tint = "#173c44",
  clip "clue" {
    hit "clue1" {
      frames = 1, box = around(480, 220),
      shadow { at = { 0, 80 }, width = 480 }, group { scale = 5, capsule }, prop "glint" { at = { 190, -76 }, scale = 2 },
    },
    group { frames = 2, plan },
  },
}

local button_panel = door_panel(6) {
  size = { 780, 380 }, tint = "#173c44",
  prop "button-board" {},
  arrows(164, 0, ink.light),
  clip "puzBcnt" {
    answer = presses,
    press_tally { answer = presses, place = function(n, k) return { column(n, 164) + 30 * k - 75, 84 } end, pip = 0.8 },
    clip "puz" {
      each(buttons, function(button, n)
        return clip("s" .. n) {
          at = { column(n, 164), 0 }, box = around(130, 150),
          prop "button-collar" {},
          group { frames = 1, prop "button-stem" { tint = button.tint }, cap(button, { at = { 0, -16 } }) },
          cap(button, { frames = 2, at = { 0, 2 }, scale = 0.9 }),
        }
      end),
    },
  },
}

-- Where the capsule is on each frame until it lands, and how it is turned.
local journey = {
  { 180, 256, -90 }, { 180, 206, -90 }, { 268, 116, 0 }, { 384, 116, 0 }, { 470, 210, 90 }, { 470, 310, 90 }, { 470, 456, 60 },
}

local pipe = clip "pipe" {
  prop "pipe-bore" {},
  prop "pipe-water" { frames = { 2, 7 } },
  each(journey, function(place, frame)
    return {
      group { frames = frame, at = { place[1], place[2] }, rotate = place[3], capsule },
      prop "valve-wheel" { frames = frame == #journey and from(frame) or frame, at = { 180, 462 }, rotate = 25 * (frame - 1) },
    }
  end),
  prop "pipe-gush" { frames = { 6, 7 }, at = { 470, 406 } },
  prop "pipe-glass" {},
  hit "pipe1" { frames = 1, box = around(140, 140, 180, 462), prop "glint" { at = { 142, 422 } } },
  item(13) { frames = 8, at = { 470, 520 }, box = around(120, 90), capsule, prop "glint" { at = { 34, -18 } } },
  prop "strainer" { at = { 470, 572 } },
}

local style = { size = { 260, 330 } }

local door = clip "ex9door" {
  at = { 772, 528 },
  doorway { frames = from(3), style = style },
  each({ 0, 0, 50, 120, 190, 250, 292 }, function(lift, frame)
    return group {
      frames = frame,
      group { at = { 0, -lift }, prop "sluice-gate" {}, lift > 0 and prop "gate-drips" {} or {} },
      prop "sluice-frame" {},
      each({ -1, 1 }, function(side)
        return group {
          scale = { side, 1 },
          prop "sluice-gear" { at = { 62, -400 }, rotate = 0.9 * lift },
          prop "sluice-catch" { at = { 152, -280 }, rotate = frame > 1 and 80 or 0 },
        }
      end),
    }
  end),
  way_out "Lpdoor9" { frames = 7, style = style },
}

return tower_room {
  backdrop {
    wall = { 30, 0, 1150, 520 }, walls = "brick", tint = "#37767a", trim = "#24505a", skirting = false,
    ceiling = "vault", eaves = 120,
  },
  prop "damp" {},
  prop "flood" { crop = { 0, 510, 1280, 210 } },
  prop "overflow-arch" { at = { 348, 520 } },
  prop "quay" {},
  door,
  prop "control-box" { at = { 1052, 340 } },
  each(buttons, function(button, n) return cap(button, { at = { 1052 + column(n, 31), 340 }, scale = 0.3 }) end),
  hit "rotat" { box = around(150, 110, 1052, 340) },
  prop "pressure-tank" { at = { 180, 584 } },
  pipe,
  each({ { 776, 566, 0.8 }, { 730, 616, 1 }, { 800, 682, 1.2 } }, function(stone)
    return prop "stepping-stone" { at = { stone[1], stone[2] }, scale = stone[3] }
  end),
  prop "frog" { at = { 1030, 650 } },
  halo { at = { 1076, 126 }, radius = 300 },
  prop "hanging-lantern" { at = { 1076, 0 }, tint = "#2e3b44" },

  panels = { plan_panel, button_panel },
  icons = {
    icon(13) {
      group { frames = 1, rotate = -35, capsule },
      group { frames = 2, scale = 0.14, plan },
    },
  },
}
