-- The windmill stands still with a torn sail. Patched from the washing line and sewn, it turns, and
-- each sail shows a digit as it passes the lamp in the window. The marks over the door put the sails
-- in order for the keypad.

local steps_per_sail = 4

local function script()
  -- The sails go round for good, and linger whenever one of them covers the window.
  local function turn()
    local frame = level.frame("mill.sails") % level.length("mill.sails") + 1
    level.show("mill.sails", frame)
    level.after(frame % steps_per_sail == 0 and 2600 or 200, turn)
  end

  offers("object1", "object2")
  uses(1, "mill.tear", function() runs("mill", 2) end)
  uses(2, "mill.patch", function() runs("mill", 3, turn) end)
  shows("keypad", "lock")
  level.keypad("lock", solved("keypad", function() opens "door" end))
  level.mirror("lock", "plate")
  leaves_by "door.way"
end

local function scene()
  local code, marks = digits "6183", { "heart", "star", "moon", "diamond" }
  local sails = { 3, 1, 4, 2 } -- the mark on each sail, as they come to the window; the last is torn
  local hub, keypad_at = { 662, 226 }, { 786, 548 }
  local cloth, twine = prop "patch-cloth" {}, prop "needle-and-twine" {}

  local function mark(number, options) return prop("shape-" .. marks[number])(merged({ tint = "#a83246" }, options)) end

  -- The four sails after some quarter turns. `last` is what the torn one has on it.
  local function cross(turns, last)
    return each(sails, function(number, n)
      local lit, middle = turns == n, { 18, 132 }
      return group {
        rotate = 90 * (turns - n),
        prop "sail" { tint = lit and "#ffe2a0" or "#d9c4c0" },
        n == #sails and group { at = middle, last } or {},
        mark(number, { at = { 18, 193 }, scale = 0.66 }),
        lit and group { at = middle, prop "lamp-through-cloth" {}, text(code[number], { size = 70, tint = "#3b2412" }) } or {},
      }
    end)
  end

  local loose_patch = group { rotate = -16, cloth, prop "needle-holes" {} }
  local at_tear = around(170, 170, -90, 110)
  local mill = clip "mill" {
    at = hub,
    group { frames = 1, cross(0.5, { prop "patch-place" {}, prop "tear" {} }), hit "tear" { box = at_tear } },
    group { frames = 2, cross(0.5, { prop "patch-place" {}, prop "tear" {}, loose_patch }), hit "patch" { box = at_tear } },
    stepper "sails" {
      frames = 3,
      faces = each(#sails * steps_per_sail, function(step) return cross(step / steps_per_sail, { cloth, prop "stitches" {} }) end),
    },
    prop "sail-boss" {},
  }

  local door = clip "door" {
    at = { 680, 614 },
    prop "mill-doorway" {},
    swinging { at = { -50, 0 }, first = 2, swing = { 0.6, 0.2 }, leaf = prop "mill-door" {} },
    hit "way" { frames = 3, box = { -50, -126, 100, 126 } },
    each(#marks, function(n) return mark(n, { at = { 38 * n - 95, -146 }, scale = 0.54 }) end),
  }

  return valley_room {
    dusk {
      horizon = 520, hills = 0.7, sky = { "#24306e", "#ff9a78" }, ground = { "#7a6a5c", "#33344c" },
      shore = "M0 570Q300 580 520 548T900 556 1280 600",
      distance = {
        prop "far-fields" { at = { 0, 520 } },
        each({ { 250, 170, 1 }, { 1000, 110, 0.8 }, { 960, 300, 1.2 }, { 330, 330, 0.7 } }, function(cloud)
          return prop "evening-cloud" { at = { cloud[1], cloud[2] }, scale = cloud[3] }
        end),
        each({ { 1040, 220, 1 }, { 1100, 360, 0.7 }, { 960, 400, 0.55 }, { 150, 270, 0.6 } }, function(light)
          return prop "sky-lantern" { at = { light[1], light[2] }, scale = light[3] }
        end),
      },
    },
    prop "out-oak" { at = { 40, 590 }, scale = 0.62, tint = "#2f4c5c" },
    prop "out-bush" { at = { 880, 580 }, scale = 0.6, tint = "#35565c" },
    prop "mill-track" {},
    prop "mill-tower" { at = { 680, 614 } },
    door,
    keypad_plate "plate" { at = keypad_at },
    hit "keypad" { at = keypad_at, box = around(88, 120) },
    mill,
    prop "washing-line" { at = { 130, 610 } },
    item(1) { at = { 276, 470 }, box = around(90, 100), cloth, prop "pegs" {} },
    prop "haystack" { at = { 1040, 596 } },
    each({ { 540, 622, 0.6 }, { 490, 630, 0.52 } }, function(sack)
      return prop "sack" { at = { sack[1], sack[2] }, scale = sack[3], tint = "#c2a898" }
    end),
    prop "mouse" { at = { 440, 640 }, scale = { -0.6, 0.6 }, tint = "#a898a8" },
    prop "millstone" { at = { 950, 694 } },
    item(2) { at = { 950, 618 }, box = around(110, 90), shadow { at = { -6, 28 }, width = 80 }, twine },
    each({ 20, 110, 190, 270, 350, 1090, 1170, 1250 }, function(x, n) return prop "wheat" { at = { x, 730 + n % 3 * 12 } } end),

    panels = { keypad_panel "lock" { answer = code } },
    icons = {
      icon(1) { group { rotate = 10, cloth } },
      icon(2) { twine },
    },
  }
end

local art = [[
  <!-- A square of sailcloth, 64 x 76, and a needle in a ball of twine, 86 x 80; origins their middles. -->
  <g id="patch-cloth">
    <path d="M-32-38q32 4 64 0-3 38 0 76-32-4-64 0 3-38 0-76z" fill="#fff3dc"/>
    <path d="M-20-36v72M0-36v72M20-36v72M-30-22h60M-30 0h60M-30 22h60" stroke="#4a9ab0" stroke-opacity=".4" stroke-width="9"/>
  </g>
  <g id="needle-and-twine">
    <path d="M-42 24 30-34l6 6z" fill="#eef3fa"/><ellipse cx="35" cy="-33" rx="9" ry="4" transform="rotate(-38 35 -33)" fill="none" stroke="#eef3fa" stroke-width="3"/>
    <circle cx="-6" cy="4" r="26" fill="#e0504a"/>
    <path d="M-28-8q24-4 44 22M-31 4q22-2 38 22M-20-17q24 0 39 20M-26 20q2-10 8-14" fill="none" stroke="#8c2f39" stroke-width="2.5"/>
    <circle cx="-6" cy="4" r="26" fill="url(#ball)"/><path d="M36-34q14 30-2 44t-20 16" fill="none" stroke="#e0504a" stroke-width="3"/>
  </g>
  <!-- A sail that hangs down from the hub, 215 long. The tint is its cloth, whose middle is at 18,132. -->
  <g id="sail">
    <path d="M-22 54H58V215H-22z" fill="currentColor"/><path d="M-22 54H58V215H-22z" fill="url(#sheen)"/>
    <path d="M-22 72H58M-22 90H58M-22 172H58" stroke="#6a3c3a" stroke-opacity=".4" stroke-width="3"/>
    <path d="M-36 54H58V215H-36zM-36 82h14M-36 110h14M-36 138h14M-36 166h14M-36 194h14" fill="none" stroke="#6a3c3a" stroke-width="4"/>
    <path d="M0 0-22 50V217" fill="none" stroke="#5a3038" stroke-width="10" stroke-linejoin="round"/>
  </g>
  <!-- What goes on that middle: the hole, too big to sew shut, inside the chalked place of a patch of the cloth's size. -->
  <path id="patch-place" d="M-36-43q36 5 72 0-3 43 0 86-36-5-72 0 3-43 0-86z" fill="none" stroke="#2f6f9a" stroke-width="4"
    stroke-linecap="round" stroke-dasharray="9 7"/>
  <g id="tear">
    <path d="M-30-34-8-26 4-34l26 6-8 16 8 20-6 6 4 20-24-8-12 8-18-4 8-22-8-14z" fill="#2c2248"/>
    <path d="M-30-34-8-26-14 0z" fill="#f1e3d4"/><path d="M28 34 4 26 18 6z" fill="#f1e3d4"/>
    <path d="M-8-26l1 8M4-34l1 8M22-12l-8 2M30 8l-8-1M24 34l-5-7M0 26l-1-7M-26 30l6-6M-18 4l-8 2M-22-20l7 3" stroke="#e6d4cc"
      stroke-width="3" stroke-linecap="round"/>
  </g>
  <path id="needle-holes" d="M-25-31h50v62h-50z" fill="none" stroke="#2c2248" stroke-width="4"
    stroke-linecap="round" stroke-dasharray="0 11"/>
  <path id="stitches" d="M-31-37h62v74h-62z" fill="none" stroke="#e0504a" stroke-width="8" stroke-dasharray="3 8"/>
  <g id="lamp-through-cloth"><circle r="90" fill="url(#lamplight)"/><circle r="35" fill="#fff6d0"/></g>
  <g id="sail-boss"><circle r="20" fill="url(#iron)"/><circle r="8" fill="url(#brass)"/></g>
  <g id="pegs" stroke="#e09a52" stroke-width="7" stroke-linecap="round"><path d="M-22-48v18M22-48v18"/></g>
  <!-- The mill, 330 x 470, origin its threshold; the lamp's window is at 0,-256. -->
  <g id="mill-tower">
    <ellipse rx="230" ry="22" fill="url(#shadow)"/>
    <path d="M-166-6-88-380H88L166-6Q0 16-166-6z" fill="#b89aa4"/>
    <path d="M-166-6l26-126q140 14 280 0L166-6Q0 16-166-6z" fill="#75648a"/>
    <path d="M-136-114q136 14 272 0M-142-86q142 14 284 0M-148-56q148 14 296 0M-154-26q154 16 308 0" fill="none" stroke="#8f7ca0"
      stroke-width="22" stroke-dasharray="40 5 26 5"/>
    <path d="M-100-200h30M-90-188h26M70-230h30M60-320h22M-84-300h24M84-170h30" stroke="#94748a" stroke-width="8"/>
    <path d="M-166-6-88-380H88L166-6Q0 16-166-6z" fill="url(#round)"/><path d="M-88-380H88l12 60h-200z" fill="url(#fall)"/>
    <path d="M-104-376Q-96-456 0-482 96-456 104-376z" fill="#2f6f74"/><path d="M-104-376Q-96-456 0-482 96-456 104-376z" fill="url(#ball)"/>
    <path d="M-106-376H106" stroke="#c9705a" stroke-width="12" stroke-linecap="round"/><path d="M0-480v-30l34 9-34 9" fill="#e0504a" stroke="#e0504a" stroke-width="3"/>
    <circle cy="-256" r="110" fill="url(#lamplight)"/><circle cy="-256" r="33" fill="#ffd27a" stroke="#6a3c3a" stroke-width="7"/>
    <use href="#oil-lamp" transform="translate(0 -228) scale(.42)" color="#a83246"/>
  </g>
  <!-- The doorway under its board, origin the threshold, and the door that hangs from its own origin. -->
  <g id="mill-doorway">
    <path d="M-60 2v-130H60V2z" fill="#4a2c38"/><path d="M-50 0v-124H50V0z" fill="#ffc878"/>
    <path d="M-50 0v-124H50V0z" fill="url(#sheen)"/><path d="M-20 0v-20H-4v-20h16v-20h16v-20h22V0z" fill="#a8664a"/>
    <rect x="-84" y="-166" width="168" height="40" rx="6" fill="#f1e3c4" stroke="#4a2c38" stroke-width="4"/>
    <path d="M-66 0H66l8 12H-74z" fill="#a898b4"/>
  </g>
  <g id="mill-door">
    <path d="M0 0v-124h100V0z" fill="#2f7a78"/><path d="M25 0v-124M50 0v-124M75 0v-124" stroke="#1b4a54" stroke-width="2"/>
    <path d="M0-100h60M0-24h60" stroke="#2e2b44" stroke-width="8"/><circle cx="84" cy="-60" r="6" fill="url(#brass)"/>
  </g>
  <!-- The plain below the hill, with the lights of the village; origin the left end of the horizon. -->
  <g id="far-fields">
    <path d="M0 0Q240-16 520 0H1280V80H0z" fill="#4c447c"/>
    <path d="M130 8l150-10 60 16-170 12zM350 18 500 8l60 26-150 12zM820 4h150l-20 22H800z" fill="#75588a"/>
    <path d="M100 32 350 14l170-10M290-4l110 52M800 28H980" fill="none" stroke="#30305c" stroke-width="9" stroke-linecap="round" stroke-dasharray="1 8"/>
    <path d="M430 2v-14l10-9 10 9v-22l6-18 6 18v24l12-9 12 9V2z" fill="#30285a"/>
    <path d="M440-6h.1M456-24h.1M474-3h.1M400 6h.1M500 0h.1" stroke="#ffd27a" stroke-width="5" stroke-linecap="round"/>
  </g>
  <g id="mill-track">
    <path d="M620 610h120q10 60 110 110H560q70-50 60-110z" fill="#a88480"/>
    <path d="M0 596q200 6 420-14M0 630q200 4 400-22M900 590q200 14 380 44" fill="none" stroke="#b89458" stroke-opacity=".5" stroke-width="12" stroke-dasharray="2 9"/>
  </g>
  <!-- The line, 290 long, with the miller's stockings; origin the foot of its left pole. -->
  <g id="washing-line">
    <ellipse rx="36" ry="7" fill="url(#shadow)"/><ellipse cx="280" cy="-14" rx="36" ry="7" fill="url(#shadow)"/>
    <path d="M0 0l-6-214M280-14l8-200" stroke="#4a2c38" stroke-width="10" stroke-linecap="round"/>
    <path d="M-6-204Q140-156 288-204" fill="none" stroke="#e6d6c4" stroke-width="2.5"/>
    <path d="M26-195l17 4 2 50 14 8q2 12-12 10l-19-10zM58-188l17 3 2 48 14 8q2 12-12 10l-19-10z" fill="#b0586a"/>
    <use href="#paper-lantern" x="240" y="-191" color="#ff9a5a"/><use href="#out-bird" transform="translate(288 -218) scale(-.6 .6)" color="#33305a"/>
  </g>
  <g id="haystack">
    <ellipse rx="120" ry="14" fill="url(#shadow)"/><path d="M0-160v-30" stroke="#4a2c38" stroke-width="6"/>
    <path d="M-96 0Q-104-120 0-168 104-120 96 0 0 12-96 0z" fill="#b08850"/><path d="M-96 0Q-104-120 0-168 104-120 96 0 0 12-96 0z" fill="url(#ball)"/>
    <path d="M-50-120q50 18 100 0M-80-76q80 26 160 0M-90-28q90 24 180 0" fill="none" stroke="#6e4e44" stroke-opacity=".5" stroke-width="22" stroke-dasharray="2 9 2 14"/>
  </g>
  <g id="millstone">
    <ellipse rx="110" ry="20" fill="url(#shadow)"/>
    <path d="M-84-48v34a84 22 0 0 0 168 0v-34z" fill="#6c6089"/><path d="M-84-48v34a84 22 0 0 0 168 0v-34z" fill="url(#round)"/>
    <ellipse cy="-48" rx="84" ry="22" fill="#8f83a8"/><ellipse cy="-48" rx="14" ry="4" fill="#2c2248"/>
    <path d="M24-48l56-5M18-43l44 9M0-42l8 15M-18-43l-32 12M-24-48l-56 4M-18-53l-44-9M18-53l32-12" stroke="#5a5078" stroke-width="2.5"/>
  </g>
  <g id="wheat" fill="none" stroke-linecap="round">
    <path d="M-30 0q0-40-10-66M-10 0q0-50-4-84M10 0q0-40 8-72M30 0q2-30 14-54" stroke="#a8844c" stroke-width="3"/>
    <path d="M-40-66l-9-24M-14-84l-3-26M18-72l7-25M44-54l12-22" stroke="#d9ac5c" stroke-width="10" stroke-dasharray="0 7"/>
    <path d="M0 0v-44" stroke="#47727a" stroke-width="3"/><circle cy="-48" r="9" fill="#d8484a"/><circle cy="-48" r="3" fill="#1d1226"/>
  </g>
  <g id="evening-cloud" stroke-linecap="round">
    <path d="M-110 0H110M-60-18H40" stroke="#9a64a0" stroke-width="28"/><path d="M-130 12H60M90 12h60" stroke="#f0a098" stroke-width="8"/>
  </g>
  <g id="sky-lantern">
    <circle r="50" fill="url(#lamplight)"/><path d="M-10 18-17-10q17-20 34 0L10 18z" fill="#ffb868"/><ellipse cy="16" rx="9" ry="4" fill="#fff6d0"/>
  </g>
]]

return { script = script, scene = scene, art = art }
