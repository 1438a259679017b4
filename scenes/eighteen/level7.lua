-- The tea room. A wiring card leads each dial of the electric box to its sign. With the power on, the four flower
-- lamps open; their petals, counted from the shortest flex to the longest, are the combination of the tea caddy.
local wiring = { 3, 5, 2, 4 }
local code = "6385"

local signs = { "tea-cup", "tea-berry", "tea-bun", "tea-leaf", "tea-spoon" }
local mint, strawberry, cream = "#6fbf9f", "#e0566a", "#fff6e6"

local function wire(sign, dial)
  local from_x, to_x = grid(dial, 4, 1, 120)[1], grid(sign, 5, 1, 108)[1]
  local bend = ({ 48, -26, 10, -62 })[dial]
  local course = fmt("M%g -112V%gH%gV96", from_x, bend, to_x)
  return {
    draw(fmt([[<g fill="none" stroke-linejoin="round"><path d="%s" stroke="%s" stroke-width="18"/>
      <path d="%s" stroke="#b8453f" stroke-width="6"/></g>]],
      course, cream, course)),
    prop "terminal" { at = { from_x, -128 } },
    text(dial, { at = { from_x, -128 }, size = 36 }),
  }
end

local card = {
  prop "wiring-card" {},
  each(wiring, wire),
  each(signs, function(name, k)
    return group { at = { grid(k, 5, 1, 108)[1], 136 }, prop "fuse-dial" { scale = 0.8 }, prop(name) { scale = 0.9 } }
  end),
}

-- The dials of the electric box, 560 x 250.
local function fuse_dials(box)
  return {
    prop "fuse-board" {},
    each(4, function(k) return text(k, { at = { grid(k, 4, 1, 130)[1], -72 }, size = 44 }) end),
    dial_row {
      at = { 0, 26 }, prefix = "n", count = 4, pitch = 130, box = box, body = prop "fuse-dial" {},
      faces = each(signs, function(name) return prop(name) { scale = 1.15 } end),
    },
  }
end

local electric_box = clip "electric_box11" {
  at = { 396, 168 }, box = around(150, 116),
  prop "electric-case" {},
  prop "electric-door" { frames = 1 },
  group {
    frames = 2,
    prop "electric-door" { at = { 0, -70 }, scale = { 1, -0.26 } },
    clip "ob" { scale = 0.235, fuse_dials() },
    hit "electric_box" { box = around(150, 116) },
  },
}

local function flex(length)
  return draw(fmt('<path d="M0 0V%g" stroke="#35705a" stroke-width="4"/>', -length))
end

local function bloom(petals)
  return {
    halo { at = { 0, 0 }, radius = 90 },
    each(petals, function(n) return prop "lamp-petal" { rotate = 360 * (n - 0.5) / petals } end),
    prop "lamp-eye" {},
  }
end

-- The k-th lamp from the left and its switch. It has the `drum`-th shortest flex.
local function lamp(drum, k)
  local x, length = 668 + 100 * k, 12 + 46 * drum
  return {
    stepper("flower" .. k) { at = { x, 52 + length }, flex(length), faces = { prop "lamp-bud" {}, bloom(digits(code)[drum]) } },
    stepper("switch" .. k) {
      at = { x, 338 }, box = around(84, 80), prop "switch-rose" {},
      faces = { prop "switch-lever" { rotate = -35, tint = "#5a6280" }, prop "switch-lever" { rotate = 145, tint = "#ffc840" } },
    },
  }
end

local function marked_lock(options)
  return {
    draw '<path d="M-240-330H240" stroke="#dba63f" stroke-width="8" stroke-linecap="round"/>',
    each(4, function(drum)
      local length = 10 + 29 * drum
      return group { at = { grid(drum, 4, 1, 130)[1], length - 330 }, flex(length), prop "lamp-bud" {} }
    end),
    drum_lock(merged({ prefix = "n", dash = true }, options)),
  }
end

local caddy = clip "puzzleTable" {
  at = { 916, 478 },
  prop "caddy-lid" { frames = 1, at = { 0, -50 } },
  group {
    frames = 2,
    prop "caddy-open" {},
    item(2) { at = { 0, -67 }, box = around(110, 80), prop "key" { scale = { 0.9, 0.75 } }, prop "glint" { at = { -22, -16 } } },
  },
  prop "caddy" {},
  group { at = { 0, 18 }, scale = 0.185, marked_lock { mute = true } },
  hit "pu" { frames = 1, box = around(140, 124, 0, -8) },
}

return framed_level {
  backdrop {
    daylight = true, wall = { 44, 34, 1130, 516 }, walls = "sprigs", tint = "#bfe6cf", dado = "boards", dado_tint = cream,
    trim = "#e8909a", floor = "diamonds", floor_tint = "#f4e6d0", floor_second = "#e0a0a0",
  },
  prop "conduit" {},
  prop "window-cottage" { at = { 180, 204 }, scale = 0.8, tint = cream },
  prop "gingham-curtains" { at = { 180, 106 } },
  exit_door "final_door" {
    at = { 592, 516 }, exit = "fin_door",
    style = {
      leaf = "glazed", shape = "bow", size = { 150, 340 }, tint = strawberry, casing = cream,
      handle = "keyhole", view = "lane",
    },
  },
  prop "teapot-sign" { at = { 592, 102 } },
  electric_box,
  each({ 3, 1, 4, 2 }, lamp),
  prop "cake-counter" { at = { 280, 600 } },
  prop "cake-stand" { at = { 140, 438 } },
  prop "sponge-cake" { at = { 264, 438 } },
  prop "tea-urn" { at = { 404, 438 } },
  cupboard "compartment" {
    at = { 394, 530 }, button = "door3", style = { size = { 124, 116 }, tint = strawberry, hinge = "right" },
    contents = item(1) { at = { 0, 14 }, box = around(96, 84), group { scale = 0.15, card } },
  },
  prop "heart-chair" { at = { 742, 650 } },
  prop "heart-chair" { at = { 1090, 650 } },
  prop "gingham-table" { at = { 916, 660 } },
  prop "teacup" { at = { 808, 532 }, tint = mint },
  prop "teapot" { at = { 1026, 530 }, scale = 0.72, tint = cream },
  caddy,

  icons = { icon(1) { group { scale = 0.145, rotate = -8, card } }, icon(2) { prop "key" { rotate = -40 } } },
  panels = {
    item_close_up(1) { size = { 720, 540 }, tint = "#27504a", card },
    close_up "pan1" {
      close = "close_pan1", shown = { 307.7, 444.35 }, parked = { 307.7, 1474.4 }, size = { 680, 440 }, tint = "#27504a",
      -- The box reads its dials as they turn, and only with the card in its holder, which shows it once taken;
      -- then the power comes on.
      group {
        at = { -196, -148 },
        stepper "holder" { prop "card-holder" {}, faces = { {}, group { scale = 0.19, card } } },
        prop "card-clips" {},
      },
      prop "then-arrow" { at = { -94, -148 } },
      prop "dial-turned" { at = { 0, -148 } },
      prop "then-arrow" { at = { 94, -148 } },
      stepper "power" {
        at = { 176, -148 }, faces = { prop "lightning-off" {}, { halo { at = { 0, 0 }, radius = 64 }, prop "lightning" {} } },
      },
      clip "boxx" { at = { 0, 40 }, prop "fuse-board" {} },
      clip "puzzle" { at = { 0, 40 }, answer = wiring, fuse_dials(around(124, 140)) },
    },
    close_up "pan2" {
      close = "close_pan2", shown = { 449.75, 342.7 }, parked = { 449.75, 1474.4 }, size = { 580, 480 }, tint = "#f6d8d0",
      clip "puzzle" { at = { 0, 72 }, scale = 0.8, answer = dial_frames(code, true), marked_lock {} },
    },
  },
}
