-- The signal-gun room. The vault door's wheel lacks the cog that joins it to the bolts. The cog is in
-- the casket under a model cannon: uncap its fuse, light it with the linstock, and the recoil opens it.
local cog = prop "cog" {}
local linstock = prop "linstock" {}

-- The model as it looks on each of its six frames, about its middle. `prize` is what the casket holds.
local function model(prize)
  local function cannon(frames, recoil, touch_hole)
    return group { frames = frames, at = { recoil, 0 }, prop "model-cannon" {}, group { at = { -84, -128 }, touch_hole } }
  end
  local cap_off = prop "fuse-cap" { at = { -28, 4 }, rotate = -115 }
  return {
    prop "casket" {},
    group { frames = from(5), at = { 0, 108 }, prize },
    prop "casket-flap" { frames = { 1, 4 }, at = { 0, 182 } },
    prop "casket-flap" { frames = 5, at = { 0, 182 }, scale = { 1, 0.55 } },
    prop "casket-flap-down" { frames = 6, at = { 0, 182 } },
    cannon(1, 0, prop "fuse-cap" { at = { -28, 4 } }),
    cannon(2, 0, { cap_off, prop "fuse" {} }),
    cannon(3, 0, { cap_off, prop "fuse" {}, prop "spark" { at = { 26, -64 } } }),
    cannon(4, -24, cap_off),
    cannon(from(5), -48, cap_off),
    prop "muzzle-flash" { frames = 4, at = { 150, -138 } },
    prop "gun-smoke" { frames = 5, at = { 210, -160 } },
  }
end

local cannon_box = around(420, 240, 0, -100)

local model_panel = item_panel(4) {
  tint = "#243450",
  clip "revalvar" {
    at = { -10, 10 },
    model {
      group { frames = 5, scale = 1.7, cog },
      item(12) { frames = 6, box = around(170, 146), group { scale = 1.7, cog }, glints { scale = 1.4, { 52, -48 }, { -50, 34 } } },
    },
    hit "kan1" { frames = 1, box = cannon_box, prop "glint" { at = { -110, -186 }, scale = 1.6 } },
    hit "hitobj10" { frames = 2, box = cannon_box },
  },
}

local style = { shape = "square", size = { 270, 410 } }
local wheel_at, cog_at = { 0, -122 }, { 0, -286 }

-- The leaf with its wheel at a `turn`, its bolts `drawn` in, and rolled `aside` along the rail.
local function leaf(frame, turn, drawn, aside)
  return group {
    frames = frame, at = { -aside, 0 },
    prop "vault-leaf" {},
    each({ -1, 1 }, function(side) return prop "vault-bolts" { at = { side * drawn, 0 }, scale = { side, 1 } } end),
    prop "vault-works" {},
    frame > 1 and group { at = cog_at, rotate = -2 * turn, cog } or prop "cog-gap" { at = cog_at },
    prop "helm" { at = wheel_at, scale = 0.9, rotate = turn },
  }
end

local door = clip "ex7doors" {
  at = { 480, 540 },
  prop "vault-frame" {},
  doorway { frames = from(5), style = style },
  leaf(1, 0, 0, 0), leaf(2, 0, 0, 0), leaf(3, 15, 16, 0), leaf(4, 30, 32, 0), leaf(5, 52, 32, 130), leaf(6, 70, 32, 276),
  hit "revi" { frames = 2, at = wheel_at, box = around(230, 230), prop "turn-arrows" { scale = 0.9 } },
  way_out "Lpdoor7" { frames = 6, style = style },
}

local flags = { "flag-diamond", "flag-pennant", "flag-quarters", "flag-stripes" }

return tower_room {
  backdrop {
    wall = { 40, 0, 1150, 540 }, walls = "brick", tint = "#526c94", trim = "#2c3a58", skirting = false,
    floor = "boards", floor_tint = "#5a5870",
  },
  prop "gun-port" { at = { 944, 290 } },
  draw [[<path d="M670 56Q900 96 1150 56" fill="none" stroke="#dcc398" stroke-width="3"/>]],
  each(7, function(n)
    return prop(flags[(n - 1) % #flags + 1]) { at = { 652 + 64 * n, 76 - 1.4 * (n - 3.8) ^ 2 }, rotate = 2.4 * (3.8 - n) }
  end),
  prop "sea-chart" { at = { 184, 250 } },
  door,
  hit "hitobj11" { box = around(270, 330, 480, 320) },
  halo { at = { 944, 270 }, radius = 380, cool = true },
  prop "signal-gun" { at = { 904, 644 } },
  prop "round-shot" { at = { 1076, 684 } },
  item(11) { at = { 702, 484 }, box = around(84, 190), group { rotate = 6, scale = 1.6, linstock }, prop "glint" { at = { 30, -70 } } },
  prop "sand-tub" { at = { 696, 600 } },
  prop "rope-coil" { at = { 320, 690 }, tint = "#c9a86a" },
  prop "barrel" { at = { 180, 700 }, scale = { 1.25, 1 }, tint = "#7a5238" },
  item(10) {
    at = { 180, 500 }, box = around(130, 120),
    shadow { at = { 0, 56 }, width = 130 }, clip { scale = 0.28, model {} }, prop "glint" { at = { 40, -46 } },
  },

  panels = { model_panel },
  icons = {
    icon(10) { group { scale = 0.21, model {} } },
    icon(11) { group { rotate = 40, scale = 0.95, linstock } },
    icon(12) { cog },
  },
}
