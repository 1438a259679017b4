-- The servants' passage. Three wires run over the ceiling, each from a bell on the bell-board high on the left
-- wall to a bell on the right one, and each pair of bells is cast in its wire's metal and bound with it. The
-- wheels of the door bear the same marks as the bells, and are turned in the pairs that a wire joins: each wheel
-- is rimmed with its wire, and so is the bolt that the pair draws.

-- The marks of the wheels, row by row.
local marks = {
  { shape = "star", tint = "#b9791c" }, { shape = "drop", tint = "#2f7fa0" }, { shape = "heart", tint = "#c0404f" },
  { shape = "cross", tint = "#3f8a55" }, { shape = "moon", tint = "#5b56b0" }, { shape = "triangle", tint = "#b5552c" },
}

-- The two wheels of each wire, and the lanes that it takes across the ceiling. Lane 1 serves the nearest bells.
-- Each wire is of its own metal and twist, so that it can be followed where the wires cross.
local wires = {
  { left = 5, right = 3, lanes = { 1, 2, 3, 2 }, metal = "#ffd98a", bell = "#dba63f" },
  { left = 1, right = 6, lanes = { 2, 1, 2, 3 }, metal = "#e6eef8", bell = "#b4c0d2" },
  { left = 4, right = 2, lanes = { 3, 3, 1, 1 }, metal = "#f09a62", bell = "#c8643a" },
}

local pair_of_wheel = {}
for pair, wire in ipairs(wires) do
  pair_of_wheel[wire.left], pair_of_wheel[wire.right] = pair, pair
end

local left, right = -1, 1
local nearness = { 2.6, 1.98, 1.42 }

-- A point of a side wall: as high as `y` is on the back wall, and `k` times nearer.
local function on_wall(side, y, k) return { 600 + side * 180 * k, 156 + (y - 156) * k } end
local function point(at) return fmt("%g %g ", at[1], at[2]) end

local function wall_patch(side, top, bottom, far, near)
  return "M" .. joined({ { top, far }, { top, near }, { bottom, near }, { bottom, far } }, function(corner)
    return point(on_wall(side, table.unpack(corner)))
  end) .. "z"
end

local function joinery(side)
  local panels = joined({ 1.05, 1.3, 1.62, 2.02, 2.52 }, function(k) return wall_patch(side, 368, 460, k, k * 1.18) end)
  return draw(fmt([[<path d="%s" fill="%s" fill-opacity=".3" stroke="%s" stroke-opacity=".12" stroke-width="2"/>
    <path d="%s" fill="#55301f" stroke="#8a5634" stroke-width="4"/>]],
    panels, ink.shade, ink.light, wall_patch(side, 112, 172, 1.2, 2.95)))
end

local function mark(wheel, options)
  return prop("shape-" .. marks[wheel].shape)(merged({ tint = marks[wheel].tint }, options))
end

local function bell_place(side, lane) return on_wall(side, 118, nearness[lane]) end
local function pulley_place(side, lane) return on_wall(side, 104, nearness[lane]) end

-- The dark cord of a wire and its metal twist over it, along `path`.
local function cord(wire, n, path, width)
  return fmt([[<g fill="none"><path d="%s" stroke="#3a2424" stroke-width="%g"/>
    <path d="%s" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-dasharray="%s"/></g>]],
    path, 2 * width, path, wire.metal, width, plait(n))
end

-- A bell of a wire's metal, bound round its waist with the same wire.
local function bell(side, lane, wire, n, wheel)
  return {
    prop "pulley" { at = pulley_place(side, lane), scale = 0.3 * nearness[lane] },
    group {
      at = bell_place(side, lane), scale = 0.26 * nearness[lane],
      prop "sprung-bell" { tint = wire.bell },
      draw(cord(wire, n, "M-25 64q25 10 50 0", 7)),
      mark(wheel, { at = { 0, 146 }, scale = 0.8 }),
    },
  }
end

local function wired_bells(wire, n)
  local first, last = wire.lanes[1], wire.lanes[#wire.lanes]
  local crossing = joined(wire.lanes, function(lane, n)
    local x, y = 280 + 128 * n, 30 * lane - 10
    return n == 1 and fmt("L%g %g", x, y) or fmt("C%g %g %g %g %g %g", x - 64, 30 * wire.lanes[n - 1] - 10, x - 64, y, x, y)
  end)
  local path = "M" .. point(bell_place(left, first)) .. point(pulley_place(left, first)) .. crossing
    .. "L" .. point(pulley_place(right, last)) .. point(bell_place(right, last))
  return {
    draw(cord(wire, n, path, 6)),
    bell(left, first, wire, n, wire.left),
    bell(right, last, wire, n, wire.right),
  }
end

local function wheel_place(n)
  local x, y = table.unpack(grid(n, 3, 2, 80, 86))
  return { x, y - 234 }
end

-- The wire of a wheel, as a rim round it; and the same wire along a bolt, that the two wheels draw.
local rim_path = "M-36 0a36 36 0 1 0 72 0a36 36 0 1 0-72 0"
local bolt_path = "M-14 0H80"
local function rim(pair) return cord(wires[pair], pair, rim_path, 5) end
local function bolt_band(pair) return cord(wires[pair], pair, bolt_path, 4) end

local function marked_bolt(pair, options)
  return group(merged({ prop "bolt" {}, draw(bolt_band(pair)) }, options))
end

-- A wheel spins once round, from frame 2 to its last. Only then does it uncover the lamp behind it. Its rim stays
-- still, so that its wire can always be read. While it waits for its partner, a light over it (frame 2 of
-- `waiting`) fills its upper half with its wire's metal.
local function wheel(n)
  local steps, face_scale, mark_scale = 18, 0.84, 0.72
  return {
    stepper("whe" .. n) {
      at = wheel_place(n), box = around(78, 84),
      prop "wheel-well" { frames = { 1, steps } },
      faces = each(steps + 1, function(frame)
        return group {
          rotate = (frame - 1) * 360 / steps, scale = face_scale, prop "hand-wheel" {}, mark(n, { scale = mark_scale }),
        }
      end),
      draw(rim(pair_of_wheel[n])),
    },
    clip("waiting" .. n) {
      at = wheel_place(n),
      group {
        frames = 2,
        prop "wheel-lamp-waiting" { tint = wires[pair_of_wheel[n]].metal }, mark(n, { scale = face_scale * mark_scale }),
      },
    },
  }
end

-- A pair's bolt. A turn of one of its wheels only stirs it (frame 1 of `pair`); once the pair is found (frame 2)
-- the bolt is drawn right back and the wheels' lamps burn green.
local function bolt(wire, n)
  local at = { 78, 36 * n - 142 }
  local lamps = each({ wire.left, wire.right }, function(lit)
    return prop "wheel-lamp" { frames = 2, at = wheel_place(lit) }
  end)
  return clip("wood" .. n) {
    group { at = at, prop "bolt-bed" {}, marked_bolt(n, { frames = 1 }) },
    clip "pair" {
      frames = 2,
      group { at = at,
        prop "bed-light-waiting" { frames = 1, tint = wire.metal }, marked_bolt(n, { frames = 1, at = { -18, 0 } }),
        prop "bed-light-drawn" { frames = 2 }, marked_bolt(n, { frames = 2, at = { -44, 0 } }),
      },
      lamps,
    },
    prop "bolt-straps" { at = at },
  }
end

local lock = {
  prop "door-boards" {},
  each(#marks, function(n) return prop "wheel-well" { at = wheel_place(n) } end),
  each(wires, bolt),
  each(#marks, wheel),
}

local swung_wheels = joined(marks, function(sign, n)
  return fmt([[<g transform="translate(%s)"><use href="#wheel-lamp"/><use href="#hand-wheel" transform="scale(.84)"/>
    <use href="#shape-%s" transform="scale(.6)" color="%s"/>%s</g>]], point(wheel_place(n)), sign.shape, sign.tint,
    rim(pair_of_wheel[n]))
end)
local swung_bands = joined(wires, function(_, n) return fmt('<g transform="translate(34 %g)">%s</g>', 36 * n - 142, bolt_band(n)) end)
local swung_lock = on_open_leaf(284, '<use href="#door-boards"/><use href="#drawn-bolts"/>' .. swung_bands .. swung_wheels)

return room {
  backdrop {
    wall = { 420, 96, 780, 496 }, tint = "#ecd09a", dado = "boards", dado_tint = "#8a5230", dado_height = 146,
    trim = "#5c3524", floor = "chequer", floor_tint = "#6b3c2e", floor_second = "#b99a72",
  },
  each({ left, right }, joinery),
  prop "long-runner" { at = { 600, 506 } },
  halo { at = { 600, 250 }, radius = 560 },
  exit_door "wheelDoor" {
    at = { 600, 496 }, exit = "doorhit14", answer = pair_of_wheel,
    style = { size = { 284, 336 }, leaf = "plain", handle = false, tint = "#74452b", casing = "#d9bd8c", view = "stairs" },
    group { frames = 1, lock },
    draw(swung_lock, { frames = 2, crop = { -142, -336, 80, 336 } }),
  },
  each(wires, wired_bells),

  group {
    at = { 404, 706 }, scale = 0.8,
    prop "tea-trolley" {},
    prop "oil-lamp" { at = { 76, -154 }, scale = 0.85, tint = "#b8453f" },
    prop "teapot" { at = { -36, -50 }, scale = 0.7, tint = "#e9e2d0" },
    prop "teacup" { at = { 42, -50 }, scale = 0.8, tint = "#e9e2d0" },
  },
  group {
    at = { 794, 708 }, scale = 0.76,
    prop "linen-hamper" {},
    prop "sleeping-cat" { at = { -6, -164 }, tint = "#d98a45" },
  },
  halo { at = { 465, 528 }, radius = 200 },
}
