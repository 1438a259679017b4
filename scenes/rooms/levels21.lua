-- The boiler room. Two steam bolts hold the door. Each turn of a gauge's knob moves its needle one mark on,
-- clockwise, and past the last mark round to the first again. While it is in a green zone, the cage over the
-- valve below lifts and the steam can be let off.
local safe_turns = { 5, 8 }
local marks, venting = 9, { first = 11, last = 18 }

local safe = {}
for _, turn in ipairs(safe_turns) do safe[turn] = true end

-- The marks are 30 degrees apart, from eight o'clock round to four; past the last, the needle goes on
-- round the foot of the gauge to the first.
local function bearing(mark) return 30 * (mark - 5) end

local gauge_face = {
  prop "gauge" {},
  each(marks, function(mark) return prop(safe[mark] and "gauge-safe-mark" or "gauge-mark") { rotate = bearing(mark) } end),
}

-- A gauge with its valve and its bolt. The second one's hotspots are numbered from an `offset` of ten.
local function steam_line(name, line)
  local function needle(mark) return prop "gauge-needle" { at = line.gauge, rotate = bearing(mark) } end
  local function knob(turn) return group { at = line.gauge, prop "gauge-knob" { at = { 0, 62 }, rotate = 30 * turn } } end
  local function bolt(drawn) return prop "bolt" { at = { line.piston[1] - 76 * drawn, line.piston[2] } } end

  local function under_pressure(turn)
    return group {
      frames = turn,
      needle(turn), knob(turn),
      hit("wait" .. line.offset + turn) { at = line.gauge, box = around(176, 176) },
      safe[turn] and {} or {
        prop "knob-arrows" { at = line.gauge },
        group { at = line.valve, prop "valve" { tint = "#e8604c" }, prop "valve-cage" {} },
      },
    }
  end

  local function free_valve(turn, n)
    return clip("clik" .. line.offset + n) {
      frames = turn, at = line.valve, box = around(104, 104),
      halo { at = { 0, 0 }, radius = 96 }, prop "cage-raised" {},
      prop "valve" { tint = "#5fd08a" }, prop "glint" { at = { 28, -26 } },
    }
  end

  local function letting_off(step)
    local done = step / (venting.last - venting.first + 1)
    return group {
      frames = venting.first + step - 1,
      needle(1), knob(1), bolt(done),
      prop "cage-raised" { at = line.valve },
      prop "valve" { at = line.valve, rotate = 20 * step, tint = "#5fd08a" },
      prop "steam" { at = { line.piston[1] - 30, line.piston[2] - 34 }, scale = done },
    }
  end

  return clip(name) {
    group { at = line.gauge, gauge_face },
    group { frames = { 1, marks }, bolt(0) },
    each(marks, under_pressure),
    each(safe_turns, free_valve),
    each(venting.last - venting.first + 1, letting_off),
    prop "piston" { at = line.piston },
  }
end

return room {
  answer = safe_turns,
  backdrop {
    wall = { 70, 34, 1110, 540 }, walls = "brick", tint = "#70403c", trim = "#3a2c38", ceiling = "beams", skirting = false,
    floor = "bricks", floor_tint = "#57404a",
  },
  prop "soot" { at = { 420, 200 } },
  prop "pipework" {},
  exit_door "door10" {
    at = { 986, 540 }, exit = "doorhit8",
    style = {
      shape = "bow", leaf = "riveted", tint = "#4d6670", casing = "#96604c", blocks = true, handle = "ring", view = "stairs",
    },
  },
  prop "boiler" { at = { 420, 590 } },
  prop "firelight" { at = { 420, 500 } },
  steam_line("dial1", { offset = 0, gauge = { 316, 216 }, valve = { 280, 376 }, piston = { 810, 276 } }),
  steam_line("dial2", { offset = 10, gauge = { 524, 216 }, valve = { 560, 376 }, piston = { 810, 440 } }),
  prop "coal-heap" { at = { 130, 612 } },
  prop "coal-barrow" { at = { 790, 680 } },
  prop "sleeping-cat" { at = { 540, 632 }, scale = 0.9, tint = "#d98a48" },
}
