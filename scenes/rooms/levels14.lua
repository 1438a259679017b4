-- The observatory. The star disc's outer ring must repeat the frieze of suns and moons that follows the
-- comet, and its inner ring the faint and bright stars of the constellation that starts at the ringed planet.
local outer = { answer = { 2, 1, 1, 2, 1, 2, 2 }, start = "comet", signs = { "moon-sign", "sun-sign" }, radius = 216 }
local inner = { answer = { 1, 2, 2, 1, 2, 1, 1 }, start = "ringed-planet", signs = { "faint-star", "bright-star" }, radius = 108 }

-- A ring's start and then its seven signs, at the eight places that `place_of(k)` gives.
local function clue(ring, scale, place_of)
  return {
    prop(ring.start) { at = place_of(1), scale = scale },
    each(ring.answer, function(sign, k) return prop(ring.signs[sign]) { at = place_of(k + 1), scale = scale } end),
  }
end

local frieze = group {
  at = { 556, 362 },
  prop "frieze" {},
  clue(outer, 0.8, function(k) return grid(k, 8, 1, 66) end),
}

-- From the planet the constellation runs round clockwise, as the disc's settings do.
local sky = { { 656, 240 }, { 500, 204 }, { 404, 232 }, { 394, 146 }, { 470, 96 }, { 548, 52 }, { 630, 92 }, { 716, 58 } }

-- An arrowhead of `size` halfway along a stretch, pointing the way that it is read.
local function heading(from, to, size)
  local x, y = (from[1] + to[1]) / 2, (from[2] + to[2]) / 2
  local degrees = math.deg(math.atan(to[2] - from[2], to[1] - from[1]))
  return draw(fmt('<path d="M%g 0L%g %gv%gz" fill="#eef6ff" stroke="#eef6ff" stroke-width="3" stroke-linejoin="round" '
    .. 'transform="translate(%g %g) rotate(%g)"/>', size * 0.55, -size * 0.45, -size * 0.5, size, x, y, degrees))
end

-- The line leaves the planet from a bright ring round it, solid and with a large head on its first stretch, and
-- every later stretch carries a smaller head, so that the way it runs shows wherever it is looked at.
local constellation = {
  draw(fmt('<path d="M%s" fill="none" stroke="#bcd8ff" stroke-opacity=".7" stroke-width="3" stroke-dasharray="7 6"/>',
    joined(sky, function(at) return fmt("%d %d ", at[1], at[2]) end))),
  draw(fmt('<circle cx="%d" cy="%d" r="42" fill="none" stroke="#eef6ff" stroke-width="4"/>'
    .. '<path d="M%d %dL%d %d" stroke="#eef6ff" stroke-width="6" stroke-linecap="round"/>',
    sky[1][1], sky[1][2], sky[1][1] - 42, sky[1][2] - 7, sky[2][1] + 16, sky[2][2] + 5)),
  heading(sky[1], sky[2], 40),
  each(#sky - 2, function(k) return heading(sky[k + 1], sky[k + 2], 22) end),
  clue(inner, 0.85, function(k) return sky[k] end),
}

-- The place `step` eighths of the way round a ring, clockwise from its top.
local function round_by(ring, step)
  local angle = step * math.pi / 4
  return { ring.radius * math.sin(angle), -ring.radius * math.cos(angle) }
end

-- The disc, with `cell(ring, k)` in each of the rings' seven settings, and `hub` over its middle.
local function disc(cell, hub)
  return {
    prop "star-disc" {},
    hub or {},
    each({ outer, inner }, function(ring, n)
      return clip("ring" .. n) {
        answer = ring.answer,
        prop(ring.start) { at = round_by(ring, 0) },
        each(7, function(k) return group { at = round_by(ring, k), prop "disc-setting" {}, cell(ring, k) } end),
      }
    end),
  }
end

local function turning_cell(ring, k)
  return stepper("c" .. k) { box = around(76, 76), faces = each(ring.signs, function(sign) return prop(sign) {} end) }
end

-- The lamps of the hub light when both rings are right, as the door's bolt swings back.
local lit_hub = clip "hub" { prop "disc-hub-lit" { frames = 2 } }

local small_disc = group { scale = 0.168, disc(function(ring) return prop(ring.signs[1]) {} end) }

return room {
  backdrop {
    wall = { 30, 290, 1130, 560 }, walls = "stone", tint = "#3c4a80", trim = "#2a2f58", floor = "flags", floor_tint = "#48507a",
  },
  prop "dome" { crop = { 0, 0, 1280, 326 } },
  constellation,
  frieze,
  exit_door "door14" {
    at = { 160, 560 }, exit = "doorhit12",
    style = { shape = "arch", size = { 130, 212 }, leaf = "planks", tint = "#7a4a38", casing = "#8a92b8", blocks = true,
      handle = false, view = "stairs" },
    prop "star-bolt" { frames = 1, at = { 20, -98 } },
    prop "star-bolt-swung" { frames = 2 },
  },
  prop "floor-rose" { at = { 660, 650 } },
  halo { at = { 770, 574 }, radius = 300 },
  prop "telescope" { at = { 950, 630 } },
  prop "armillary" { at = { 330, 640 } },
  prop "console-table" { at = { 600, 648 }, scale = { 1, 0.8 }, tint = "#6b4130" },
  prop "book-stack" { at = { 660, 520 }, scale = 0.7, tint = "#35507f" },
  prop "lantern" { at = { 770, 612 }, scale = 0.8, tint = "#b8813a" },
  prop "disc-stand" { at = { 560, 523 } },
  item(38) { at = { 560, 461 }, box = around(96, 96), small_disc, prop "glint" { at = { 36, -28 } } },

  icons = { icon(38) { small_disc } },
  close_ups = { close_up "panel12" { close = "close12", size = { 680, 580 }, clip "puz3" { disc(turning_cell, lit_hub) } } },
}
