-- Cupboards and drawers that open. Their origin is the middle of the front.

local function box(x, y, w, h, paint)
  return fmt('<rect x="%g" y="%g" width="%g" height="%g" rx="3" %s/>', x, y, w, h, paint)
end

local function shaded(opacity) return fmt('fill="%s" fill-opacity="%g"', ink.shade, opacity) end
local body = 'fill="currentColor"'
local raised = fmt('%s stroke="%s" stroke-opacity=".2" stroke-width="2"', body, ink.light)

local function lines(path, colour, opacity, width)
  return fmt('<path d="%s" fill="none" stroke="%s" stroke-opacity="%g" stroke-width="%g"/>', path, colour, opacity, width)
end

-- The front of one door, `w` by `h`, with its hinge at x = 0.
local fronts = {}

function fronts.panel(w, h)
  return box(0, -h / 2, w, h, raised) .. box(10, 10 - h / 2, w - 20, h - 20, shaded(0.3)) .. box(17, 17 - h / 2, w - 34, h - 34, raised)
end

function fronts.louvre(w, h)
  local slats = joined((h - 26) // 12, function(n) return fmt("M11 %gh%g", 8 + 12 * n - h / 2, w - 22) end)
  return box(0, -h / 2, w, h, raised) .. lines(slats, ink.shade, 0.45, 4)
end

function fronts.planks(w, h)
  local joints = joined(w // 26, function(n) return fmt("M%g %gv%g", n * w / (w // 26 + 1), -h / 2, h) end)
  local straps = fmt("M0 %gh%gM0 %gh%g", -h * 0.3, w * 0.55, h * 0.3, w * 0.55)
  return box(0, -h / 2, w, h, raised) .. lines(joints, ink.shade, 0.35, 2) .. lines(straps, "#2e2b44", 1, 8)
end

function fronts.metal(w, h)
  local vents = joined(3, function(n) return fmt("M%g %gh%g", w * 0.25, 9 + 9 * n - h / 2, w * 0.5) end)
  return box(0, -h / 2, w, h, raised) .. lines(vents, ink.shade, 0.5, 4)
    .. lines(fmt("M6 %gh%gv%gH6z", 6 - h / 2, w - 12, h - 12), ink.shade, 0.2, 2)
end

function fronts.glass(w, h)
  return box(0, -h / 2, w, h, 'fill="url(#glaze)"') .. box(5, 5 - h / 2, w - 10, h - 10, 'fill="none" stroke="currentColor" stroke-width="10"')
    .. lines(fmt("M%g %gl%g %g", w * 0.25, -h * 0.05, w * 0.4, -h * 0.25), "#fff", 0.35, 4)
end

local function doors_of(style, place)
  local w, h = table.unpack(style.size)
  local count = style.doors or 1
  local leaf_w, leaf_h = (w - 16) / count - (count - 1), h - 16
  local leaf = fronts[style.front or "panel"](leaf_w, leaf_h) .. box(0, -leaf_h / 2, leaf_w, leaf_h, 'fill="url(#sheen)"')
    .. fmt('<use href="#%s" x="%g"/>', style.keyhole and "cabinet-keyhole" or "cabinet-knob", leaf_w - 12)
  local sides = count == 2 and { 1, -1 } or { style.hinge == "right" and -1 or 1 }
  return draw(joined(sides, function(side)
    return fmt('<g transform="scale(%d 1) translate(%g 0)">%s</g>', side, 8 - w / 2, place(leaf, leaf_w, leaf_h))
  end), { tint = style.tint })
end

-- The case and its dark inside. A `standing` one has feet 22 below its body, and a top to put things on.
function cabinet_case(style)
  local w, h = table.unpack(style.size)
  local outside = style.standing
    and fmt('<ellipse cy="%g" rx="%g" ry="14" fill="url(#shadow)"/><path d="M%g %gh20l-5 23h-11zM%g %gh-20l5 23h11z" %s/>',
      h / 2 + 20, w * 0.68, 4 - w / 2, h / 2 - 1, w / 2 - 4, h / 2 - 1, body)
    or box(5 - w / 2, 8 - h / 2, w, h, shaded(0.35))
  local top = fmt("M%g %gl10 -12h%gl10 12z", -w / 2 - 7, -h / 2 - 8, w - 6)
  local shelves = joined(style.shelves or {}, function(y)
    return box(8 - w / 2, y, w - 16, 6, raised) .. box(8 - w / 2, y + 6, w - 16, 14, 'fill="url(#fall)"')
  end)
  return draw(outside .. box(-w / 2, -h / 2, w, h, body) .. box(-w / 2, -h / 2, w, h, 'fill="url(#sheen)"')
    .. box(8 - w / 2, 8 - h / 2, w - 16, h - 16, shaded(0.68)) .. box(8 - w / 2, 8 - h / 2, w - 16, 30, 'fill="url(#fall)"')
    .. fmt('<path d="M%g %gl12 -12h%gl12 12z" %s fill-opacity=".55"/>', 8 - w / 2, h / 2 - 8, w - 40, body) .. shelves
    .. box(-w / 2 - 7, -h / 2 - 8, w + 14, 10, raised)
    .. (style.standing and fmt('<path d="%s" %s/><path d="%s" fill="%s" fill-opacity=".26"/>', top, body, top, ink.light) or ""),
    { tint = style.tint })
end

function cabinet_shut(style)
  return doors_of(style, function(leaf) return leaf end)
end

function cabinet_open(style)
  return doors_of(style, function(leaf, w, h)
    return fmt('<g transform="skewY(-14) scale(-.42 1)">%s%s</g>', leaf, box(0, -h / 2, w, h, shaded(style.front == "glass" and 0 or 0.22)))
  end)
end

local function drawer_front(w, h, style)
  local pulls = w > 150 and { -w / 4, w / 4 } or { 0 }
  return box(-w / 2, -h / 2, w, h, shaded(0.4)) .. box(2 - w / 2, 2 - h / 2, w - 4, h - 5, raised)
    .. joined(pulls, function(x) return fmt('<use href="#%s" x="%g"/>', style.pull or "cabinet-pull", x) end)
end

function drawer_shut(style)
  local w, h = table.unpack(style.size)
  return draw(drawer_front(w, h, style), { tint = style.tint })
end

-- A drawer pulled out, with `contents` between its back and its front. They lie about y = -4.
function drawer_open(style, contents)
  local w, h = table.unpack(style.size)
  local rim = 20
  return group {
    draw(fmt([[<path d="M%g %gh%gL%g %gH%gz" fill="#24141f"/><path d="M%g %gL%g %gM%g %gL%g %g" stroke="currentColor" stroke-width="5"/>]],
      -w / 2, -h / 2, w, w * 0.55, rim, -w * 0.55, -w / 2, -h / 2, -w * 0.55 + 2, rim, w / 2, -h / 2, w * 0.55 - 2, rim)
      .. box(-w * 0.53, rim + h - 6, w * 1.06, 22, 'fill="url(#fall)"'), { tint = style.tint }),
    contents or {},
    draw(drawer_front(w, h, style), { tint = style.tint, scale = { 1.12, 1 }, at = { 0, rim - 3 + h / 2 } }),
  }
end

-- A clip that is shut on frame 1 and open from frame `opens` (2 unless given) on, where it shows its
-- `contents`. It takes taps itself, or through a child named `button` while it is shut.
local function opening(name, options, shut, open)
  local opens = options.opens or 2
  local w, h = table.unpack(options.style.size)
  local front = around(math.max(w, 76), math.max(h, 76))
  return clip(name)(merged({
    box = not options.button and front or nil,
    group { frames = { 1, opens - 1 }, shut, options.button and hit(options.button) { box = front } or {} },
    group { frames = from(opens), open },
  }, without(options, "style opens contents button")))
end

function cupboard(name)
  return function(options)
    local style = options.style
    return opening(name, options, { cabinet_case(style), cabinet_shut(style) },
      { cabinet_case(style), cabinet_open(style), options.contents or {} })
  end
end

function drawer(name)
  return function(options)
    return opening(name, options, drawer_shut(options.style), drawer_open(options.style, options.contents))
  end
end
