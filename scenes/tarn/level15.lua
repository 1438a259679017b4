-- The orchard. The key of its gate was baked into the apple pie, and turns up in the last slice, out of
-- which its bow sticks from the first. A server lies in the slice that is eaten next.

local slices, radius = 6, 186
local bitten, eaten = 7, 8 -- the pie's last two frames

-- The outline of what is left once `gone` slices have been eaten, clockwise from the front.
local function remains(gone)
  local function rim(cut)
    local angle = 2 * math.pi * (cut + 1) / slices
    return fmt("%.1f %.1f", radius * math.cos(angle), radius * math.sin(angle))
  end
  local arcs = joined(slices - gone, function(n) return fmt("A%g %g 0 0 1 %s", radius, radius, rim(gone + n)) end)
  return fmt("M0 0L%s%sz", rim(gone), arcs)
end

-- The bow of the key, as it stands up out of the crust.
local bow = { draw [[<ellipse cx="2" rx="5" ry="15" fill="#5d2f12" fill-opacity=".5"/>]], prop "key" { crop = { -44, -18, 46, 36 } } }

local bitten_slice = "M186 0A186 186 0 0 1 93 161L56 97a26 26 0 0 0 22-36a26 26 0 0 0 18-34a22 22 0 0 0 14-27z"

local function pastry(outline)
  return draw(fmt([[<clipPath id="left"><path d="%s"/></clipPath><path d="%s" fill="#b9772f"/>
    <path transform="translate(0 -8)" d="%s" fill="#e6c25f"/><path transform="translate(0 -16)" d="%s" fill="#e6c25f"/>
    <g transform="translate(0 -26)"><use href="#pie-crust" clip-path="url(#left)"/></g>]], outline, outline, outline, outline))
end

-- The server lies in the slice that goes next, clockwise from the front. In the key's slice, the last, it keeps
-- clear of the bow, and once that slice is bitten, further out, clear of the key.
local function server(frame)
  local slice = math.min(frame, slices)
  local angle, out = 360 / slices * (slice + 0.5), 0
  if frame == bitten then
    angle, out = 42, 50
  elseif slice == slices then
    angle = 48
  end
  return group { at = { 0, -26 }, rotate = angle, prop "pie-server" { at = { out, 0 }, scale = 0.85 } }
end

-- The pie in its dish, seen from the side of the table. The bow of the key sticks up out of the slice that is
-- eaten last.
local function pie(frame)
  return group {
    frames = frame, scale = { 1, 0.68 },
    prop "pie-dish" {},
    frame == bitten and prop "key" { at = { 70, 30 }, rotate = 28, scale = 1.6 } or {},
    frame < eaten and pastry(frame == bitten and bitten_slice or remains(frame - 1)) or {},
    frame < bitten and group { at = { 100, 40 }, scale = { 1, 1 / 0.68 }, group { rotate = 90, scale = 1.5, bow } } or {},
    frame < eaten and server(frame) or {},
  }
end

local pies = each(eaten, pie)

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
        pies,
        hit "hit1" { frames = { 1, eaten - 1 }, box = around(420, 300) },
        door_key { frames = eaten, at = { 10, 6 }, scale = 1.6, rotate = 14 },
      },
    },
  },
}
