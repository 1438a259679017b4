-- The organ loft. The key has fallen into the great windowed pipe, and four shakes rattle it down from
-- ledge to ledge into the dish; the button under the shaking sign brings it down at once. The door is
-- the organ's middle rank of pipes, which sink into the floor.
local style = { shape = "arch", size = { 266, 420 }, casing = "#c99a45" }
local pipe_pitch = 38

-- A pipe standing at `x`, sunk by `drop`.
local function pipe(x, width, height, mouth, drop)
  return fmt([[<g transform="translate(%g %g)"><rect x="%g" y="%g" width="%g" height="%g" fill="url(#gilt-pipe)"/>
    <ellipse cy="%g" rx="%g" ry="3" fill="#5d3a12"/><use href="#pipe-mouth" transform="translate(0 %g) scale(%g)"/></g>]],
    x, drop or 0, -width / 2, -height, width, height, -height, width / 2 - 1, -mouth, width / 36)
end

-- The seven pipes of the door. The outer ones set off first, and the one with the lock goes last.
local function rank(frame, sunk)
  local function drop(from_middle) return math.min(sunk * (1 + 0.3 * from_middle), 404 - 7 * from_middle ^ 2) end
  local pipes = joined(7, function(n)
    local from_middle = math.abs(n - 4)
    return pipe((n - 4) * pipe_pitch, pipe_pitch - 1, 416 - 7 * from_middle ^ 2, 50 + 22 * from_middle, drop(from_middle))
  end)
  return clip {
    frames = frame, mask = { -133, -430, 266, 430 },
    draw(pipes),
    group { at = { 0, drop(0) - 230 }, prop "lyre" {}, prop "lyre-lock" { rotate = frame > 1 and 90 or 0 } },
  }
end

-- The fixed pipes on one side of the door.
local function wing(side)
  local pipes = joined(4, function(n) return pipe(n * 19 + 154, 18, 330 - n * 32, 24 + n * 10) end)
  return group { scale = { side, 1 }, draw(pipes, { at = { 0, -170 } }), prop "organ-wing" {} }
end

local door = clip "ex11door" {
  at = { 574, 566 },
  prop "organ-case" {},
  wing(-1), wing(1),
  door_casing(style),
  doorway { frames = from(2), style = style },
  each({ 0, 50, 130, 230, 420 }, function(sunk, frame) return rank(frame, sunk) end),
  way_out "Lpdoor11" { frames = 5, style = style },
}

-- The key's x, y and turn on its way down. It comes to rest on every third frame.
local fall = {
  { -12, -459, 14 }, { 20, -446, 50 }, { 30, -410, 110 },
  { 12, -373, -14 }, { -20, -358, -50 }, { -30, -322, -110 },
  { -12, -285, 14 }, { 20, -270, 50 }, { 30, -234, 110 },
  { 12, -197, -14 }, { -20, -182, -50 }, { -24, -150, -90 }, { 0, -84, -50 },
}
local landed = #fall + 1

local great_pipe = clip "bigpipe" {
  at = { 906, 600 },
  prop "great-pipe" {},
  each(fall, function(pose, frame)
    return prop "key" { frames = frame, at = { pose[1], pose[2] }, rotate = pose[3], scale = 0.85 }
  end),
  prop "great-pipe-glass" {},
  tower_key { frames = landed, at = { 0, -56 }, box = around(120, 90) },
  group {
    at = { 152, -300 },
    prop "shake-sign" {},
    clip "shapp" { frames = { 1, landed - 1 }, at = { 0, 92 }, box = around(100, 100), prop "skip-button" { tint = "#f2cd6e" } },
    prop "skip-button" { frames = landed, at = { 0, 94 }, scale = 0.9, tint = "#6b4a48" },
  },
}

return tower_room {
  labels = { bg11 = 1 },
  backdrop {
    wall = { 30, 0, 1170, 566 }, walls = "stone", tint = "#6b3a66", trim = "#3f2038",
    ceiling = "gable", eaves = 130, slope = 240, floor = "boards", floor_tint = "#6e4238",
  },
  halo { at = { 180, 200 }, radius = 320 },
  prop "rose-window" { at = { 180, 196 } },
  prop "aisle-carpet" { at = { 574, 566 } },
  door,
  hit "hitobj18" { box = { 441, 146, 266, 420 } },
  prop "organ-console" { at = { 180, 596 } },
  prop "candle" { at = { 274, 390 }, scale = 0.7, tint = ink.cream },
  prop "organ-bench" { at = { 250, 716 }, scale = 0.9 },
  great_pipe,
  prop "bellows" { at = { 1044, 684 } },
}
