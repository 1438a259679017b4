-- The picnic meadow. There is a pie in the hamper, and the key of the field gate has been baked in it.

local pie, cut_pie = prop "pie-whole" {}, prop "pie-cut" {}

local hamper = clip "box" {
  at = { 760, 560 },
  prop "hamper-lid-up" { frames = 2 },
  prop "hamper-inside" { frames = 2 },
  thing(2) { frames = 2, at = { 0, -124 }, box = around(150, 100), group { scale = 0.34, pie } },
  prop "hamper" {},
  clip "hit1" { frames = 1, box = { -110, -150, 220, 150 }, prop "hamper-lid" {} },
}

local gate = key_gate {
  at = { 270, 466 }, box = { -120, -190, 250, 190 }, leaf = "field-gate", hinge = -120, open = 0.2,
  prop "gate-piers" {},
}

local function wall(x)
  return prop "out-wall-stone" { at = { x, 462 }, scale = 0.6 }
end

local function flowers(clump)
  local x, y, tint = table.unpack(clump)
  return prop "out-flowers" { at = { x, y }, scale = (y - 300) / 460, tint = tint }
end

return device_level {
  landscape {
    horizon = 260, shore = "M0 250Q320 226 640 252T1280 236", ground = { "#b4d878", "#5fa050" },
    distance = {
      prop "out-peaks-2" { at = { 0, 262 }, scale = { 1, 0.8 } },
      prop "out-cloud-2" { at = { 380, 56 } },
      prop "out-forest" { at = { 0, 258 }, scale = { 1, 0.5 }, tint = "#4f8f72" },
    },
  },
  prop "cart-track" {},
  prop "cow" { at = { 560, 322 }, scale = 0.6, tint = "#8a5234" },
  prop "cow" { at = { 720, 290 }, scale = { -0.42, 0.42 }, tint = "#3d3c55" },
  prop "cow" { at = { 850, 330 }, scale = { -0.62, 0.62 }, tint = "#b9702e" },
  each({ -60, 420, 600, 780, 960, 1140 }, wall),
  gate,
  prop "out-birch" { at = { 1050, 500 }, scale = 0.9, tint = "#8cc050" },
  prop "picnic-blanket" { at = { 760, 590 } },
  hamper,
  prop "bottle" { at = { 610, 572 }, tint = "#e9c84a" },
  prop "cheese" { at = { 560, 626 } },
  prop "bowl-fruit" { at = { 930, 600 }, scale = 0.85, tint = "#f1e3c4" },
  prop "straw-hat" { at = { 800, 626 } },
  each({
    { 70, 520, "#f6f2e8" }, { 470, 506, "#f08aa8" }, { 130, 600, "#7f8fe8" }, { 1100, 590, "#ffd24a" },
    { 400, 650, "#ffd24a" }, { 170, 720, "#e0483f" }, { 1110, 730, "#f08aa8" },
  }, flowers),
  each({ { 40, 570 }, { 540, 490 }, { 330, 700 }, { 940, 492 }, { 640, 716 } }, function(at)
    return prop "out-tuft" { at = at, scale = 0.6 }
  end),
  prop "out-butterfly" { at = { 430, 550 }, scale = 0.55, rotate = 20, tint = "#f09a3c" },

  icons = { stored(2) { group { frames = 1, scale = 0.23, pie }, group { frames = 2, scale = 0.23, cut_pie } } },
  close_ups = {
    close_up "panel2" {
      close = "close2", size = { 660, 460 }, tint = "#2f568f",
      clip "content" {
        scale = 1.3,
        clip "hit1" { frames = 1, box = around(400, 240), pie, prop "glint" { at = { 6, -46 } } },
        group { frames = 2, cut_pie, door_key { at = { 0, 44 }, rotate = -12, scale = 1.2, box = around(110, 90) } },
      },
    },
  },
}
