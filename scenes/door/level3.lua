-- The glazier's workshop. A glass roundel and a glass lozenge lie under his drawings. Set in either
-- picture frame they light it and become its dials. The door has a leaf for each picture, the sun's and
-- the moon's: a dial must show the emblem that this leaf has in the pane of the dial's shape.
local emblems = { "emblem-tulip", "emblem-fish", "emblem-crown", "emblem-bird" }
local glass = { roundel = "#c8324e", lozenge = "#2f9a5c", tablet = "#7a4cc0", hexagon = "#c9701e" }

-- The panes of each leaf from the top down, each as its shape and the number of its emblem.
local sun = { name = "sun", side = -1, panes = { { "tablet", 2 }, { "roundel", 4 }, { "hexagon", 1 }, { "lozenge", 3 } } }
local moon = { name = "moon", side = 1, panes = { { "lozenge", 2 }, { "hexagon", 4 }, { "roundel", 3 }, { "tablet", 1 } } }

local dials = { "roundel", "lozenge" }
local style = { shape = "bow", size = { 320, 480 }, casing = "#c9b48a" }

local function pane(shape)
  return prop("pane-" .. shape) { tint = glass[shape] }
end

local function answer_of(leaf)
  local shown = {}
  for _, entry in ipairs(leaf.panes) do shown[entry[1]] = entry[2] end
  return each(dials, function(shape) return shown[shape] end)
end

local function glazed(leaf, slid)
  return group {
    at = { leaf.side * (80 + slid), 0 },
    prop "glass-leaf" { scale = { -leaf.side, 1 }, tint = leaf == sun and "#f6d98a" or "#7fb4e8" },
    prop("glass-" .. leaf.name) { at = { -6 * leaf.side, -406 } },
    each(leaf.panes, function(entry, n)
      return group { at = { 0, 81 * n - 397 }, scale = 0.84, pane(entry[1]), prop(emblems[entry[2]]) {} }
    end),
  }
end

local door = clip "ex3door" {
  at = { 590, 548 },
  door_casing(style),
  prop "coloured-light" { frames = 1 },
  doorway { frames = 2, style = style },
  each({ sun, moon }, function(leaf)
    return {
      group { frames = 1, glazed(leaf, 0) },
      clip { frames = 2, mask = around(320, 480, 0, -240), glazed(leaf, 96) },
    }
  end),
  prop "glass-door-head" {},
  way_out "Lpdoor3" { frames = 2, style = style },
}

-- The picture frame `name` of a leaf. `places` and `targets` name its two sockets, in the order of the
-- dials; a place shows its glass on the frame `filled`.
local function picture_frame(name, leaf, options)
  local answer = answer_of(leaf)
  local function each_socket(make)
    return each(dials, function(shape, k) return group { at = { 104 * k - 156, 62 }, make(shape, k) } end)
  end
  local function dial(shape, k)
    local faces = each(emblems, function(emblem) return prop(emblem) {} end)
    return stepper("s" .. k) { box = around(100, 110), pane(shape), prop "turning-arrow" {}, faces = faces }
  end
  return group {
    at = options.at,
    clip(name) {
      halo { frames = 3, at = { 0, 0 }, radius = 240 },
      prop "picture-frame" {},
      prop(leaf.name .. "-picture") {},
      prop "picture-unlit" { frames = 1 },
      each_socket(function(shape, k)
        return {
          prop("socket-" .. shape) { frames = 1 },
          clip(options.places[k]) { frames = 1, group { frames = options.filled, pane(shape) } },
          group { frames = 3, prop("pane-" .. shape) { tint = "#c9a040" }, prop(emblems[answer[k]]) {} },
        }
      end),
      clip(options.lock) { frames = 2, answer = answer, each_socket(dial) },
      prop "picture-lamp" { frames = { 1, 2 }, tint = "#3d4a5c" },
      prop "picture-lamp" { frames = 3, tint = "#fff0a0" },
    },
    each_socket(function(_, k) return hit(options.targets[k]) { box = around(100, 110) } end),
  }
end

-- The drawing `papers`n, which is rolled back from the glass of dial n.
local function drawing(n, at, sketch)
  return clip("papers" .. n) {
    at = at,
    clip("pap" .. n) { frames = 1, box = around(160, 84), prop "drawing" {}, prop(sketch) {}, prop "glint" { at = { 56, 20 } } },
    prop "drawing-rolled" { frames = 2 },
    item(n + 2) {
      frames = 2, box = around(100, 84),
      shadow { at = { 0, 14 }, width = 110 }, group { scale = { 0.95, 0.6 }, pane(dials[n]) },
    },
  }
end

return tower_room {
  backdrop {
    wall = { 40, 0, 1130, 548 }, walls = "brick", tint = "#2f747a", trim = "#24484e", skirting = false,
    floor = "bricks", floor_tint = "#48606a",
  },
  prop "glass-shelf" { at = { 262, 104 } },
  prop "hanging-glass" { at = { 936, 14 } },
  prop "kiln" { at = { 1058, 576 }, scale = { 0.9, 1 } },
  prop "glass-rack" { at = { 104, 562 }, scale = 0.74 },
  door,
  picture_frame("frame2", sun, {
    at = { 262, 288 }, lock = "puzA1", places = { "s2", "s1" }, targets = { "hitobj13", "hitobj12" }, filled = 5,
  }),
  picture_frame("frame3", moon, {
    at = { 918, 288 }, lock = "puzA2", places = { "s3", "s4" }, targets = { "hitobj14", "hitobj15" }, filled = 2,
  }),
  prop "glaziers-bench" { at = { 280, 722 } },
  drawing(1, { 264, 584 }, "sketch-rose"),
  prop "packing-case" { at = { 892, 700 } },
  drawing(2, { 896, 578 }, "sketch-lancets"),

  icons = each(dials, function(shape, n) return icon(n + 2) { group { scale = 0.9, pane(shape) } } end),
}
