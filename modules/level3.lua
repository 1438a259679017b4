-- The firefly glade. The path runs on through a fallen hollow tree, overgrown with brambles and pitch dark.
-- The sickle clears its mouth, and the jar lights it from the hook there once all three swarms are inside.

local swarms = { { 200, 250 }, { 400, 170 }, { 490, 330 } }

local function script()
  local function caught() return level.frame "inventory.obj2" - 1 end

  offers("object1", "object2")
  uses(1, "tunnel.brambles", function() runs("tunnel", 2) end)
  for n = 1, #swarms do
    uses(2, "swarm" .. n, function()
      level.set_visible("swarm" .. n, false)
      level.show("inventory.obj2", caught() + 2)
      return "keep"
    end)
  end
  uses(2, "tunnel.mouth", function()
    if caught() == #swarms then return runs("tunnel", 4) end
    level.show("glimmer", caught() + 2)
    level.set_visible("tunnel.place", false)
    level.after(700, function()
      level.show("glimmer", 1)
      if level.frame "tunnel" == 2 then level.set_visible("tunnel.place", true) end -- unless the jar hangs there by now
    end)
    return "keep"
  end)
  leaves_by "tunnel.way"
end

local function scene()
  local sickle = prop "sickle" {}
  local mouth, hook = { 850, 430 }, { 0, -56 }

  -- Fireflies in a sunflower's spiral, which fills a circle evenly.
  local function fireflies(count, radius, size)
    return each(count, function(n)
      local reach, angle = radius * math.sqrt((n - 0.5) / count), n * 2.4
      return prop "firefly" { at = { reach * math.cos(angle), reach * math.sin(angle) }, rotate = n * 47 % 100 - 50, scale = size }
    end)
  end

  -- The jar's label has a little swarm on it for each swarm of the glade, which lights once it is inside.
  local function label(swarms_inside)
    return {
      prop "jar-label" { at = { 0, 30 } },
      each(#swarms, function(n)
        return prop(n <= swarms_inside and "swarm-mark-lit" or "swarm-mark") { at = { grid(n, #swarms, 1, 18)[1], 30 } }
      end),
    }
  end

  -- The jar glows brighter with each swarm inside.
  local function jar(swarms_inside)
    return {
      prop "firefly-glow" { at = { 0, 8 }, scale = 0.5 + swarms_inside, alpha = swarms_inside / #swarms },
      group { at = { 0, 12 }, fireflies(3 * swarms_inside, 21, 0.5) },
      prop "catching-jar" {},
      label(swarms_inside),
    }
  end

  -- Where the jar hangs: the faint outline of a full one, all aglow.
  local jar_place = clip "place" {
    frames = 2, at = hook,
    prop "firefly-glow" { at = { 0, 8 }, scale = 2.6, alpha = 0.45 },
    group { at = { 0, 12 }, alpha = 0.55, fireflies(3 * #swarms, 21, 0.5) },
    prop "jar-outline" {},
    group { alpha = 0.8, label(#swarms) },
  }

  local tunnel = clip "tunnel" {
    at = mouth,
    prop "hollow-tree" {},
    prop "watching-eyes" { frames = { 1, 2 }, at = { 50, 70 } },
    prop "tunnel-inside" { frames = 3, alpha = 0.4 },
    prop "tunnel-inside" { frames = 4 },
    prop "jar-hook" { at = hook },
    clip "brambles" { frames = 1, box = around(290, 300), prop "brambles" {} },
    prop "bramble-cuttings" { frames = from(2), at = { 0, 160 } },
    jar_place,
    clip "mouth" { frames = 2, box = around(260, 290) },
    group { frames = from(3), at = hook, jar(#swarms) },
    hit "way" { frames = 4, box = around(260, 290) },
  }

  -- A jar that is not yet full is held up to the dark for a moment, in place of the outline, and lights too little of it.
  local glimmer = clip "glimmer" {
    at = { mouth[1] + hook[1], mouth[2] + hook[2] },
    each(#swarms, function(n) return group { frames = n + 1, jar(n - 1) } end),
  }

  local function trunks(places, foot, width, tint)
    return each(places, function(x, n)
      return prop "wood-trunk" { at = { x, foot }, scale = { n % 2 == 0 and width or -width, 1 }, tint = tint }
    end)
  end

  local canopy = each(15, function(n)
    local x = n * 4 % 15 * 92
    return prop "out-foliage-clump" { at = { x, n * 23 % 50 - 10 }, scale = { 1.6, 1.25 }, tint = n < 8 and "#142c40" or "#1c4048" }
  end)

  return valley_room {
    landscape {
      horizon = 480, sky = { "#1c2452", "#6a86a4" }, ground = { "#2f6660", "#122438" }, shore = "M0 455Q330 425 640 455T1280 440",
      distance = trunks({ 130, 270, 390, 560, 680, 800, 950, 1100 }, 480, 0.45, "#3c5080"),
    },
    moonbeam { from = { 300, 420, 0 }, to = { 330, 640, 560 } },
    prop "glade-path" {},
    trunks({ 335, 625, 1030 }, 474, 0.8, "#28345c"),
    trunks({ 50 }, 560, 1.7, "#1e2040"),
    prop "lantern-string" {},
    canopy,
    each({ { 130, 480 }, { 420, 478 }, { 600, 490 } }, function(at)
      return prop "out-bush" { at = at, scale = 0.7, tint = "#1f4a54" }
    end),
    tunnel, glimmer,
    prop "mossy-stump" { at = { 260, 600 } },
    prop "foxgloves" { at = { 100, 620 } },
    prop "foxgloves" { at = { 1100, 670 }, scale = { -1, 1 } },
    each({ { 640, 580, 0.9 }, { 170, 730, 1.2 }, { 1010, 740, 1.3 }, { 400, 520, 0.6 } }, function(at)
      return prop "bracken" { at = { at[1], at[2] }, scale = at[3], tint = at[3] > 1 and "#1f5458" or "#38806c" }
    end),
    each({ { 340, 690 }, { 560, 530 } }, function(at) return prop "glow-caps" { at = at } end),
    prop "hedgehog" { at = { 850, 684 } },
    each(swarms, function(at, n)
      return clip("swarm" .. n) {
        at = at, box = around(140, 140),
        prop "firefly-glow" { scale = 3, alpha = 0.4 }, group { rotate = 50 * n - 100, fireflies(9, 62, 1) },
      }
    end),
    item(1) {
      at = { 470, 580 }, box = around(120, 76),
      shadow { at = { 0, 18 }, width = 130 }, group { scale = { 1, 0.75 }, sickle },
    },
    item(2) {
      at = { 260, 468 }, box = around(84, 104),
      shadow { at = { 0, 42 }, width = 80 }, jar(0), prop "glint" { at = { 26, -14 } },
    },

    icons = {
      icon(1) { group { rotate = -35, scale = 0.82, sickle } },
      icon(2) { each(#swarms + 1, function(frame) return group { frames = frame, scale = 0.9, jar(frame - 1) } end) },
    },
  }
end

local art = [[
  <!-- The sickle, 116 x 64, origin its middle. -->
  <g id="sickle">
    <path d="M-14 20C-30-42 52-54 58 18 40-24-10-22-2 20z" fill="url(#steel)"/>
    <path d="M-56 18h42" stroke="#e09a54" stroke-width="15" stroke-linecap="round"/>
    <rect x="-18" y="9" width="17" height="18" rx="3" fill="url(#brass)"/>
  </g>
  <!-- A jar with a wire handle, 64 x 96, origin its middle; where it hangs, and the hook for it. -->
  <g id="catching-jar">
    <path d="M-24-24q0-28 24-28t24 28" fill="none" stroke="#e9bd5a" stroke-width="3.5"/>
    <path d="M-21-22q-11 6-11 18v36q0 10 10 10h44q10 0 10-10V-4q0-12-11-18z" fill="url(#glaze)" stroke="#cfe8f4" stroke-width="3"/>
    <rect x="-25" y="-32" width="50" height="12" rx="4" fill="url(#brass)"/>
    <path d="M-23-2v28" stroke="#fff" stroke-opacity=".7" stroke-width="4" stroke-linecap="round"/>
  </g>
  <!-- The label, 58 x 20, and a swarm of three fireflies on it, 10 across, dark or alight; origins their middles. -->
  <rect id="jar-label" x="-29" y="-10" width="58" height="20" rx="5" fill="#382a48" stroke="#f1e3c4" stroke-width="2"/>
  <path id="swarm-mark" d="M-3 2.5h.1M3 2.5h.1M0-3h.1" stroke="#7a6890" stroke-width="4" stroke-linecap="round"/>
  <g id="swarm-mark-lit">
    <circle r="8" fill="url(#green-light)"/>
    <path d="M-3 2.5h.1M3 2.5h.1M0-3h.1" stroke="#f4ffa0" stroke-width="4.5" stroke-linecap="round"/>
  </g>
  <path id="jar-outline" d="M-24-28q0-24 24-24t24 24l8 22v48h-64V-6z" fill="none" stroke="#cfe8f4" stroke-opacity=".55"
    stroke-width="3" stroke-dasharray="7 7"/>
  <path id="jar-hook" d="M0-98v28a11 11 0 1 1-11 11" fill="none" stroke="#e9bd5a" stroke-width="6" stroke-linecap="round"/>
  <radialGradient id="green-light">
    <stop stop-color="#f4ff9a" stop-opacity=".85"/><stop offset=".4" stop-color="#c8f060" stop-opacity=".3"/>
    <stop offset="1" stop-color="#c8f060" stop-opacity="0"/>
  </radialGradient>
  <circle id="firefly-glow" r="34" fill="url(#green-light)"/>
  <g id="firefly">
    <circle cy="4" r="22" fill="url(#green-light)"/>
    <path d="M0-6Q-16-14-15-2-8 2 0-6 16-14 15-2 8 2 0-6" fill="#dff4ff" fill-opacity=".8"/>
    <ellipse cy="4" rx="5" ry="7" fill="#fbffb8"/><ellipse cy="-6" rx="3.5" ry="5" fill="#3a2434"/>
  </g>
  <!-- The fallen tree, which runs off to the right; origin the middle of its mouth, 270 x 300. -->
  <g id="hollow-tree">
    <ellipse cx="110" cy="150" rx="370" ry="44" fill="url(#shadow)"/>
    <path d="M170-170l30-104 20 14 16-10 6 110z" fill="#4a3044"/>
    <path d="M-10-190Q200-196 440-150V96Q220 150 20 172z" fill="#553648"/>
    <path d="M-10-190Q200-196 440-150V96Q220 150 20 172z" fill="url(#roll)"/>
    <path d="M150-110q120-10 280 14M190-50q90-4 150 4M186 16q120-6 240-14M170 84q90-12 170-34" fill="none" stroke="#2c1c34"
      stroke-width="6" stroke-linecap="round"/>
    <path d="M-180 0q-4-70 34-116l-6-24 30 2Q-70-194 0-192l24-12 16 18q90 20 120 100l22 10-8 22q24 120-44 196Q0 190-124 148-178 90-180 0z"
      fill="#a8744f"/>
    <ellipse cy="-4" rx="162" ry="168" fill="none" stroke="#70443e" stroke-width="4" stroke-dasharray="120 14 60 20"/>
    <ellipse rx="146" ry="158" fill="#70443e"/><ellipse cy="4" rx="135" ry="152" fill="#0b0818"/>
    <path d="M-150-124q30-76 150-80 200-6 440 44v30q-30 16-50-8-30 20-60-8-30 26-60-4-40 22-70-6-30 34-70 6-30 14-50-16-30 16-60-2-30 18-60 8
      -20 30-50 20-20 34-60 16z" fill="#3f8466"/>
    <path d="M-110-160q80-56 240-36t200 20" fill="none" stroke="#5ca070" stroke-width="16" stroke-linecap="round"
      stroke-dasharray="0 12 0 12 0 30"/>
    <path d="M196-20q34-34 68 0zM216 8q28-28 56 0zM190 34q22-22 44 0z" fill="#e8a460"/>
    <use href="#glow-caps" x="150" y="-180"/>
  </g>
  <g id="tunnel-inside">
    <ellipse cy="4" rx="135" ry="152" fill="#b89048"/><ellipse cx="12" cy="18" rx="108" ry="122" fill="#906c3e"/>
    <ellipse cx="24" cy="32" rx="82" ry="92" fill="#684838"/><ellipse cx="34" cy="44" rx="58" ry="66" fill="#443034"/>
    <ellipse cx="40" cy="54" rx="38" ry="46" fill="#6a86b4"/><path d="M4 70q36-18 72 0-10 30-36 30T4 70z" fill="#2f6660"/>
    <path d="M22 50h.1M40 44h.1M58 50h.1" stroke="#ffd27a" stroke-width="8" stroke-linecap="round"/>
    <path d="M26 92h28q0 30 16 42-66 42-140 0 70-14 96-42z" fill="#dcbc78"/>
    <use href="#mouse" transform="translate(92 104) scale(.7)" color="#b8a0a0"/>
  </g>
  <path id="watching-eyes" d="M0 0v4M16 0v4" stroke="#e8b060" stroke-width="6" stroke-linecap="round"/>
  <!-- A thorny cane, 300 long, origin its middle; the thicket in the mouth, and what is left of it. -->
  <g id="bramble-cane">
    <path d="M-150 10Q-70-40 0 0T150-10" fill="none" stroke="#a04c68" stroke-width="9" stroke-linecap="round"/>
    <path d="M-120-8l2-18 12 12zM-66-14l8 18 6-16zM-22-14l12-14 2 20zM34 18l2 18 12-14zM86 14l2-18 10 14zM122 8l14 12-2-20z" fill="#e8b0a8"/>
    <path d="M-90-16q-22-24 0-40 18 20 0 40zM10 6q-28 12-20 38 26-10 20-38zM64 18q-8-30 16-40 10 26-16 40z" fill="#4f9a6c"/>
    <path d="M-44-2h.1M-36 4h.1M-45 8h.1M110 22h.1M118 27h.1M109 31h.1" stroke="#8c60d0" stroke-width="10" stroke-linecap="round"/>
  </g>
  <g id="brambles">
    <use href="#bramble-cane" transform="translate(-60 10) rotate(76)"/>
    <use href="#bramble-cane" transform="translate(66 10) rotate(-70)"/>
    <use href="#bramble-cane" transform="translate(0 -76) rotate(12)"/><use href="#bramble-cane" transform="rotate(-24)"/>
    <use href="#bramble-cane" transform="translate(0 40) rotate(30)"/>
    <use href="#bramble-cane" transform="translate(0 112) rotate(-6)"/>
  </g>
  <g id="bramble-cuttings">
    <use href="#bramble-cane" transform="translate(-140 12) scale(.45)"/>
    <use href="#bramble-cane" transform="translate(126 16) scale(-.45 .45)"/>
  </g>
  <!-- A trunk that rises out of the picture, origin foot. Tint: bark. -->
  <g id="wood-trunk">
    <path d="M-56 0q30-20 30-110l4-190-60-110-10-160h16l16 150 40 56 2-206h40l4 130 44-60 6-70h14l-2 80-60 100 4 280Q32-20 60 0 0 14-56 0z"
      fill="currentColor"/>
    <path d="M-12-40v-110M8-180v-90M-8-260v-50" stroke="#bcd8ff" stroke-opacity=".12" stroke-width="5" stroke-linecap="round"/>
  </g>
  <!-- Festival lanterns, strung between two trunks behind the fallen tree. -->
  <g id="wood-lantern">
    <circle cy="20" r="56" fill="url(#lamplight)"/><path d="M0 0l16 12v18L0 42l-16-12V12z" fill="#f0884c"/>
    <ellipse cy="21" rx="11" ry="16" fill="url(#light-glow)"/><path d="M0 42v10" stroke="#e8604c" stroke-width="3"/>
  </g>
  <g id="lantern-string">
    <path d="M630 104Q830 170 1030 104" fill="none" stroke="#141830" stroke-width="3"/>
    <use href="#wood-lantern" x="700" y="123"/><use href="#wood-lantern" x="786" y="135"/>
    <use href="#wood-lantern" x="874" y="135"/><use href="#wood-lantern" x="960" y="123"/>
  </g>
  <path id="glade-path" d="M770 570h170Q860 640 760 660T640 720H400q60-70 210-92t160-58z" fill="#5c6480"/>
  <!-- A stump, its top at y -92, origin foot. -->
  <g id="mossy-stump">
    <ellipse rx="120" ry="16" fill="url(#shadow)"/>
    <path d="M-98 0q34-20 36-92H62Q64-20 98 0 60 8 44-6 20 16-14 2-50 12-98 0z" fill="#5c3a48"/>
    <path d="M-34-70q0 40-12 60M6-66v50M38-70q0 30 8 50" fill="none" stroke="#2c1c34" stroke-width="4" stroke-linecap="round"/>
    <ellipse cy="-92" rx="62" ry="16" fill="#b8865c"/>
    <ellipse cy="-92" rx="42" ry="9" fill="none" stroke="#80543e" stroke-width="3"/>
    <path d="M-98 0q24-14 32-56 16 10 10 26 20 4 18 22 14 2 16 12-40 6-76-4z" fill="#3f8466"/>
  </g>
  <g id="bracken-frond" fill="none" stroke="currentColor">
    <path d="M0 0Q0-70 40-116" stroke-width="4"/><path d="M1-24Q4-50 12-70" stroke-width="40" stroke-dasharray="6 4"/>
    <path d="M13-73l10-19" stroke-width="28" stroke-dasharray="6 4"/>
    <path d="M25-95l14-20" stroke-width="14" stroke-dasharray="5 4"/>
  </g>
  <g id="bracken">
    <g id="bracken-half"><use href="#bracken-frond"/><use href="#bracken-frond" transform="rotate(42) scale(.85)"/></g>
    <use href="#bracken-half" transform="scale(-.9 .9)"/>
  </g>
  <g id="foxglove">
    <path d="M0 0q-6-100 6-190" fill="none" stroke="#38806c" stroke-width="5"/>
    <path d="M0 0q-40-10-44-50Q-6-44 0 0q6-40 42-44Q40-8 0 0z" fill="#38806c"/>
    <path d="M-4-96l-12 14M2-106l12 14M-3-122l-11 12M3-132l11 12" stroke="#c878c0" stroke-width="15" stroke-linecap="round"/>
    <path d="M-1-148l-8 8M5-158l8 8M1-170l-5 5M6-186v4" stroke="#e4a8dc" stroke-width="11" stroke-linecap="round"/>
  </g>
  <g id="foxgloves"><use href="#foxglove"/><use href="#foxglove" transform="translate(34 8) rotate(8) scale(.72)"/></g>
  <g id="glow-caps">
    <circle cy="-24" r="56" fill="url(#moonlight)"/>
    <path d="M0 0v-30M-24 2l-2-16M22 2l3-20" stroke="#b8d4e4" stroke-width="6" stroke-linecap="round"/>
    <path d="M-18-28a18 18 0 0 1 36 0zM-38-12a12 12 0 0 1 24 0zM14-16a12 12 0 0 1 24 0z" fill="#6cc8e4"/>
  </g>
  <g id="hedgehog">
    <ellipse rx="56" ry="8" fill="url(#shadow)"/><path d="M-20-30-52-8q16 10 44 8z" fill="#e0bc94"/>
    <path d="M-16 0l-12-26 8-2-4-14 12 2 2-14 10 8 8-12 6 12 12-8 2 14 14-2-4 14 12 4-8 10 8 14z" fill="#7a5458"/>
    <path d="M-8-26l6-8M8-30l6-8M22-20l8-6M4-12l8-6" stroke="#c8a080" stroke-width="3" stroke-linecap="round"/>
    <path d="M-51-8h.1M-31-14h.1" stroke="#1d1226" stroke-width="6" stroke-linecap="round"/>
  </g>
]]

return { script = script, scene = scene, art = art }
