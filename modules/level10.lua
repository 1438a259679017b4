-- The ferry landing. One of the four signal bells is out on a drifting buoy, within reach of the boathook.
-- The board gives a row of flags for each boat on the river; each flag is a bell. The boat that waits
-- at the far bank is the one with the swan's neck, and comes over when her row is rung.

local function script()
  offers("object1", "buoy.object2")
  uses(1, "buoy.adrift", function() runs("buoy", 3) end)
  uses(2, "bells.hook", function() runs("bells", 2) end)
  sequence("bells", 4, function() runs("ferry", 6) end)
  leaves_by "ferry.way"
end

local function scene()
  local answer, missing = { 3, 1, 4, 3, 2 }, 3
  local flags = { "disc", "cross", "stripes", "wedge" }
  local signals = {
    { boat = "sailing-boat", bells = { 2, 4, 1, 2, 3 } },
    { boat = "swan-boat", bells = answer },
    { boat = "steam-boat", bells = { 4, 3, 2, 1, 1 } },
  }
  local bell, boathook, buoy = prop "bell" {}, prop "boathook" {}, prop "buoy" {}

  local function flag(number, options) return prop("flag-" .. flags[number])(options) end

  local board = group {
    at = { 252, 290 },
    prop "signal-board" {},
    each(signals, function(signal, row)
      return group {
        at = grid(row, 1, 3, 0, 66),
        prop(signal.boat) { at = { -118, 20 }, scale = 0.25 },
        each(signal.bells, function(number, n) return flag(number, { at = { 45 * n - 92, 0 }, scale = 0.72 }) end),
      }
    end),
  }

  local bells = clip "bells" {
    at = { 630, 410 }, answer = answer,
    prop "bell-frame" {},
    each(#flags, function(n)
      return group {
        at = grid(n, #flags, 1, 80),
        flag(n, { at = { 0, -62 } }),
        clip("s" .. n) {
          frames = from(n == missing and 2 or 1), box = around(78, 150, 0, -12),
          group { frames = 1, at = { 0, 12 }, bell },
          group { frames = 2, at = { -10, 10 }, rotate = 20, bell, prop "peal" {} },
        },
        n == missing and clip "hook" { frames = 1, box = around(78, 150, 0, -12), prop "bell-outline" { at = { 0, 12 } } } or {},
      }
    end),
  }

  local on_buoy = { 0, -66 }
  local bell_buoy = { buoy, group { at = on_buoy, bell } }
  local drifting = clip "buoy" {
    clip "adrift" { frames = 1, at = { 1040, 580 }, box = around(120, 160, 0, -50), bell_buoy },
    group { frames = 2, at = { 980, 630 }, bell_buoy, group { at = { -120, -66 }, rotate = 88, boathook } },
    group { frames = 3, at = { 950, 696 }, buoy, prop "buoy-line" {}, item(2) { at = on_buoy, bell } },
  }

  local ferry = clip "ferry" {
    each(6, function(frame)
      local near = (frame - 1) / 5
      return group {
        frames = frame, at = { 990 - 4 * near, 346 + 200 * near }, scale = 0.56 + 0.5 * near,
        prop "ferry-wake" {}, prop "ferryman" {}, prop "swan-boat" {},
        prop "paper-lantern" { at = { 118, -150 }, tint = "#ff9a5a" },
      }
    end),
    prop "gangplank" { frames = 6, at = { 818, 548 }, scale = { 1.4, 1 } },
    hit "way" { frames = 6, box = { 830, 380, 310, 190 } },
  }

  return valley_room {
    dusk {
      horizon = 270, hills = 0.8, sky = { "#3a2a70", "#ffb078" }, water = { "#c8788a", "#1f2c5c" },
      distance = { halo { at = { 660, 240 }, radius = 240 }, prop "out-forest" { at = { 0, 272 }, scale = { 1, 0.6 }, tint = "#3a3466" } },
    },
    prop "far-bank" { at = { 0, 274 } },
    each({ { 790, 0.8 }, { 862, 1 }, { 1090, 0.9 }, { 520, 0.6 } }, function(house)
      return prop "far-cottage" { at = { house[1], 278 }, scale = house[2] }
    end),
    each({ { 850, 340 }, { 250, 450 }, { 560, 700 }, { 740, 690 }, { 1100, 680 } }, function(at)
      return prop "floating-lantern" { at = at, scale = at[2] / 720 }
    end),
    ferry,
    prop "jetty" {},
    board,
    bells,
    drifting,
    each(26, function(n)
      local leaves = n % 2 == 0 and "#2c5658" or "#4f8468"
      return prop "willow-strand" { at = { 21 * n - 16, -n * 37 % 50 - 50 - n }, rotate = 4, tint = leaves }
    end),
    prop "heron" { at = { 560, 588 }, scale = { -0.95, 0.95 } },
    each({ { 130, 740 }, { 220, 760 }, { 330, 776 } }, function(at) return prop "dusk-reeds" { at = at } end),
    item(1) { at = { 270, 556 }, box = around(230, 80), shadow { at = { 0, 10 }, width = 220 }, group { rotate = 86, boathook } },

    icons = {
      icon(1) { mask = around(92, 92), group { at = { -32, 42 }, rotate = 38, scale = 0.9, boathook } },
      icon(2) { group { scale = 1.1, bell } },
    },
  }
end

local art = [[
  <!-- A boathook, 40 x 220, and a bell, 64 x 72; origins their middles. -->
  <g id="boathook">
    <path d="M0-66V106" stroke="#f0c888" stroke-width="10" stroke-linecap="round"/><path d="M0-44v14M0 70v26" stroke="#d8484a" stroke-width="11"/>
    <path d="M0-58v-50M0-80c10-20 32-12 24 10" fill="none" stroke="#dfe8f6" stroke-width="8" stroke-linecap="round"/>
  </g>
  <g id="bell">
    <circle cy="-30" r="6" fill="none" stroke="#e9bd5a" stroke-width="4"/><circle cy="29" r="7" fill="#8a5a1c"/>
    <path d="M-32 26q12-12 12-32a20 20 0 0 1 40 0q0 20 12 32z" fill="url(#brass)"/>
    <path d="M-24 15h48" stroke="#8a5a1c" stroke-width="2.5"/><path d="M-12 6q-2-22 8-25" fill="none" stroke="#fff3d6" stroke-width="3" stroke-linecap="round"/>
  </g>
  <path id="bell-outline" d="M-32 26q12-12 12-32a20 20 0 0 1 40 0q0 20 12 32z" fill="#120c26" fill-opacity=".3"
    stroke="#fff3d6" stroke-width="3" stroke-dasharray="6 6"/>
  <path id="peal" d="M-22 42q22 12 44 0M-32 52q32 18 64 0" fill="none" stroke="#fff3d6" stroke-width="4" stroke-linecap="round"/>
  <!-- The signal flags, 54 x 46, origins their middles. -->
  <g id="flag-disc"><path d="M-27-23h54v46h-54z" fill="#f6c848"/><circle r="13" fill="#1d1226"/></g>
  <g id="flag-cross"><path d="M-27-23h54v46h-54z" fill="#3a70d0"/><path d="M-27 0h54M0-23v46" stroke="#fff3d6" stroke-width="11"/></g>
  <g id="flag-stripes"><path d="M-27-23h54v46h-54z" fill="#fff3d6"/><path d="M-27 0h54" stroke="#d8384a" stroke-width="46" stroke-dasharray="10.8"/></g>
  <g id="flag-wedge"><path d="M-27-23h54v46h-54z" fill="#2a9a68"/><path d="M-20 18 0-18l20 36z" fill="#fff3d6"/></g>
  <!-- The boats of the river, about 290 x 190, origins the waterline. -->
  <g id="swan-boat">
    <path d="M-100 0c-40-14-40-56-20-88 12-22 8-36-2-36l-12 2-2-20c24-22 58 0 44 44-10 30-10 48 16 52H80q40-4 62-36Q140-14 96 0z" fill="#f6ecdc"/>
    <path d="M-135-140l-22 16 24 2z" fill="#f58a30"/><circle cx="-122" cy="-138" r="3.5" fill="#1d1226"/>
    <path d="M-116-8H110L96 0H-100z" fill="#a83246"/>
    <path d="M-60-30Q0-4 90-34M-30-36Q20-22 70-40" fill="none" stroke="#b8a4b8" stroke-width="4" stroke-linecap="round"/>
  </g>
  <g id="sailing-boat">
    <path d="M-130-36H130L96 0H-96z" fill="#d9985c"/><path d="M4-48v-140L104-48zM-10-48v-120L-100-48z" fill="#f0b8a0"/>
  </g>
  <g id="steam-boat">
    <path d="M-136-44H136L112 0H-104z" fill="#7ab8d8"/><path d="M-70-44v-46H80v46z" fill="#c9cfdc"/><path d="M-30-90v-64H6v64z" fill="#e85a4a"/>
    <path d="M20-170h.1M60-176h20" stroke="#c9cfdc" stroke-width="30" stroke-linecap="round"/><circle cx="34" cy="-36" r="38" fill="#e85a4a"/>
  </g>
  <!-- What goes with the ferry, from the same origin. -->
  <g id="ferryman">
    <path d="M96-40v-112q10-12 22 2" fill="none" stroke="#4a2c38" stroke-width="5"/><path d="M-6-170 30 6" stroke="#c98a4c" stroke-width="5"/>
    <path d="M22-40q0-70 26-78 28 8 30 78z" fill="#2f6f74"/><path d="M42-100 10-92" stroke="#2f6f74" stroke-width="14" stroke-linecap="round"/>
    <circle cx="46" cy="-126" r="14" fill="#e8b494"/><circle cx="9" cy="-92" r="7" fill="#e8b494"/><path d="M32-122q14 4 24 0-4 22-18 22z" fill="#eadcd0"/>
    <path d="M20-131q-2-7 12-7 0-16 15-16t15 16q14 0 12 7z" fill="#e9bd5a"/>
  </g>
  <path id="ferry-wake" d="M-130 4H130M-96 16H100M-60 28H50" stroke="#f6ecdc" stroke-opacity=".3" stroke-width="6" stroke-linecap="round"/>
  <g id="gangplank"><path d="M-10-12 96-44l14 14L0 14z" fill="#e0b078"/><path d="M14-19l11 23M40-27l12 20M66-35l13 17" stroke="#8a5648" stroke-width="3"/></g>
  <!-- A buoy with a cage for a bell, origin the waterline; and the line that makes it fast. -->
  <g id="buoy">
    <ellipse cy="2" rx="70" ry="11" fill="none" stroke="#f6ecdc" stroke-opacity=".3" stroke-width="3"/>
    <path d="M-40-20v-52a40 40 0 0 1 80 0v52M0-112v12" fill="none" stroke="#c8404a" stroke-width="6"/>
    <path d="M-52-24H52L42 2Q0 12-42 2z" fill="#c8404a"/><path d="M-18-24h36L15 7h-30z" fill="#f6ecdc"/><path d="M-52-24H52L42 2Q0 12-42 2z" fill="url(#round)"/>
  </g>
  <path id="buoy-line" d="M-46-22Q-110-30-116-114" fill="none" stroke="#d9b892" stroke-width="4"/>
  <!-- The board of signals, 350 x 230 about its middle, on posts that reach the jetty. -->
  <g id="signal-board">
    <path d="M-140 100v130M140 100v130" stroke="#5a3640" stroke-width="18"/>
    <path d="M-168-108H168V108H-168z" fill="#241f44" stroke="#8a5648" stroke-width="12"/>
    <path d="M-160-33H160M-160 33H160M-74-102V102" stroke="#8a76a0" stroke-width="2"/>
    <path d="M-192-110l26-38H166l26 38z" fill="#2f6f74"/><path d="M-180-128H180" stroke="#1b3a4c" stroke-width="3"/>
    <path d="M-192-110H192" stroke="#c9705a" stroke-width="8" stroke-linecap="round"/>
  </g>
  <!-- The frame for four bells, 380 x 230, origin the middle of their row. -->
  <g id="bell-frame">
    <path d="M-174-104V112M174-104V112" stroke="#6a3c3a" stroke-width="16"/><path d="M-179-104V112M169-104V112" stroke="#ffb070" stroke-opacity=".4" stroke-width="4"/>
    <path d="M-174-94H174v64H-174z" fill="#40283c"/><path d="M-190-96H190M-182-30H182" stroke="#8a5648" stroke-width="11" stroke-linecap="round"/>
    <path d="M-120-26v8M-40-26v8M40-26v8M120-26v8" stroke="#c9cfdc" stroke-width="5" stroke-linecap="round"/>
  </g>
  <g id="jetty">
    <path d="M60 600v80M270 600v76M470 600v70M660 600v66M826 590v70" stroke="#33243c" stroke-width="24"/>
    <path d="M236 680h68M436 674h68M626 670h68M792 664h68" stroke="#9fb0e0" stroke-opacity=".3" stroke-width="4" stroke-linecap="round"/>
    <path d="M0 506H826l26 92H0z" fill="#8a6264"/>
    <path d="M40 506 6 598M100 506 72 598M160 506l-22 92M220 506l-16 92M280 506l-10 92M340 506l-4 92M400 506v92M460 506l4 92M520 506l8 92
      M580 506l12 92M640 506l16 92M700 506l18 92M760 506l22 92" stroke="#4a2c38" stroke-width="3"/>
    <path d="M0 506H826l26 92H0z" fill="url(#sheen)"/><path d="M0 598H852v18H0z" fill="#4a2c38"/><path d="M0 598H852" stroke="#d09a80" stroke-width="3"/>
    <path d="M832 604v-44" stroke="#5a3640" stroke-width="24" stroke-linecap="round"/><path d="M819 574h26M819 582h26" stroke="#d9b892" stroke-width="5"/>
  </g>
  <!-- The other side of the river, origin the left end of its horizon. -->
  <g id="far-bank">
    <path d="M0-6H1280V26Q1000 34 760 12T0 14z" fill="#2f3a5c"/>
    <path d="M620 30h90M590 48h130M640 68h70" stroke="#ffe0a0" stroke-opacity=".6" stroke-width="4" stroke-linecap="round"/>
    <path d="M1040 36h110M1060 36v24M1100 36v24M1140 36v24" stroke="#4a2c38" stroke-width="7"/>
  </g>
  <g id="far-cottage">
    <path d="M-28 0v-34h56V0z" fill="#7a5a84"/><path d="M-36-32l16-26h24v-10h9v10h7l16 26z" fill="#40284c"/>
    <path d="M-18-24h11v13h-11zM7-24h11v13H7z" fill="#ffd27a"/>
  </g>
  <g id="floating-lantern">
    <circle cy="-14" r="46" fill="url(#lamplight)"/><path d="M-13-4l-3-28h32L13-4z" fill="#ffe0a0"/><path d="M-24-8q24 8 48 0L16 2h-32z" fill="#e0607a"/>
    <path d="M-14 9h28M-8 17H8" stroke="#ffd27a" stroke-opacity=".5" stroke-width="3" stroke-linecap="round"/>
  </g>
  <!-- A strand of willow, 130 long, origin where it hangs. The tint is its leaves. -->
  <path id="willow-leaves" d="M0 0q-16 8-14 28Q-2 18 0 0v14q16 8 13 28Q2 32 0 14" fill="currentColor"/>
  <g id="willow-strand">
    <path d="M0 0v112" stroke="currentColor" stroke-width="2"/>
    <use href="#willow-leaves"/><use href="#willow-leaves" y="24"/><use href="#willow-leaves" y="48"/>
    <use href="#willow-leaves" y="72"/><use href="#willow-leaves" y="96"/>
  </g>
  <g id="heron">
    <ellipse rx="30" ry="5" fill="url(#shadow)"/><path d="M-10 0h8v-44M2 0h8L6-44" stroke="#c98a4c" stroke-width="3"/>
    <path d="M-18-66q-10-16 2-30l-6-4q0-12 12-10 10 4 4 16-6 10 2 16 30 0 44 38Q-10-34-18-66z" fill="#a8a8cc"/>
    <path d="M-20-106l-26 8 26-1z" fill="#e9bd5a"/><path d="M-2-68q24-2 38 26Q6-42-2-68z" fill="#6c6c98"/><circle cx="-15" cy="-104" r="2" fill="#1d1226"/>
  </g>
  <g id="dusk-reeds">
    <path d="M-30 0q-4-60-36-92Q-22-70-14-10q2-60-12-110Q4-80 2-10q10-60 44-90Q20-50 24 0z" fill="#2c5658"/>
    <path d="M-8 0v-110M14 0l12-96" stroke="#47727a" stroke-width="3"/><path d="M-8-106v-24M26-94l3-22" stroke="#8a5648" stroke-width="10" stroke-linecap="round"/>
  </g>
]]

return { script = script, scene = scene, art = art }
