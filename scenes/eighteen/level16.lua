-- The florist's. A seedling droops in a dry pot on either side of the door. Watered, each shoots up and
-- flowers: the first opens on a butterfly, the second on the key.
local lilac, leaf_green = "#b48ad9", "#4f9460"
local can = prop "watering-can" {}

local soil, full_height = -84, 190
local in_flower, with_butterfly = 50, 51

-- How far something that takes the frames `first` to `last` has come, from 0 to 1, easing in and out.
local function progress(frame, first, last)
  local share = math.min(math.max((frame - first) / (last - first), 0), 1)
  return share * share * (3 - 2 * share)
end

local function watering(frame)
  local tilt = progress(frame, 1, 7) - progress(frame, 18, 24)
  return group {
    alpha = 1 - progress(frame, 21, 25),
    tilt > 0.8 and prop "shower" { at = { 8, soil - 62 + 4 * (frame % 3) } } or {},
    group { at = { 68, soil - 84 }, rotate = -42 * tilt, scale = 1.2, can },
  }
end

local function plant(frame, petals)
  local grown, opened = progress(frame, 14, 38), progress(frame, 36, in_flower)
  local height = 40 + (full_height - 40) * grown
  return group {
    at = { 0, soil }, rotate = 5 * math.sin(frame / 2.5) * grown * (1 - opened),
    prop "stem" { scale = { 0.5 + 0.5 * grown, height / full_height } },
    each(4, function(n)
      local size = 0.25 + 0.75 * progress(frame, 14 + 4 * n, 24 + 4 * n)
      return prop "stem-leaf" { at = { 0, -0.14 * n * height }, scale = { n % 2 == 0 and size or -size, size } }
    end),
    group {
      at = { 0, -height },
      opened < 0.5 and prop "bud" { scale = 0.4 + 0.6 * grown, tint = petals } or {},
      opened > 0 and prop "great-bloom" { scale = 0.1 + 0.9 * opened, rotate = 60 * (opened - 1), tint = petals } or {},
    },
  }
end

local function flower_pot(number, x, petals)
  local heart = { 0, soil - full_height }
  return {
    clip("place" .. number) {
      at = { x, 612 },
      prop "great-pot" {},
      prop "dry-soil" { frames = { 1, 9 }, at = { 0, soil } },
      prop "seedling" { frames = { 1, 12 }, at = { 0, soil } },
      each(in_flower - 1, function(frame)
        return group { frames = frame, frame > 12 and plant(frame, petals) or {}, frame > 1 and frame < 25 and watering(frame) or {} }
      end),
      group { frames = from(in_flower), plant(in_flower, petals) },
      door_key { frames = in_flower, at = heart, rotate = -30, box = around(110, 110) },
      prop "out-butterfly" { frames = with_butterfly, at = heart, rotate = 15, tint = "#6fd0f0" },
    },
    hit("hitstobj" .. 16 + number) { box = around(124, 170, x, 532) },
  }
end

-- An open bay with two steps of buckets, each given as its kind of flower and their colour.
local function bay(x, upper, lower)
  local function step(y, bunches)
    return each(bunches, function(bunch, k)
      return group { at = { grid(k, #bunches, 1, 88)[1], y }, prop(bunch[1]) { tint = bunch[2] }, prop "zinc-bucket" {} }
    end)
  end
  return group { at = { x, 540 }, prop "shop-bay" {}, step(-150, upper), step(-14, lower) }
end

return device_level {
  backdrop {
    daylight = true, wall = { 0, 0, 1280, 540 }, walls = "brick", tint = "#e9c9a0", trim = "#c9a880",
    floor = "flags", floor_tint = "#d9c2a8",
  },
  prop "shop-front" { at = { 574, 540 }, tint = "#a9cf94" },
  text("Larkspur & Daughter", { at = { 574, 46 }, size = 42, spacing = 3, tint = "#fff3d6" }),
  bay(206,
    { { "spires", lilac }, { "daisies", "#ffd24a" }, { "spires", "#f6a9c8" } },
    { { "tulips", "#f0605a" }, { "roses", "#fff0e0" }, { "tulips", "#ffb84a" } }),
  bay(942,
    { { "roses", "#f0708a" }, { "spires", "#8fa0f0" }, { "tulips", "#ffe07a" } },
    { { "daisies", "#fffbf0" }, { "tulips", lilac }, { "roses", "#f49a5c" } }),
  key_door {
    at = { 574, 540 },
    style = { shape = "bow", leaf = "glazed", size = { 150, 316 }, tint = "#8f66bd", casing = "#fbf0d4", view = "meadow" },
  },
  prop "florists-awning" { at = { 574, 84 }, tint = lilac },
  prop "out-bird" { at = { 1010, 84 }, tint = "#f0a04a" },
  flower_pot(1, 412, "#9a5fd0"),
  flower_pot(2, 736, "#e8588a"),
  prop "flower-barrow" { at = { 236, 704 }, tint = leaf_green },
  prop "fallen-petals" { at = { 600, 650 } },
  thing(6) { at = { 990, 628 }, box = around(150, 110), shadow { at = { 14, 46 }, width = 130 }, group { scale = 1.4, can } },

  icons = { stored(6) { group { at = { 1, 0 }, scale = 0.86, can } } },
}
