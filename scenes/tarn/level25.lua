-- The grotto behind the waterfall, dark until its hearth is lit. The chest holds a box with a single
-- match in it, kept dry in an oilskin. The fire burns through the rope that holds up an urn, and the key is among its shards.

local match, parcel = prop "burning-match" {}, prop "parcel" {}
local tied_parcel = { parcel, prop "string-tied" {} }
local roosts = { { 500, 52 }, { 550, 52 }, { 600, 52 }, { 880, 52 } }

local function at_roosts(name)
  return each(roosts, function(at) return prop(name) { at = at } end)
end

-- The parcel on its five frames: tied, untied, unwrapped, its matchbox open on its one match, and
-- that match struck, which leaves the box empty.
local unwrapping = {
  group { frames = 1, tied_parcel },
  group { frames = 2, parcel },
  prop "string-loose" { frames = { 2, 5 } },
  prop "oilskin" { frames = { 3, 5 } },
  prop "match-sleeve" { frames = 3 },
  group {
    frames = { 4, 5 },
    prop "match-tray" { at = { 20, 0 } },
    prop "tray-match" { frames = 4, at = { 20, 0 } },
    prop "match-sleeve" { at = { -20, 0 } },
  },
}

local chest = clip "holder" {
  at = { 432, 606 },
  shadow { width = 200 },
  prop "cave-chest-open" { frames = 2 },
  thing(24) { frames = 2, at = { 0, -84 }, box = around(110, 90), group { rotate = -8, scale = 0.9, tied_parcel } },
  prop "cave-chest" {},
  clip "hit11" { frames = 1, box = { -78, -112, 156, 112 }, prop "cave-chest-shut" {} },
}

local function rope(frames, path)
  return draw(fmt('<path d="%s" fill="none" stroke="#e4c890" stroke-width="5" stroke-linecap="round"/>', path), { frames = frames })
end

local function shards(frame, spread)
  return group {
    frames = frame,
    prop "shard-left" { at = { -spread, 0 } },
    prop "shard-right" { at = { spread, 0 } },
  }
end

-- The rope runs through rings: over the hearth, up to the roof, and down to the urn.
local rings = { { 540, 366 }, { 710, 366 }, { 734, 78 }, { 804, 78 } }
local fire = clip "place1" {
  each(rings, function(at) return prop "rope-ring" { at = at } end),
  rope({ 1, 5 }, "M548 366H708L734 84H800M806 84V170"),
  rope(6, "M548 368q26 20 46 12M716 170q24-40 18-86H800M806 84V340"),
  rope({ 7, 8 }, "M540 374q-8 30 2 56"),
  group {
    at = { 630, 580 },
    prop "hearth" {},
    each({ 0.35, 0.65, 1, 1.1, 1.05, 1.12, 1.05 }, function(size, n)
      return prop "blaze" { frames = n + 1, at = { 0, -92 }, scale = { n % 2 == 0 and size or -size, size } }
    end),
  },
  prop "blaze" { frames = 5, at = { 690, 372 }, scale = 0.3 },
  prop "urn" { frames = { 1, 5 }, at = { 806, 300 } },
  prop "urn" { frames = 6, at = { 806, 470 } },
  halo { frames = from(4), at = { 630, 430 }, radius = 420 },
  group {
    at = { 812, 590 },
    prop "urn-dust" { frames = 7 },
    shards(7, 20),
    shards(8, 54),
    thing(1) {
      frames = 8, at = { 0, -8 }, box = around(110, 90),
      shadow { at = { 0, 12 } }, prop "key" {}, prop "glint" { at = { -22, -18 } },
    },
  },
}

return device_level {
  prop "cave" {},
  at_roosts "bat",
  prop "cave-roof" {},
  key_door {
    at = { 990, 512 },
    style = {
      leaf = "riveted", shape = "pointed", tint = "#3f8f8a", casing = "#a89cc0", blocks = true,
      size = { 164, 330 }, view = "meadow",
    },
  },
  prop "stalagmite" { at = { 1110, 700 } },
  prop "crystals" { at = { 1000, 704 }, scale = 0.9, tint = "#c080f0" },
  prop "crystals" { at = { 330, 712 }, scale = 0.8, tint = "#58d0e0" },
  prop "crystals" { at = { 560, 716 }, scale = 0.6, tint = "#c080f0" },
  chest,
  hit "hitstobj16" { box = around(170, 200, 630, 490) },
  fire,
  clip "balckbg" { prop "darkness" {}, at_roosts "bat-eyes" },

  icons = {
    stored(24) { group { scale = 0.56, unwrapping } },
    stored(25) { match },
  },
  close_ups = {
    close_up "panel9" {
      close = "close9",
      prop "rock-slab" {},
      clip "content" {
        at = { 0, -10 }, scale = 3,
        shadow { frames = { 1, 2 }, at = { 0, 27 }, width = 130 },
        unwrapping,
        hit "hit1" { frames = { 1, 4 }, box = around(130, 80) },
        thing(25) {
          frames = 5, at = { 30, -20 }, scale = 0.8, halo { at = { 16, -16 }, radius = 50 }, match,
          glints { scale = 0.8, { -34, -22 } },
        },
      },
    },
  },
}
