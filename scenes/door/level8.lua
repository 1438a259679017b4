-- The camera obscura. The lever opens the lens in the roof: its ray passes through four roundels, which
-- give the order, and the table shows the mere, where what is on each roundel can be counted.
local code = "6374"

-- In the order of the code: where each roundel hangs, and the row that its kind makes in the view.
local sights = {
  { emblem = "sight-pine", roundel = { 690, 362 }, first = { -226, 34 }, last = { -16, 22 } },
  { emblem = "sight-boat", roundel = { 1050, 176 }, first = { -130, 150 }, last = { 120, 168 } },
  { emblem = "sight-bird", roundel = { 1050, 372 }, first = { -180, -128 }, last = { 170, -150 } },
  { emblem = "sight-house", roundel = { 680, 170 }, first = { 56, 36 }, last = { 224, 44 } },
}
local lens = { 866, 140 }
local door_at = { 352, 338 }

-- Link n of a chain: nothing on frame 1, then a `picture` that brightens up to its `last` frame.
local function link(n, last, picture)
  local steps = last - 1
  return clip("s" .. n) { each(steps, function(step) return group { frames = step + 1, alpha = step / steps, picture } end) }
end

-- A ray of light that starts a `gap` from its source and ends in an arrowhead at a roundel.
local function ray(source, target, gap)
  local dx, dy = target[1] - source[1], target[2] - source[2]
  local length = math.sqrt(dx * dx + dy * dy)
  local line = fmt("M%g 0H%g", gap, length - 60)
  return draw(fmt([[<g transform="translate(%g %g) rotate(%g)" fill="none" stroke="#ffe9a8">
    <path d="%s" stroke-opacity=".2" stroke-width="18"/><path d="%s" stroke-width="4"/>
    <use href="#ray-head" x="%g"/></g>]], source[1], source[2], math.deg(math.atan(dy, dx)), line, line, length - 54))
end

local function lit_roundel(sight, n)
  return link(n, 20, {
    n == 1 and ray(lens, sight.roundel, 0) or ray(sights[n - 1].roundel, sight.roundel, 54),
    group { at = sight.roundel, prop "roundel-lit" {}, prop(sight.emblem) { scale = 1.15 } },
  })
end

-- As many of a sight as its digit of the code.
local function counted(sight, n)
  local count, first, last = digits(code)[n], sight.first, sight.last
  return draw(joined(count, function(k)
    local share = (k - 1) / math.max(count - 1, 1)
    return fmt('<use href="#%s" x="%g" y="%g"/>', sight.emblem,
      first[1] + share * (last[1] - first[1]), first[2] + share * (last[2] - first[2]) - k % 2 * 30)
  end))
end

local knob_at = { 350, 150 }

local camera = clip "cam" {
  hit "zs1" { frames = 1, box = around(320, 130, lens[1], 540) },
  clip { frames = 2, box = screen, shade(0.8) },
  clip "cam1" {
    frames = 2, at = { 610, 322 },
    prop "dish" {}, prop "dish-haze" {},
    hit "zs1" { box = { -290, -290, 710, 580 }, prop "focus-knob" { at = knob_at }, prop "focus-arrow" { at = knob_at } },
    link(1, 31, { prop "dish-view" {}, prop "focus-knob" { at = knob_at, rotate = 120 }, counted(sights[1], 1) }),
    each({ 2, 3, 4 }, function(n) return link(n, 32, counted(sights[n], n)) end),
  },
  round_button "zs3" { frames = 2, at = { 900, 84 }, sign = "close" },
}

-- Nine blades round an aperture of a radius; each runs along a tangent of it to the rim.
local function iris(frame, aperture)
  local rim, blades = 160, 9
  local turn = 2 * math.pi / blades
  local corner, reach = aperture * math.tan(turn / 2), math.sqrt(rim * rim - aperture * aperture)
  local function turned(x, y) return x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn) end
  local blade = fmt("M%.1f %gL%.1f %gA%d %d 0 0 1 %.1f %.1fz",
    corner, -aperture, reach, -aperture, rim, rim, turned(reach, -aperture))
  return draw(joined(blades, function(n)
    return fmt('<path d="%s" transform="rotate(%g)" fill="url(#blade)" stroke="#161230" stroke-width="2.5"/>',
      blade, n * 360 / blades)
  end), { frames = frame })
end

local door = clip "ex8door" {
  at = door_at,
  prop "lens-barrel" {},
  prop "lens-beyond" { frames = 2 },
  iris(1, 5), iris(2, 130),
  prop "lens-ring" { frames = 1 },
  prop "lens-ring" { frames = 2, rotate = 50 },
  plate { at = { 0, -204 }, size = { 220, 78 }, tint = "#2a1a16", corner = 14, opacity = 1 },
  dial_row {
    at = { 0, -204 }, prefix = "s", count = 4, pitch = 50, body = prop "dial-drum" { scale = { 0.4, 0.26 } },
    faces = each(10, function(n) return text(n - 1, { size = 34, tint = "#3b2412" }) end),
  },
  hit "Lpdoor8" { frames = 2, box = around(300, 300), sunbeam { from = { -110, 110, 196 }, to = { -190, 190, 350 } } },
}

local lever_at, lamp_at = { 622, 606 }, { 604, 0 }

local shutter = clip "zs2" {
  box = around(130, 180, lever_at[1], lever_at[2] - 80),
  group {
    frames = 1,
    shade(0.42),
    sunbeam { from = { 574, 634, 95 }, to = { 520, 720, 900 } },
    prop "hooded-lamp" { at = lamp_at, tint = "#fff6d0" },
    halo { at = { lever_at[1] - 10, 530 }, radius = 150 },
    prop "lever" { at = lever_at, rotate = -18 },
  },
  group {
    frames = 2,
    prop "hooded-lamp" { at = lamp_at, tint = "#2a2148" },
    prop "projection" { at = lens },
    prop "lever" { at = lever_at, rotate = 24 },
  },
  prop "lever-base" { at = lever_at },
}

return tower_room {
  backdrop {
    wall = { 50, 0, 1160, 536 }, walls = "stars", tint = "#35305e", trim = "#241d40", ceiling = "vault", eaves = 130,
    dado = "panels", dado_tint = "#33243f", dado_height = 96, floor = "parquet", floor_tint = "#46304a",
  },
  prop "blackout-curtain" { at = { 0, 0 } },
  prop "turret" { at = lens },
  each(sights, function(sight) return prop "roundel" { at = sight.roundel } end),
  door,
  hit "rDoor" { box = { door_at[1] - 190, door_at[2] - 246, 380, 430 } },
  prop "viewing-table" { at = { lens[1], 680 } },
  prop "tracing-easel" { at = { 1086, 690 } },
  shutter,
  each(sights, lit_roundel),
  camera,

  panels = { door_panel(22) { size = { 720, 420 }, clip "PuzzA6" { answer = dial_frames(code), drum_lock { prefix = "s" } } } },
}
