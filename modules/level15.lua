-- The tea garden. Water from the bamboo spout, the brazier and a sprig from the tea bush make a pot of tea. Hot tea
-- brings out a carp in the glaze of each cup, and the moon gate's plaques of the same shapes must swim the same ways.

local function script()
  offers("object1", "spring.object2", "object3", "brazier.object4")
  uses(1, "spring.stream", function() runs("spring", 2) end)
  uses(2, "brazier.coals", function() runs("brazier", 2) end)
  uses(3, "brazier.pot", function() runs("brazier", 3) end)
  uses(4, "tray.cups", function() runs("tray", 2) end)
  shows("tray.look", "glazes")
  level.dials("gate", function() opens "gate" end)
  leaves_by "gate.way"
end

-- The plaques' shapes, and which way each one's carp swims: 1 is up, and each next a quarter turn clockwise.
local shapes = { "round", "three-sided", "petalled", "square" }
local headings = { 2, 3, 1, 4 }

-- The order in which the cups stand on the tray.
local cups = { 3, 4, 2, 1 }

local function carp(heading, scale)
  return prop "carp" { rotate = 90 * (heading - 1), scale = scale }
end

local function dish(n, inside)
  return { prop(shapes[n] .. "-dish") { tint = "#f4ecdc" }, prop(shapes[n] .. "-dish") { tint = inside, scale = 0.84 } }
end

local function scene()
  local pot, sprig = prop "tea-pot" {}, prop "tea-sprig" {}
  local full_pot = { pot, prop "pot-water" {} }
  local brewed_pot = { pot, prop "pot-lid" {}, prop "steam" { at = { -40, -14 }, scale = 0.7 } }

  local gate = clip "gate" {
    at = { 986, 376 }, answer = headings,
    prop "garden-beyond" {},
    each({ -1, 1 }, function(side)
      local leaf = { prop "moon-leaf" {}, each(2, function(row)
        local n = 2 * row - (side < 0 and 1 or 0)
        return group { at = { 88, 104 * row - 156 }, scale = { -side, 1 }, dish(n, "#2f6f84"), carp(headings[n], 0.8) }
      end) }
      return swinging { at = { 140 * side, 0 }, mirrored = side > 0, first = 2, swing = { 0.6, 0.3 }, leaf = leaf }
    end),
    prop "moon-wall" {},
    each(shapes, function(_, n)
      return stepper("s" .. n) {
        frames = 1, at = grid(n, 2, 2, 104), box = around(96, 96),
        dish(n, "#2f6f84"), faces = each(4, function(heading) return carp(heading, 0.8) end),
      }
    end),
    hit "way" { frames = 3, box = around(220, 260) },
  }

  local tray = clip "tray" {
    at = { 340, 440 },
    prop "tea-table" {},
    each(cups, function(n, place)
      return group {
        at = grid(place, 4, 1, 50),
        prop "tea-bowl" {},
        group {
          at = { 0, -27 }, scale = { 0.5, 0.24 },
          group { frames = 1, dish(n, "#8a8098") },
          group { frames = 2, dish(n, "#7a9a58"), prop "shape-circle" { scale = 0.5, tint = "#ff7a3c" } },
        },
        prop "steam" { frames = 2, at = { 0, -36 }, scale = 0.8 },
      }
    end),
    hit "cups" { frames = 1, box = around(230, 100, 0, -10) },
    clip "look" { frames = 2, box = around(230, 100, 0, -10), prop "glint" { at = { 100, -36 } } },
  }

  local lanterns = { { 150, 222, "#f0623c" }, { 275, 222, "#f5a83c" }, { 405, 222, "#f5a83c" }, { 530, 222, "#f0623c" } }

  return valley_room {
    dusk { horizon = 400, hills = 1.2, sky = { "#1f2a66", "#f5a0a0" }, shore = "M0 430H1280", ground = { "#356068", "#1a3044" } },
    prop "tea-terraces" { at = { 640, 436 } },
    prop "plum-tree" { at = { 770, 466 } },
    prop "out-bush" { at = { 750, 480 }, scale = 0.5, tint = "#28525c" },
    prop "stone-lantern" { at = { 640, 480 } },
    gate,
    prop "pavilion" { at = { 340, 530 } },
    each(lanterns, function(hung) return prop "paper-lantern" { at = { hung[1], hung[2] }, tint = hung[3] } end),
    tray,
    prop "stepping-stones" {},
    prop "out-bush" { at = { 50, 570 }, scale = 0.8, tint = "#28525c" },
    clip "spring" {
      at = { 716, 596 },
      prop "spring" {},
      hit "stream" { frames = 1, box = around(140, 160, 0, -80) },
      item(2) { frames = 2, at = { 0, -84 }, full_pot },
    },
    clip "brazier" {
      at = { 250, 690 },
      halo { at = { 0, -70 }, radius = 150 }, prop "brazier" {},
      clip "coals" { frames = 1, box = around(120, 130, 0, -60), prop "flame" { at = { 0, -78 }, scale = 1.5 } },
      clip "pot" { frames = 2, at = { 0, -110 }, box = around(120, 130), full_pot, prop "steam" { at = { 0, -20 } } },
      item(4) { frames = 3, at = { 0, -110 }, box = around(110, 110), brewed_pot, prop "glint" { at = { 34, -30 } } },
    },
    prop "out-bush" { at = { 1040, 706 }, scale = { 1, 0.8 }, tint = "#235048" },
    item(3) { at = { 1050, 596 }, halo { at = { 0, 0 }, radius = 70 }, sprig },
    item(1) { at = { 530, 560 }, box = around(100, 90), shadow { at = { 0, 32 }, width = 90 }, pot },

    panels = panel "glazes" {
      size = { 450, 450 }, tint = "#4a2030",
      each(cups, function(n, place)
        return group {
          at = grid(place, 2, 2, 190), scale = 1.65,
          prop(shapes[n] .. "-dish") { at = { 3, 7 }, tint = "#a0909c" }, dish(n, "#7a9a58"),
          carp(headings[n], 0.8), prop "tea-rings" {}, prop "steam" { at = { 34, -16 }, scale = 0.8 },
        }
      end),
    },
    icons = {
      icon(1) { pot }, icon(2) { full_pot }, icon(3) { sprig }, icon(4) { brewed_pot },
    },
  }
end

local art = [[
  <!-- The four shapes of cup and plaque from above, about 92 across, flat in the tint. -->
  <circle id="round-dish" r="44" fill="currentColor"/>
  <rect id="square-dish" x="-41" y="-41" width="82" height="82" rx="7" fill="currentColor"/>
  <path id="three-sided-dish" d="M0-46 44 32h-88z" fill="currentColor" stroke="currentColor" stroke-width="14"
    stroke-linejoin="round"/>
  <path id="petalled-dish" d="M-18-31a18 18 0 0 1 36 0A18 18 0 0 1 36 0a18 18 0 0 1-18 31
    18 18 0 0 1-36 0A18 18 0 0 1-36 0a18 18 0 0 1 18-31z"
    fill="currentColor"/>
  <!-- A carp from above, head up, 40 x 66. -->
  <g id="carp">
    <path d="M-8-12-21 0l13-1zM8-12 21 0 8-1zM0 14-14 34 0 28l14 6z" fill="#ffe0c0"/>
    <path d="M0-32C18-28 12 4 0 24-12 4-18-28 0-32z" fill="#ff7a3c"/><path d="M-10-8Q0-14 10-8L7 4Q0 0-7 4z" fill="#fff3d6"/>
    <path d="M-6-22h.1M6-22h.1" stroke="#1d1226" stroke-width="5" stroke-linecap="round"/>
  </g>
  <circle id="tea-rings" r="21" fill="none" stroke="#fff3d6" stroke-opacity=".35" stroke-width="1.5" stroke-dasharray="24 9"/>
  <!-- The open pot, 90 x 80, and what goes on it; origin its middle. -->
  <g id="tea-pot">
    <path d="M-20-12C-26-52 34-52 28-12" fill="none" stroke="#e9bd5a" stroke-width="5"/>
    <path d="M-22 20Q-40 14-45-12l9-2q4 14 16 14z" fill="#58b0b0"/>
    <path d="M-14 32C-42 20-34-16 4-16S50 20 22 32z" fill="#58b0b0"/>
    <path d="M-14 32C-42 20-34-16 4-16S50 20 22 32z" fill="url(#ball)"/>
    <path d="M-22 10q26 10 54 0" fill="none" stroke="#f4ecdc" stroke-width="4" stroke-linecap="round" stroke-dasharray="0 9"/>
    <ellipse cx="4" cy="-13" rx="20" ry="7" fill="#16283c" stroke="#a8e0d8" stroke-width="2"/>
  </g>
  <path id="pot-water" d="M-15-13a19 6 0 0 1 38 0q0 4-5 5V4q-3 5-6 0V-7q-27 1-27-6z" fill="#d0f0ff"/>
  <g id="pot-lid">
    <path d="M-17-11q21-22 42 0z" fill="#e9bd5a"/><circle cx="4" cy="-24" r="4" fill="#e9bd5a"/>
    <path d="M18-12q20 0 18 22Q18 6 18-12" fill="#b4e86a"/>
  </g>
  <path id="steam" d="M-5 0q-8-9 0-18t0-18M7-4q-8-9 0-18t0-18" fill="none" stroke="#fff" stroke-opacity=".65" stroke-width="4"
    stroke-linecap="round"/>
  <g id="tea-sprig">
    <path d="M0 40V-8" stroke="#8ac858" stroke-width="5" stroke-linecap="round"/>
    <path d="M0 20Q-38 22-41-16-6-16 0 20M0 8Q38 12 41-26 6-26 0 8M0-4Q-18-24 0-43 16-24 0-4" fill="#b4e86a"/>
    <path d="M0 20-32-9M0 8 32-19M0-4v-28" stroke="#5a9a48" stroke-width="2"/>
  </g>
  <!-- The pavilion, 580 x 490, origin its foot. -->
  <g id="pavilion">
    <ellipse rx="300" ry="18" fill="url(#shadow)"/>
    <path d="M-150-300h300v220h-300z" fill="#c9885c"/><circle cy="-210" r="190" fill="url(#lamplight)"/>
    <path d="M-150-190h303" stroke="#6a3038" stroke-width="220" stroke-dasharray="3 47"/>
    <path d="M0-300v220" stroke="#6a3038" stroke-width="300" stroke-dasharray="3 52"/>
    <path d="M-230-140h80M150-140h80M-206-140v60M-178-140v60M206-140v60M178-140v60" stroke="#7a3040" stroke-width="7"/>
    <path d="M-216-84h432l40 50h-512z" fill="#8a5a48"/><path d="M-256-34h512V0h-512z" fill="#6c6089"/>
    <path d="M-256-17h512" stroke="#8576a0" stroke-width="28" stroke-dasharray="61 3"/>
    <path d="M-152-310V-80M152-310V-80" stroke="#8a3440" stroke-width="14"/>
    <path d="M-232-320V-40M232-320V-40M-232-314h464" stroke="#c04a48" stroke-width="20"/>
    <path d="M-226-300V-40M238-300V-40" stroke="#120c26" stroke-opacity=".25" stroke-width="7"/>
    <path d="M-296-356Q-140-360-70-450H70Q140-360 296-356 270-318 220-320h-440Q-270-318-296-356z" fill="#2a6a6c"/>
    <path d="M-50-448Q-100-360-200-324M-26-448Q-50-370-104-322M0-448v126M26-448Q50-370 104-322M50-448Q100-360 200-324" fill="none"
      stroke="#17404e" stroke-width="4"/>
    <path d="M-296-356Q-270-318-220-320h440Q270-318 296-356M-88-466q8 16 24 16H64q16 0 24-16" fill="none" stroke="#e9bd5a"
      stroke-width="7"
      stroke-linecap="round"/>
  </g>
  <!-- The low table between its cushions, origin its top; and a cup, origin its foot. -->
  <g id="tea-table">
    <ellipse cy="42" rx="150" ry="10" fill="url(#shadow)"/>
    <use href="#cushion" transform="translate(-176 48) scale(.8 .4)" color="#4a5aa0"/>
    <use href="#cushion" transform="translate(176 48) scale(.8 .4)" color="#4a5aa0"/>
    <path d="M-96 14q-12 14-4 28M96 14q12 14 4 28" fill="none" stroke="#2a1626" stroke-width="11"/>
    <path d="M-108-12h216l14 20v10h-244V8z" fill="#3a1c2e"/><path d="M-122 8h244" stroke="#e9bd5a" stroke-width="2"/>
  </g>
  <g id="tea-bowl">
    <path d="M-22-26h44Q20-6 9-3v4H-9v-4Q-20-6-22-26z" fill="#f4ecdc"/>
    <path d="M-22-26h44Q20-6 9-3v4H-9v-4Q-20-6-22-26z" fill="url(#round)"/>
  </g>
  <!-- The wall with its round gate, 280 across, and what lies behind; origin the gate's middle. -->
  <g id="moon-wall">
    <path d="M-176-190h470v340h-470zM0-136a136 136 0 1 0 .1 0z" fill="#b8a0b8" fill-rule="evenodd"/>
    <path d="M-176-190h470v340h-470zM0-136a136 136 0 1 0 .1 0z" fill="url(#sheen)" fill-rule="evenodd"/>
    <path d="M-176-190h470v40h-470z" fill="url(#fall)"/>
    <circle r="143" fill="none" stroke="#4a4068" stroke-width="20"/>
    <circle r="143" fill="none" stroke="#7d7199" stroke-width="16" stroke-dasharray="42 3"/>
    <path d="M-176 146h470" stroke="#6c6089" stroke-width="24" stroke-dasharray="56 2"/>
    <path d="M-196-186l20-40h470v40z" fill="#2a6a6c"/>
    <path d="M-170-206h464" stroke="#17404e" stroke-width="40" stroke-dasharray="3 20"/>
    <path d="M-196-186h490" stroke="#e9bd5a" stroke-width="5" stroke-linecap="round"/>
  </g>
  <g id="moon-leaf">
    <path d="M0-140h139v280H0z" fill="#8a3440"/>
    <path d="M0 0h139" stroke="#120c26" stroke-opacity=".25" stroke-width="280" stroke-dasharray="2 26"/>
    <path d="M139-140v280" stroke="#2a1626" stroke-width="3"/>
  </g>
  <g id="garden-beyond">
    <path d="M-140-140h280v280h-280z" fill="#f0b078"/><path d="M-140 40Q0-10 140 30v110h-280z" fill="#4a6a68"/>
    <path d="M-60 140Q30 70-4 18h18q60 60 50 122z" fill="#f0d0a0"/>
    <path d="M-140-90Q0-30 140-90" fill="none" stroke="#3a2030" stroke-width="2"/>
    <g color="#f0623c"><use href="#paper-lantern" transform="translate(-50 -64) scale(.6)"/>
    <use href="#paper-lantern" transform="translate(50 -64) scale(.6)"/></g>
  </g>
  <g id="tea-terraces" fill="none" stroke-linecap="round">
    <path d="M-640 0v-60Q-200-90 20-110T640-60V0z" fill="#2c4460"/>
    <path d="M-640-56Q-200-80 20-100T640-50M-640-30Q-200-50 20-68T640-26M-640-6Q-200-20 20-34T640-4" stroke="#3c6a6c"
      stroke-width="19" stroke-dasharray="6 14"/>
  </g>
  <g id="plum-blossom">
    <path d="M-40 0h.1M0-16h.1M38 2h.1M0 14h.1" stroke="#b8608e" stroke-width="58" stroke-linecap="round"/>
    <path d="M-42-10h.1M-4-24h.1M30-8h.1" stroke="#e08cae" stroke-width="38" stroke-linecap="round"/>
    <path d="M-50-14h.1M-28 8h.1M-10-30h.1M12-10h.1M40-12h.1M8 22h.1M50 12h.1" stroke="#ffdce6" stroke-width="8"
      stroke-linecap="round"/>
  </g>
  <g id="plum-tree">
    <path d="M-10 0q-30-110 6-200T40-370M-14-170q-50-40-70-100M14-260q70-60 150-110M20-300q-50-30-80-80" fill="none"
      stroke="#3a2438"
      stroke-width="17" stroke-linecap="round"/>
    <use href="#plum-blossom" x="-84" y="-286"/><use href="#plum-blossom" x="-66" y="-386"/>
    <use href="#plum-blossom" x="54" y="-400"/>
    <use href="#plum-blossom" x="170" y="-376"/><use href="#plum-blossom" x="30" y="-322"/>
  </g>
  <g id="stone-lantern">
    <ellipse rx="40" ry="6" fill="url(#shadow)"/><path d="M-22 0v-10h12l2-42h-16v-10h6v-32h36v32h6v10H8l2 42h12V0z" fill="#8576a0"/>
    <path d="M-36-92Q-10-100 0-120 10-100 36-92z" fill="#6c6089"/><circle cy="-122" r="5" fill="#8576a0"/>
    <path d="M-10-86h20v20h-20z" fill="#ffd98a"/><circle cy="-76" r="70" fill="url(#lamplight)"/>
  </g>
  <g id="stepping-stones" fill="#7d7199" stroke="#4a4068" stroke-width="3">
    <ellipse cx="380" cy="560" rx="60" ry="13"/><ellipse cx="440" cy="612" rx="56" ry="15"/>
    <ellipse cx="530" cy="592" rx="52" ry="13"/>
    <ellipse cx="550" cy="660" rx="66" ry="18"/><ellipse cx="706" cy="676" rx="66" ry="18"/>
    <ellipse cx="846" cy="640" rx="58" ry="16"/>
    <ellipse cx="910" cy="592" rx="48" ry="12"/><ellipse cx="976" cy="554" rx="56" ry="11"/>
    <path d="M620 620h.1M790 690h.1M820 560h.1M860 530h.1M630 700h.1M420 680h.1" stroke="#f0b0c8" stroke-width="7"
      stroke-linecap="round"/>
  </g>
  <!-- A bamboo spout that runs into a stone basin, origin its foot. -->
  <g id="spring">
    <ellipse rx="100" ry="13" fill="url(#shadow)"/><path d="M78-6v-180" stroke="#8aa858" stroke-width="20"/>
    <path d="M78-6v-180" stroke="#4a6a40" stroke-width="22" stroke-dasharray="3 42"/>
    <path d="M96-168 4-150" stroke="#b4c870" stroke-width="15"/>
    <path d="M-64-54Q-76 0-40 2h80Q76 0 64-54z" fill="#8576a0"/><path d="M-64-54Q-76 0-40 2h80Q76 0 64-54z" fill="url(#round)"/>
    <ellipse cy="-54" rx="60" ry="15" fill="#4a88b8" stroke="#a89ac0" stroke-width="8"/>
    <path d="M5-149q-7 6-5 94" fill="none" stroke="#d0f0ff" stroke-width="6" stroke-linecap="round"/>
    <ellipse cy="-54" rx="22" ry="5" fill="none" stroke="#d0f0ff" stroke-width="2"/>
    <path d="M-66-10q20-22 44 10h-36z" fill="#4a8a64"/>
  </g>
  <g id="brazier">
    <ellipse rx="70" ry="10" fill="url(#shadow)"/><path d="M-34 0l6-20M34 0l-6-20" stroke="#4a2c38" stroke-width="12"/>
    <path d="M-50-76Q-54-12-24-12h48Q54-12 50-76z" fill="#b0644a"/>
    <path d="M-50-76Q-54-12-24-12h48Q54-12 50-76z" fill="url(#round)"/>
    <path d="M-16-26v-14a16 16 0 0 1 32 0v14z" fill="#ffab40"/>
    <ellipse cy="-76" rx="48" ry="11" fill="#f0622c" stroke="#3a2438" stroke-width="6"/>
    <path d="M-26-85v18M0-87v22M26-85v18" stroke="#3a2438" stroke-width="4"/>
  </g>
]]

return { script = script, scene = scene, art = art }
