-- The clock chamber, behind the great dial. The oil can is in the clockmaker's chest, and frees the spanner
-- that has rusted onto the movement. The spanner turns the nut of the door: its gears draw four bolts,
-- one after another, and the whole wheel rolls away into the wall.
local oil_can = prop "oil-can" {}
local spanner = prop "great-spanner" { tint = "#cfd8e8" }

-- A spoked wheel of a `radius`, with teeth of the same size whatever that is.
local function gear(options)
  local radius = options.radius
  local tooth = math.pi * radius / (radius // 3.4)
  local spokes = joined(3, function(n)
    return fmt('<path d="M%g 0H%g" transform="rotate(%d)" stroke-width="%g"/>', 10 - radius, radius - 10, 60 * n, radius / 6)
  end)
  return draw(fmt([[<g fill="none" stroke="currentColor"><circle r="%g" stroke-width="13" stroke-dasharray="%g"/>
    <circle r="%g" stroke-width="12"/>%s</g><circle r="%g" fill="url(#sheen)"/><circle r="%g" fill="url(#brass)"/>]],
    radius, tooth, radius - 10, spokes, radius - 4, radius / 4), without(options, "radius"))
end

-- The dial is seen from behind, so its hours run backward.
local hours = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII" }
local dial = group {
  at = { 310, 200 }, scale = 0.78,
  prop "dial-glass" {},
  draw(joined(hours, function(numeral, hour)
    return fmt([[<g transform="rotate(%d)" fill="#1f2850"><path d="M-2-60v-84h4v84z"/>
      <text y="-160" font-size="40" text-anchor="middle">%s</text></g>]], 30 * hour, numeral)
  end), { scale = { -1, 1 } }),
  prop "dial-hands" {},
  gear { radius = 40, tint = "#b9822f" },
}

local chest = clip "cup" {
  at = { 1004, 710 },
  shadow { width = 230 },
  prop "chest-open" { frames = 2 },
  item(20) { frames = 2, at = { 0, -98 }, box = around(130, 110), oil_can },
  prop "chest" {},
  clip "cupp1" { frames = 1, box = { -90, -120, 180, 120 }, prop "chest-lid" {} },
}

-- The spanner on the movement's nut, turned to an `angle`.
local function seated(frames, angle, tint)
  return group { frames = frames, rotate = angle, prop "great-spanner" { at = { 52, 0 }, tint = tint } }
end

local movement = clip "spaner1" {
  at = { 290, 514 },
  gear { at = { -76, -42 }, radius = 50, tint = "#7c5a30" },
  gear { at = { 14, -58 }, radius = 40, tint = "#684c30" },
  gear { at = { 106, -42 }, radius = 50, tint = "#7c5a30" },
  prop "movement-frame" {},
  seated({ 1, 2 }, -12, "#b9c0d0"), seated({ 3, 4 }, -12, "#cfd8e8"), seated(5, 10, "#cfd8e8"), seated(6, 32, "#cfd8e8"),
  prop "nut" {},
  prop "rust" { frames = { 1, 2 } },
  prop "rust" { frames = 3, scale = 0.55 },
  prop "oil-run" { frames = from(4) },
  group { frames = { 2, 3 }, at = { -56, -66 }, rotate = 48, oil_can },
  prop "shape-drop" { frames = 2, at = { 0, -38 }, scale = 0.3, tint = "#f2b12e" },
  prop "shape-drop" { frames = 3, at = { 0, -16 }, scale = 0.42, tint = "#f2b12e" },
  item(21) {
    frames = 7, at = { 50, 72 }, box = around(170, 84),
    shadow { at = { 0, 12 }, width = 170 }, group { scale = { 1, 0.75 }, spanner }, prop "glint" { at = { -48, -18 } },
  },
}

local style = { size = { 410, 386 } }
local hub = { 0, -180 }
local unbolted, open = 10, 15

-- The bolts and gears on the door's face at one of its frames. Each bolt takes two frames to draw.
local function works(frame)
  local turn = 40 * (math.max(2, math.min(frame, unbolted)) - 2)
  return {
    each(4, function(n)
      local drawn = math.max(0, math.min(2, frame - 2 * n))
      return group { rotate = 90 * n + 135, prop "door-bolt" { at = { -28 * drawn, 0 } }, prop "bolt-guide" {} }
    end),
    each(4, function(n)
      return group { rotate = 90 * n, gear { at = { 110, 0 }, radius = 50, rotate = -turn * 1.1, tint = "#cf8a54" } }
    end),
    gear { radius = 58, rotate = turn, tint = "#e9bd5a" },
    group { rotate = turn - 20, prop "nut-boss" {}, frame > 1 and group { at = { 52, 0 }, spanner } or {}, prop "nut" {} },
  }
end

local wheel = { gear { radius = 212, tint = "#96682a" }, prop "door-face" {} }

local door = clip "ex17door" {
  at = { 866, 560 },
  doorway { frames = from(unbolted + 1), style = style },
  clip { frames = { 1, unbolted }, mask = { -230, -420, 460, 420 }, group { at = hub, wheel } },
  each(open - unbolted, function(n)
    return clip {
      frames = unbolted + n, mask = { -230, -420, 460, 420 },
      group { at = { 60 * n, hub[2] }, rotate = 16 * n, wheel, works(unbolted) },
    }
  end),
  prop "door-housing" {},
  each(unbolted, function(frame) return group { frames = frame, at = hub, works(frame) } end),
  way_out "Lpdoor16" { frames = open, style = { size = { 340, 386 } } },
}

return tower_room {
  backdrop {
    wall = { 50, 0, 1140, 560 }, walls = "brick", tint = "#27356a", trim = "#1a2148", skirting = false,
    floor = "boards", floor_tint = "#3f3a5c",
  },
  gear { at = { 720, 96 }, radius = 84, tint = "#6a5a48" },
  gear { at = { 1020, 110 }, radius = 66, tint = "#6a5a48" },
  halo { at = { 310, 200 }, radius = 480, cool = true },
  dial,
  prop "pendulum" { at = { 562, 0 } },
  prop "hour-bell" { at = { 876, 14 } },
  door,
  hit "hitobj26" { box = { 676, 180, 380, 370 } },
  movement,
  prop "mouse" { at = { 704, 128 }, tint = "#a9a4b8" },
  hit "hitobj25" { box = { 236, 452, 200, 116 } },
  chest,

  icons = {
    icon(20) { group { at = { -4, 4 }, scale = 0.82, oil_can } },
    icon(21) { group { rotate = 40, scale = 0.68, spanner } },
  },
}
