-- The feasting hall. One of the covered goblets hides a spigot. It taps the keg, whose wine floats
-- the key up out of its tall glass. The door is the end of a giant cask, let down like a drawbridge.
local spigot = prop "spigot" {}

-- A goblet whose lid is thrown back on frame 2 of the clip around it, to show what is `inside`.
local function covered_goblet(options)
  return group(merged({
    prop "goblet-lid" { frames = 2, at = { 42, -104 }, rotate = 82, tint = options.tint },
    prop "goblet-mouth" { frames = 2, tint = options.tint },
    group { frames = 2, options.inside },
    prop "goblet" { tint = options.tint },
    prop "goblet-lid" { frames = 1, at = { 42, -104 }, tint = options.tint },
    prop "goblet-hinge" { at = { 42, -104 }, tint = options.tint },
  }, without(options, "tint inside")))
end

local gold_goblet = clip "cup" {
  at = { 410, 560 },
  covered_goblet {
    tint = "#f0c050",
    inside = item(9) {
      at = { -20, -126 }, box = around(100, 120),
      group { rotate = 40, scale = { -1, 1 }, spigot }, prop "glint" { at = { -30, -34 } },
    },
  },
  hit "cup1" { frames = 1, box = around(104, 170, 0, -80) },
}

local silver_goblets = clip "cupPair" {
  at = { 110, 560 },
  covered_goblet { at = { -50, 0 }, scale = 0.74, tint = "#b9c3d6", inside = prop "goblet-wine" {} },
  covered_goblet { at = { 50, 0 }, scale = 0.74, tint = "#b9c3d6", inside = prop "goblet-mouse" {} },
  hit "cup2" { frames = 1, box = around(220, 190, 0, -70) },
  hit "cup3" { frames = 2, box = around(220, 190, 0, -70) },
}

-- The tall glass with wine in it to a `depth`, and the key that stands on the float.
local function filled(frame, depth)
  local key = { at = { 0, -102 - depth }, rotate = 90 }
  return group {
    frames = frame,
    draw(fmt('<rect x="-29" y="%g" width="58" height="%g" fill="#9c2247"/>', -48 - depth, depth + 2)),
    frame < 5 and prop "key" (key) or tower_key(merged(key, { box = around(120, 100) })),
    prop "cork-float" { at = { 0, -56 - depth } },
  }
end

local keg = clip "brcups" {
  at = { 1042, 530 },
  prop "keg" { at = { 14, -346 } },
  prop "shape-drop" { frames = 1, at = { 14, -290 }, scale = 0.32, tint = "#c42f5c" },
  prop "glass-stand" {},
  prop "wine-stream" { frames = { 2, 4 }, at = { 14, -284 } },
  each({ 0, 12, 48, 86, 122 }, function(depth, frame) return filled(frame, depth) end),
  prop "tall-glass" {},
  prop "spigot-fitted" { frames = from(2), at = { 14, -312 } },
}

local hinge = { 0, -22 }

-- The cask's end, leaning out so that a `share` of its height is seen, between its chains.
local function lowered(frames, share, face)
  local eye = hinge[2] - 290 * share
  return group {
    frames = frames,
    group { at = hinge, scale = { 1, share }, face },
    draw(joined({ -1, 1 }, function(side)
      return fmt('<path d="M%d -362L%d %g" stroke="#3d3c55" stroke-width="9" stroke-linecap="round" stroke-dasharray="9 10"/>',
        160 * side, 152 * side, eye)
    end)),
  }
end

local unbolted = { prop "cask-end" {}, prop "cask-bolts-drawn" {}, prop "cask-lock" { at = { 0, -190 }, rotate = 90 } }

local door = clip "ex6doors" {
  at = { 716, 548 },
  prop "cask" {},
  prop "cask-inside" { frames = from(3), at = { 0, -212 } },
  group { frames = 1, at = hinge, prop "cask-end" {}, prop "cask-bolts-shot" {}, prop "cask-lock" { at = { 0, -190 } } },
  group { frames = 2, at = hinge, unbolted },
  lowered(3, 0.8, unbolted), lowered(4, 0.4, unbolted), lowered(5, -0.36, prop "cask-end-back" {}),
  prop "cask-hinge" { at = hinge },
  way_out "Lpdoor6" { frames = 5, style = { size = { 380, 400 } } },
}

return tower_room {
  backdrop {
    wall = { 20, 34, 1140, 520 }, walls = "stone", tint = "#b27a40", trim = "#54301f", ceiling = "beams",
    dado = "panels", dado_tint = "#6e4026", dado_height = 170, floor = "diamonds", floor_tint = "#5e3428", floor_second = "#8a5634",
  },
  each({ 116, 408 }, function(x) return prop "vine-window" { at = { x, 220 } } end),
  each({ 486, 716 }, function(x) return prop "hop-swag" { at = { x, 62 } } end),
  door,
  hit "hitobj9" { box = around(380, 380, 716, 336) },
  keg,
  hit "hitobj8" { box = around(140, 150, 1056, 190) },
  halo { at = { 260, 170 }, radius = 420 },
  prop "candle-wheel" { at = { 262, 0 }, tint = ink.cream },
  prop "high-seat" { at = { 262, 540 } },
  prop "feast-table" { at = { 250, 700 } },
  silver_goblets,
  prop "roast" { at = { 284, 568 } },
  gold_goblet,
  prop "sleeping-cat" { at = { 1010, 684 }, tint = "#8d8799" },

  icons = { icon(9) { group { rotate = -20, spigot } } },
}
