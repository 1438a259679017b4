-- The box room. Behind the tower of boxes stands a duster, which clears the cobweb from four numbered
-- suitcases. The trunk's fifteen tiles, set like the quilt, give up the screwdriver for the grating.
-- Behind that is the dial lock, under a sign that orders the suitcases from the smallest to the largest.
local code = "6184"

-- The patches of the quilt, row by row, as places in `patches`.
local quilt = {
  2, 1, 3, 1, 4,
  1, 4, 2, 3, 1,
  3, 1, 4, 1, 2,
}

local patches = {
  prop "patch" { tint = "#b9a27c" },
  { prop "patch" { tint = "#b8453f" }, prop "shape-heart" { tint = ink.light } },
  { prop "patch" { tint = "#35589a" }, prop "shape-star" { tint = "#ffe08a" } },
  { prop "patch" { tint = "#2f7050" }, prop "shape-diamond" { tint = ink.light } },
}

local function patch_place(n) return grid(n, 5, 3, 92) end

local function patchwork(pattern)
  return each(pattern, function(patch, n) return group { at = patch_place(n), patches[patch] } end)
end

-- The trunk's tiles `sd`1 to `sd`15, which take taps in a `box` if they are given one.
local function tiles(box)
  return each(#quilt, function(n) return stepper("sd" .. n) { at = patch_place(n), box = box, faces = patches } end)
end

local duster = prop "duster" {}
local leaning_duster = group { rotate = 14, scale = 1.4, duster }
local screwdriver = prop "screwdriver" { tint = "#e8a33a" }
local lying_screwdriver = { shadow { at = { 0, 9 }, width = 116 }, group { rotate = 4, screwdriver } }

-- The pile of suitcases from the bottom up. A case of size n bears the n-th digit.
local suitcases = {
  { size = 3, y = 0, tint = "#4f7080" }, { size = 1, y = -62, tint = "#a8503f" },
  { size = 4, y = -106, tint = "#a87a44" }, { size = 2, y = -177, tint = "#6a7a4a" },
}

local function suitcase(case)
  local width, height = 50 + 40 * case.size, 35 + 9 * case.size
  return group {
    at = { 0, case.y - height / 2 },
    prop "suitcase" { scale = { width / 160, height / 60 }, tint = case.tint },
    prop "web-clot" { frames = 1, rotate = 50 * case.size },
    group { frames = 2, prop "luggage-label" {}, text(digits(code)[case.size], { size = 34, tint = ink.sepia }) },
  }
end

local web = clip "web" {
  at = { 790, 462 }, box = around(220, 240, 0, -124),
  each(suitcases, suitcase),
  prop "great-web" { frames = 1, at = { 0, -130 } },
  prop "web-shreds" { frames = 2, at = { 0, -130 } },
}

local gate = clip "gate1" {
  at = { 456, 352 }, box = around(176, 176),
  prop "lock-niche" {},
  each(4, function(size)
    return prop "suitcase-sign" { at = { ({ -52, -28, 4, 44 })[size], -22 }, scale = 0.25 + 0.19 * size }
  end),
  dial_plate "g1" { frames = 6, at = { 0, 24 }, box = around(140, 140, 0, -24) },
  group {
    frames = { 1, 5 },
    prop "dial-plate" { at = { 0, 24 } },
    prop "grating" {},
    each(4, function(n)
      return group {
        at = grid(n, 2, 2, 128),
        prop "screw-head" { scale = 1.15 },
        clip("sh" .. n) { alpha = 0, prop "screw-gone" {} },
        -- The right-hand screws reach in over the grating rather than out over the tower of boxes.
        hit("shHit" .. n) { box = around(80, 80, n % 2 == 0 and -12 or 0, 0) },
      }
    end),
  },
}

-- The tower from the top down: where each box stands, and where it is put aside on frame `moved`.
local boxes = {
  { name = "woodBox1", moved = 2, scale = 0.62, at = { 606, 326 }, aside = { 200, 664 }, tint = "#d0a268" },
  { name = "woodBox2", moved = 3, scale = 0.72, at = { 616, 406 }, aside = { 306, 690 }, tint = "#b98450" },
  { name = "woodBox3", moved = 4, scale = 0.8, at = { 606, 495 }, aside = { 404, 626 }, tint = "#c8985e" },
  { name = "woodBox5", moved = 6, scale = 0.92, at = { 610, 598 }, aside = { 500, 574 }, tint = "#b07a48" },
}

local tower = clip "woodBoxes" {
  group { frames = { 1, 5 }, at = { 632, 486 }, leaning_duster },
  item(68) { frames = 6, at = { 632, 486 }, box = around(90, 150), shadow { at = { -16, 70 }, width = 60 }, leaning_duster },
  each(#boxes, function(k)
    local n = #boxes + 1 - k
    local box, top = boxes[n], boxes[n].at[2] - 124 * boxes[n].scale
    return {
      prop "crate" { frames = { 1, box.moved - 1 }, at = box.at, scale = box.scale, tint = box.tint },
      prop "crate" { frames = from(box.moved), at = box.aside, scale = box.scale, tint = box.tint },
      prop "glint" { frames = n, at = { box.at[1] + 50 * box.scale, top + 12 } },
      hit(box.name) { frames = n, box = { 548, top, 124, 598 - top } },
    }
  end),
}

local tile_lock = clip "puz32" {
  at = { 790, 540 },
  group { frames = 1, scale = 0.3, prop "tile-hatch" {}, tiles() },
  prop "tile-recess" { frames = 2, scale = 0.3 },
  clip "screwDriver32" { frames = 2, at = { 0, 19 }, lying_screwdriver },
}

return room {
  answer = dial_frames(code),
  backdrop {
    wall = { 50, 70, 1140, 540 }, walls = "clapboard", tint = "#7d624c", trim = "#5e4434", floor_tint = "#75563f",
    ceiling = "gable", eaves = 280, slope = 420, skirting = false,
  },
  prop "collar-beam" { at = { 595, 66 } },
  prop "window-round" { at = { 596, 168 }, scale = 0.72, tint = "#a88a68" },
  exit_door "door32" { at = { 256, 540 }, style = { leaf = "planks", tint = "#6b7078", casing = "#a88a68", size = { 146, 284 } } },
  gate,
  prop "rolled-carpet" { at = { 118, 566 } },
  group { at = { 1022, 370 }, prop "quilt" {}, group { scale = 0.42, patchwork(quilt) } },
  prop "steamer-trunk" { at = { 790, 606 } },
  tile_lock,
  hit "puzHit32" { box = around(220, 130, 790, 538) },
  web,
  tower,
  prop "corded-box" { at = { 980, 572 }, scale = 0.8, tint = "#9a7a58" },
  prop "hatbox" { at = { 1086, 576 }, scale = 0.9, tint = "#9a7080" },
  prop "corded-box" { at = { 1078, 690 }, scale = 0.85, tint = "#7a6a5c" },
  prop "gramophone" { at = { 950, 706 }, scale = 0.8 },
  prop "sheeted-chair" { at = { 40, 660 } },
  prop "mouse" { at = { 690, 650 }, scale = 0.8, tint = "#a89aa0" },
  moonbeam { from = { 548, 650, 168 }, to = { 690, 1010, 680 } },
  halo { at = { 596, 168 }, radius = 300, cool = true },

  icons = {
    icon(68) { group { rotate = 40, scale = 0.9, duster } },
    icon(67) { group { rotate = -45, scale = 1.1, screwdriver } },
  },

  close_ups = {
    -- Narrow, so that the quilt stays in sight beside it.
    close_up "puz32Panel" {
      close = "close201", size = { 560, 420 }, tint = "#2f4450", answer = quilt,
      group { frames = 1, prop "tile-hatch" {}, tiles(around(90, 90)) },
      prop "tile-recess" { frames = 2 },
      item(67) { frames = 2, at = { 0, 64 }, box = around(340, 140), group { scale = 3.3, lying_screwdriver } },
    },
  },
}
