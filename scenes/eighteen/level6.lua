-- The toy shop. A present holds the winder of the clockwork train, and the train brings a tin flower out of its
-- tunnel. Each petal has its number of bows, and must show the animal whose kite on the poster has as many.
local answer = { 4, 3, 5, 1, 2 }

local animals = { "toy-duck", "toy-rabbit", "toy-elephant", "toy-pig", "toy-tortoise" }
local red, blue, green, cream = "#e0503f", "#3f8fd0", "#4fae6a", "#fff6e0"

local function petal_at(k)
  local angle = math.rad(72 * (k - 1))
  return { 160 * math.sin(angle), -160 * math.cos(angle) }
end

-- The flower, 490 across. Only the one in the close-up is given a `key`, and takes taps.
local function flower(key)
  return {
    each(5, function(k)
      return stepper("n" .. k) {
        at = petal_at(k), box = key and around(150, 150),
        prop "tin-petal" {},
        each(k, function(n) return prop "kite-bow" { at = { grid(n, k, 1, 28)[1], 28 }, scale = { 0.6, 0.85 } } end),
        faces = each(animals, function(name) return prop(name) { at = { 0, -24 }, scale = 1.15 } end),
      }
    end),
    stepper "cen_mc" { faces = { prop "flower-lid" {}, { prop "flower-well" {}, key or prop "key" {} } } },
  }
end

local function poster_kite(bows, place)
  return group {
    at = { grid(place, 5, 1, 132)[1], place % 2 == 0 and -116 or -140 },
    draw(fmt('<path d="M0 70V%d" stroke="#4a2a22" stroke-width="2.5"/>', 90 + 50 * bows)),
    each(bows, function(n) return prop "kite-bow" { at = { 0, 64 + 50 * n }, scale = 1.65 } end),
    prop "poster-kite" {},
    prop(animals[answer[bows]]) { at = { 0, -6 }, scale = 0.9 },
  }
end

local poster = { prop "kite-poster" {}, each({ 3, 1, 5, 2, 4 }, poster_kite) }

local function present(contents)
  return {
    { prop "present" {}, prop "present-lid" { at = { 0, -18 } } },
    { prop "present-lid" { at = { 49, -6 }, rotate = 76 }, prop "present-tissue" {}, contents, prop "present" {} },
  }
end
local winder = prop "winder" {}
local packed_winder = group { scale = 0.55, winder }

-- The train runs out to the left, a little on every frame.
local function train(frame)
  local wagon_load = { draw '<path d="M0 0v52" stroke="#35804f" stroke-width="6"/>', clip { scale = 0.17, flower() } }
  return group {
    frames = frame, at = { -34 * (frame - 1), 0 },
    frame < 7 and group { at = { 128, -80 }, wagon_load } or item(3) { at = { 128, -80 }, box = around(96, 100), wagon_load },
    prop "toy-wagon" { at = { 128, 0 } },
    prop "toy-engine" {},
    prop(frame > 1 and "winder-fitted" or "winder-mark") { at = { -4, -52 }, rotate = 30 * (frame - 1) },
  }
end

local railway = clip "self" {
  at = { 664, 446 },
  prop "toy-track" {},
  prop "tunnel-mouth" { at = { 146, 4 } },
  each(7, train),
  prop "toy-tunnel" { at = { 146, 4 } },
  hit "" { frames = 1, box = { -76, -110, 150, 116 } },
}

return framed_level {
  backdrop {
    daylight = true, wall = { 60, 40, 1120, 526 }, walls = "stripes", tint = "#ffd964", dado = "boards", dado_tint = "#fff0c8",
    trim = "#d8604a", floor = "boards", floor_tint = "#d9a468",
  },
  prop "window-shop" { at = { 262, 270 }, scale = 0.95, tint = red },
  prop "bunting" { at = { 590, 42 } },
  prop "shop-kite" { at = { 500, 150 }, rotate = -14, tint = blue },
  prop "toy-aeroplane" { at = { 990, 116 }, scale = 0.85 },
  clip "clor" { at = { 730, 186 }, box = around(284, 188), group { scale = 0.38, poster } },
  exit_door "final_door" {
    at = { 1018, 526 }, exit = "fin_door",
    style = { leaf = "glazed", shape = "arch", size = { 140, 336 }, tint = blue, casing = cream, handle = "keyhole", view = "lane" },
  },
  sunbeam { from = { 100, 430, 390 }, to = { 180, 700, 710 } },
  prop "rocking-horse" { at = { 286, 546 } },
  prop "toy-counter" { at = { 650, 596 } },
  railway,
  prop "toy-giraffe" { at = { 120, 610 } },
  prop "toy-dachshund" { at = { 1010, 664 } },
  item(1) { at = { 286, 618 }, box = around(104, 110), shadow { at = { 0, 40 }, width = 130 }, group { scale = 1.1, present({})[1] } },

  icons = {
    icon(1) {
      each(present(group { at = { 0, -28 }, packed_winder }), function(state, frame)
        return group { frames = frame, at = { frame == 1 and 0 or -14, 8 }, scale = frame == 1 and 1 or 0.75, state }
      end),
    },
    icon(2) { group { rotate = 30, winder } },
    icon(3) { group { at = { 0, 3 }, scale = 0.19, flower() } },
    icon(4) { prop "key" { rotate = -40 } },
  },
  panels = {
    close_up "pan1" { close = "close_pan1", shown = { 589.85, 363.1 }, parked = { 589.85, 1474.4 }, size = { 820, 560 }, poster },
    item_close_up(1) {
      y = 315.75, size = { 720, 500 }, tint = "#27486a",
      shadow { at = { 0, 182 }, width = 400 },
      stepper "box" {
        at = { 0, 46 }, scale = 3.7,
        faces = present(item(2) { at = { 0, -30 }, box = around(56, 56), packed_winder, glints { scale = 0.5, { 18, -10 }, { -16, 6 } } }),
        hit "box_mc" { frames = 1, box = around(90, 96, 0, -8) },
      },
    },
    item_close_up(2) {
      y = 315.75, size = { 620, 560 }, tint = "#27486a",
      clip "flow" { at = { 0, 14 }, answer = answer, flower(item(4) { box = around(110, 100), prop "key" {}, glints { { -22, -18 }, { 26, 8 } } }) },
    },
  },
}
