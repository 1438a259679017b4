-- The rooftops. Four weathervanes give the bearings for the compass dials of the locker, in which is the crank
-- of the drawbridge. A kite is snagged on one vane, and a cat is sitting on the arrow of another.

local function script()
  offers("object1", "object2", "cat.object3", "locker.object4")
  uses(1, "kite.tangle", function() runs("kite", 3) end)
  uses(2, "cat.seat", function() runs("cat", 2) end)
  uses(3, "bare.pivot", function() runs("bare", 2) end)
  shows("locker.hasp", "lock")
  level.dials("lock", solved("locker.hasp", function() runs("locker", 2) end), "locker.lock")
  uses(4, "bridge.winch", function() opens "bridge" end)
  leaves_by "bridge.way"
end

local function scene()
  -- In the order of the lock. A bearing is in degrees from north, which on the roofs lies ahead and to the right.
  local vanes = {
    { figure = "vane-ship", bearing = 270, at = { 610, 196 } },
    { figure = "vane-cockerel", bearing = 90, at = { 190, 226 } },
    { figure = "vane-moon", bearing = 225, at = { 850, 176 } },
    { figure = "vane-whale", bearing = 180, at = { 400, 166 } },
  }
  local snagged, bare, north = vanes[4], vanes[1], 45
  local arrow, herring, crank = prop "vane-arrow" {}, prop "herring" {}, prop "crank" {}
  local scissors = prop "scissors" { tint = "#e8566a" }

  local function cardinals(turn, radius_x, radius_y, tint)
    return each({ "N", "E", "S", "W" }, function(letter, n)
      local angle = math.rad(turn + 90 * (n - 1))
      return text(letter, { at = { radius_x * math.sin(angle), -radius_y * math.cos(angle) }, size = 26, tint = tint })
    end)
  end

  local function pointer(vane)
    return clip { at = vane.at, scale = { 1, 0.8 }, group { rotate = north + vane.bearing, arrow } }
  end

  local function weathervane(vane)
    return {
      group {
        at = vane.at,
        prop "chimney" { at = { 0, 100 }, tint = "#8c4a52" },
        prop "vane-rose" {},
        cardinals(north, 80, 66, ink.light),
        prop(vane.figure) { at = { 0, -98 }, tint = ink.gold },
      },
      vane ~= bare and pointer(vane) or {},
    }
  end

  -- The compass dials, which take taps if they are `live`. The locker's door has a small copy of them.
  local function dials(live)
    local faces = each(8, function(point) return group { rotate = 45 * (point - 1), arrow } end)
    if live then
      return dial_row {
        at = { 0, 56 }, prefix = "s", count = #vanes, pitch = 200, box = around(184, 184),
        body = { prop "compass-card" {}, cardinals(0, 71, 71, ink.light) }, faces = faces,
      }
    end
    return dial_row { at = { 72, -46 }, scale = 0.22, prefix = "s", count = #vanes, pitch = 136, faces = faces }
  end

  local lock = panel "lock" {
    size = { 860, 400 }, tint = "#24485a",
    answer = each(vanes, function(vane) return vane.bearing // 45 + 1 end),
    each(vanes, function(vane, n) return prop(vane.figure) { at = { 200 * n - 500, -104 }, scale = 1.2, tint = ink.gold } end),
    dials(true),
  }

  local bridge = clip "bridge" {
    at = { 790, 566 },
    each({ -78, -40, 0 }, function(angle, frame)
      local tip = { 200 * math.cos(math.rad(angle)), 200 * math.sin(math.rad(angle)) }
      return group {
        frames = frame,
        draw(fmt('<path d="M-66-40-40-190 %g %g" fill="none" stroke="#d9b98a" stroke-width="3"/>', tip[1], tip[2])),
        prop "gangplank" { rotate = angle },
      }
    end),
    clip "winch" { at = { -70, 30 }, box = around(110, 120, 0, -56), prop "winch" {} },
    group { frames = from(2), at = { -48, -18 }, scale = 0.8, crank },
    hit "way" { frames = 3, box = { 10, -190, 330, 220 } },
  }

  local far_roofs = each(12, function(n)
    return prop "far-house" { at = { 112 * n - 70, 470 + n * n * 13 % 50 }, tint = n % 2 == 0 and "#46346c" or "#3a2c60" }
  end)

  return valley_room {
    dusk { horizon = 400, hills = 0.6, sky = { "#1c2058", "#d9707a" }, distance = far_roofs },
    each({ { 300, 70 }, { 510, 100 }, { 724, 60 }, { 760, 250 }, { 980, 50 }, { 70, 180 } }, function(at, n)
      return prop "paper-lantern" { at = at, scale = 0.22 + n % 3 * 0.06, tint = "#f5b942" }
    end),
    prop "street-below" {},
    garland({ 780, 610 }, { 1000, 620 }, 16, 4, 0.5),
    each(vanes, weathervane),
    prop "tiled-roof" { at = { 850, 350 }, scale = 0.6, tint = "#5c4470" },
    prop "tiled-roof" { at = { 540, 356 }, tint = "#3f5878" },
    prop "tiled-roof" { at = { 150, 384 }, tint = "#96484e" },
    prop "dormer" { at = { 500, 492 } },
    prop "sitting-cat" { at = { 300, 384 }, scale = 0.6, tint = "#241c38" },
    prop "turret" { at = { 1080, 566 } },
    doorway { at = { 1066, 566 }, style = { size = { 104, 190 }, shape = "arch" } },
    prop "leads" {},
    garland({ 0, 392 }, { 400, 408 }, 12, 5, 0.62),
    clip "bare" { hit "pivot" { frames = 1, box = around(170, 200, table.unpack(bare.at)) }, group { frames = 2, pointer(bare) } },
    clip "kite" {
      at = snagged.at,
      clip "tangle" { frames = 1, box = around(160, 190), prop "kite" {}, prop "kite-tangle" {} },
      prop "kite" { frames = 2, at = { 80, -60 }, scale = 0.6, rotate = 20 },
      prop "kite" { frames = 3, at = { 110, -126 }, scale = 0.24, rotate = 30 },
    },
    bridge,
    clip "locker" {
      at = { 350, 650 },
      prop "locker" {},
      item(4) { frames = 2, at = { 0, -40 }, group { rotate = -26, crank } },
      swinging { at = { -72, -12 }, first = 2, swing = { -0.3 }, leaf = { prop "locker-door" {}, clip "lock" { dials(false) } } },
      hit "hasp" { frames = 1, box = around(160, 120, 0, -60) },
    },
    clip "cat" {
      at = { 580, 606 },
      shadow { frames = 1, width = 150 },
      group { frames = 1, at = { -30, -8 }, rotate = -92, arrow },
      clip "seat" { frames = 1, box = around(150, 130, -10, -56), prop "sitting-cat" { tint = "#e8944a" } },
      item(3) { frames = 2, at = { -30, -10 }, box = around(110, 76), group { rotate = -92, arrow } },
      group { frames = 2, at = { 70, 50 }, prop "sleeping-cat" { tint = "#e8944a" }, prop "fish-bones" { at = { -96, -4 } } },
    },
    prop "herring-rack" { at = { 130, 596 } },
    item(2) { at = { 130, 522 }, box = around(80, 110), group { rotate = 90, herring } },
    prop "trough" { at = { 176, 708 } },
    item(1) { at = { 146, 644 }, group { rotate = 70, scale = 0.9, scissors } },
    prop "trough-front" { at = { 176, 708 } },

    panels = { lock },
    icons = {
      icon(1) { scissors },
      icon(2) { group { rotate = -30, herring } },
      icon(3) { group { rotate = 45, arrow } },
      icon(4) { crank },
    },
  }
end

local art = [[
  <!-- The figures on the vanes, about 76 x 64, origin their middle, flat in the tint. -->
  <path id="vane-ship" d="M-38 12h76L24 30h-48zM2 8v-44Q28-16 30 8zM-4 8v-36Q-24-12-28 8z" fill="currentColor"/>
  <path id="vane-moon" d="M10-32a32 32 0 1 0 20 48A27 27 0 0 1 10-32z" fill="currentColor"/>
  <path id="vane-cockerel" fill="currentColor"
    d="M-4 32V20Q-20 14-20-2l-14 12 4-18-12 2q8-30 26-16L-4-4q14 2 14-16l-3-12 7 3 4-7 4 7 6-2-2 9 11 5-10 4Q34 14 4 20v12z"/>
  <g id="vane-whale" fill="currentColor">
    <path fill-rule="evenodd" d="M40 14Q40-10 16-8-4-6-16 8-24 6-24-4l12-14-16 4-14-6 8 18Q-34 30 4 30q36 0 36-16zM24 6a3 3 0 1 0 .1 0z"/>
    <path d="M18-12q0-18-12-16M18-12q0-18 12-16" fill="none" stroke="currentColor" stroke-width="4" stroke-linecap="round"/>
  </g>
  <!-- A vane's mast, with the ring and the arms of its letters, origin the pivot. -->
  <g id="vane-rose" stroke="#1d1630" fill="none">
    <path d="M0-76V104" stroke-width="6"/>
    <ellipse rx="58" ry="46" fill="#1d1630" fill-opacity=".55" stroke-width="5"/>
    <path d="M-41-33 41 33M41-33-41 33" stroke="#8f83a8" stroke-width="2"/>
    <path d="M-57-47h.1M57-47h.1M-57 47h.1M57 47h.1" stroke-width="36" stroke-linecap="round"/>
    <circle r="7" fill="#1d1630" stroke="#ffd27a" stroke-width="3"/>
  </g>
  <!-- An arrow, 104 long, pointing up; origin its pivot. -->
  <g id="vane-arrow">
    <path d="M-3.5-28h7v50l8 10v14L0 38l-11.5 8V32l8-10z" fill="#e9bd5a"/><path d="M0-58l16 34-16-5-16 5z" fill="#ffe9a8"/>
    <circle r="7" fill="url(#copper)"/>
  </g>
  <g id="compass-card">
    <circle r="91" fill="#1d1630" stroke="url(#brass)" stroke-width="6"/>
    <path d="M0-54 10-10 54 0 10 10 0 54-10 10-54 0-10-10z" fill="#3f4a78"/>
    <path d="M-56-56l12 12M56-56 44-44M-56 56l12-12M56 56 44 44" stroke="#b4a8d8" stroke-width="4" stroke-linecap="round"/>
  </g>
  <!-- A chimney stack with a smoking pot, 96 x 140, origin the middle of its top. Tint: the brick. -->
  <g id="chimney">
    <path d="M28-28q-8-10 8-16t22-14" fill="none" stroke="#d9c8e8" stroke-opacity=".2" stroke-width="10" stroke-linecap="round"/>
    <path d="M18 0l3-24h16l3 24zM-40 0l3-18h14l3 18z" fill="#c9705a"/>
    <path d="M-42 0h84v140h-84z" fill="currentColor"/><path d="M-42 0h84v140h-84z" fill="url(#wall-brick)"/>
    <path d="M-42 0h84v140h-84z" fill="url(#round)"/><path d="M-50-2H50v14H-50z" fill="#a8849a"/>
  </g>
  <pattern id="roof-tiles" width="32" height="40" patternUnits="userSpaceOnUse">
    <path d="M0 4q16 26 32 0M-16 24q16 26 32 0 16 26 32 0" fill="none" stroke="#120c26" stroke-opacity=".32" stroke-width="2.5"/>
  </pattern>
  <!-- A hipped roof over its wall, 520 x 330, origin the middle of its ridge. Tint: the tiles. -->
  <g id="tiled-roof">
    <path d="M-236 160h472v220h-472z" fill="#3a2c54"/>
    <path d="M-150 220h40v56h-40zM-20 220h40v56h-40zM110 220h40v56h-40z" fill="#f0b060"/>
    <path d="M-190 0h380l70 170h-520z" fill="currentColor"/><path d="M-190 0h380l70 170h-520z" fill="url(#roof-tiles)"/>
    <path d="M-190 0h380l70 170h-520z" fill="url(#rise)"/>
    <path d="M-194 2h388" stroke="#b98a96" stroke-width="10" stroke-dasharray="30 2"/>
  </g>
  <g id="dormer">
    <path d="M-44 0v-66L0-102l44 36V0z" fill="#a8849a"/><path d="M-24-8v-42a24 24 0 0 1 48 0v42z" fill="#ffcf7a"/>
    <path d="M0-74v66M-24-42h48M-58-58 0-106l58 48" fill="none" stroke="#3a2444" stroke-width="6"/>
  </g>
  <g id="far-house">
    <path d="M-56 120V-90L0-140l22 20v-22h14v34l20 18v210z" fill="currentColor"/>
    <path d="M-26-80h12v18h-12zM14-50h12v18H14zM-26-10h12V8h-12z" fill="#e8a060"/>
  </g>
  <g id="street-below"><path d="M700 500h400v220H700z" fill="#2a2048"/><ellipse cx="890" cy="730" rx="220" ry="170" fill="url(#lamplight)"/></g>
  <!-- The flat roof in front, with its low parapet. -->
  <g id="leads">
    <path d="M0 556h790l24 164H0z" fill="#625a88"/>
    <path d="M90 556 10 720M230 556l-50 164M370 556l-20 164M510 556l10 164M650 556l36 164" stroke="#48406c" stroke-width="5"/>
    <path d="M0 556h790l9 60H0z" fill="url(#fall)"/>
    <path d="M0 520h770v38H0z" fill="#7c4a58"/><path d="M0 520h770v38H0z" fill="url(#wall-brick)"/>
    <path d="M0 518h776M790 560l24 164" stroke="#a890b0" stroke-width="12" stroke-dasharray="60 3"/>
    <path d="M400 514V404" stroke="#3a2444" stroke-width="6"/>
  </g>
  <!-- The stair turret across the street, 200 wide, origin on its threshold. -->
  <g id="turret">
    <path d="M-96-300H110v460H-96z" fill="#8a7098"/><path d="M-96-300H110v460H-96z" fill="url(#wall-stone)"/>
    <path d="M-96-300H110v460H-96z" fill="url(#round)"/>
    <path d="M-118-296Q-30-370 6-500 44-370 130-296z" fill="#2f6f74"/><path d="M-118-296Q-30-370 6-500 44-370 130-296z" fill="url(#roof-tiles)"/>
    <path d="M-118-296h248M-104 6h220" stroke="#b9a0b8" stroke-width="12" stroke-linecap="round"/>
    <path d="M-66 0v-138a52 52 0 0 1 104 0V0" fill="none" stroke="#c9b0c0" stroke-width="22" stroke-dasharray="30 3"/>
    <circle cx="-14" cy="-246" r="20" fill="#ffcf7a" stroke="#3a2444" stroke-width="5"/>
  </g>
  <!-- The drawbridge, 204 long, origin its hinge. -->
  <g id="gangplank">
    <path d="M0-8h204v20H0z" fill="#c98a4c"/><path d="M0 8h204v8H0z" fill="#6a3c3a"/>
    <path d="M0-1h204" stroke="#8a5a3c" stroke-width="14" stroke-dasharray="2 22"/>
    <path d="M14-8v-40M102-8v-40M190-8v-40M14-46q44 20 88 0 44 20 88 0" fill="none" stroke="#b9804a" stroke-width="5"/>
    <circle cy="4" r="10" fill="url(#iron)"/>
  </g>
  <!-- Its winch and mast, origin foot; the empty square socket at y -62. -->
  <g id="winch">
    <ellipse rx="70" ry="10" fill="url(#shadow)"/>
    <path d="M30-4v-220M-42 0 0-70 42 0" fill="none" stroke="#7a4634" stroke-width="13"/><circle cx="30" cy="-220" r="11" fill="url(#brass)"/>
    <circle cy="-62" r="40" fill="none" stroke="#a9b5c8" stroke-width="12" stroke-dasharray="10.5 10.45"/>
    <circle cy="-62" r="36" fill="url(#steel)"/><circle cy="-62" r="20" fill="url(#brass)"/><path d="M-9-71H9v18H-9z" fill="#1d1226"/>
  </g>
  <g id="crank">
    <path d="M-28-18H0v38h16" fill="none" stroke="#c9d2e4" stroke-width="10" stroke-linejoin="round"/>
    <path d="M-39-29h22v22h-22z" fill="url(#brass)"/><path d="M16 20h22" stroke="#d9584a" stroke-width="18" stroke-linecap="round"/>
  </g>
  <!-- The roofer's locker, 170 x 130, origin foot; and its door, from the hinge. -->
  <g id="locker">
    <ellipse rx="116" ry="13" fill="url(#shadow)"/>
    <path d="M-82-112H82V0H-82z" fill="#27585f"/><path d="M-70-102H70v90H-70z" fill="#1d1226"/><path d="M-70-22H70v10H-70z" fill="#4a3448"/>
    <path d="M-94-110l16-22H78l16 22z" fill="#5a9a94"/>
  </g>
  <g id="locker-door">
    <path d="M0-92h144V0H0z" fill="#358084"/><path d="M0-92h144V0H0z" fill="url(#sheen)"/>
    <rect x="8" y="-68" width="128" height="44" rx="10" fill="url(#brass)"/>
    <path d="M27-46h92" stroke="#1d1630" stroke-width="26" stroke-linecap="round" stroke-dasharray="0 30"/>
  </g>
  <!-- A kite, 170 x 200 above its tail, origin its middle; and the string that holds it to the mast. -->
  <g id="kite">
    <path d="M0 92q-40 20-60 14t-40 22" fill="none" stroke="#f1e3c4" stroke-width="2"/>
    <path d="M-36 92l12 24-20-2 16-18zM-80 98l10 22-20-2 18-16z" fill="#f5b942"/>
    <path d="M0-76 90-8 0 94-90-8z" fill="#e8566a"/><path d="M0-76 90-8H0zM0 94-90-8H0z" fill="#ffe2a0"/>
    <path d="M0-76V94M-90-8H90" stroke="#7a4634" stroke-width="3"/>
  </g>
  <path id="kite-tangle" d="M0-8Q50 40 14 78q-40 4-30-8t34 14q-10 16-36 6t30-28" fill="none" stroke="#fff" stroke-width="3"/>
  <!-- A cat sitting up, 100 x 120, origin foot. Tint: the fur. -->
  <g id="sitting-cat">
    <path d="M24-6q38 2 30-38" fill="none" stroke="currentColor" stroke-width="12" stroke-linecap="round"/>
    <path d="M-28 0q-14-36 10-68-14-10-10-28l-2-24 18 12q10-3 20 0l18-12-2 24q4 18-8 28Q44-36 32 0z" fill="currentColor"/>
    <path d="M-12-62q10 6 22 0Q12-30-2-22q-12-10-10-40" fill="#fff3d6" fill-opacity=".55"/>
    <path d="M18-50l10-3M20-38l13-2M22-26h13M-2-106v9M-10-18V0M8-18V0" stroke="#120c26" stroke-opacity=".25" stroke-width="4"/>
    <path d="M-19-90q6-8 12 0-6 6-12 0M3-90q6-8 12 0-6 6-12 0" fill="#e6f59a"/>
    <path d="M-13-94v7M9-94v7M-5-81h6" stroke="#33182c" stroke-width="3"/>
    <path d="M-14-78l-24-2M-14-75l-22 6M10-78l24-2M10-75l22 6" stroke="#fff3d6" stroke-opacity=".7"/>
  </g>
  <g id="herring">
    <path d="M48 0Q16-28-30-4l-18-12 5 16-5 16L-30 4Q16 28 48 0z" fill="url(#steel)"/>
    <path d="M44-3Q14-26-30-4 10-10 44-3" fill="#4f8cb8"/><path d="M24-10q-6 10 0 20" fill="none" stroke="#5a6280" stroke-width="2"/>
    <circle cx="34" cy="-1" r="3" fill="#1d1226"/>
  </g>
  <path id="fish-bones" d="M-22 0h40M-10-7V7M-2-8V8M6-7V7M-30-7l8 7-8 7M16-7 28 0 16 7z" fill="none" stroke="#f1e3c4" stroke-width="3"/>
  <g id="herring-rack">
    <ellipse rx="66" ry="8" fill="url(#shadow)"/>
    <path d="M-42 0v-136M42 0v-136M-52-128H52" stroke="#a8703f" stroke-width="8"/><path d="M0-128v20" stroke="#f1e3c4" stroke-width="3"/>
  </g>
  <!-- A trough of flowers, 150 wide, origin foot. Its front is drawn over what is stuck in it. -->
  <g id="trough">
    <path d="M14-36q-14-34 2-44 10 20 6 40 4-36 26-42 2 24-12 44 18-24 34-16-6 16-20 20z" fill="#47826a"/>
    <path d="M16-80h.1M48-84h.1M66-60h.1M32-60h.1" stroke="#f08aa0" stroke-width="16" stroke-linecap="round"/>
  </g>
  <g id="trough-front"><path d="M-72-38H72L64 0H-64z" fill="#a8583f"/><path d="M-76-38H76M-56 2h22M34 2h22" stroke="#6a3c3a" stroke-width="8"/></g>
]]

return { script = script, scene = scene, art = art }
