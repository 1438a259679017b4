-- The orchard. The key of its gate was baked into the apple pie, under the crust of the slice that is served
-- last, and its bow sticks up out of that slice from the first. The server lies in the slice that goes next;
-- each tap lifts that slice onto the side plate, where the served slices fill up what the dish loses.

local slices, radius = 7, 186
local freed = slices + 1 -- the frame on which the last slice is served and the key lies free in the dish
local span = 2 * math.pi / slices
local first_cut = math.pi / 2 - span / 2 -- the slice served first is the one at the front

-- The point of the rim at a cut, counted clockwise from the first.
local function rim(cut)
  local angle = first_cut + span * cut
  return fmt("%.1f %.1f", radius * math.cos(angle), radius * math.sin(angle))
end

-- The outline of slices `after` + 1 to `upto`, in one piece.
local function wedge(after, upto)
  local arcs = joined(upto - after, function(n) return fmt("A%g %g 0 0 1 %s", radius, radius, rim(after + n)) end)
  return fmt("M0 0L%s%sz", rim(after), arcs)
end

local function middle_of(slice) return first_cut + span * (slice - 0.5) end

-- Slices `after` + 1 to `upto` as they stand, with the cuts between them.
local function pastry(after, upto)
  local outline = wedge(after, upto)
  local cuts = joined(upto - after - 1, function(n) return fmt("M0 0L%s", rim(after + n)) end)
  return draw(fmt([[<clipPath id="left"><path d="%s"/></clipPath><path d="%s" fill="#b9772f"/>
    <path transform="translate(0 -8)" d="%s" fill="#e6c25f"/><path transform="translate(0 -16)" d="%s" fill="#e6c25f"/>
    <g transform="translate(0 -26)"><use href="#pie-crust" clip-path="url(#left)"/>
    <path d="%s" fill="none" stroke="#6b3420" stroke-width="4"/></g>]], outline, outline, outline, outline, cuts))
end

-- The bow of the key, as it stands up out of the crust of the last slice, a little to one side of its middle:
-- the ring, the collar and a stub of the shank, leaning back, with the crust broken where the shank goes in. It
-- stands in front of the server where the two meet.
local bow_angle = middle_of(slices) - span / 8
local bow = group {
  at = { 132 * math.cos(bow_angle), 132 * math.sin(bow_angle) - 30 }, scale = { 1, 1 / 0.68 },
  draw [[<ellipse cy="4" rx="20" ry="8" fill="#5d2f12" fill-opacity=".6"/>]],
  group { rotate = 75, scale = 1.8, prop "key" { at = { -12, 0 }, crop = { -44, -18, 62, 36 } } },
  draw [[<path d="M-24 2q4 13 24 13q20 0 24-13q-8 6-24 6q-16 0-24-6z" fill="#e6c25f" stroke="#b9772f" stroke-width="1.5"/>
    <path d="M-16 8l-5 5M15 8l6 4M-3 11l-1 5" stroke="#b9772f" stroke-width="2" stroke-linecap="round"/>]],
}

-- The server, blade to the middle of a slice and handle on the rim of the dish.
local function server(slice)
  return group { at = { 0, -26 }, rotate = math.deg(middle_of(slice)), prop "pie-server" { at = { -22, 0 }, scale = 0.7 } }
end

-- The pie in its dish, seen from the side of the table, once `frame` - 1 slices have been served.
local function pie(frame)
  local served = frame - 1
  return group {
    frames = frame, scale = { 1, 0.68 },
    prop "pie-dish" {},
    served < slices and { pastry(served, slices), server(frame), bow } or {},
  }
end

-- The side plate, with the slices served so far each where it was in the dish, a little apart.
local function side_plate(frame)
  return group {
    frames = frame, scale = { 1, 0.68 },
    prop "side-plate" {},
    each(frame - 1, function(slice)
      local out = middle_of(slice)
      return group { at = { 10 * math.cos(out), 10 * math.sin(out) }, pastry(slice - 1, slice) }
    end),
  }
end

local pies = each(freed, pie)

local gate = key_gate {
  at = { 590, 440 }, box = { -116, -200, 232, 200 }, leaf = "orchard-gate", hinge = -116, open = -0.3,
  prop "orchard-piers" {},
}

local function apple_tree(x, y, scale)
  return prop "apple-tree" { at = { x, y }, scale = { scale, math.abs(scale) } }
end

return device_level {
  landscape {
    horizon = 310, shore = "M0 300H1280", ground = { "#b0d474", "#4f9450" },
    distance = {
      prop "out-cloud-1" { at = { 600, 90 }, scale = 0.8 },
      prop "out-peaks-1" { at = { 200, 270 }, scale = { 0.9, 0.55 } },
      prop "out-hills" { at = { 0, 312 }, tint = "#8fbf68" },
    },
  },
  prop "orchard-path" {},
  each({ 90, 250, 410, 780, 940, 1100 }, function(x) return apple_tree(x, 322, 0.26) end),
  each({ -110, 76, 262, 732, 918, 1104 }, function(x) return prop "out-wall-stone" { at = { x, 440 }, scale = 0.62 } end),
  gate,
  apple_tree(190, 560, 1.05),
  apple_tree(1050, 500, -0.92),
  prop "picking-ladder" { at = { 338, 584 } },
  prop "bushel" { at = { 210, 664 } },
  prop "bushel" { at = { 440, 626 }, scale = 0.8 },
  each({ { 110, 590 }, { 306, 660 }, { 1100, 540 }, { 1076, 552 } }, function(at) return prop "windfall" { at = at } end),
  each({ { 380, 700 }, { 1090, 690 }, { 430, 480 }, { 760, 470 } }, function(at)
    return prop "out-tuft" { at = at, scale = 0.6 }
  end),
  prop "trestle-table" { at = { 890, 672 } },
  prop "jug" { at = { 984, 536 }, scale = 0.9, tint = "#e8dcc0" },
  thing(12) {
    at = { 850, 516 }, box = around(150, 110),
    shadow { at = { 2, 26 }, width = 160 },
    group { scale = { 0.34, 0.28 }, pies[1] },
  },

  icons = { stored(12) { scale = 0.22, pies } },
  close_ups = {
    close_up "panel4" {
      close = "close4", size = { 700, 500 }, tint = "#3f6b4a",
      prop "pie-cloth" {},
      clip "content" {
        scale = 1.15,
        group { at = { -100, -42 }, scale = 0.6, pies },
        group { at = { 114, 54 }, scale = 0.6, each(freed, side_plate) },
        hit "hit1" { frames = { 1, slices }, box = around(260, 190, -100, -38) },
        thing(1) {
          frames = freed, at = { -80, -34 }, box = around(120, 96),
          prop "key" { rotate = 14, scale = 1.1 }, glints { scale = 0.8, { -26, -14 }, { 30, 10 } },
        },
      },
    },
  },
}
