-- The tinker's wagon has lost a wheel, right across the gap in the hedge. Its painted shutter, put in
-- order, opens on a bunch of carrots. With the wheel back on and the pony fed, the wagon rolls aside.

local function script()
  local troubles = 2
  local function put_right(part)
    runs(part, 2)
    troubles = troubles - 1
    if troubles > 0 then return end
    opens "gap"
    level.tween("wagon", { x = 330 }, 1200)
  end

  offers("object1", "wagon.hatch.object2")
  shows("wagon.hatch.shutter", "painting")
  level.tiles("painting.board", solved("wagon.hatch.shutter", function() runs("wagon.hatch", 2) end), "wagon.hatch.shutter")
  uses(1, "wagon.axle.hub", function() put_right "wagon.axle" end)
  uses(2, "wagon.pony.muzzle", function() put_right "wagon.pony" end)
  leaves_by "gap.way"
end

local function scene()
  local wheel, carrots, painting = prop "wagon-wheel" {}, prop "carrots" {}, prop "kettle-painting" {}

  local hatch = clip "hatch" {
    at = { 10, -246 },
    prop "tinker-shelves" {},
    clip "shutter" { frames = 1, box = around(170, 170), tile_board { picture = painting, prefix = "s", unmarked = true, scale = 0.35 } },
    group { frames = 2, at = { 0, -106 }, scale = { 0.35, 0.1 }, tile_picture { picture = painting } },
    item(2) { frames = 2, at = { 0, 50 }, box = around(130, 84), carrots },
  }

  local wagon = clip "wagon" {
    at = { 664, 596 },
    shadow { width = 520 },
    clip "pony" {
      at = { -384, 0 },
      prop "pony" {},
      prop "pony-head" { frames = 1, at = { -44, -136 }, rotate = -42 },
      group { frames = 1, at = { -120, -250 }, prop "daydream" {}, group { scale = 0.66, rotate = -20, carrots } },
      hit "muzzle" { frames = 1, box = { -190, -290, 290, 280 } },
      group { frames = 2, at = { -156, -158 }, scale = 0.6, rotate = 150, carrots },
      prop "pony-head" { frames = 2, at = { -44, -136 } },
    },
    prop "wagon-body" {},
    hatch,
    prop "hanging-pans" { at = { 158, -282 }, scale = 0.52, tint = "#cf7444" },
    prop "sleeping-cat" { at = { 60, -412 }, scale = 0.7, tint = "#d98a48" },
    halo { at = { -240, -290 }, radius = 170 },
    prop "hanging-lantern" { at = { -240, -366 }, scale = 0.6, tint = "#2e2b44" },
    group { at = { -130, -72 }, wheel },
    clip "axle" {
      at = { 140, -72 },
      clip "hub" { frames = 1, box = around(150, 150), prop "bare-axle" {} },
      group { frames = 2, wheel },
    },
  }

  local festoon = each(6, function(n)
    local tints = { "#ff9a5a", "#ffd27a", "#f07a9a" }
    return prop "paper-lantern" { at = { 60 + 160 * n, 64 - 3.3 * (n - 3.5) ^ 2 }, tint = tints[n % 3 + 1] }
  end)

  return valley_room {
    dusk {
      horizon = 400, hills = 0.9, sky = { "#1f3060", "#f6b672" }, ground = { "#3a6060", "#1f3444" }, shore = "M0 470H1280",
      distance = prop "out-forest" { at = { 0, 390 }, scale = { 1, 1.4 }, tint = "#34406a" },
    },
    prop "out-birch" { at = { 100, 480 }, scale = 0.92, tint = "#5a7a5c" },
    each({ 0, 225, 450, 860, 1085 }, function(x) return prop "out-hedge" { at = { x, 512 }, scale = 0.752, tint = "#2c5658" } end),
    clip "gap" { at = { 768, 512 }, prop "hedge-arch" {}, hit "way" { frames = 2, box = { -84, -240, 168, 250 } } },
    prop "rutted-lane" {},
    prop "out-oak" { at = { 1110, 570 }, scale = 1.14, tint = "#35605a" },
    draw '<path d="M60 24Q620 104 1180 24" fill="none" stroke="#2a1c38" stroke-width="3"/>',
    festoon,
    wagon,
    item(1) {
      at = { 1050, 516 }, box = around(144, 150),
      shadow { at = { 0, 70 }, width = 140 }, group { scale = { 0.84, 1 }, rotate = 12, wheel },
    },
    prop "grindstone" { at = { 230, 712 } },
    prop "out-bush" { at = { 1090, 740 }, scale = 0.8, tint = "#2c5658" },
    prop "out-flowers" { at = { 960, 712 }, scale = 0.6, tint = "#c9a0e8" },
    prop "out-flowers" { at = { 372, 720 }, scale = 0.5, tint = "#e8a0b4" },

    panels = {
      panel "painting" { size = { 560, 560 }, tint = "#5a2238", clip "board" { tile_board { prefix = "s", picture = painting } } },
    },
    icons = {
      icon(1) { group { scale = 0.6, wheel } },
      icon(2) { group { rotate = -35, scale = 0.82, carrots } },
    },
  }
end

local art = [[
  <!-- A painted wheel, 144 across, and a bunch of carrots, 120 x 50; origins their middles. -->
  <g id="wagon-wheel" fill="none">
    <path d="M0-62V62M-62 0H62M-31-54 31 54M31-54-31 54M-54-31 54 31M54-31-54 31" stroke="#f0c050" stroke-width="6"/>
    <circle r="63" stroke="#f0c050" stroke-width="14"/><circle r="70" stroke="#6a6c86" stroke-width="4"/>
    <circle r="62" stroke="#b83848" stroke-width="4" stroke-dasharray="18 14.4"/>
    <circle r="17" fill="#b83848"/><circle r="8" fill="url(#brass)"/>
  </g>
  <g id="carrot">
    <path d="M20 0q18-18 38-14Q50-2 20 0q26-6 42 4Q44 12 20 0" fill="#62b860"/>
    <path d="M-58 0Q-10-12 16-11 30 0 16 11-10 12-58 0z" fill="#f58a30"/><path d="M4-10v7M-12 9V3M-26-6v5" stroke="#b8541c" stroke-width="2"/>
  </g>
  <g id="carrots">
    <use href="#carrot" transform="rotate(16 26 0)"/><use href="#carrot" transform="rotate(-14 26 0)"/><use href="#carrot"/>
    <path d="M25-8V8" stroke="#f1e3c4" stroke-width="5"/>
  </g>
  <!-- The shutter's picture, 450 x 450 about its middle: the tinker's kettle among flowers. -->
  <g id="kettle-painting">
    <path d="M-225-225h450v450h-450z" fill="#1f5a6a"/>
    <circle r="186" fill="#f6e2b0"/><circle r="186" fill="none" stroke="#c8404a" stroke-width="16"/>
    <circle r="186" fill="none" stroke="#f6e2b0" stroke-width="6" stroke-linecap="round" stroke-dasharray="0 20"/>
    <path d="M-212-212h424v424h-424z" fill="none" stroke="#f0c050" stroke-width="10"/>
    <use href="#kettle" transform="translate(14 140) scale(3.3)" color="#d8743c"/>
    <path d="M-128-30q-26-26 0-48t4-48" fill="none" stroke="#7ab0c0" stroke-width="12" stroke-linecap="round"/>
    <use href="#shape-moon" transform="translate(-170 -170)" color="#ffe29a"/>
    <use href="#out-bird" transform="translate(140 -110) scale(1.5)" color="#4a80d0"/>
    <use href="#out-flowers" transform="translate(-150 208)" color="#f06a8a"/>
    <use href="#out-toadstools" transform="translate(146 204) scale(.9)"/>
  </g>
  <!-- A painted scroll with a rose, 90 x 30, origin its middle. -->
  <g id="painted-scroll">
    <path d="M0 0C14-18 44-14 42 2 40 12 28 10 30 2M0 0C-14-18-44-14-42 2-40 12-28 10-30 2" fill="none" stroke="#f0c050" stroke-width="3.5"/>
    <circle r="7" fill="none" stroke="#f6d0c0" stroke-width="9" stroke-linecap="round" stroke-dasharray="0 8.8"/><circle r="4" fill="#f0c050"/>
  </g>
  <!-- The wagon without its near wheels, 520 x 470, origin the ground under its middle. -->
  <g id="wagon-body">
    <g fill="none" stroke="#4a3440">
      <circle cx="-104" cy="-84" r="60" stroke-width="12"/><circle cx="-104" cy="-84" r="30" stroke-width="60" stroke-dasharray="3 20.5"/>
    </g>
    <path d="M-200-116-410-128" stroke="#f0c050" stroke-width="9" stroke-linecap="round"/>
    <path d="M-190-112h390v20h-390zM-186-94q56 40 112 0zM84-94q56 40 112 0z" fill="#33243c"/>
    <path d="M-140-400v-56h22v56zM-148-456l19-16 19 16z" fill="url(#iron)"/>
    <path d="M-196-112-214-366H226L208-112z" fill="#a83246"/>
    <path d="M-170-140l-10-220M-140-140l-8-220M-108-140l-6-220M130-140l6-220M160-140l8-220M188-140l10-220" stroke="#120c26" stroke-opacity=".18" stroke-width="2"/>
    <path d="M-196-112l-3-44H211l-3 44z" fill="#1f6a6c"/>
    <path d="M-196-112-214-366H226L208-112z" fill="url(#sheen)"/><path d="M-214-366H226l-4 50H-210z" fill="url(#fall)"/>
    <path d="M-212-364-196-112H208L224-364M-199-156H211" fill="none" stroke="#f0c050" stroke-width="7"/>
    <use href="#painted-scroll" x="8" y="-132"/><use href="#painted-scroll" x="156" y="-196"/><use href="#painted-scroll" x="-140" y="-186"/>
    <path d="M-172-224v-60a32 32 0 0 1 64 0v60z" fill="#ffd27a" stroke="#1f6a6c" stroke-width="7"/>
    <path d="M-169-230v-54q4-26 29-29-2 50-29 60M-111-230v-54q-4-26-29-29 2 50 29 60" fill="#f6f0dc"/>
    <path d="M-180-220h80" stroke="#f0c050" stroke-width="8" stroke-linecap="round"/>
    <path d="M-256-364Q-236-412-170-414H190Q244-410 256-364z" fill="#2a7a74"/><path d="M-256-364Q-236-412-170-414H190Q244-410 256-364z" fill="url(#roll)"/>
    <path d="M-150-412l-14 46M-60-413l-6 47M30-413l2 47M120-413l10 47M196-412l16 46" stroke="#1b4a54" stroke-width="3"/>
    <path d="M-248-360H252" stroke="#f6e2b0" stroke-width="18" stroke-linecap="round" stroke-dasharray="0 20"/>
    <path d="M-258-366H258" stroke="#f0c050" stroke-width="10" stroke-linecap="round"/>
    <path d="M-198-156h-56v10q36 4 56 34z" fill="#f0c050"/>
  </g>
  <!-- What the shutter hides, 168 x 168 about its middle. -->
  <g id="tinker-shelves">
    <path d="M-80-80H80V80H-80z" fill="#40243a" stroke="#f0c050" stroke-width="7"/><circle r="76" fill="url(#lamplight)"/>
    <path d="M-76-8H76v7H-76zM-88 74H88v12H-88z" fill="#b07848"/>
    <use href="#kettle" transform="translate(-38 -8) scale(.6)" color="#cf7444"/>
    <use href="#jug" transform="translate(14 -8) scale(.5)" color="#5a86b8"/><use href="#jar" transform="translate(54 -8) scale(.6)" color="#c8404a"/>
  </g>
  <!-- The stub of the axle on a log, in the dotted round of the missing wheel; origin the hub. -->
  <g id="bare-axle">
    <path d="M-24 10h48l6 62h-60z" fill="#7a5040"/><path d="M-24 10h48l6 62h-60z" fill="url(#round)"/><ellipse cy="10" rx="24" ry="6" fill="#d9b080"/>
    <circle r="17" fill="url(#steel)"/><circle r="7" fill="#221f36"/>
    <circle r="66" fill="none" stroke="#fff3d6" stroke-opacity=".7" stroke-width="4" stroke-linecap="round" stroke-dasharray="2 13"/>
  </g>
  <!-- The piebald pony, facing left, origin the ground under it; its head turns about -44,-136. -->
  <g id="pony">
    <ellipse rx="120" ry="12" fill="url(#shadow)"/>
    <path d="M-30-90l4 80h18l4-80zM48-90l-4 80h18l14-80z" fill="#a8949c"/>
    <path d="M88-150c40 0 34 60 40 104-34-10-34-50-40-80z" fill="#4a2c38"/>
    <path d="M-76-120q0-46 46-46 40 12 80 0 52-4 52 50 0 24-8 40l6 68H78L66-76Q20-62-36-76l-6 68h-22l-2-80z" fill="#eadcd0"/>
    <path d="M30-162q70-16 72 46-6 34-36 26-34-20-36-72zM-74-104q30-14 40 26l-30-4z" fill="#9a5a3c"/>
    <path d="M-68-2l4-22h22l4 22zM74-2l3-22h22l5 22z" fill="#f8f0e4"/><path d="M-68 0h30M74 0h30M-28-8h22M42-8h22" stroke="#33243c" stroke-width="6"/>
    <path d="M-22-166q20 6 40 5v50h-40z" fill="#1f6a6c" stroke="#f0c050" stroke-width="3"/><path d="M-2-110v40" stroke="#6a3c3a" stroke-width="8"/>
  </g>
  <g id="pony-head">
    <path d="M-28 26Q-36-10-54-36l-30 20q-20 6-24-14l32-58 4-26 16 18C-6-98 18-54 32-18l6 30z" fill="#eadcd0"/>
    <path d="M-76-88l4-26 16 18q14 30 2 60l-18 12-20-30z" fill="#9a5a3c"/><path d="M-98-46l20 26q-26 14-30-10z" fill="#c9a0a0"/>
    <path d="M-82-80q4-22 28-22C0-104 22-56 34-20 10-24 12-44-2-46q-4-20-22-22-6-18-28-18z" fill="#4a2c38"/>
    <path d="M-94-52l22 26M-84-40-52-78" stroke="#c8404a" stroke-width="4"/><path d="M-76-66h.1M-100-32h.1" stroke="#1d1226" stroke-width="6" stroke-linecap="round"/>
    <path d="M16-30Q-4 10-30 22" fill="none" stroke="#a83246" stroke-width="13" stroke-linecap="round"/>
  </g>
  <g id="daydream" fill="#f6f0dc"><ellipse rx="56" ry="36"/><circle cx="-12" cy="50" r="9"/><circle cx="-18" cy="72" r="5"/></g>
  <!-- The leafy arch over the footpath, origin its threshold. -->
  <g id="hedge-arch">
    <path d="M-100 0v-112q100-20 200 0V0z" fill="#4a7468"/><path d="M-76 2Q10-60-6-120H10Q60-60 76 2z" fill="#e2b48a"/>
    <circle cy="-120" r="110" fill="url(#lamplight)"/>
    <path d="M-56-40v-70M48-70v-56M-24-96v-40" stroke="#33243c" stroke-width="4"/>
    <path d="M-56-114v-6M48-128v-4M-24-138v-2" stroke="#ffd27a" stroke-width="15" stroke-linecap="round"/>
    <g fill="none" stroke-linecap="round">
      <path d="M-108-20v-130a108 108 0 0 1 216 0v130" stroke="#24484e" stroke-width="52" stroke-dasharray="0 24"/>
      <path d="M-112-24v-126a112 112 0 0 1 224 0v126" stroke="#3a6c62" stroke-width="24" stroke-dasharray="2 29"/>
      <path d="M-100-40v-110a100 100 0 0 1 200 0v110" stroke="#f0a8b8" stroke-width="10" stroke-dasharray="0 43"/>
    </g>
  </g>
  <g id="rutted-lane">
    <path d="M0 540q400-14 680-14l12-14h152l20 16q200 4 416 24v110Q640 640 0 668z" fill="#8a6a7a"/>
    <path d="M0 578q640-14 1280 6M0 616q640-22 1280 6" fill="none" stroke="#684e68" stroke-width="8" stroke-dasharray="210 18 90 30"/>
    <path d="M120 640h8M470 630h10M900 556h8M960 634h12M700 636h5M60 560h6" stroke="#b094a0" stroke-width="8" stroke-linecap="round"/>
  </g>
  <!-- The tinker's grindstone on its trestle, origin foot. -->
  <g id="grindstone">
    <ellipse rx="80" ry="10" fill="url(#shadow)"/><circle cx="8" cy="-54" r="36" fill="#5a5078"/><circle cy="-52" r="36" fill="#a89cb8"/>
    <circle cy="-52" r="26" fill="none" stroke="#7d7199" stroke-width="2"/>
    <path d="M-58-44H58M-40-44-54 0M40-44 54 0M-46-18H46" stroke="#8a5648" stroke-width="10" stroke-linecap="round"/>
    <path d="M0-52l20-16h16" fill="none" stroke="#2e2b44" stroke-width="6" stroke-linecap="round"/>
  </g>
]]

return { script = script, scene = scene, art = art }
