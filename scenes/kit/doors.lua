-- Doors, shut and open. A door's origin is the middle of its threshold.

-- The outline of an opening `w` wide and `h` high.
local outlines = {
  square = function(w, h) return fmt("M%g 0V%gH%gV0z", -w / 2, -h, w / 2) end,
  arch = function(w, h) return fmt("M%g 0V%ga%g %g 0 0 1 %g 0V0z", -w / 2, w / 2 - h, w / 2, w / 2, w) end,
  bow = function(w, h) return fmt("M%g 0V%gq%g -72 %g 0V0z", -w / 2, 36 - h, w / 2, w) end,
  pointed = function(w, h)
    return fmt("M%g 0V%gQ%g %g 0 %gQ%g %g %g %gV0z", -w / 2, w * 0.7 - h, -w / 2, w * 0.2 - h, -h, w / 2, w * 0.2 - h, w / 2, w * 0.7 - h)
  end,
}

local function box(x, y, w, h, paint)
  return fmt('<rect x="%g" y="%g" width="%g" height="%g" rx="2" %s/>', x, y, w, h, paint)
end

local function shaded(opacity) return fmt('fill="%s" fill-opacity="%g"', ink.shade, opacity) end
local raised = fmt('fill="currentColor" stroke="%s" stroke-opacity=".2" stroke-width="2"', ink.light)

local function panel(x, y, w, h)
  return box(x, y, w, h, shaded(0.3)) .. box(x + 9, y + 9, w - 18, h - 18, raised)
end

local function panel_pair(w, y, h)
  return panel(20 - w / 2, y, w / 2 - 28, h) .. panel(8, y, w / 2 - 28, h)
end

-- The upper part of a leaf, in the leaf's own outline but smaller.
local function head(outline, w, h, inset, bottom, paint)
  return fmt('<path transform="translate(0 %g)" d="%s" %s/>', bottom, outline(w - 2 * inset, h + bottom - inset), paint)
end

local function rivets(path, gap)
  return fmt('<path d="%s" fill="none" stroke="#c9cfe0" stroke-opacity=".6" stroke-width="6" stroke-linecap="round" stroke-dasharray="0 %g"/>', path, gap)
end

local function planks(w, h)
  return joined(5, function(n)
    local x = w * (n - 1) / 5 - w / 2
    return box(x - 1, -h, 3, h, shaded(0.4)) .. box(x, -h, w / 5, h, shaded(n % 2 * 0.1))
  end)
end

-- What is on the face of a leaf.
local leaves = {}

function leaves.plain() return "" end

function leaves.panelled(w, h, outline)
  local waist = -0.48 * h
  return head(outline, w, h, 20, waist, shaded(0.3)) .. head(outline, w, h, 29, waist - 9, raised)
    .. box(-8, 12 - h, 16, h + waist - 10, 'fill="currentColor"')
    .. panel_pair(w, waist + 38, -waist - 62)
end

function leaves.glazed(w, h, outline)
  local waist = -0.45 * h
  local bars = fmt("M0 %gV%g", waist, 14 - h) .. joined(2, function(n) return fmt("M%g %gh%g", 14 - w / 2, waist - n * (h + waist - 30) / 3, w - 28) end)
  return head(outline, w, h, 20, waist, 'fill="#e9b96a"') .. head(outline, w, h, 20, waist, 'fill="url(#sheen)"')
    .. fmt('<path d="%s" stroke="currentColor" stroke-width="7"/>', bars) .. panel(20 - w / 2, waist + 34, w - 40, -waist - 58)
end

function leaves.planks(w, h)
  return planks(w, h) .. joined({ 0.2, 0.72 }, function(share)
    return fmt('<path transform="translate(%g %g)" d="M0-10h%gl12-9 22 19-22 19-12-9H0z" fill="url(#iron)"/>', -w / 2, -share * h, w * 0.55)
      .. rivets(fmt("M%g %gh%g", 14 - w / 2, -share * h, w * 0.6), 28)
  end)
end

function leaves.braced(w, h)
  local brace = fmt("M%g -46h%gM%g %gh%gM%g -52L%g %g", -w / 2, w, -w / 2, -0.74 * h, w, 14 - w / 2, w / 2 - 14, 6 - 0.74 * h)
  return planks(w, h) .. fmt('<path d="%s" transform="translate(2 5)" stroke="%s" stroke-opacity=".4" stroke-width="28"/>', brace, ink.shade)
    .. fmt('<path d="%s" stroke="currentColor" stroke-width="28"/>', brace)
    .. rivets(fmt("M%g -46h%gM%g %gh%g", 18 - w / 2, w, 18 - w / 2, -0.74 * h, w), 35)
end

function leaves.riveted(w, h, outline)
  return head(outline, w, h, 24, -24, shaded(0.25)) .. box(-w / 2, -0.5 * h - 14, w, 28, raised)
    .. fmt('<g transform="translate(0 -12)">%s</g>', rivets(outline(w - 24, h - 24), 27))
end

-- Green baize, studded in diamonds.
function leaves.studded(w, h, outline)
  local lattice = joined(12, function(n)
    local y = w - 60 * n
    return fmt("M%g %gl%g %gM%g %gl%g %g", -w / 2, y, w, -w, w / 2, y, -w, -w)
  end)
  return fmt('<path d="%s" stroke="%s" stroke-opacity=".25" stroke-width="3"/>', lattice, ink.shade)
    .. fmt('<path transform="translate(0 -12)" d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" stroke-dasharray="0 19"/>', outline(w - 24, h - 24), ink.gold)
end

-- What lies beyond: a lit passage, or stairs that lead on.
local views = {}

function views.passage(w, h)
  return fmt([[<path d="M%g 0L%g -96H%gL%g 0z" fill="#a9673c"/><path d="M%g 0L-14 -96H30L%g 0z" fill="#a83a4a"/>
    <path d="M%g 0L%g -96V%gH%gV-96L%g 0V%gH%gz" fill="%s" fill-opacity=".28"/>
    <path transform="translate(8 -96)" d="%s" fill="#fff6d8"/>]],
    -w / 2, -w / 5, w / 4, w / 2, -w / 4, w / 3, -w / 2, -w / 5, -0.78 * h, w / 4, w / 2, -h, -w / 2, "#5c2f2a",
    outlines.arch(w / 3.6, 0.4 * h))
end

function views.stairs(w, h)
  return joined(8, function(n)
    local y, half = -n * (27 - n * 0.9), w / 2 - n * 5
    local rise = 27 - n * 1.8 + 1
    return fmt('<path d="M%g %gh%gv%gh%gz" fill="#9a5a38"/><path d="M%g %gh%gv6h%gz" fill="#ffe2a0"/>',
      -half, y, 2 * half, rise, -2 * half, -half, y, 2 * half, -2 * half)
  end) .. fmt('<path d="M%g 0l44 -160V%gh-44zM%g 0l-44 -160V%gh44z" fill="#5c2f2a" fill-opacity=".5"/>', -w / 2, -h, w / 2, -h)
end

-- A tower's stair, winding up round its newel under a slit of sky.
function views.spiral(w, h)
  local newel = w * 0.3
  local courses = joined(8, function(n) return fmt("M%g %gq%g -22 %g 0", -w / 2, -h * n / 9, w / 2, w) end)
  local steps = joined(11, function(n)
    local step = 11 - n
    local x, y, rise = -w / 2 + step * step * w * 0.0066, -step * h * 0.052, h * 0.052
    local inner = y * 0.9
    return fmt('<path d="M%g %gL%g %gV0H%gz" fill="#9a5a38"/><path d="M%g %gL%g %g" stroke="#ffe2a0" stroke-width="7"/>',
      x, y - rise, newel, inner - rise, x, x, y - rise, newel, inner - rise)
  end)
  return fmt([[<path d="%s" fill="none" stroke="#a9673c" stroke-opacity=".4" stroke-width="3"/>
    <path transform="translate(%g %g)" d="%s" fill="#6a4a9a" stroke="#c98a4c" stroke-width="8"/>%s
    <path d="M%g 0V%gH%gV0z" fill="#b9784a"/><path d="M%g 0V%gH%gV0z" fill="url(#round)"/>]],
    courses, -w / 6, -0.56 * h, outlines.pointed(w / 9, 0.2 * h), steps, newel, -h, w / 2, newel, -h, w / 2)
end

-- The open air: sky, a hill, and a path that winds away over `ground`.
local function open_air(sky, hill, ground, path)
  return function(w, h)
    return fmt([[<path d="M%g 0V%gh%gV0z" fill="%s"/><path d="M%g 0V%gq%g -70 %g -10V0z" fill="%s"/>
      <path d="M%g 0V%gq%g 24 %g -6V0z" fill="%s"/><path d="M%g 0Q%g -70 24 %gh14Q20 -70 %g 0z" fill="%s"/>]],
      -w / 2, -h, w, sky, -w / 2, -0.46 * h, w * 0.6, w, hill, -w / 2, -0.38 * h, w / 2, w, ground, -w / 3, -w / 4, 8 - 0.38 * h, w / 2.2, path)
  end
end

views.meadow = open_air("#bfe4f7", "#6f9fb8", "#8cc068", "#ecd9a8")
views.lane = open_air("#ffe9b8", "#9fb874", "#7fa858", "#d9b48a")

local function measures(style)
  local w, h = table.unpack(style.size or { 180, 378 })
  return w, h, outlines[style.shape or "square"]
end

local function within(id, path, markup)
  return fmt('<clipPath id="%s"><path d="%s"/></clipPath><g clip-path="url(#%s)">%s</g>', id, path, id, markup)
end

local function leaf_markup(style)
  local w, h, outline = measures(style)
  local handle = style.handle == false and ""
    or fmt('<use href="#handle-%s" x="%g" y="%g"/>', style.handle or "knob", w / 2 - 18, -0.44 * h)
  return fmt('<g color="%s"><path d="%s" fill="currentColor"/>%s<path d="%s" fill="url(#sheen)"/>%s</g>', style.tint or "#8f4a2e",
    outline(w, h), within("leaf", outline(w, h), leaves[style.leaf or "panelled"](w, h, outline)), outline(w, h), handle)
end

local function side_of(style)
  return style.hinge == "right" and { -1, 1 } or 1
end

-- The casing and the dark of the opening.
function door_casing(style)
  local w, h, outline = measures(style)
  local casing, tint = outline(w + 44, h + 22), style.casing or "#e4d3b0"
  local crown = (style.shape or "square") == "square"
    and fmt("M%g %gh%gl10 -16h%gz", -w / 2 - 26, -h - 20, w + 52, -w - 72)
    or fmt("M-14 %gh28l-5 32h-18z", -h - 29)
  local joints = style.blocks
    and fmt('<path d="%s" fill="none" stroke="%s" stroke-opacity=".4" stroke-width="20" stroke-dasharray="3 43"/>', outline(w + 24, h + 12):sub(1, -2), ink.shade)
    or ""
  return draw(fmt([[<path transform="translate(5)" d="%s" fill="%s" fill-opacity=".3"/><path d="%s" fill="%s"/><path d="%s" fill="url(#sheen)"/>%s
    <path d="%s" fill="#1d1226"/><path d="%s" fill="%s"/><path d="%s" fill="%s" fill-opacity=".2"/>]],
    casing, ink.shade, casing, tint, casing, joints, outline(w + 10, h + 5), crown, tint, crown, ink.light))
end

function door_shut(style)
  return draw(leaf_markup(style), { scale = side_of(style) })
end

-- SVG that is drawn on a shut leaf `width` wide, as it is seen once that leaf has swung open.
function on_open_leaf(width, markup)
  return fmt('<g transform="translate(%g 0) skewY(-24) scale(.26 1) translate(%g 0)">%s</g>', -width / 2, width / 2, markup)
end

-- The lit way on, with the leaf swung into it unless it `slides` away, and its light on the floor.
function door_open(style)
  local w, h, outline = measures(style)
  local beyond = fmt('<path d="%s" fill="#f0b866"/>%s<circle cy="%g" r="%g" fill="url(#lamplight)"/>', outline(w, h),
    views[style.view or "passage"](w, h), -0.55 * h, w)
  local swung = style.slides and "" or on_open_leaf(w, leaf_markup(style) .. fmt('<path d="%s" %s/>', outline(w, h), shaded(0.3)))
  return group {
    scale = side_of(style),
    draw(within("opening", outline(w, h), beyond .. swung), { crop = { -w / 2, -h, w, h } }),
    draw(fmt('<path d="M%g 0h%gl70 120H%gz" fill="url(#spill)"/>', -w / 2, w, -w / 2 - 40)),
  }
end

-- The leaf just off its latch, with light down its edge.
function door_ajar(style)
  local w, h, outline = measures(style)
  return draw(within("opening", outline(w, h), fmt('<path d="%s" fill="#fff0c4"/><g transform="translate(%g 0) skewY(-6) scale(.76 1) translate(%g 0)">%s</g>',
    outline(w, h), -w / 2, w / 2, leaf_markup(style))), { scale = side_of(style), crop = { -w / 2, -h, w, h } })
end

-- A room's exit. It is shut before the frame `opens` (2 unless given) and open from then on, where
-- the doorway is the hit area named `exit`. Its children lie over the leaf.
function exit_door(name)
  return function(options)
    local style, opens = options.style or {}, options.opens or 2
    local w, h = measures(style)
    local doorway = { -w / 2, -h, w, h }
    return clip(name)(merged({
      door_casing(style),
      clip "door_mc" { frames = { 1, opens - 1 }, box = doorway, door_shut(style) },
      clip(options.exit or "outerBg") { frames = from(opens), box = doorway, door_open(style) },
    }, without(options, "style opens exit")))
  end
end

-- The exit `fdoor` of a level with the storage device: shut with the target `lock` (`hitstobj1` unless
-- given), ajar, and open with the way out `fhit`.
function key_door(options)
  local style = merged({ handle = "keyhole" }, options.style)
  local w, h = measures(style)
  local doorway = { -w / 2, -h, w, h }
  return clip "fdoor"(merged({
    door_casing(style),
    clip(options.lock or "hitstobj1") { frames = 1, box = doorway, door_shut(style) },
    group { frames = 2, door_ajar(style) },
    clip "fhit" { frames = 3, box = doorway, door_open(style) },
  }, without(options, "style lock")))
end

-- The same out of doors: a gate whose `leaf`, a prop drawn from its hinge at x = `hinge`, turns in a
-- `box` until the share `open` of its width is seen (less than 0 if it swings past its post).
-- Its children stand behind it.
function key_gate(options)
  local function leaf(share) return prop(options.leaf) { at = { options.hinge, 0 }, scale = { share, 1 } } end
  return clip "fdoor"(merged(without(options, "leaf hinge box open"), {
    clip "hitstobj1" { frames = 1, box = options.box, leaf(1) },
    group { frames = 2, leaf(0.7) },
    clip "fhit" { frames = 3, box = options.box, leaf(options.open) },
  }))
end
