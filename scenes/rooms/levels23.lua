-- The wine cellar. A vine is carved on its door. One bunch of grapes after another shines gold and,
-- when it is touched, stays ripe; the door opens when all twelve are.
local bunches = {
  { -106, -96 }, { 46, -268 }, { -44, -362 }, { 108, -96 }, { -112, -214 }, { 46, -150 },
  { 108, -316 }, { -46, -268 }, { 112, -214 }, { -46, -150 }, { -108, -316 }, { 44, -362 },
}
local all_ripe = #bunches + 1

local function branch(at)
  local x, y = table.unpack(at)
  return fmt('<path d="M0 %gQ%g %g %g %g" fill="none" stroke="#a87a48" stroke-width="5" stroke-linecap="round"/>',
    y + 10, x * 0.4, y - 56, x, y - 26)
end

local vine = '<use href="#vine-stock"/>' .. joined(bunches, branch)
local harvest = joined(bunches, function(at) return fmt('<use href="#grapes-ripe" x="%g" y="%g"/>', at[1], at[2]) end)
local swung_vine = fmt('<g clip-path="url(#doorway)">%s</g>', on_open_leaf(320, vine .. harvest))

-- From frame 3 on, the shining bunch swells and settles: it does so when the pointer comes over it.
local swell = { 1, 1, 1.05, 1.1, 1.15, 1.18, 1.15, 1.1, 1.05, 1 }

local function bunch(at, turn)
  return group {
    at = at,
    prop "grapes" { frames = { 1, turn }, tint = "#7a5236" },
    prop "grapes-ripe" { frames = { turn + 1, all_ripe } },
    clip("a" .. turn) {
      frames = turn, box = around(88, 88),
      each(swell, function(scale, frame) return prop "grapes-shining" { frames = frame, scale = scale } end),
    },
  }
end

-- A rack of bottles lying with their ends outward.
local rack = { prop "wine-rack" {}, each(48, function(n) return prop "bottle-end" { at = grid(n, 6, 8, 38, 38) } end) }

return room {
  backdrop {
    wall = { 90, 26, 1090, 548 }, walls = "stone", tint = "#70558a", ceiling = "vault", eaves = 250, trim = "#8a7398",
    floor = "flags", floor_tint = "#5e4a68", skirting = false,
  },
  each({ 90, 1090 }, function(x) return prop "pier" { at = { x, 552 } } end),
  exit_door "spotDoor" {
    at = { 590, 548 }, opens = all_ripe + 1, exit = "doorhit6",
    style = {
      size = { 320, 430 }, shape = "arch", leaf = "plain", tint = "#4a2a2c", casing = "#a892a8", blocks = true, handle = false,
    },
    draw(vine, { frames = { 1, all_ripe } }),
    draw(swung_vine, { frames = all_ripe + 1, crop = { -160, -430, 90, 430 } }),
    each(bunches, bunch),
  },
  group { at = { 920, 392 }, rack },
  prop "demijohn" { at = { 860, 226 }, scale = 0.62 },
  prop "jug" { at = { 936, 226 }, scale = 0.62, tint = "#b8785a" },
  prop "great-cask" { at = { 262, 580 } },
  prop "great-cask" { at = { 70, 614 }, scale = 0.78 },
  prop "sconce" { at = { 356, 236 }, scale = 0.8, tint = ink.cream },
  prop "barrel" { at = { 1066, 714 }, scale = { 1, 0.7 }, tint = "#96603c" },
  prop "tasting" { at = { 1066, 618 } },
  prop "demijohn" { at = { 920, 708 }, scale = 0.9 },
  prop "mouse" { at = { 330, 660 }, tint = "#a89cb0" },
  halo { at = { 356, 204 }, radius = 300 },
  halo { at = { 1082, 500 }, radius = 220 },
}
