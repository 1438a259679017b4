-- The firework maker's yard. The fourth rocket of the display is still nailed up in its crate. The
-- programme gives the order of the rockets, and their tangled fuses lead to the strikers that fire them.
-- They burst in that order, from left to right, and the sparks of each burst are a digit of the gate's code.

local function script()
  offers("object1", "crate.object2")
  uses(1, "crate.lid", function() runs("crate", 2) end)
  uses(2, "rack.tube", function() runs("rack", 2) end)
  sequence("rack", 4, function() runs("rack", 3, function() runs("display", level.length "display") end) end)
  shows("keypad", "code")
  level.keypad("code", solved("keypad", function() opens "gate" end))
  level.mirror("code", "plate")
  leaves_by "gate.way"
end

-- The rockets as they stand. The fuse of each swings out to `bend` on its way down to its `striker`.
local rockets = {
  { sign = "heart", tint = "#ff7d8e", bend = 165, striker = 2, sparks = 6 },
  { sign = "moon", tint = "#8fd4ff", bend = -165, striker = 3, sparks = 4 },
  { sign = "star", tint = "#ffd35e", bend = -50, striker = 1, sparks = 7 },
  { sign = "diamond", tint = "#8cf0b0", bend = 60, striker = 4, sparks = 5 },
}
local crated = 3
local programme = { rockets[2], rockets[3], rockets[1], rockets[4] }

local function column(n) return grid(n, 4, 1, 100)[1] end

local function sign(rocket, options) return prop("shape-" .. rocket.sign)(merged({ tint = rocket.tint }, options)) end

local function firework(rocket, options)
  return group(merged({ prop "rocket" { tint = rocket.tint }, sign(rocket, { at = { 0, 6 }, scale = 0.56 }) }, options))
end

-- Each fuse is dyed like its rocket and plaited its own way, so that it can be followed through the tangle.
local function fuse(rocket, n)
  local top, bend, foot = column(n), rocket.bend, column(rocket.striker)
  local path = fmt('d="M%g -262C%g -212 %g -212 %g -166S%g -116 %g -70" fill="none"', top, top, bend, bend, foot, foot)
  return draw(fmt('<path %s stroke="#261a38" stroke-width="15"/><path %s stroke="%s" stroke-width="8" stroke-linecap="round" stroke-dasharray="%s"/>',
    path, path, rocket.tint, plait(n)))
end

local function rack()
  local function standing(rocket, n)
    local at = { column(n), -336 }
    return {
      firework(rocket, { at = at, frames = { n == crated and 2 or 1, 2 } }),
      prop "smoke" { frames = 3, at = at },
      prop "rocket-tube" { at = { column(n), -278 } },
    }
  end
  local function striker(n)
    local at = { column(n), -38 }
    return {
      prop "striker" { frames = 1, at = at, tint = "#6a5570" },
      clip("s" .. n) {
        frames = from(2), at = at, box = around(92, 84),
        prop "striker" { tint = "#f0523c" },
        prop "fizz" { frames = 2, at = { 0, -42 } },
      },
    }
  end
  return clip "rack" {
    at = { 596, 612 }, answer = each(programme, function(rocket) return rocket.striker end),
    prop "rack" {}, each(rockets, fuse), each(rockets, standing), prop "firing-box" {}, each(4, striker),
    clip "tube" { frames = 1, at = { column(crated), -336 }, box = around(92, 160), prop "rocket-outline" {} },
  }
end

local function burst(rocket, options)
  local turn = 360 / rocket.sparks
  return group(merged({
    halo { at = { 0, 0 }, radius = 130 },
    prop "burst-heart" { tint = rocket.tint },
    each(rocket.sparks, function(n)
      local ray = prop "burst-ray" { tint = rocket.tint }
      return group { rotate = n * turn, ray, sign(rocket, { at = { 0, -74 }, scale = 0.62, rotate = -n * turn }) }
    end),
  }, options))
end

local function display()
  return clip "display" { each(programme, function(rocket, n)
    local at = { 130 + 212 * n, 104 + n % 2 * 10 }
    return { prop "rocket-trail" { frames = n + 1, at = at, tint = rocket.tint }, burst(rocket, { frames = from(n + 2), at = at }) }
  end) }
end

local function poster(at)
  return group { at = at, prop "poster" {}, each(programme, function(rocket, n)
    return group {
      at = grid(n, 1, 4, 0, 46),
      text(n, { at = { -25, 0 }, size = 32, tint = ink.cream }),
      sign(rocket, { at = { 17, 0 }, scale = 0.66 }),
    }
  end) }
end

local function scene()
  local crowbar = prop "crowbar" { tint = "#f0523c" }
  local spare = rockets[crated]

  local gate = clip "gate" {
    at = { 996, 506 },
    prop "lane" {},
    each({ -1, 1 }, function(side)
      return swinging { at = { 84 * side, 0 }, mirrored = side > 0, first = 2, swing = { 0.65, 0.2 }, leaf = prop "gate-leaf" {} }
    end),
    prop "gate-piers" {},
    hit "way" { frames = 3, box = { -84, -230, 168, 230 } },
  }

  local crate = clip "crate" {
    at = { 238, 690 },
    prop "crate-straw" { frames = 2 },
    item(2) { frames = 2, at = { -4, -116 }, box = around(150, 90), firework(spare, { rotate = 66 }) },
    prop "rocket-crate" {},
    clip "lid" { frames = 1, box = around(200, 130, 0, -60), prop "crate-lid" { at = { 0, -92 } } },
    prop "crate-lid" { frames = 2, at = { 112, -48 }, rotate = 70, scale = { 0.55, 0.9 } },
  }

  return valley_room {
    dusk {
      horizon = 400, hills = 0.9, sky = { "#100f3c", "#c2527e" }, ground = { "#6a4c6c", "#2c2246" }, shore = "M0 496H1280",
      distance = each({ 240, 640, 1040 }, function(x, n) return prop "rooftops" { at = { x, 356 + n % 2 * 14 } } end),
    },
    prop "drifting-smoke" {},
    display(),
    prop "out-oak" { at = { 1200, 500 }, scale = 0.72, tint = "#2b4460" },
    prop "yard" {},
    gate,
    prop "gate-plaque" { at = { 868, 336 } },
    keypad_plate "plate" { at = { 868, 432 } },
    hit "keypad" { box = around(88, 190, 868, 396) },
    prop "workshop" { at = { 0, 540 } },
    halo { at = { 116, 370 }, radius = 240 },
    poster { 290, 398 },
    prop "workbench" { at = { 116, 574 } },
    rack(),
    crate,
    prop "powder-keg" { at = { 1088, 700 } },
    prop "cat" { at = { 1088, 586 } },
    prop "fire-bucket" { at = { 850, 600 } },
    item(1) {
      at = { 1010, 646 }, box = around(90, 130),
      shadow { at = { -22, 58 }, width = 56 }, group { rotate = -68, scale = 1.35, crowbar },
    },

    panels = {
      keypad_panel "code" {
        answer = each(programme, function(rocket) return rocket.sparks end),
        each({ -214, 214 }, function(x) return prop "burst-badge" { at = { x, -190 } } end),
      },
    },
    icons = {
      icon(1) { group { rotate = -40, crowbar } },
      icon(2) { firework(spare, { at = { -4, 4 }, rotate = 40, scale = 0.74 }) },
    },
  }
end

local art = [[
  <!-- A rocket, 52 x 134, origin the middle of its body. Tint: its cone and bands. -->
  <g id="rocket">
    <path d="M0 40v22" stroke="#d9a868" stroke-width="6"/>
    <path d="M-21 20-32 48h64L21 20z" fill="currentColor"/>
    <path d="M-21-34h42v80h-42z" fill="#43307a"/><path d="M-21-26h42v8h-42zM-21 32h42v8h-42z" fill="currentColor"/>
    <path d="M-21-34h42v80h-42z" fill="url(#round)"/>
    <path d="M-28-32 0-76l28 44z" fill="currentColor"/><path d="M-28-32 0-76l28 44z" fill="url(#sheen)"/>
  </g>
  <path id="rocket-outline" d="M-21 46v-78h-7L0-76l28 44h-7v78" fill="#fff3d6" fill-opacity=".12" stroke="#ffe9b8"
    stroke-width="3" stroke-dasharray="8 6"/>
  <g id="rocket-tube">
    <path d="M-19-8h38v28h-38z" fill="url(#brass)"/><rect x="-25" y="-12" width="50" height="9" rx="4" fill="#ffe19a"/>
  </g>
  <path id="smoke" d="M0 46c-22-20 18-30 0-52s10-30 6-44" fill="none" stroke="#d9c8ee" stroke-opacity=".4" stroke-width="12"
    stroke-linecap="round"/>
  <!-- A rocket on its way up, and one arm and the heart of its burst; origin where it bursts. Tint: the fire. -->
  <g id="rocket-trail"><path d="M-5 20h10L0 150z" fill="currentColor"/><use href="#glint" transform="translate(0 16) scale(1.6)"/></g>
  <g id="burst-ray" fill="currentColor">
    <path d="M0 0-13-58h26z" fill-opacity=".22"/><path d="M0 0-4-54h8z"/><circle r="6" fill="#fffbe8"/>
    <path d="M-9-34h.1M10-42h.1M-15-50h.1M7-24h.1M-8-98h.1M10-96h.1" stroke="#fff3d6" stroke-width="2.5" stroke-linecap="round"/>
  </g>
  <g id="burst-heart" fill="none" stroke="currentColor">
    <circle r="24" stroke-width="26" stroke-dasharray="1 3.19"/>
    <circle r="45" stroke-width="3" stroke-linecap="round" stroke-dasharray="0 7.85"/>
  </g>
  <g id="burst-badge" fill="none" stroke="#ffd35e">
    <circle r="15" stroke-width="12" stroke-dasharray="2.2 3.69"/><circle r="25" stroke-width="4" stroke-dasharray="4 5.82"/>
    <circle r="2" stroke-width="4"/>
  </g>
  <g id="fizz"><circle r="60" fill="url(#lamplight)"/><use href="#burst-badge"/><use href="#glint" transform="scale(1.5)"/></g>
  <!-- The board that the fuses hang on, 440 x 280, and the box at its foot; origin the middle of the foot. -->
  <g id="rack">
    <ellipse rx="270" ry="18" fill="url(#shadow)"/>
    <path d="M-206-270h412v210h-412z" fill="#33244a"/>
    <path d="M-137-270v210M-68-270v210M0-270v210M68-270v210M137-270v210" stroke="#261a38" stroke-width="2"/>
    <path d="M-206-258h412v50h-412z" fill="url(#fall)"/>
    <path d="M-218-296h20V0h-20zM198-296h20V0h-20zM-226-278h452v20h-452z" fill="#9a5a44"/>
    <path d="M-218-296h6V0h-6zM198-296h6V0h-6zM-226-278h452v5h-452z" fill="#ffc48a" fill-opacity=".4"/>
    <path d="M-208-302h.1M208-302h.1" stroke="#e9bd5a" stroke-width="22" stroke-linecap="round"/>
  </g>
  <g id="firing-box">
    <rect x="-208" y="-76" width="416" height="76" rx="8" fill="#27707a"/>
    <rect x="-208" y="-76" width="416" height="76" rx="8" fill="url(#sheen)"/>
    <rect x="-202" y="-70" width="404" height="64" rx="5" fill="none" stroke="#e9bd5a" stroke-width="2"/>
  </g>
  <!-- A striker's button. Tint: its cap. -->
  <g id="striker">
    <path d="M-8-44H8v20H-8z" fill="url(#brass)"/><circle r="30" fill="url(#brass)"/>
    <circle r="23" fill="currentColor"/><circle r="23" fill="url(#ball)"/>
  </g>
  <!-- The programme, 104 x 232, origin the middle of its list. -->
  <g id="poster">
    <path d="M-48-122H56v228H-48z" fill="#120c26" fill-opacity=".35"/><path d="M-52-128H52v230H-52z" fill="#f1e3c4"/>
    <path d="M-47-94H47V97H-47z" fill="#2a2058"/>
    <use href="#rocket" transform="translate(-2 -111) rotate(90) scale(.42)" color="#d8453c"/>
  </g>
  <!-- Roofs beyond the wall, 380 x 110, origin the middle of the foot. -->
  <g id="rooftops">
    <path d="M-190 40v-84l44-38 44 38v14h22l16-30h22v-20h14v20h40l22 34v-22l36-46 36 46v20h20l26-30 48 40v58z" fill="#33265c"/>
    <path d="M-152-52h12v16h-12zM64-58h12v16H64zM136-36h10v12h-10z" fill="#ffc66e"/>
  </g>
  <!-- The smoke of earlier trials, drawn in place. -->
  <path id="drifting-smoke" fill="#ff9ab0" fill-opacity=".13" d="M250 170q50-30 110-16 40-36 104-10 80-4 130 26z
    M700 120q60-24 110-14 50-38 120-12 100-8 180 26zM760 216q50-22 100-10 60-14 130 10z"/>
  <pattern id="bricks" width="64" height="44" patternUnits="userSpaceOnUse">
    <path d="M0 0h64v44H0z" fill="#532f52"/><path d="M1 1h62v20H1zM-31 23h62v20h-62z" fill="#74405a"/>
    <path d="M33 23h62v20H33z" fill="#74405a"/><path d="M1 1h62v20H1z" fill="#ffb070" fill-opacity=".08"/>
  </pattern>
  <!-- The yard's wall, cobbles and litter of paper, drawn in place. -->
  <g id="yard">
    <path d="M300 346h560v158H300zM1120 346h160v158h-160z" fill="url(#bricks)"/>
    <path d="M300 342h560M1120 342h160" stroke="#9a7a9c" stroke-width="14" stroke-dasharray="46 3"/>
    <path d="M0 504h1280v40H0z" fill="url(#fall)"/>
    <g fill="none" stroke="#c9a0b8" stroke-opacity=".12" stroke-linecap="round">
      <path d="M0 522h1280M30 542h1280" stroke-width="12" stroke-dasharray="26 20 38 20"/>
      <path d="M10 568h1280M-30 597h1320" stroke-width="20" stroke-dasharray="36 28 22 28"/>
      <path d="M0 631h1280M-44 668h1340M16 708h1280" stroke-width="28" stroke-dasharray="48 38 30 38"/>
    </g>
    <path d="M440 660l12 4M690 684l10-6M900 650l12 2" stroke="#ff7d8e" stroke-width="5"/>
    <path d="M520 690l10-5M770 648l12 3M930 700l10-4" stroke="#ffd35e" stroke-width="5"/>
    <path d="M590 650l12 2M830 690l10 5" stroke="#8fd4ff" stroke-width="5"/>
  </g>
  <!-- The gateway, 168 wide inside, and the lane beyond it; origin the middle of the threshold. -->
  <g id="lane">
    <path d="M-84-160H84V0H-84z" fill="#3a3062"/><path d="M-60 0Q-30-70 20-110T10-150h14Q70-130 46-100T70 0z" fill="#e8a878"/>
    <use href="#round-lantern" transform="translate(-36 -112) scale(.7)" color="#ff9a50"/>
    <path d="M-36-98v50" stroke="#241636" stroke-width="4"/><circle cy="-80" r="110" fill="url(#lamplight)"/>
  </g>
  <g id="gate-leaf">
    <path d="M0 0v-176q44-6 83-36V0z" fill="#27707a"/><path d="M0 0v-176q44-6 83-36V0z" fill="url(#sheen)"/>
    <path d="M21 0v-180M42 0v-188M63 0v-198" stroke="#17414f" stroke-width="2"/>
    <path d="M0-36h70M0-150h70" stroke="#261a38" stroke-width="9" stroke-linecap="round"/>
    <path d="M83-122a28 28 0 0 0 0 56z" fill="url(#brass)"/><path d="M83-112a18 18 0 0 0 0 36z" fill="#b8453f"/>
  </g>
  <g id="gate-piers">
    <path d="M-172-214h88V4h-88zM84-214h60V4H84z" fill="url(#bricks)"/>
    <path d="M-172-214h88V4h-88zM84-214h60V4H84z" fill="url(#sheen)"/>
    <path d="M-178-226h100v14h-100zM78-226h72v14H78z" fill="#9a7a9c"/>
    <path d="M-100-226Q0-330 100-226" fill="none" stroke="#261a38" stroke-width="7"/>
    <use href="#round-lantern" y="-248" color="#ff7a50"/>
  </g>
  <g id="gate-plaque"><circle r="33" fill="#2a2058" stroke="#dba63f" stroke-width="3"/><use href="#burst-badge"/></g>
  <!-- The workshop's gable, 380 x 420, origin bottom left. -->
  <g id="workshop">
    <path d="M0 0v-330l120-70 236 140V0z" fill="#a06a6c"/><path d="M0 0v-330l120-70 236 140V0z" fill="url(#sheen)"/>
    <path d="M0-270h356M224-270V0M350-270V0M120-400v130M120-280l70-76M120-280 50-356" stroke="#4a2c38" stroke-width="13"/>
    <path d="M0-30h358V2H0z" fill="#5a5078"/>
    <path d="M-20-322 120-406l254 150" fill="none" stroke="#2c2348" stroke-width="28" stroke-linejoin="round"/>
    <path d="M-20-334 120-418l260 154" fill="none" stroke="#c9604e" stroke-width="12" stroke-dasharray="24 3"/>
    <path d="M30-236h170v130H30z" fill="#ffb45e"/><path d="M30-236h170v130H30z" fill="url(#light-glow)"/>
    <path d="M44-178v-26h6v-8h14v8h6v26zM82-178v-34h20v34z" fill="#c2527e"/>
    <path d="M130-178l10-22v-14h8v14l10 22zM166-178v-22h22v22z" fill="#3f8c8c"/>
    <path d="M44-106l12-44 12 44zM72-106l9-32 9 32zM136-106v-36h10v36zM152-106v-46h10v46zM168-106v-30h10v30z" fill="#b8603f"/>
    <path d="M30-236h170v130H30zM115-236v130M30-175h170" fill="none" stroke="#4a2c38" stroke-width="8"/>
    <use href="#round-lantern" x="32" y="-300" color="#ff7a50"/><use href="#round-lantern" x="220" y="-300" color="#ffb040"/>
  </g>
  <!-- A bench with a mortar, heaps of powder and rolled cases, 210 x 130, origin the middle of the foot. -->
  <g id="workbench">
    <ellipse rx="120" ry="11" fill="url(#shadow)"/>
    <path d="M-88-80V0M88-80V0M-88-28H88" stroke="#5c3438" stroke-width="13"/>
    <path d="M-104-88h208v15h-208z" fill="#9a5a44"/><path d="M-104-88h208v4h-208z" fill="#e0a070"/>
    <path d="M-62-112l22-22" stroke="#b8a8c0" stroke-width="8" stroke-linecap="round"/>
    <path d="M-92-116h54q-2 20-14 28h-26q-12-8-14-28z" fill="#7d7199"/>
    <path d="M-26-88q18-34 36 0z" fill="#d8607a"/><path d="M14-88q16-28 32 0z" fill="#58b098"/><path d="M52-88q20-38 40 0z" fill="#d9a848"/>
    <path d="M-56-43h.1M-38-43h.1M-20-43h.1M-47-58h.1M-29-58h.1" stroke="#c9a888" stroke-width="17" stroke-linecap="round"/>
    <path d="M-56-43h.1M-38-43h.1M-20-43h.1M-47-58h.1M-29-58h.1" stroke="#4a2c38" stroke-width="8" stroke-linecap="round"/>
  </g>
  <!-- A crate, 180 x 90, and the straw in it, origin the middle of the foot; its nailed lid, origin its middle. -->
  <g id="rocket-crate">
    <ellipse rx="124" ry="13" fill="url(#shadow)"/>
    <path d="M-90-88H90V0H-90z" fill="#c88c54"/><path d="M-90-59H90M-90-30H90" stroke="#8a5436" stroke-width="2"/>
    <path d="M-90-88h18V0h-18zM72-88h18V0H72z" fill="#e0a868"/><path d="M-90-88H90V0H-90z" fill="url(#sheen)"/>
    <use href="#rocket" transform="translate(-4 -42) rotate(70) scale(.7)" color="#b8453f"/>
  </g>
  <path id="crate-straw" d="M-88-86l-6-20 18 8 2-18 16 14 12-16 10 16 20-12 10 12 18-14 8 14 20-10 6 12 20-12 4 14 24-8-6 20z" fill="#b89450"/>
  <g id="crate-lid">
    <path d="M-96 8v-14l18-16H78L96-6V8z" fill="#edbc7c"/><path d="M-96-6H96V8H-96z" fill="#b87a48"/>
    <path d="M-80 1h.1M-28 1h.1M28 1h.1M80 1h.1M-72-14h.1M72-14h.1" stroke="#3d3c55" stroke-width="7" stroke-linecap="round"/>
  </g>
  <!-- A keg, 104 x 116, a pail of sand and a cat; each has its origin at its foot. -->
  <g id="powder-keg">
    <ellipse rx="72" ry="11" fill="url(#shadow)"/>
    <path d="M-42 0q-20-58 0-116h84q20 58 0 116z" fill="#8a5444"/>
    <path d="M-22 0q-10-58 0-116M0 0v-116M22 0q10-58 0-116" fill="none" stroke="#5c3438" stroke-width="2"/>
    <path d="M-48-24h96M-48-92h96" stroke="#3d3c55" stroke-width="9"/><path d="M-42 0q-20-58 0-116h84q20 58 0 116z" fill="url(#round)"/>
  </g>
  <g id="fire-bucket">
    <ellipse rx="36" ry="7" fill="url(#shadow)"/><path d="M-24-42q24-18 48 0z" fill="#b89878"/>
    <path d="M-26-42h52L19 0h-38z" fill="#6c6089"/><path d="M-26-42h52L19 0h-38z" fill="url(#round)"/>
    <path d="M-26-40q26 36 52 0" fill="none" stroke="#2e2b44" stroke-width="3"/>
  </g>
  <g id="cat">
    <path d="M18-6q26 4 18 40" fill="none" stroke="#e09a58" stroke-width="9" stroke-linecap="round"/>
    <path d="M-24 0q-6-30 4-44-10-10-6-22l-2-18 14 9q6-2 12 0l14-9-2 18q2 10-4 18Q32-34 26 0z" fill="#e09a58"/>
    <path d="M-18 0q-4-26 8-38Q2-24 0 0z" fill="#f6dcb4"/><path d="M10-36l10-2M12-26l12-1M13-16h13" stroke="#a8603c" stroke-width="3"/>
    <path d="M-17-62h.1M-1-62h.1M-9-55h.1" stroke="#2a1a30" stroke-width="5" stroke-linecap="round"/>
  </g>
]]

return { script = script, scene = scene, art = art }
