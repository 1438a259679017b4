-- The clockmaker's. Each drum of the safe is marked with a pendulum's bob, and the clock with that bob gives
-- its digit as an hour. Most of those dials have been put back askew, so hours are counted from the XII.
local code = "8257"

local bobs = { "moon", "diamond", "star", "heart" }
local walnut, ebony, cherry = "#9a6238", "#3a2a3a", "#b8604a"

-- A dial 112 across with its XII turned `askew` degrees from the top.
local function dial(hour, minute, askew)
  return group {
    rotate = askew,
    prop "clock-face" {},
    prop "minute-hand" { rotate = 6 * minute },
    prop "hour-hand" { rotate = 30 * hour + minute / 2 },
  }
end

local function pendulum(k, length)
  return {
    draw(fmt('<path d="M0 0v%d" stroke="#dba63f" stroke-width="4"/>', length - 8)),
    prop("shape-" .. bobs[k]) { at = { k == 1 and 5 or 0, length }, scale = 0.8, tint = "#ffd66b" },
  }
end

local function marked_clock(k, options)
  return group {
    at = options.at,
    prop(options.case) { tint = options.tint },
    group { at = { 0, 72 }, pendulum(k, options.length) },
    dial(digits(code)[k], 0, options.askew),
  }
end

local function plain_clock(case, at, tint, hour, minute)
  return group { at = at, prop(case) { tint = tint }, group { scale = 0.5, dial(hour, minute, 0) } }
end

local function marked_lock(options)
  return {
    each(4, function(k) return group { at = { grid(k, 4, 1, 130)[1], -310 }, scale = 2.1, pendulum(k, 44) } end),
    drum_lock(merged({ prefix = "n", dash = true }, options)),
  }
end

local safe = clip "self" {
  at = { 760, 388 },
  prop "bench-safe" {},
  group { frames = 1, prop "bench-safe-door" {}, group { at = { 0, 19 }, scale = 0.23, marked_lock { mute = true } } },
  hit "puzzle_mc" { frames = 1, box = around(180, 140) },
  group {
    frames = 2,
    group {
      at = { -104, 0 }, scale = { 0.28, 1 }, prop "bench-safe-door" {},
      drum_lock { at = { 0, 19 }, scale = 0.23, prefix = "spent", dash = true, mute = true },
    },
    item(1) { at = { 0, 24 }, box = around(110, 84), prop "key" {}, prop "glint" { at = { -22, -18 } } },
  },
}

return framed_level {
  backdrop {
    daylight = true, wall = { 30, 26, 1126, 544 }, walls = "trellis", tint = "#96587f", dado = "panels", dado_tint = "#62365a",
    dado_height = 120, trim = "#c9973f", floor = "diamonds", floor_tint = "#e6cfa4", floor_second = "#a8765a",
  },
  exit_door "final_door" {
    at = { 400, 544 }, exit = "fin_door",
    style = { leaf = "glazed", shape = "bow", size = { 144, 340 }, tint = "#4a2a48", casing = "#d9b062", handle = "keyhole", view = "lane" },
  },
  marked_clock(3, { at = { 196, 226 }, case = "longcase", tint = walnut, length = 130, askew = 0 }),
  marked_clock(1, { at = { 600, 160 }, case = "chalet-case", tint = "#7a4a2a", length = 70, askew = 90 }),
  marked_clock(4, { at = { 784, 122 }, case = "octagon-case", tint = "#2f6468", length = 50, askew = 180 }),
  marked_clock(2, { at = { 1048, 148 }, case = "regulator-case", tint = cherry, length = 96, askew = 270 }),
  plain_clock("sunburst-case", { 400, 104 }, ink.gold, 10, 10),
  plain_clock("square-case", { 288, 84 }, ebony, 1, 40),
  plain_clock("watch-case", { 80, 190 }, ink.gold, 4, 50),
  plain_clock("square-case", { 78, 300 }, "#2f6468", 11, 20),
  plain_clock("watch-case", { 915, 96 }, ink.cream, 6, 10),
  plain_clock("sunburst-case", { 912, 216 }, ink.gold, 2, 35),
  prop "watch-bench" { at = { 820, 606 }, tint = walnut },
  plain_clock("mantel-case", { 586, 410 }, ebony, 9, 25),
  plain_clock("dome-case", { 930, 386 }, ink.gold, 12, 45),
  prop "hourglass" { at = { 1012, 458 }, scale = 0.7, tint = cherry },
  safe,
  sunbeam { from = { 344, 456, 546 }, to = { 330, 620, 720 } },

  icons = { icon(1) { prop "key" { rotate = -40 } } },
  panels = {
    close_up "pan1" {
      close = "close_pan1", shown = { 449.75, 342.7 }, parked = { 449.75, 1474.4 }, size = { 720, 560 }, tint = "#43233f",
      clip "puzzle" { at = { 0, 78 }, answer = dial_frames(code, true), marked_lock {} },
    },
  },
}
