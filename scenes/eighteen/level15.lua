-- The pottery. A money box of raw clay waits in the kiln. One tap works the bellows and fires it, another
-- opens the kiln; the key is inside the pig, and the potter's mallet gets it out.
local glaze = { turquoise = "#35bdb8", deep = "#1f7f8f", terracotta = "#c9643c", ochre = "#e9b24a", raw = "#b5a69a" }

-- The money box, with the key stuck in its slot up to the teeth.
local function pig(tint, options)
  return group(merged({
    prop "clay-pig" { tint = tint },
    clip { mask = { -30, -70, 60, 43 }, prop "key" { at = { 1, -39 }, rotate = 108, scale = 0.48 } },
  }, options))
end

local function in_chamber(frames, tint)
  return pig(tint, { frames = frames, at = { 0, -166 }, scale = 1.1 })
end

-- The kiln's door is `width` of its own width wide, and less than nothing once it is past its hinge.
local function kiln_door(frames, width)
  return prop "kiln-door" { frames = frames, at = { 74, -120 }, scale = { width, 1 } }
end

local function fire(frame, height)
  return {
    prop "kiln-flames" { frames = frame, at = { 0, -14 }, scale = { 1, height } },
    halo { frames = frame, at = { 0, -50 }, radius = 220 * height },
  }
end

local function bellows(frames, gape)
  return group {
    frames = frames, at = { -62, -26 },
    prop "bellows-bag" { scale = { 1, gape } },
    prop "bellows-board" { rotate = 24 * gape },
    prop "bellows-board" {},
  }
end

local kiln = clip "holder" {
  at = { 880, 574 },
  prop "kiln" {},
  prop "kiln-embers" { frames = { 1, 6 }, at = { 0, -14 } },
  in_chamber({ 1, 2 }, glaze.raw),
  in_chamber(6, "#ffd36a"),
  in_chamber(7, "#f4763c"),
  in_chamber(8, "#8fa898"),
  halo { frames = { 6, 7 }, at = { 0, -176 }, radius = 170 },
  kiln_door(1, -0.5), kiln_door(2, 0.5), kiln_door({ 3, 5 }, 1), kiln_door(6, 0.55), kiln_door(7, -0.2), kiln_door(from(8), -0.5),
  prop "kiln-heat" { frames = { 3, 4 }, at = { 0, -212 } },
  fire(2, 0.5), fire(3, 0.85), fire(4, 1.25),
  prop "kiln-sparks" { frames = 4 },
  prop "steam" { frames = 5, at = { 0, -282 } },
  prop "steam" { frames = 8, at = { 0, -206 } },
  prop "bellows-rest" { at = { -62, -26 } },
  bellows(1, 1), bellows(2, 0.6), bellows(3, 1), bellows(from(4), 0.6),
  each({ { 1, { -196, -92 } }, { 5, { -50, -186 } } }, function(wait)
    local frame, glint = table.unpack(wait)
    return { prop "glint" { frames = frame, at = glint, scale = 1.3 }, hit "hit1" { frames = frame, box = { -220, -290, 380, 310 } } }
  end),
  thing(5) { frames = 9, box = around(130, 130, 0, -180), in_chamber(nil, glaze.turquoise), prop "glint" { at = { -26, -194 } } },
}

-- A shelf of finished ware, each piece given as its shape and its glaze.
local function shelf(y, ware)
  return group {
    at = { 494, y },
    prop "ware-shelf" {},
    each(ware, function(pot, k) return prop("ware-" .. pot[1]) { at = grid(k, #ware, 1, 72), tint = glaze[pot[2]] } end),
  }
end

local money_box = clip "content" {
  prop "potters-board" { at = { 0, 130 } },
  group {
    frames = 1,
    shadow { at = { -50, 136 }, width = 340 },
    pig(glaze.turquoise, { at = { -50, 4 }, scale = 3.6 }),
    prop "potters-mallet" { at = { 190, 150 } },
    hit "hit1" { box = around(640, 380, 0, 20) },
  },
  group {
    frames = 2,
    prop "pig-shards" { at = { -20, 34 }, scale = 3.2, tint = glaze.turquoise },
    prop "potters-mallet" { at = { 230, 168 }, scale = 0.9 },
    door_key { at = { -20, 150 }, scale = 1.7 },
  },
}

return device_level {
  backdrop {
    daylight = true, wall = { 50, 40, 1110, 520 }, tint = "#f6d9ae", dado = "tiles", dado_tint = "#3fa9a6", dado_height = 132,
    trim = "#8f4a2e", floor = "bricks", floor_tint = "#cf8054",
  },
  key_door {
    at = { 186, 520 },
    style = { shape = "arch", leaf = "planks", size = { 160, 350 }, tint = "#2a9a9c", casing = "#d9794a", blocks = true, view = "lane" },
  },
  shelf(160, { { "amphora", "terracotta" }, { "bowl", "turquoise" }, { "flask", "ochre" }, { "jar", "deep" }, { "pitcher", "turquoise" } }),
  shelf(282, { { "jar", "turquoise" }, { "pitcher", "terracotta" }, { "bowl", "ochre" }, { "amphora", "deep" }, { "flask", "terracotta" } }),
  prop "wall-dish" { at = { 756, 130 }, tint = glaze.turquoise },
  prop "window-cottage" { at = { 1024, 152 }, scale = 0.62, tint = "#2a9a9c" },
  kiln,
  prop "potters-wheel" { at = { 496, 620 } },
  prop "stool" { at = { 320, 612 }, tint = "#a8703f" },
  prop "ware-amphora" { at = { 160, 680 }, scale = 1.6, tint = glaze.ochre },
  prop "ware-jar" { at = { 244, 694 }, scale = 1.3, tint = glaze.turquoise },
  prop "log-pile" { at = { 1056, 660 }, tint = "#7a4e30" },

  icons = {
    stored(5) {
      pig(glaze.turquoise, { frames = 1, at = { 0, 10 }, scale = 0.88 }),
      prop "pig-shards" { frames = 2, at = { 0, -10 }, scale = 0.58, tint = glaze.turquoise },
    },
  },
  close_ups = { close_up "panel1" { close = "close1", shown = { 619, 287 }, parked = { 537, 1289 }, tint = "#5c2c24", money_box } },
}
