-- Buttons, plates and the item bar: the brass and violet that the game's own controls are made of.

-- A dark plate with a brass rim, centred on its place.
function plate(options)
  local width, height = table.unpack(options.size)
  local shape = fmt('x="%g" y="%g" width="%g" height="%g" rx="%g"', -width / 2, -height / 2, width, height,
    options.corner or 26)
  return draw(fmt([[<rect %s fill="%s" fill-opacity="%g"/><rect %s fill="none" stroke="url(#brass)" stroke-width="3"/>]],
    shape, options.tint or "#241b3a", options.opacity or 0.96, shape), without(options, "size corner tint opacity"))
end

-- A round button that shows one of the `sign-` props.
function round_button(name)
  return function(options)
    return clip(name)(merged({
      box = around(84, 84),
      prop "button-round" {},
      prop("sign-" .. options.sign) { tint = ink.cream },
    }, without(options, "sign")))
  end
end

-- The face of a wide button: a sign and a word or two, on violet or, if `bright`, on brass.
function button_face(options)
  local width, height = table.unpack(options.size)
  local tint = options.bright and "#3b2412" or ink.cream
  local indent = options.sign and 26 or 0
  return group {
    frames = options.frames,
    plate { size = options.size, corner = height / 2, tint = options.bright and "url(#brass)" or "#1b1530", opacity = 1 },
    options.sign and prop("sign-" .. options.sign) { at = { height * 0.58 - width / 2, 0 }, tint = tint } or {},
    text(options.label, { at = { indent, 0 }, size = math.max(28, height * 0.42 - 4), tint = tint }),
  }
end

function wide_button(name)
  return function(options)
    return clip(name) { at = options.at, box = around(table.unpack(options.size)), button_face(options) }
  end
end

-- Dims the whole screen.
function shade(opacity)
  return draw(fmt('<rect width="1280" height="720" fill="#0b0820" fill-opacity="%g"/>', opacity), { crop = screen })
end

-- The clip that dims the room behind a close-up and swallows the taps meant for it.
function blocker(name)
  return clip(name) { box = screen, visible = false, shade(0.62) }
end

-- The item bar at the right edge: a plate, the arrows `back` and `next` if it has them, and `slots` slots,
-- of which four are `shown` unless it says more. The icons of all its items rest out of sight, and so does the
-- dashed rim `awaits` that the slot shows where a thing waiting to be taken would go, and the dotted trail
-- `awaits_trail` laid in front of everything from a hand that taps that thing to the rim. The same hand,
-- `beckons`, taps the icon of an item whose close-up was closed with such a thing still in it. An arrow is gold on its
-- frame `onward`, and dull where it leads `nowhere`.
function item_bar(name)
  return function(options)
    local shown = options.shown or 4
    local pitch = shown == 4 and 116 or 108
    local reach = (shown + 1) * pitch / 2 - 51 -- up to the edge of the next slot
    local arrow_box = around(112, 340 - reach)
    local function arrow(arrow_name, cover, side)
      local at = { 1208, 360 + side * (reach + 340) / 2 }
      return {
        clip(arrow_name) {
          at = at, box = arrow_box, alpha = 0.3, labels = { nowhere = 1, onward = 2 },
          prop "sign-next" { frames = 1, rotate = 90 * side, tint = "#4d4270" },
          prop "sign-next" { frames = 2, rotate = 90 * side, scale = 1.2, tint = ink.gold },
        },
        cover and hit(cover) { at = at, box = arrow_box } or {},
      }
    end
    return group {
      clip(options.plate or "") { box = { 1148, 14, 120, 692 }, plate { at = { 1208, 360 }, size = { 120, 692 } } },
      options.back and { arrow(options.back, options.back_cover, -1), arrow(options.next, options.next_cover, 1) } or {},
      clip(name) {
        mask = { 1140, 360 - reach, 136, 2 * reach },
        each(options.slots, function(k)
          return clip((options.slot or "pos") .. k) { at = { 1208, 360 + pitch * (k - (shown + 1) / 2) }, prop "bar-slot" {} }
        end),
        clip "awaits" { at = { 1208, -200 }, visible = false, prop "bar-slot-awaits" {} },
        options.icons,
        clip "beckons" {
          at = { 1208, -200 }, visible = false,
          prop "bar-trail-hand" { at = { -26, 28 }, rotate = -45, scale = { -0.55, 0.55 } },
        },
      },
      clip "awaits_trail" {
        visible = false,
        each(18, function(k) return clip("step" .. k) { prop "bar-trail-step" {} } end),
        clip "head" { prop "bar-trail-head" {} },
        clip "hand" { prop "bar-trail-hand" {} },
      },
    }
  end
end
