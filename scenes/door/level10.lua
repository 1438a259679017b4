-- The hall of mirrors. Two boards of tiles each make the swan, but their chains are crossed: taps on
-- one move the tiles of the other. Solved, they open the two roundels, and each holds half of the key.
-- The door is a mirror of four leaves that fold aside.
local style = { size = { 340, 390 }, casing = "#c9c8e2" }
local leaf_width = style.size[1] / 4

local swan = prop "swan-picture" {}
local bow, bit = prop "key-bow" {}, prop "key-bit" {}
local bow_alone, bit_alone = group { at = { 18, 0 }, bow }, group { at = { -22, -6 }, bit }

-- The pair of leaves on one `side`, folded until a `share` of their width is seen.
local function folded_pair(side, share)
  local width, slant = leaf_width * share, 0.3 * math.sqrt(1 - share * share)
  local function leaf(left, x, y, skew, shading)
    return fmt([[<g transform="matrix(%g %g 0 1 %g %g)">
      <g clip-path="url(#mirror-leaf-glass)"><use href="#reflected-hall" x="%g"/></g><use href="#mirror-leaf"/>%s</g>]],
      share, skew, x, y, -left, shading)
  end
  local shading = fmt('<path d="M0 0v-390h85V0z" fill="%s" fill-opacity="%g"/>', ink.shade, slant * 1.3)
  local jamb = -2 * leaf_width
  return group {
    scale = { -side, 1 },
    draw(leaf(jamb, jamb, 0, slant, shading) .. leaf(-leaf_width, jamb + width, slant * leaf_width, -slant, "")),
    prop "half-escutcheon" { at = { jamb + 2 * width, -170 }, scale = { share, 1 } },
  }
end

local door = clip "ex10door" {
  at = { 610, 530 },
  door_casing(style),
  prop "mirror-crest" { at = { 0, -426 } },
  doorway { frames = from(2), style = style },
  each({ 1, 0.94, 0.76, 0.52, 0.24 }, function(share, frame)
    return group { frames = frame, folded_pair(-1, share), folded_pair(1, share) }
  end),
  way_out "Lpdoor10" { frames = 5, style = style },
}

-- A roundel whose lid has swung up on its pin by frame 3, where it offers `half` of the key.
local function roundel(name, x, number, half)
  return clip(name) {
    at = { x, 232 },
    prop "roundel" {},
    item(number) {
      frames = 3, at = { 0, 10 }, box = around(104, 104),
      group { scale = 1.4, half }, prop "glint" { at = { 22, -24 } },
    },
    prop "roundel-lid" { frames = { 1, 2 }, at = { 0, -60 } },
    prop "roundel-lid" { frames = 3, at = { 0, -60 }, rotate = 180 },
  }
end

-- One of the boards: `pp1` and `pp2` in the close-up, their copies `board1` and `board2` on the console.
-- Solved, it shows frame 2: the whole swan over its tiles, and a seal at `seal`, so that the tiles can go
-- back to the shuffle beneath once its glow has faded.
local function board(name, options)
  return clip(name) {
    at = options.at,
    tile_board { scale = options.scale, prefix = "s", picture = swan, unmarked = true },
    tile_picture { frames = 2, scale = options.scale, picture = swan },
    prop "solved-seal" { frames = 2, at = options.seal, scale = options.seal_scale },
  }
end

local twin_boards = group {
  at = { 254, 476 },
  prop "twin-frame" {},
  each({ -1, 1 }, function(side, n)
    return board("board" .. n, { at = { 68 * side, 0 }, scale = 0.19, seal = { 38 * side, -38 }, seal_scale = 0.36 })
  end),
  prop "crossed-chains" { scale = 0.26 },
  hit "puzz1" { box = around(250, 130) },
}

local boards_close_up = door_panel(7) {
  size = { 980, 570 }, tint = "#43356b",
  clip "PuzSwapP" {
    each({ -1, 1 }, function(side, n)
      return board("pp" .. n, { at = { 276 * side, 50 }, scale = 0.78, seal = { 0, -246 } })
    end),
  },
  tile_picture { at = { 0, -204 }, scale = 0.28, picture = swan },
  prop "crossed-chains" { at = { 0, 70 } },
  each({ -1, 1 }, function(side)
    return group {
      scale = { side, 1 },
      prop "tapping-hand" { at = { 84, -62 }, rotate = 70 },
      prop "swap-sign" { at = { 54, 216 } },
    }
  end),
}

local key_close_up = item_panel(8) {
  tint = "#43356b",
  prop "key-cushion" {},
  clip "jointkey" {
    scale = 4.6,
    prop "key-hollow" {},
    group { frames = 1, prop "key-gap" {}, bow },
    group { frames = 2, bow, group { at = { 7, 0 }, bit } },
    tower_key { frames = 3, box = around(100, 50) },
  },
  hit "hitobj17" { box = around(460, 230) },
}

local function side_mirrors(side)
  return group { at = { 610, 0 }, scale = { side, 1 }, prop "side-mirrors" {} }
end

return tower_room {
  backdrop {
    wall = { 210, 20, 1010, 530 }, walls = "stripes", tint = "#8f7cba", trim = "#b9b6d6", dado = "panels", dado_tint = "#75659f",
    floor = "diamonds", floor_tint = "#54477e", floor_second = "#b4aed2",
  },
  side_mirrors(-1), side_mirrors(1),
  prop "floor-gleam" { at = { 610, 530 } },
  door,
  hit "hitobj16" { box = { 440, 140, 340, 390 } },
  roundel("round1", 314, 14, bow_alone),
  roundel("round2", 906, 15, bit_alone),
  prop "silver-console" { at = { 254, 690 } },
  twin_boards,
  prop "silver-settee" { at = { 930, 612 }, scale = 0.92 },
  halo { at = { 1070, 370 }, radius = 300, cool = true },
  prop "torchere" { at = { 1084, 700 }, tint = ink.cream },

  panels = { boards_close_up, key_close_up },
  icons = {
    -- Once the key is joined in its close-up and left there, the icon is the cushion, with the key
    -- lying faint on it: a thing to look into, not the key, which is bright and aslant once taken.
    icon(14) {
      group { frames = { 1, 2 }, rotate = -40, scale = 1.55, bow_alone },
      group { frames = 3, prop "small-cushion" {}, group { at = { 0, -2 }, scale = 0.72, alpha = 0.45, prop "key" {} } },
    },
    icon(15) { group { at = { -2, 6 }, rotate = -40, scale = 1.8, bit_alone } },
  },
}
