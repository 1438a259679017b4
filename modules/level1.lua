-- The pass, where the path comes down into the valley. Moths crowd round the key in its lantern.
-- They leave it for the shrine's lamp, once that has been lit with a torch from the wayside fire.

local function script()
  offers("object1", "fire.object2", "post.object3")
  uses(1, "fire.flames", function() runs("fire", 2) end)
  uses(2, "shrine.wick", function() runs("shrine", 3, function() runs("post", 4) end) end)
  uses(3, "gate.lock", function() opens "gate" end)
  leaves_by "gate.way"
end

local function scene()
  local torch, key = prop "torch" {}, prop "key" {}
  local lit_torch = { torch, prop "flame" { at = { 0, -40 }, scale = 1.9 } }

  local function moths(frames, at, spread)
    return group { frames = frames, at = at, each(5, function(n)
      local angle = n * 2 * math.pi / 5
      return prop "moth" { at = { spread * math.sin(angle), spread * math.cos(angle) }, rotate = 14 * n - 40 }
    end) }
  end

  local gate = clip "gate" {
    at = { 640, 520 },
    prop "gate-arch" {},
    each({ -1, 1 }, function(side)
      return swinging { at = { 110 * side, 0 }, mirrored = side > 0, first = 2, swing = { 0.7, 0.25 }, leaf = prop "gate-leaf" {} }
    end),
    clip "lock" { frames = 1, box = { -110, -200, 220, 200 }, prop "gate-lock" {} },
    hit "way" { frames = 3, box = { -110, -280, 220, 280 } },
  }

  local post = clip "post" {
    at = { 960, 610 },
    prop "lantern-post" {},
    group { frames = { 1, 3 }, at = { -74, -214 }, rotate = 90, scale = 0.8, key },
    item(3) { frames = 4, at = { -74, -214 }, group { rotate = 90, scale = 0.8, key }, prop "glint" { at = { 16, -24 } } },
    moths(1, { -74, -214 }, 38), moths(2, { -260, -300 }, 80), moths(3, { -520, -300 }, 70), moths(4, { -730, -270 }, 76),
  }

  return valley_room {
    dusk { horizon = 400, shore = "M0 470Q300 520 640 505T1280 450", distance = prop "valley-lights" { at = { 640, 440 } } },
    prop "pass-path" {},
    prop "out-fir" { at = { 1090, 480 }, scale = 0.86, tint = "#22404e" },
    prop "out-fir" { at = { 70, 470 }, scale = 0.72, tint = "#22404e" },
    prop "pass-wall" { at = { 500, 520 } },
    prop "pass-wall" { at = { 780, 520 }, scale = { -1, 1 } },
    gate,
    clip "shrine" {
      at = { 230, 570 },
      prop "shrine" {},
      hit "wick" { frames = 1, box = around(130, 150, 0, -200) },
      prop "flame" { frames = 2, at = { 0, -196 } },
      group { frames = 3, halo { at = { 0, -216 }, radius = 330 }, prop "flame" { at = { 0, -196 }, scale = 2 } },
    },
    post,
    clip "fire" {
      at = { 440, 612 },
      halo { at = { 0, -40 }, radius = 220 },
      clip "flames" { box = around(150, 130, 0, -44), prop "campfire" {} },
      item(2) { frames = 2, at = { 62, -44 }, box = around(90, 130), group { rotate = -24, lit_torch } },
    },
    each({ { 130, 600 }, { 310, 700 }, { 820, 560 }, { 1120, 600 } }, function(at) return prop "dusk-grass" { at = at } end),
    prop "out-toadstools" { at = { 200, 690 }, scale = 0.7 },
    prop "milestone" { at = { 1060, 690 } },
    item(1) { at = { 996, 636 }, box = around(90, 124), shadow { at = { -14, 52 }, width = 50 }, group { rotate = 20, torch } },

    icons = {
      icon(1) { group { rotate = 35, scale = 0.85, torch } },
      icon(2) { group { at = { -6, 12 }, rotate = 25, scale = 0.66, lit_torch } },
      icon(3) { prop "key" { rotate = -40 } },
    },
  }
end

local art = [[
  <!-- An unlit torch, 26 x 104, origin its middle. -->
  <g id="torch">
    <path d="M-7-24h14L4 54h-8z" fill="#c98a4c"/>
    <rect x="-14" y="-50" width="28" height="34" rx="9" fill="#f1e3c4"/>
    <path d="M-14-42l28 6M-14-30l28 6" stroke="#a9824f" stroke-width="3"/>
    <rect x="-10" y="-18" width="20" height="7" rx="2" fill="url(#brass)"/>
  </g>
  <g id="moth">
    <path d="M0-2C-10 16-24 20-20 4M0-2c10 18 24 22 20 6" fill="#b98f6a"/>
    <path d="M0-6-28-14Q-30 6 0 4 30 6 28-14z" fill="#f0dcb4"/>
    <path d="M-18-6h.1M18-6h.1M0-8V10" stroke="#6a3c3a" stroke-width="6" stroke-linecap="round"/>
    <path d="M0-8-7-20M0-8l7-12" stroke="#f0dcb4" stroke-width="1.5"/>
  </g>
  <!-- The lights of the village far below, origin their middle. -->
  <g id="valley-lights" stroke="#ffd27a" stroke-linecap="round" fill="none">
    <path d="M-150 10q150-40 300 0M-110 26q110-24 220 0M-70-14q70-14 150 4" stroke-width="5" stroke-dasharray="0 23"/>
  </g>
  <path id="pass-path" d="M545 516h190c20 80 130 130 170 204H470c60-70 84-140 75-204z" fill="#8a6a86"/>
  <!-- A dry-stone wall that runs left from its origin, at its foot. -->
  <g id="pass-wall">
    <path d="M0 2V-104L-500-130V-30z" fill="#5a5078"/>
    <path d="M0-104-500-130" stroke="#8a76a0" stroke-width="18" stroke-dasharray="38 4"/>
    <path d="M0-76-500-102M-30-46-500-74M0-16-500-46" stroke="#6c6089" stroke-width="24" stroke-dasharray="58 5 40 5"/>
  </g>
  <!-- The roofed arch, 220 wide inside, origin the middle of its threshold. -->
  <g id="gate-arch">
    <ellipse rx="190" ry="14" fill="url(#shadow)"/>
    <path d="M-142-290h32V4h-32zM110-290h32V4h-32zM-150-300h300v26h-300z" fill="#6a3c3a"/>
    <path d="M-110-220l54-56M110-220 56-276" stroke="#6a3c3a" stroke-width="14"/>
    <path d="M-142-274h8V4h-8zM110-274h8V4h-8z" fill="#ffb070" fill-opacity=".35"/>
    <path d="M-200-296Q-120-320-96-376H96Q120-320 200-296z" fill="#2f6f74"/>
    <path d="M-150-314h300M-122-334h244M-104-356h208" stroke="#1b3a4c" stroke-width="3"/>
    <path d="M-204-296h408M-104-378h208" stroke="#c9705a" stroke-width="10" stroke-linecap="round"/>
  </g>
  <g id="gate-leaf">
    <path d="M10-6v-196M33-6v-188M56-6v-176M79-6v-168M101-6v-164" stroke="#b0584a" stroke-width="15" stroke-linecap="round"/>
    <path d="M0-40h110M0-130h110M6-44 104-126" stroke="#853f3e" stroke-width="15"/>
  </g>
  <g id="gate-lock">
    <rect x="-30" y="-134" width="60" height="72" rx="10" fill="url(#brass)"/>
    <path d="M0-116a9 9 0 0 0-5 17l-3 19H8L5-99a9 9 0 0 0-5-17z" fill="#1d1226"/>
  </g>
  <!-- A stone shrine with a cold oil lamp, origin foot; the wick's tip at y -196. -->
  <g id="shrine">
    <ellipse rx="100" ry="14" fill="url(#shadow)"/>
    <path d="M-66 0v-24h20l14-100h-34v-22H66v22H32l14 100h20V0z" fill="#7d7199"/>
    <path d="M-58-146v-124H58v124z" fill="#8f83a8"/>
    <path d="M-42-150v-70a42 42 0 0 1 84 0v70z" fill="#241636"/>
    <path d="M-88-264 0-330l88 66z" fill="#b0584a"/><path d="M0-330l88 66H0z" fill="#120c26" fill-opacity=".25"/>
    <path d="M-30-184h60q-4 20-22 22v6h12v6h-40v-6h12v-6q-18-2-22-22z" fill="url(#brass)"/>
    <path d="M0-184q-3-8 2-13" fill="none" stroke="#f1e3c4" stroke-width="5" stroke-linecap="round"/>
  </g>
  <!-- A post with an open lantern frame on its arm, origin foot; the frame's middle at -74,-214. -->
  <g id="lantern-post">
    <ellipse rx="50" ry="9" fill="url(#shadow)"/>
    <path d="M0 0v-330M8-314H-92M0-270l-40-44" stroke="#4a2c38" stroke-width="14"/>
    <path d="M-74-308v66" stroke="#9a9db5" stroke-width="3"/>
    <path d="M-112-262h76l-8 100h-60z" fill="#ffd27a" fill-opacity=".14" stroke="#2e2b44" stroke-width="6"/>
    <path d="M-120-260l46-32 46 32z" fill="#2e2b44"/>
  </g>
  <g id="campfire">
    <ellipse rx="80" ry="14" fill="url(#shadow)"/>
    <path d="M-34-18c-10-26 8-34 8-54 10 6 14 14 14 22 6-14 4-36 18-52 2 24 20 32 20 52 6-4 8-10 8-18 14 16 12 36 2 50z" fill="#f0762c"/>
    <path d="M-18-18c-2-16 6-18 8-26l8 10c4-10 4-18 8-26 4 16 20 24 14 42z" fill="#ffd868"/>
    <path d="M-44-8 40-22M44-8-40-22" stroke="#4a2c38" stroke-width="14" stroke-linecap="round"/>
    <path d="M-62-6q62 20 124 0" fill="none" stroke="#8f83a8" stroke-width="20" stroke-linecap="round" stroke-dasharray="6 24"/>
  </g>
  <g id="dusk-grass">
    <path d="M-26 0q-2-24-18-38Q-16-30-12-6q2-30-8-52Q2-40 2-8q6-28 22-42-8 24-8 44Q26-24 44-28 28-16 26 0z" fill="#47727a"/>
    <path d="M-20-60h.1M25-52h.1M-44-40h.1" stroke="#c9b4f0" stroke-width="9" stroke-linecap="round"/>
  </g>
  <g id="milestone">
    <ellipse rx="70" ry="11" fill="url(#shadow)"/>
    <path d="M-40 0v-76a40 40 0 0 1 80 0V0z" fill="#8f83a8"/><path d="M-40 0v-76a40 40 0 0 1 80 0V0z" fill="url(#round)"/>
    <path d="M-22-56l14-24 10 14 8-8 12 18z" fill="#4a3c68"/>
  </g>
]]

return { script = script, scene = scene, art = art }
