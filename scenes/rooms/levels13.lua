-- The wireless room. Four leads from the wall case fit the door's sockets, each by the shape of its plugs.
-- When all are in, the four switches light their lamps and the door slides away.
local leads = {
  { name = "red", item = 36, plug = "circle", tint = "#e5554a" },
  { name = "yellow", item = 37, plug = "triangle", tint = "#f5cb3c" },
  { name = "green", item = 40, plug = "square", tint = "#5cc474" },
  { name = "blue", item = 41, plug = "cross", tint = "#5a9cf0" },
}

-- The shape of a lead's plugs, twice, `reach` to either side.
local function pair(lead, reach, scale, tint)
  return each({ -reach, reach }, function(x) return prop("shape-" .. lead.plug) { at = { x, -10 }, scale = scale, tint = tint } end)
end

local function plugs(lead, reach)
  return { pair(lead, reach, 0.7, lead.tint), pair(lead, reach, 0.26, ink.light) }
end

local function loose(lead)
  return { prop "lead-looped" { tint = lead.tint }, group { at = { 0, -8 }, plugs(lead, 22) } }
end

local function row_of(k) return { 0, 84 * k - 430 } end

-- One row of the door: the sockets of a lead, its switch and its lamp.
local function circuit(lead, k)
  return group {
    at = row_of(k),
    prop "circuit-plate" {},
    group {
      at = { -62, 0 },
      pair(lead, 32, 0.76, lead.tint),
      pair(lead, 32, 0.58, ink.shade),
      hit("wires" .. k) { box = around(124, 80) },
      clip(lead.name) { group { frames = 2, prop "lead-fitted" { tint = lead.tint }, plugs(lead, 32) } },
    },
    stepper("sw" .. k) {
      at = { 40, 0 }, box = around(78, 80),
      prop "switch-base" {}, faces = { prop "switch-lever" { scale = { 1, -1 } }, prop "switch-lever" {} },
    },
    stepper("pul" .. k) { at = { 98, 0 }, faces = { prop "pilot-lamp" {}, prop "pilot-lamp-lit" { tint = lead.tint } } },
  }
end

local style = { size = { 310, 424 }, leaf = "riveted", tint = "#66746c", casing = "#454a48", handle = false, slides = true }

-- The edge of the open leaf, with its four lamps still in sight.
local slid_leaf = clip {
  frames = 2, mask = { -155, -424, 310, 424 },
  group {
    at = { -226, 0 },
    door_shut(style),
    each(leads, function(lead, k)
      return group { at = row_of(k), prop "circuit-plate" {}, prop "pilot-lamp-lit" { at = { 98, 0 }, tint = lead.tint } }
    end),
  },
}

local lead_case = clip "wireHolder" {
  at = { 900, 236 },
  prop "lead-case" {},
  group { frames = 1, prop "lead-case-door" {}, hit "wirebox" { box = around(196, 196) } },
  prop "lead-case-door-open" { frames = 2 },
  each({ 3, 1, 4, 2 }, function(k, hook)
    return item(leads[k].item) { frames = 2, at = grid(hook, 2, 2, 88), group { scale = 0.92, loose(leads[k]) } }
  end),
}

return room {
  backdrop {
    wall = { 60, 50, 1110, 546 }, walls = "boards", tint = "#77794a", dado = "panels", dado_tint = "#4d3328", trim = "#3f2a24",
    floor = "chequer", floor_tint = "#4a3a30", floor_second = "#7f7a52", ceiling = "beams",
  },
  exit_door "door13" {
    at = { 590, 546 }, exit = "doorhit11", length = 3,
    style = style,
    group { frames = 1, each(leads, circuit) },
    slid_leaf,
  },
  prop "cable-run" { at = { 300, 300 } },
  prop "wall-shelf" { at = { 220, 236 }, scale = { 1.3, 1 }, tint = "#5c3a2a" },
  prop "cathedral-radio" { at = { 156, 214 } },
  prop "tuning-coils" { at = { 286, 214 } },
  prop "radio-bench" { at = { 226, 610 }, tint = "#7a4a30" },
  prop "transmitter" { at = { 200, 456 } },
  prop "microphone" { at = { 348, 458 } },
  prop "headphones" { at = { 322, 568 } },
  halo { at = { 200, 326 }, radius = 300 },
  lead_case,
  prop "frame-aerial" { at = { 862, 596 } },
  prop "side-table" { at = { 1030, 690 }, tint = "#5c3a2a" },
  prop "gramophone" { at = { 1030, 562 } },
  prop "rug-runner" { at = { 590, 610 }, scale = { 0.6, 1 }, tint = "#8a4a30" },

  icons = each(leads, function(lead) return icon(lead.item) { loose(lead) } end),
}
