-- The dynamo cellar. The door's bolt is electric, and three wires have come off in its junction box.
-- A screwdriver gets the lid off; the plan, once unfolded, shows where the pliers must fix each wire. The
-- strip at the top of the box tells the order: the plan in its holder, then the pliers, then the power.

-- Each wire hangs from the upper terminal of its own column and belongs on the lower one of column `to`.
local wires = {
  { name = "redWire", tint = "#e8503f", ground = "#e8503f", dashes = "none", to = 2 },
  { name = "greenWire", tint = "#3fb872", ground = ink.light, dashes = "9 7", to = 3 },
  { name = "yellowWire", tint = "#f2c93f", ground = "#6b4318", dashes = "5 2", to = 1 },
}

local function column(n) return grid(n, 3, 1, 76)[1] end

local function strand(wire, path)
  return draw(fmt([[<g fill="none" stroke-width="10"><path d="%s" stroke="%s" stroke-linecap="round"/>
    <path d="%s" stroke="%s" stroke-dasharray="%s"/></g>]], path, wire.ground, path, wire.tint, wire.dashes))
end

local function loose(wire, n)
  return { prop "bare-end" { at = { column(n) + 6, 6 } }, strand(wire, fmt("M%g -62c-22 30 10 36 6 66", column(n))) }
end

-- The way a wire runs once fixed, from the top of its column to the foot of column `to`.
local function fixed_path(wire, n)
  return fmt("M%g -62C%g 10 %g -6 %g 62", column(n), column(n), column(wire.to), column(wire.to))
end

local function fixed(wire, n) return strand(wire, fixed_path(wire, n)) end

-- The place of the unfolded plan, drawn as the outline of its sheet with the three wires crossing on it, in `ink`
-- and `weight` of stroke. The strip's holder shows it, and so does each tag until the plan has been read.
local function plan_outline(ink, weight)
  return fmt([[<g fill="none" stroke="%s" stroke-opacity=".7">
    <rect x="-160" y="-105" width="320" height="210" rx="12" stroke-width="%g" stroke-dasharray="%g %g"/>
    <g transform="translate(-50 0) scale(.9)" stroke-width="%g" stroke-linecap="round">%s</g></g>]],
    ink, 13 * weight, 26 * weight, 20 * weight, 18 * weight,
    joined(wires, function(wire, n) return fmt('<path d="%s"/>', fixed_path(wire, n)) end))
end

-- A tag threaded on each wire under its upper terminal. Until the plan has been read it shows the plan's outline,
-- as the holder in the strip does, for the plan fills it in; then the three lower terminals, with the one that the
-- wire belongs on filled in the wire's colours.
local function tag(wire, n, read)
  local nuts = joined({ 1, 2, 3 }, function(k)
    return k == wire.to
      and fmt('<circle cx="%g" cy="5" r="7" fill="%s"/><circle cx="%g" cy="5" r="6" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="%s"/>',
        13 * k - 26, wire.ground, 13 * k - 26, wire.tint, wire.dashes)
      or fmt('<circle cx="%g" cy="5" r="3.5" fill="#8a7a5a"/>', 13 * k - 26)
  end)
  local blank = fmt('<g transform="translate(0 5) scale(.1)">%s</g>', plan_outline("#6b4318", 1.6))
  return draw(fmt([[<g transform="translate(%g -30) scale(1.4)"><rect x="-22" y="-11" width="48" height="32" rx="5" fill="#120c26" fill-opacity=".35"/>
    <rect x="-24" y="-14" width="48" height="32" rx="5" fill="#f6efe0"/><circle cy="-9" r="3" fill="#6b4318"/>%s</g>]],
    column(n) - 2, read and nuts or blank))
end

local wire_tags = clip "wireTags" { each(wires, function(wire, n)
  return { group { frames = 1, tag(wire, n, false) }, group { frames = 2, tag(wire, n, true) } }
end) }

local terminals = each(6, function(n) return prop "terminal" { at = grid(n, 3, 2, 76, 132) } end)

local function screw(n)
  return group {
    at = grid(n, 2, 2, 176, 136),
    prop "screw-head" { scale = 1.3 },
    clip("scrB" .. n) { alpha = 0, prop "empty-screw-hole" {} },
    hit("screwHit" .. n) { box = around(84, 84) },
  }
end

local pliers, screwdriver = prop "pliers" { tint = "#e8503f" }, prop "screwdriver" { tint = "#f2b53f" }
local folded_plan = prop "plan-folded" {}
local open_plan = { prop "plan-sheet" {}, group { at = { -50, 0 }, scale = 0.9, terminals, each(wires, fixed) },
  group { at = { 118, 48 }, rotate = -40, scale = 0.8, pliers } }

local box_at = { 984, 270 }

local junction_box = clip "colorBox" {
  at = box_at,
  prop "junction-box" {},
  group {
    frames = 6,
    terminals,
    each(wires, function(wire, n)
      return clip(wire.name) {
        box = around(76, 180, column(n), 0),
        group { frames = 1, loose(wire, n) },
        group { frames = 2, fixed(wire, n) },
      }
    end),
  },
  -- The tags wait under the lid, so that they can be read as soon as it is off.
  wire_tags,
  group { frames = { 1, 5 }, prop "junction-lid" {}, each(4, screw) },
}


-- The holder waits for the unfolded plan and then shows it, and the sign lights when the wires are fixed.
local reading_strip = group {
  at = { box_at[1], box_at[2] - 133 },
  stepper "planHolder" { at = { -74, 0 }, prop "plan-holder" {}, faces = { draw(plan_outline("#eaf4ff", 1), { scale = 0.16 }), group { scale = 0.16, open_plan } } },
  prop "plan-clips" { at = { -74, 0 } },
  prop "sign-next" { at = { -26, 0 }, scale = 0.5, tint = ink.gold },
  group { at = { 14, 0 }, rotate = -20, scale = 0.5, pliers },
  prop "sign-next" { at = { 54, 0 }, scale = 0.5, tint = ink.gold },
  stepper "powerSign" { at = { 88, 0 }, faces = { prop "power-off" {}, { halo { at = { 0, 0 }, radius = 44 }, prop "power-on" {} } } },
}

local bench_tint = "#7c6a58"

return room {
  backdrop {
    wall = { 40, 30, 1130, 530 }, walls = "stone", tint = "#707a94", trim = "#8a90a6", ceiling = "vault", eaves = 190,
    floor = "flags", floor_tint = "#4c526c", skirting = false,
  },
  each({ 40, 1130 }, function(x) return prop "corbel" { at = { x, 186 } } end),
  prop "power-lines" {},
  exit_door "door27" {
    at = { 722, 530 },
    style = {
      size = { 164, 340 }, shape = "bow", leaf = "riveted", tint = "#3d6a9c", casing = "#9a9fb2", blocks = true, handle = false,
    },
    group { at = { 112, -220 }, prop "bolt-shot" { frames = 1 }, prop "bolt-coil" {} },
  },
  junction_box,
  reading_strip,

  prop "wall-shelf" { at = { 420, 268 }, scale = { 1.4, 0.8 }, tint = bench_tint },
  each(4, function(n) return prop "accumulator" { at = { 245 + 70 * n, 250 } } end),
  halo { at = { 474, 400 }, radius = 420, cool = true },
  prop "dynamo" { at = { 300, 610 } },

  prop "fitters-bench" { at = { 976, 612 }, tint = bench_tint },
  cupboard "cupboard27" {
    at = { 1024, 540 }, style = { size = { 108, 100 }, tint = "#4f86a8", front = "metal", hinge = "right", standing = true },
    contents = item(46) {
      at = { 0, 6 }, box = around(100, 90),
      shadow { at = { 0, 30 }, width = 96 },
      group { at = { 0, 19 }, scale = { 0.88, 0.75 }, pliers },
    },
  },
  drawer "screwDraw" {
    at = { 900, 488 }, style = { size = { 112, 46 }, tint = "#4f86a8" },
    contents = item(47) { at = { 0, -4 }, box = around(116, 84), group { rotate = -8, screwdriver } },
  },
  item(45) { at = { 960, 414 }, shadow { at = { 0, 36 }, width = 90 }, group { rotate = -5, scale = 0.9, folded_plan } },
  prop "mouse" { at = { 240, 680 }, tint = "#a9a0b0" },

  icons = {
    icon(45) {
      group { frames = 1, at = { -12, 6 }, scale = 0.85, folded_plan, prop "unfold-arrow-bold" {} },
      group { frames = 2, scale = 0.26, open_plan },
    },
    icon(46) { group { rotate = -40, pliers } },
    icon(47) { group { rotate = -45, scale = 1.1, screwdriver } },
  },

  close_ups = {
    close_up "panel45" {
      close = "close45",
      clip "object45" {
        box = around(620, 440),
        group { frames = 1, scale = 4.6, folded_plan, prop "unfold-arrow" {} },
        group { frames = 2, scale = 1.85, open_plan },
      },
    },
  },
}
