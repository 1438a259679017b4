-- The naturalist's den. The key in the specimen cabinet opens the cupboard over the dial lock. The chart gives
-- a butterfly a digit by the cut of its wings and by its markings, and puts four of the five frames in order.
local code = "6294"

local cuts, markings = { "round", "pointed", "tailed" }, { "eyes", "bands", "dots" }
local chart_digits = { 7, 2, 5, 4, 8, 1, 3, 9, 6 }

-- The frames of the code in its order, then one that the chart leaves out.
local frames = {
  { shape = "diamond", at = { 734, 138 }, tint = "#f0a040" },
  { shape = "round", at = { 896, 246 }, tint = "#7fc0ee" },
  { shape = "square", at = { 418, 168 }, tint = "#f08f9f" },
  { shape = "six-sided", at = { 570, 112 }, tint = "#f0d050" },
  { shape = "oval", at = { 750, 288 }, tint = "#9fd880" },
}
local framed_digits = merged(digits(code), { 5 })

local function butterfly(cut, marking, tint)
  local half = { prop("wing-" .. cut) { tint = tint }, marking and prop("wing-" .. marking) {} or {} }
  return { half, group { scale = { -1, 1 }, half }, prop "butterfly-body" {} }
end

local function framed(frame, n)
  for cell, digit in ipairs(chart_digits) do
    if digit == framed_digits[n] then
      local specimen = butterfly(cuts[(cell - 1) // 3 + 1], markings[(cell - 1) % 3 + 1], frame.tint)
      return group { at = frame.at, prop("frame-" .. frame.shape) {}, group { at = { 0, -4 }, scale = 1.02, specimen } }
    end
  end
end

local function cell_place(row, column) return { 112 * column - 262, 92 * row - 190 } end

-- The chart without its digits, which are too small to read from across the room.
local chart = {
  prop "chart" {},
  each(cuts, function(cut, row) return group { at = cell_place(row, 0), butterfly(cut, nil, "#b08a5a") } end),
  each(markings, function(marking, column)
    return group { at = cell_place(0, column), prop "swatch" {}, prop("wing-" .. marking) { at = { -33, 6 }, scale = 1.5 } }
  end),
  prop "dial-plate" { at = { 246, -196 } },
  each(#code, function(place)
    local y = 92 * place - 204
    return {
      prop "sign-next" { at = { 246, y - 46 }, rotate = 90, scale = 0.4, tint = ink.sepia },
      prop("frame-" .. frames[place].shape) { at = { 246, y }, scale = 0.5 },
    }
  end),
}

local function chart_cells(make)
  return each(chart_digits, function(digit, cell) return make(cell_place((cell - 1) // 3 + 1, (cell - 1) % 3 + 1), digit) end)
end

local key = prop "key" {}

return room {
  answer = dial_frames(code),
  backdrop {
    wall = { 60, 20, 1110, 550 }, walls = "boards", tint = "#66804a", ceiling = "gable", eaves = 270, slope = 380,
    trim = "#6b4630", floor_tint = "#8a6240",
  },
  exit_door "door43" {
    at = { 226, 550 }, style = { shape = "bow", leaf = "planks", size = { 156, 306 }, tint = "#9a6238", casing = "#5c3a2a" },
  },
  cupboard "cupboard43" {
    at = { 408, 408 }, opens = 6, style = { size = { 116, 110 }, tint = "#b9803f", keyhole = true, hinge = "right" },
    contents = dial_plate "psGate43" {},
  },
  each(frames, framed),
  clip "numRefHit" {
    at = { 578, 274 }, box = around(176, 140),
    group { scale = 0.25, chart, chart_cells(function(at) return prop "scribble" { at = at } end) },
    prop "chart-cord" {},
  },

  prop "rug-round" { at = { 560, 650 }, tint = "#8c4a34" },
  prop "specimen-bench" { at = { 700, 590 } },
  prop "ammonite" { at = { 596, 456 } },
  prop "conch" { at = { 702, 456 } },
  prop "oil-lamp" { at = { 800, 456 }, scale = 0.85, tint = "#b8753f" },
  prop "book-stack" { at = { 630, 560 }, tint = "#3f6f7f" },
  prop "fish-fossil" { at = { 756, 560 } },
  clip "cabinet" {
    at = { 990, 508 },
    cupboard "numRefCupboard" {
      style = { size = { 170, 150 }, tint = "#8a5230", doors = 2, standing = true, shelves = { -22 } },
      contents = {
        prop "birds-nest" { at = { 0, -22 } },
        item(79) {
          at = { 0, 36 }, box = around(110, 84),
          shadow { at = { 0, 26 } },
          group { at = { 0, 16 }, scale = { 1, 0.8 }, key },
        },
      },
    },
  },
  prop "stuffed-owl" { at = { 1004, 420 } },
  prop "plant" { at = { 60, 620 }, scale = 0.85, tint = "#b8643f" },
  halo { at = { 800, 388 }, radius = 320 },

  icons = { icon(79) { group { rotate = -40, key } } },

  close_ups = {
    close_up "panel97" {
      close = "close97", size = { 820, 580 }, tint = "#27382c",
      group {
        at = { 0, 12 },
        chart,
        chart_cells(function(at, digit) return text(digit, { at = at, size = 58, tint = ink.sepia }) end),
      },
    },
  },
}
