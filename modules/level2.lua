-- The shepherd's fold. The flock has jammed the lane, and the dog sleeps on. Its whistle hangs high in
-- the hawthorn, where only the crook will reach. Once it is awake and the fold is open, it drives them in.

local function script()
  local function herd()
    if level.frame "dog" == 1 or level.frame "hurdle" == 1 then return end
    runs("dog", 5)
    runs("flock", 4)
  end

  offers("object1", "bough.object2")
  uses(1, "bough.whistle", function() runs("bough", 3) end)
  uses(2, "dog.sleeper", function() runs("dog", 2, herd) end)
  steps("hurdle.latch", 2, herd)
  leaves_by "flock.way"
end

local function scene()
  local crook, whistle = prop "crook" {}, prop "whistle" {}

  -- Sheep on one frame, each { x, y, size }; one of negative size faces right.
  local function sheep(frame, places)
    return group { frames = frame, each(places, function(at, n)
      local x, y, size = table.unpack(at)
      return prop "sheep" { at = { x, y }, scale = { size, math.abs(size) }, tint = n % 2 == 0 and "#f3e2d4" or "#d9c4cc" }
    end) }
  end

  local function crown(at, size, tint)
    return prop "out-foliage-clump" { at = at, scale = { size * 1.25, size * 0.8 }, tint = tint }
  end

  local hawthorn = {
    shadow { at = { 410, 470 }, width = 130 },
    prop "hawthorn" { at = { 410, 470 } },
    crown({ 350, 130 }, 1.2, "#2c4258"), crown({ 560, 96 }, 1.2, "#2c4258"),
    crown({ 440, 84 }, 1.3, "#3b5860"), crown({ 670, 122 }, 0.9, "#3b5860"), crown({ 530, 126 }, 0.8, "#4a6a64"),
    prop "haws" { at = { 490, 110 } },
  }

  local hanging = { prop "whistle-cord" {}, whistle }
  local bough = clip "bough" {
    clip "whistle" { frames = 1, at = { 570, 250 }, box = around(100, 110, 0, -10), hanging },
    group { frames = 2, at = { 540, 400 }, rotate = 50, hanging },
    item(2) { frames = 3, at = { 500, 540 }, shadow { at = { 0, 20 }, width = 90 }, whistle, prop "glint" { at = { 26, -20 } } },
  }

  local flock = clip "flock" {
    sheep(from(3), { { 600, 396, -0.62 }, { 730, 394, 0.62 } }),
    sheep(4, { { 664, 388, 0.6 }, { 570, 412, 0.66 }, { 756, 412, -0.66 }, { 664, 440, -0.72 } }),
    prop "fold-front" { at = { 660, 470 } },
    sheep(1, { { 944, 446, 0.8 }, { 1030, 450, -0.8 }, { 906, 500, -0.95 },
      { 1060, 506, 0.95 }, { 930, 556, 1.05 }, { 1046, 572, -1.05 } }),
    sheep(2, { { 950, 490, 0.9 }, { 850, 510, 0.9 }, { 730, 516, 0.9 }, { 930, 545, 1 }, { 790, 556, 1 }, { 670, 540, 1 } }),
    sheep(3, { { 664, 470, 0.75 }, { 720, 506, 0.85 }, { 810, 524, 0.9 }, { 690, 540, 0.95 } }),
    clip "way" { frames = 4, box = { 890, 300, 190, 230 }, halo { at = { 985, 400 }, radius = 170 } },
  }

  local hurdle = clip "hurdle" {
    at = { 604, 478 },
    clip "latch" { frames = 1, box = { 0, -104, 124, 110 }, prop "hurdle" {}, prop "glint" { at = { 110, -76 } } },
    prop "hurdle" { frames = 2, scale = { -0.6, 1.04 } },
  }

  local dog = clip "dog" {
    clip "sleeper" { frames = 1, at = { 690, 596 }, box = around(190, 110, 0, -40), prop "dog-asleep" {} },
    prop "dog-up" { frames = 2, at = { 720, 596 } },
    each({ { 1070, 560 }, { 930, 570 }, { 790, 540 } }, function(at, n)
      return prop "dog-up" { frames = n + 2, at = at, scale = 0.9 }
    end),
  }

  local garland = each({ { 928, 252, "#e8604c" }, { 985, 264, "#f2b04c" }, { 1042, 252, "#e8604c" } }, function(light)
    return prop "paper-globe" { at = { light[1], light[2] }, tint = light[3] }
  end)

  return valley_room {
    dusk {
      horizon = 320, hills = 0.7, sky = { "#3a2c70", "#ffb877" }, ground = { "#587468", "#22384c" },
      shore = "M0 312Q300 280 640 312T1280 296", distance = prop "evening-clouds" {},
    },
    prop "lane" {},
    prop "field-wall" {},
    hawthorn,
    prop "fold-back" { at = { 660, 470 } },
    prop "lane-posts" { at = { 985, 456 } },
    garland,
    prop "shepherds-hut" { at = { 210, 530 } },
    halo { at = { 150, 360 }, radius = 230 },
    flock, hurdle, bough, dog,
    prop "hay-rack" { at = { 250, 700 } },
    each({ { 440, 610 }, { 540, 706 }, { 640, 690 }, { 1100, 700 }, { 40, 590 }, { 420, 716 } }, function(at, n)
      return prop "thistles" { at = at, scale = { n % 2 == 0 and 1 or -0.8, n % 2 == 0 and 1 or 0.8 } }
    end),
    item(1) { at = { 382, 452 }, box = around(84, 200), shadow { at = { 18, 94 }, width = 44 }, group { rotate = -12, crook } },

    icons = {
      icon(1) { group { rotate = 35, scale = 0.54, crook } },
      icon(2) { group { rotate = -20, scale = 1.15, whistle } },
    },
  }
end

local art = [[
  <!-- The shepherd's crook, 50 x 190, origin its middle. -->
  <g id="crook" fill="none" stroke-linecap="round">
    <path d="M0 94V-52" stroke="#e0a45c" stroke-width="10"/>
    <path d="M0-50v-22a19 19 0 0 1 38-2q0 14-10 22l8 10" stroke="#fbecc8" stroke-width="11"/>
    <path d="M0-46v6" stroke="#c8453f" stroke-width="13"/>
  </g>
  <!-- The whistle, 72 x 44, origin its middle; and the cord that it hangs by. -->
  <g id="whistle">
    <circle cx="27" cy="-14" r="7" fill="none" stroke="#e8604c" stroke-width="4"/>
    <path d="M-38-16h48a19 19 0 1 1-19 19v-5h-29z" fill="url(#steel)"/>
    <circle cx="10" cy="3" r="10" fill="#e9f0fa"/><path d="M-12-16H0v7h-12z" fill="#2e2b44"/>
  </g>
  <path id="whistle-cord" d="M27-18Q6-50 16-78q16 20 11 60" fill="none" stroke="#e8604c" stroke-width="4"/>
  <!-- A sheep that faces left, 130 x 100, origin between its feet. Tint: fleece. -->
  <g id="sheep">
    <ellipse rx="64" ry="10" fill="url(#shadow)"/>
    <path d="M-28-30v28M-12-30V0M22-30v28M36-30V0" stroke="#33243c" stroke-width="8" stroke-linecap="round"/>
    <path fill="currentColor" d="M-42-36q-16-10-6-24-4-18 14-20 6-16 24-10 14-12 28 0 20-4 22 12 18 4 12 20
      12 14-4 24-4 16-22 10-12 12-26 2-14 10-26-2-14 2-16-12z"/>
    <path d="M-42-36q44 14 94-22 12 14-4 24-4 16-22 10-12 12-26 2-14 10-26-2-14 2-16-12z" fill="#553c78" fill-opacity=".25"/>
    <path d="M-4-68q8-8 14 2M20-56q8-8 14 2M-8-48q8-8 14 2" fill="none" stroke="#a8889c" stroke-width="3" stroke-linecap="round"/>
    <path d="M-60-82q-20-4-22 8 12 6 22 0 0 34 15 34t15-34q10 6 22 0-2-12-22-8z" fill="#33243c"/>
    <path d="M-54-84h.1M-45-89h.1M-36-84h.1" stroke="#fbf0e0" stroke-width="15" stroke-linecap="round"/>
    <path d="M-52-67h.1M-38-67h.1" stroke="#fff3d6" stroke-width="6" stroke-linecap="round"/>
    <path d="M-49-50h8l-4 5z" fill="#e09aa0"/>
  </g>
  <!-- The collie, facing left: its head without eyes, then asleep and on its feet, origin on the ground. -->
  <g id="dog-head">
    <path d="M-14-16-12-42 6-22 22-40 25-8Q26 20 0 22l-38-4q-10-8-2-16l18-6z" fill="#2a2034"/>
    <path d="M-9-22h8Q-4 2 12 10 10 22 0 22l-38-4q-10-8-2-16l20-5q8-6 11-19z" fill="#fbf0e0"/>
    <path d="M12-20l8-11 1 16z" fill="#c98a8c"/><circle cx="-41" cy="6" r="6" fill="#1d1226"/>
  </g>
  <g id="dog-asleep">
    <ellipse rx="104" ry="13" fill="url(#shadow)"/>
    <path d="M-40 0q-10-56 44-60 66-4 68 44 14 4 26-6Q98 4 60 2z" fill="#2a2034"/>
    <path d="M-4-57q50-6 66 20" fill="none" stroke="#7a6488" stroke-width="5" stroke-linecap="round"/>
    <path d="M-34 0q-8-44 16-56Q2-30-8 0zM82-15q10 0 16-7 0 14-12 20z" fill="#fbf0e0"/>
    <path d="M-92-3h64M16-3h24" stroke="#eadbd0" stroke-width="12" stroke-linecap="round"/>
    <use href="#dog-head" x="-44" y="-29"/>
    <path d="M-44-35q6 6 12 0" fill="none" stroke="#fbf0e0" stroke-width="3" stroke-linecap="round"/>
    <path d="M-76-84h12l-12 13h12M-102-106h17l-17 18h17" fill="none" stroke="#fff3d6" stroke-width="3" stroke-linejoin="round"/>
  </g>
  <g id="dog-up">
    <ellipse rx="80" ry="11" fill="url(#shadow)"/>
    <path d="M-36-40-42-4M-18-40v38M30-40l-2 36M44-44 56-4" stroke="#eadbd0" stroke-width="12" stroke-linecap="round"/>
    <path d="M-50-84q30-6 44 6h46q26-4 30-38 20 34-16 56l2 36H24l-4-12q-40 6-62 2z" fill="#2a2034"/>
    <path d="M-54-84h30q6 34-16 52-18-20-14-52zM70-116q8 14 6 26l-11-7z" fill="#fbf0e0"/>
    <path d="M-54-72q18 6 34-12" fill="none" stroke="#e8604c" stroke-width="7"/>
    <path d="M-72-82q-2 18 7 16t5-16z" fill="#e8808c"/><use href="#dog-head" x="-46" y="-100"/>
    <circle cx="-40" cy="-106" r="5" fill="#ffd27a"/><circle cx="-41" cy="-106" r="2.6" fill="#1d1226"/>
  </g>
  <!-- The hut on its iron wheels, 320 x 340, origin the middle of its foot. -->
  <g id="shepherds-hut">
    <ellipse rx="190" ry="20" fill="url(#shadow)"/>
    <path d="M-84-336q-22-24 0-42t-8-44" fill="none" stroke="#e8d0e0" stroke-opacity=".25" stroke-width="16" stroke-linecap="round"/>
    <path d="M-92-260v-62h-8l16-14 16 14h-8v62z" fill="url(#iron)"/>
    <path d="M-150-240h300v180h-300z" fill="#3f7f86"/>
    <path d="M-150-150h300" stroke="#1b3a4c" stroke-opacity=".45" stroke-width="180" stroke-dasharray="3 22"/>
    <path d="M-150-240h300v70h-300z" fill="url(#fall)"/>
    <path d="M-168-232q6-56 50-58h236q44 2 50 58z" fill="#b0584a"/>
    <path d="M-122-260h250" stroke="#6a2c3a" stroke-opacity=".4" stroke-width="56" stroke-dasharray="5 15"/>
    <path d="M-168-232h336M-156-60h312" stroke="#e6c8a0" stroke-width="9" stroke-linecap="round"/>
    <g id="hut-window">
      <rect x="-104" y="-204" width="80" height="76" rx="6" fill="#ffd27a" stroke="#e6c8a0" stroke-width="7"/>
      <path d="M-100-200h28q-4 34-28 44zM-28-200h-28q4 34 28 44z" fill="#d8604c"/>
      <path d="M-64-202v72M-102-164h76" stroke="#6a3c3a" stroke-width="4"/><path d="M-112-124h96l-6 22h-84z" fill="#6a3c3a"/>
      <path d="M-104-126h84" stroke="#4f8a5c" stroke-width="16" stroke-linecap="round" stroke-dasharray="0 13"/>
      <path d="M-98-132h76" stroke="#f08aa0" stroke-width="9" stroke-linecap="round" stroke-dasharray="0 17"/>
    </g>
    <use href="#hut-window" x="128"/>
    <g id="hut-wheel" fill="none" stroke="#d08a54">
      <circle cx="-92" cy="-40" r="38" stroke-width="8"/>
      <path d="M-130-40h76M-92-78v76M-119-67l54 54M-65-67l-54 54" stroke-width="4"/><circle cx="-92" cy="-40" r="6" fill="#33243c"/>
    </g>
    <use href="#hut-wheel" x="184"/>
  </g>
  <!-- A wind-bent trunk, origin foot, and the berries of its crown. -->
  <g id="hawthorn" fill="none" stroke="#432c42" stroke-linecap="round">
    <path d="M-30 0Q-6-90-20-170T14-340l20 6Q2-250 16-180T30 0z" fill="#432c42" stroke="none"/>
    <path d="M0-236q50-56 130-58t110-40M-6-260q-40-30-50-70" stroke-width="15"/><path d="M140-296l66 0" stroke-width="7"/>
    <path d="M16-20q4-80-8-150" stroke="#c9705a" stroke-opacity=".5" stroke-width="5"/>
  </g>
  <path id="haws" d="M-190 20q130-100 250-50t160 50Q60-10-70 10" fill="none" stroke="#e8604c" stroke-width="8"
    stroke-linecap="round" stroke-dasharray="0 9 0 47 0 31"/>
  <!-- Dry-stone walling: three courses that follow a line. -->
  <g id="field-wall" fill="none" stroke-linecap="round">
    <path d="M0 412H880M1090 412h190" stroke="#3f3660" stroke-width="70" stroke-linecap="butt"/>
    <path d="M0 412H870M1100 412h190" stroke="#6c6089" stroke-width="20" stroke-dasharray="24 24 10 24"/>
    <path d="M14 436H870M1110 436h190M8 388H870M1094 388h190" stroke="#7a6a90" stroke-width="20" stroke-dasharray="14 24 28 24"/>
  </g>
  <!-- The round fold in two halves, 340 wide, origin the middle of its gateway. -->
  <g id="fold-back" fill="none" stroke-linecap="round">
    <ellipse cy="-56" rx="166" ry="56" fill="#6a5450"/>
    <path d="M-160-80a160 44 0 0 1 320 0" stroke="#4a3c68" stroke-width="46"/>
    <path d="M-160-70a160 44 0 0 1 320 0" stroke="#7d7199" stroke-width="18" stroke-dasharray="22 22 10 22"/>
    <path d="M-162-94a162 44 0 0 1 324 0" stroke="#b898a8" stroke-width="20" stroke-dasharray="12 23 22 23"/>
    <path d="M-40-40l18-5M10-30l22 4M-10-60l20-4M-30-16l16 3" stroke="#a8885c" stroke-width="3"/>
  </g>
  <g id="fold-front">
    <g id="fold-arm" fill="none" stroke-linecap="round">
      <ellipse cx="120" cy="-2" rx="90" ry="18" fill="url(#shadow)"/>
      <path d="M60-66q90-6 120-36v62Q160 0 60 6z" fill="#4a3c68"/>
      <path d="M70-6q76-8 100-38M70-50q76-8 100-36" stroke="#8f83a8" stroke-width="20" stroke-dasharray="20 23 9 23"/>
      <path d="M70-28q76-8 100-38" stroke="#7d7199" stroke-width="20" stroke-dasharray="6 23 22 23"/>
      <path d="M72-68q70-6 96-32" stroke="#c8a4ac" stroke-width="16" stroke-dasharray="10 19"/>
      <path d="M60 4v-96" stroke="#6a3c3a" stroke-width="13"/>
    </g>
    <use href="#fold-arm" transform="scale(-1 1)"/>
  </g>
  <!-- The fold's gate, 116 x 90, origin the foot of its hinge. -->
  <g id="hurdle" stroke-linecap="round">
    <path d="M4-14h104M4-36h104M4-58h104M4-80h104M6-14l98-66" stroke="#f0bc74" stroke-width="9"/>
    <path d="M4-2v-88M106-2v-88" stroke="#b8763f" stroke-width="10"/>
    <rect x="82" y="-66" width="42" height="14" rx="6" fill="url(#brass)"/><circle cx="92" cy="-59" r="9" fill="#c8453f"/>
  </g>
  <!-- The posts of the lane, 210 apart, with the line for their lanterns; origin between their feet. -->
  <g id="lane-posts">
    <g id="lane-post">
      <path d="M-108-100v-130" stroke="#6a3c3a" stroke-width="9" stroke-linecap="round"/>
      <path d="M-130 0v-104l22-18 22 18V0z" fill="#9a84a4"/><path d="M-130 0v-104l22-18 22 18V0z" fill="url(#round)"/>
    </g>
    <use href="#lane-post" x="216"/><path d="M-108-224Q0-160 108-224" fill="none" stroke="#33243c" stroke-width="3"/>
  </g>
  <g id="paper-globe">
    <circle cy="24" r="64" fill="url(#lamplight)"/><ellipse cy="24" rx="21" ry="19" fill="currentColor"/>
    <ellipse cy="24" rx="13" ry="18" fill="url(#light-glow)"/><path d="M-8 4H8M-8 44H8" stroke="#33243c" stroke-width="5"/>
  </g>
  <g id="lane">
    <path d="M1020 322h8q-70 40 26 88t40 130q-20 90-90 180H640q250-110 258-230t122-168z" fill="#a8848c"/>
    <path d="M950 440q10 150-170 280M1030 440q30 140-110 280" fill="none" stroke="#7a5c7c" stroke-opacity=".4" stroke-width="12"/>
  </g>
  <g id="evening-clouds" stroke-linecap="round">
    <path d="M770 130q60-10 90-24 50-14 90 6 80 0 150 18zM900 160q70-22 130-14 60 0 110 14zM20 170q70-24 120-16 50 2 90 16z"
      fill="#f0949c" fill-opacity=".4"/>
    <path d="M790 190q8-8 14 2 6-10 14-2M836 172q6-6 11 2 5-8 11-2" fill="none" stroke="#3a2c58" stroke-width="3"/>
  </g>
  <!-- A rack of hay with a hen on it, 200 x 140, origin the middle of its foot. -->
  <g id="hay-rack" stroke-linecap="round">
    <ellipse rx="120" ry="13" fill="url(#shadow)"/>
    <path d="M-70-30-96-92q20-26 50-18 26-22 54-8 40-14 56 8 24 0 32 18L70-30z" fill="#d8ac5c"/>
    <path d="M-70-100l-14-14M-30-102l-6-18M50-100l14-20M76-96l22-12M-50-2l20 3M20 2l26-5" stroke="#f0cc80" stroke-width="3"/>
    <path d="M-96-84H96M-72-30H72M-92-84-56 0M92-84 56 0M-46-84l10 54M0-84v54M46-84 36-30" stroke="#6a3c3a" stroke-width="9"/>
    <path d="M-22-146q4-14 16-8l6 16q18 2 32-16 6 42-28 42-28 0-26-34z" fill="#b8623f"/>
    <path d="M-20-153q2-14 12-4z" fill="#e8404c"/><path d="M-22-148l-9 4 9 3z" fill="#ffd27a"/><circle cx="-14" cy="-146" r="2"/>
  </g>
  <g id="thistles">
    <path d="M-30 0q-2-20-18-32Q-18-26-12-6q0-30-8-52Q2-40 2-8q6-28 22-42-8 24-8 44Q26-22 46-26 30-16 28 0z" fill="#52847c"/>
    <path d="M-26-58l-5-14 8 4 3-8 4 8 8-4-6 14zM18-50l-4-13 7 4 4-8 3 8 8-3-7 13z" fill="#d49ae8"/>
  </g>
]]

return { script = script, scene = scene, art = art }
