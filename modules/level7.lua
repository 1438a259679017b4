-- The ring of standing stones. Cut the brambles from the middle stone and set the pierced lantern there:
-- its four vanes throw shadows at four of the carved signs. The spots of light in a shadow say which
-- dial of the stone door takes that sign.

local function script()
  offers("object1", "object2")
  uses(1, "altar.brambles", function() runs("altar", 2) end)
  uses(2, "altar.socket", function() runs("altar", 4) end)
  level.dials("portal.slab", function()
    opens "portal"
    level.tween("portal.slab", { y = 240 }, 900) -- wholly below the sill
  end)
  leaves_by "portal.way"
end

local function scene()
  local answer = { 5, 2, 6, 3 } -- the stone at which each shadow points
  local middle = { 580, 540 }
  local stones = {
    { sign = "sun", at = { 128, 560 }, size = 1.12, shape = "tall" },
    { sign = "spiral", at = { 240, 456 }, size = 0.98, shape = "broad" },
    { sign = "fish", at = { 368, 396 }, size = 0.86, shape = "tall" },
    { sign = "tree", at = { 800, 396 }, size = 0.86, shape = "broad" },
    { sign = "waves", at = { 926, 456 }, size = 1, shape = "tall" },
    { sign = "moon", at = { 1056, 566 }, size = 1.1, shape = "broad" },
  }
  local sickle, lantern = prop "sickle" {}, prop "vaned-lantern" {}

  local function on(stone, parts) return group { at = stone.at, scale = stone.size, parts } end
  local function carving(stone, tint, y) return prop("carved-" .. stone.sign) { at = { 0, y or 0 }, tint = tint } end
  local function spots(count, pitch, radius)
    return joined(count, function(n) return fmt('<circle cx="%g" r="%g" fill="#ffe29a"/>', grid(n, count, 1, pitch)[1], radius) end)
  end

  -- The shadow with `count` spots: over the ground, and up the stone to its sign.
  local function pointer(number, count)
    local stone = stones[number]
    local dx, dy = stone.at[1] - middle[1], stone.at[2] - middle[2]
    local reach = math.sqrt(dx * dx + dy * dy)
    return {
      group {
        at = middle, rotate = math.deg(math.atan(dy, dx)),
        draw(fmt('<path d="M0-7 %g-19a19 19 0 0 1 0 38L0 7z" fill="#30224a"/>', reach - 4)),
        draw(spots(count, 27, 8), { at = { reach * 0.62, 0 } }),
      },
      on(stone, { prop "shadow-tip" {}, halo { at = { 0, -140 }, radius = 80 }, carving(stone, "#fff0b8", -140) }),
    }
  end

  local portal = clip "portal" {
    at = { 584, 374 }, mask = { -200, -340, 400, 340 },
    prop "way-down" {},
    hit "way" { frames = 2, box = { -96, -228, 192, 228 } },
    clip "slab" {
      answer = answer, box = { -96, -228, 192, 228 },
      prop "door-slab" {},
      group { at = { 0, -122 }, each(#answer, function(k)
        return stepper("s" .. k) {
          at = grid(k, 2, 2, 92, 106), box = around(88, 100, 0, 8),
          prop "stone-dial" {},
          draw(spots(k, 16, 5.5), { at = { 0, 51 } }),
          faces = each(stones, function(stone) return group { scale = 0.82, carving(stone, "#3b2412") } end),
        }
      end) },
    },
    prop "trilithon" {},
  }

  local altar = clip "altar" {
    group { frames = from(3), at = middle, scale = { 1, 0.36 }, prop "lamplit-ground" {} },
    group { frames = 4, each(answer, pointer) },
    group {
      at = middle,
      prop "altar" {},
      clip "brambles" { frames = 1, box = around(210, 130, 0, -36), prop "brambles" {} },
      group { frames = from(2), each({ { -150, 72, -14 }, { 160, 80, 170 } }, function(cut)
        return prop "bramble-sprig" { at = { cut[1], cut[2] }, rotate = cut[3], scale = 0.6 }
      end) },
      prop "lantern-outline" { frames = 2, at = { 0, -90 } },
      hit "socket" { frames = 2, box = around(150, 110, 0, -30) },
      group { frames = from(3), at = { 0, -90 }, halo { at = { 0, 0 }, radius = 130 }, lantern },
    },
  }

  return valley_room {
    dusk {
      horizon = 300, hills = 0.6, sky = { "#171a52", "#d97a8c" }, ground = { "#3d5f70", "#1f3450" },
      shore = "M0 372Q280 300 600 304T1280 360",
      distance = {
        halo { at = { 880, 110 }, radius = 170, cool = true },
        prop "full-moon" { at = { 880, 110 } },
        prop "out-forest" { at = { 0, 350 }, tint = "#2c2c5a" },
      },
    },
    prop "ring-floor" { at = middle },
    prop "thorn-tree" { at = { 1130, 440 } },
    portal,
    each({ 3, 4, 2, 5, 1, 6 }, function(number)
      local stone = stones[number]
      return on(stone, { prop("menhir-" .. stone.shape) {}, carving(stone, "#b9aed0", -138), carving(stone, "#2c2248", -140) })
    end),
    altar,
    prop "owl" { at = { 232, 240 } },
    prop "fallen-stone" { at = { 250, 700 } },
    prop "hare" { at = { 950, 706 } },
    each({ { 40, 590 }, { 420, 404 }, { 744, 396 }, { 450, 722 }, { 820, 722 }, { 1080, 706 } },
      function(at) return prop "heather" { at = at, scale = at[2] / 640 } end),
    prop "fireflies" {},
    item(1) {
      at = { 250, 638 }, box = around(130, 84),
      group { scale = { 1.3, 0.8 }, sickle }, prop "glint" { at = { 36, -16 } },
    },
    item(2) { at = { 1030, 224 }, box = around(96, 120), halo { at = { 0, 8 }, radius = 90 }, lantern },

    icons = {
      icon(1) { group { rotate = -30, scale = 0.95, sickle } },
      icon(2) { group { scale = 0.84, lantern } },
    },
  }
end

local art = [[
  <!-- A sickle, 96 x 56, and the lantern with its pierced vanes, 80 x 106, and its outline; origins their middles. -->
  <g id="sickle">
    <path d="M-14 10C-16-40 50-44 50 12 38-24-4-22-4 18z" fill="url(#steel)"/>
    <path d="M-44 20-14 14" stroke="#e09a52" stroke-width="14" stroke-linecap="round"/>
    <path d="M-16 14.4-6 12.4" stroke="#ffe29a" stroke-width="14"/>
  </g>
  <g id="lantern-outline" fill="#ffe29a" fill-opacity=".12" stroke="#f1e3c4" stroke-opacity=".75" stroke-width="2.5"
    stroke-dasharray="6 4" stroke-linejoin="round">
    <circle cy="-43" r="9" fill="none"/>
    <path d="M-34 42l2-46 7-10 6 10 2 46zM34 42 32-4l-7-10-6 10-2 46zM-8 42V-2l8-12 8 12v44z"/>
    <path d="M-40-14Q-14-22-8-36H8q6 14 32 22zM-34 40h68l4 12h-76z"/>
  </g>
  <g id="vaned-lantern">
    <circle cy="-43" r="9" fill="none" stroke="#e9bd5a" stroke-width="4"/>
    <path d="M-28-16h56l6 28-8 30h-52l-8-30z" fill="#ffc45e"/><ellipse cy="14" rx="26" ry="28" fill="#fff3c4"/>
    <path d="M-34 42l2-46 7-10 6 10 2 46zM34 42 32-4l-7-10-6 10-2 46zM-8 42V-2l8-12 8 12v44z" fill="#5a3030"/>
    <path d="M-25 6v30M25 6v30M0 6v30" stroke="#ffe29a" stroke-width="5" stroke-linecap="round" stroke-dasharray="0 11"/>
    <path d="M-40-14Q-14-22-8-36H8q6 14 32 22zM-34 40h68l4 12h-76z" fill="url(#brass)"/>
  </g>
  <!-- The signs, about 64 across, in the tint. -->
  <g id="carved-sun" fill="none" stroke="currentColor" stroke-width="6" stroke-linecap="round">
    <circle r="13"/><path d="M0-23v-8M0 23v8M23 0h8M-23 0h-8M16 16l6 6M-16 16l-6 6M16-16l6-6M-16-16l-6-6"/>
  </g>
  <path id="carved-spiral" d="M0 0a6 6 0 0 1 12 0A12 12 0 0 1-12 0a19 19 0 0 1 38 0A26 26 0 0 1-26 2" fill="none"
    stroke="currentColor" stroke-width="6" stroke-linecap="round"/>
  <path id="carved-fish" d="M-32 0Q-6-34 30 14V-14Q-6 34-32 0zM-14-2h.1" fill="none"
    stroke="currentColor" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
  <path id="carved-tree" d="M0 32v-62M-13-16 0-30l13 14M-20 2 0-16 20 2M-26 20 0-2l26 22" fill="none"
    stroke="currentColor" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
  <path id="carved-waves" d="M-28-17q9-12 19 0t19 0 18 0M-28 0q9-12 19 0T10 0 28 0M-28 17q9-12 19 0t19 0 18 0" fill="none"
    stroke="currentColor" stroke-width="6" stroke-linecap="round"/>
  <path id="carved-moon" d="M14-28A30 30 0 1 0 24 20 27 27 0 0 1 14-28z" fill="currentColor"/>
  <!-- The standing stones, about 120 x 230, origin foot; the sign goes at y -140. -->
  <g id="menhir-weathering">
    <path d="M-50 0q-4-34 12-44 8 16 20 14 0 18 20 30z" fill="#4f7f70"/>
    <path d="M20-62q8-14 18-6 8 10-4 16-6 8-14-10zM14-196q12-6 16 4-8 10-16-4z" fill="#a8b89a" fill-opacity=".4"/>
    <path d="M40-96 26-84l4 12M-34-190l14 8" fill="none" stroke="#120c26" stroke-opacity=".3" stroke-width="2.5"/>
  </g>
  <g id="menhir-tall">
    <ellipse rx="86" ry="14" fill="url(#shadow)"/>
    <path d="M-52 2-58-96l12-100 30-46 40 12 24 56 8 100-4 76z" fill="#8a7fa8"/>
    <path d="M-52 2-58-96l12-100 30-46-20 54-8 96z" fill="#120c26" fill-opacity=".3"/>
    <path d="M-16-242l40 12 24 56 8 100-14-92-24-52z" fill="#fff3d6" fill-opacity=".3"/>
    <path d="M-52 2l-4-70H56L52 2z" fill="url(#rise)"/><use href="#menhir-weathering"/>
  </g>
  <g id="menhir-broad">
    <ellipse rx="92" ry="14" fill="url(#shadow)"/>
    <path d="M-54 2-64-120l14-78 32-24 52 6 24 38 4 90L54 2z" fill="#7f7aa4"/>
    <path d="M-54 2-64-120l14-78 32-24-22 34-8 74z" fill="#120c26" fill-opacity=".3"/>
    <path d="M-18-222l52 6 24 38 4 90-12-84-22-32z" fill="#fff3d6" fill-opacity=".3"/>
    <path d="M-54 2l-6-70H60L54 2z" fill="url(#rise)"/><use href="#menhir-weathering" transform="scale(-1 1)"/>
  </g>
  <!-- The end of a shadow where it climbs a stone, origin the stone's foot. -->
  <path id="shadow-tip" d="M-20 2-16-66h-12L0-100l28 34H16L20 2z" fill="#30224a"/>
  <!-- The great door, 192 x 228 inside: its frame, its slab and what lies beyond; origins the threshold. -->
  <g id="trilithon">
    <path d="M-160 0l-4-120 12-116h58l-2 236zM160 0l6-130-14-106H94L96 0z" fill="#857aa4"/>
    <path d="M-160 0l-4-120 12-116h14l-8 120zM96 0 94-236h16L108 0z" fill="#120c26" fill-opacity=".3"/>
    <path d="M-154-236h60v60h-64zM94-236h60l6 60H94z" fill="url(#fall)"/>
    <path d="M-178-226l-6-38 24-26 200-8 124 10 20 30-8 32z" fill="#968ab2"/>
    <path d="M-178-226l-6-38 24-26 200-8 124 10 20 30-8 32z" fill="url(#sheen)"/>
    <path d="M-120-250l20-18 20 18 20-18 20 18 20-18 20 18 20-18 20 18 20-18 20 18 20-18 20 18" fill="none" stroke="#4a3c68" stroke-width="4"/>
    <path d="M-170-280q20-20 90-14-14 16-40 12-8 22-26 14-6 30-20 22z" fill="#4f7f70"/>
    <path d="M140-290q24 40 6 80t2 90" fill="none" stroke="#2f5a54" stroke-width="3"/>
    <path d="M132-290q40 40 6 80t18 90M150-284q-10 50 8 80t-22 60" fill="none" stroke="#478068" stroke-width="15"
      stroke-linecap="round" stroke-dasharray="2 19"/>
  </g>
  <g id="door-slab"><path d="M-98 0v-230H98V0z" fill="#463c68"/><path d="M-98 0v-230H98V0z" fill="url(#sheen)"/></g>
  <g id="stone-dial"><circle cy="3" r="40" fill="#120c26" fill-opacity=".5"/><circle r="39" fill="url(#brass)"/><circle r="34" fill="#e6d6b4"/></g>
  <g id="way-down">
    <path d="M-98 0v-230H98V0z" fill="#f0a078"/><path d="M-98-90v-140H98v140z" fill="url(#fall)"/>
    <path d="M-98 0v-120q70-30 110-6t86-14V0z" fill="#553c78"/><path d="M-98 0v-84q100-24 196 6V0z" fill="#35566a"/>
    <path d="M-70 0Q20-40-4-94h12Q60-40 60 0z" fill="#e2b48a"/>
    <path d="M-50-30Q0-60-16-100M70-34Q50-70 22-104" fill="none" stroke="#ffe29a" stroke-width="8" stroke-linecap="round" stroke-dasharray="0 24"/>
  </g>
  <!-- The trodden ring, the light that fills it, and the low stone in its middle; origins that middle. -->
  <g id="ring-floor" fill="none">
    <path d="M-70-168H78l40 60h-230z" fill="#66608a"/>
    <ellipse cy="-8" rx="440" ry="138" fill="#5a5a80"/>
    <ellipse cy="-8" rx="440" ry="138" stroke="#7a7298" stroke-width="12" stroke-dasharray="40 8 24 7"/>
    <g stroke="#120c26" stroke-opacity=".14" stroke-width="3">
      <ellipse cy="-4" rx="310" ry="94"/><ellipse rx="180" ry="54"/>
      <ellipse cy="-6" rx="372" ry="115" stroke-width="40" stroke-dasharray="3 84"/>
      <ellipse cy="-2" rx="245" ry="74" stroke-width="40" stroke-dasharray="3 70"/>
    </g>
  </g>
  <radialGradient id="pool-of-light">
    <stop stop-color="#ffd98a" stop-opacity=".85"/><stop offset=".75" stop-color="#ffb070" stop-opacity=".4"/>
    <stop offset="1" stop-color="#ffb070" stop-opacity="0"/>
  </radialGradient>
  <ellipse id="lamplit-ground" rx="520" ry="470" fill="url(#pool-of-light)"/>
  <g id="altar">
    <ellipse cy="8" rx="96" ry="24" fill="url(#shadow)"/>
    <path d="M-62-40V2a62 18 0 0 0 124 0v-42z" fill="#7d7199"/><path d="M-62-40V2a62 18 0 0 0 124 0v-42z" fill="url(#round)"/>
    <ellipse cy="-40" rx="66" ry="19" fill="#aa9ec2"/><ellipse cy="-40" rx="42" ry="11" fill="#2c2248" stroke="#e9bd5a" stroke-width="4"/>
  </g>
  <g id="bramble-sprig">
    <path d="M-70 0Q-20-30 70-4" fill="none" stroke="#7a3450" stroke-width="6" stroke-linecap="round"/>
    <path d="M-54-8l-2-14 10 10M-10-16l4-14 5 14M40-11l8-12v14M14-14l3 13 6-12" fill="#d08a8a"/>
    <path d="M-34-14q-16-24 6-32 12 16-6 32M22-14q2-28 26-24 0 20-26 24M-24-14q20 4 16 24-20-2-16-24M56-6q20-14 30 2-16 12-30-2" fill="#4f9468"/>
    <path d="M-48 2h.1m6 4h.1m-9 2h.1M36 0h.1m6 3h.1m-6 4h.1" stroke="#c8406a" stroke-width="8" stroke-linecap="round"/>
  </g>
  <g id="brambles">
    <path d="M-84 16C-110-80 0-110 20-20M84 16C110-90-20-104-36 10M-60 18C-50-70 70-70 60 20" fill="none" stroke="#5a2844" stroke-width="7"/>
    <use href="#bramble-sprig" transform="translate(-4 -52)"/><use href="#bramble-sprig" transform="translate(-54 -20) rotate(-56)"/>
    <use href="#bramble-sprig" transform="translate(52 -20) rotate(54)"/><use href="#bramble-sprig" transform="translate(0 -18) scale(-1 1)"/>
    <use href="#bramble-sprig" transform="translate(4 20) rotate(4)"/>
  </g>
  <!-- A wind-bent hawthorn, origin foot; a hook hangs at -100,-268. -->
  <g id="thorn-tree">
    <path d="M-26 0Q6-130-10-230q-20-56-150-66l2-10q110 0 156 40-6-60-60-104l10-6Q20-330 26-250 40-120 34 0z" fill="#33244a"/>
    <path d="M-100-294v24q-8 4-4 10t10-2" fill="none" stroke="#c9b48a" stroke-width="3"/>
    <g fill="#27405a"><ellipse cx="-20" cy="-380" rx="130" ry="44"/><ellipse cx="-120" cy="-332" rx="66" ry="24"/><ellipse cx="60" cy="-320" rx="90" ry="40"/></g>
    <path d="M-140-384q60-50 200-20M-176-338q50-26 110-4M-110-358q70 22 130-10M-10-318q40-26 120-10" fill="none" stroke="#35586a"
      stroke-width="30" stroke-linecap="round" stroke-dasharray="1 25"/>
    <path d="M-130-392q70-20 170-10M-170-334q50-14 100 4M-80-362q50 16 120 30" fill="none" stroke="#f0c8dc"
      stroke-width="6" stroke-linecap="round" stroke-dasharray="0 9 0 27"/>
  </g>
  <g id="fallen-stone">
    <ellipse rx="150" ry="18" fill="url(#shadow)"/>
    <path d="M-120-4l-4-40 30-36H92l32 30-6 44z" fill="#5a5078"/><path d="M-124-44l30-36H92l32 30-30 14H-90z" fill="#766c98"/>
    <path d="M60-5q0-30 30-31 20-4 32-12l-4 42z" fill="#47727a"/>
  </g>
  <g id="full-moon"><circle r="48" fill="#f8efd8"/><path d="M-18-14h.1M16 18h.1" stroke="#ddd2c4" stroke-width="20" stroke-linecap="round"/><circle cx="18" cy="-20" r="6" fill="#ddd2c4"/></g>
  <g id="owl">
    <path d="M-16 0q-12-26-4-46l-2-16 14 8H8l14-8-2 16Q28-26 16 0z" fill="#8a5f52"/><ellipse cy="-16" rx="12" ry="15" fill="#d9b892"/>
    <path d="M-9-41h.1M9-41h.1" stroke="#ffe29a" stroke-width="15" stroke-linecap="round"/>
    <path d="M-9-41h.1M9-41h.1" stroke="#1d1226" stroke-width="7" stroke-linecap="round"/><path d="M-3-36h6l-3 8z" fill="#e09a52"/>
  </g>
  <g id="hare">
    <ellipse rx="46" ry="8" fill="url(#shadow)"/><circle cx="32" cy="-10" r="9" fill="#e6d6c4"/>
    <path d="M-24 0l4-40q-20-2-18-12 6-16 22-16-6-34 4-40 8 14 3 38 6-32 18-34 2 20-12 42C30-54 40-20 28 0z" fill="#9a7468"/>
    <path d="M20-26Q0-30 0-2" fill="none" stroke="#6e4e54" stroke-width="3"/><circle cx="-22" cy="-56" r="2.5" fill="#1d1226"/>
  </g>
  <g id="heather" fill="none" stroke-linecap="round">
    <path d="M0 0q-8-24-34-36M0 0q-4-30-16-52M0 0 4-58M2 0q6-28 22-48M4 0q12-20 38-28" stroke="#3f6a6c" stroke-width="5"/>
    <path d="M-22-28l-14-10M-11-38l-6-16M3-42l1-18M17-36l9-14M28-22l16-8" stroke="#c08ad8" stroke-width="9" stroke-dasharray="0 8"/>
  </g>
  <g id="fireflies" stroke="#e8ff9a" stroke-linecap="round">
    <path d="M60 290h.1M150 250h.1M330 150h.1M40 600h.1M750 190h.1M1110 620h.1M1010 650h.1M390 676h.1" stroke-width="4"/>
    <path d="M60 290h.1M150 250h.1M330 150h.1M40 600h.1M750 190h.1M1110 620h.1M1010 650h.1M390 676h.1" stroke-width="16" stroke-opacity=".18"/>
  </g>
]]

return { script = script, scene = scene, art = art }
