-- The antiquary's loft. The mosaic is a labyrinth: the one way from the arrow to the door passes four
-- Roman numerals, which are the combination. The dial lock is in the little temple beside the door.
local code = "7493"

-- The labyrinth's walls and cells. The letters a to d stand for the code; the digits lie in blind alleys.
local plan = {
  "+-+-+-+-+-+",
  " . . . 5 .|",
  "+-+ +-+-+ +",
  "|. a|. c|2|",
  "+ +-+ + +-+",
  "|.|8 .|. .|",
  "+ +-+ +-+ +",
  "|. b .|.|d|",
  "+ +-+ + + +",
  "|1 .|. 6|. ",
  "+-+-+-+-+-+",
}

local numerals = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX" }
local pitch = 90

local function mark_at(row, column) return plan[row]:sub(column, column) end

local function piece(n)
  local mark = mark_at(2 * ((n - 1) // 5 + 1), 2 * ((n - 1) % 5 + 1))
  local value = tonumber(mark) or digits(code)[("abcd"):find(mark, 1, true)]
  return clip("cdl" .. n) {
    at = grid(n, 5, 5, pitch),
    prop "mosaic-piece" { tint = n % 2 == 0 and "#e6d0a4" or "#f0deb8" },
    value and { prop "numeral-rules" {}, text(numerals[value], { size = 36, tint = "#8c2420" }) } or {},
  }
end

local strokes = { ["-"] = "M%g %gm-45 0h90", ["|"] = "M%g %gm0 -45v90" }

local walls = joined(#plan, function(row)
  return joined(#plan[row], function(column)
    local stroke = strokes[mark_at(row, column)]
    return stroke and fmt(stroke, (column - 6) * pitch / 2, (row - 6) * pitch / 2) or ""
  end)
end)

local mosaic = {
  prop "mosaic-bed" {},
  each(25, piece),
  draw(fmt([[<path d="%s" stroke="#2a2030" stroke-width="12" stroke-linecap="square"/>
    <path d="%s" stroke="#6a5a60" stroke-width="12" stroke-dasharray="1 10.25"/>]], walls, walls)),
  prop "mosaic-arrow" { at = { -256, -2 * pitch } },
  prop "mosaic-door" { at = { 268, 2 * pitch } },
}

local sandstone, marble, terracotta = "#d8b884", "#e4dccc", "#c8703f"
local shrine = { size = { 116, 116 }, tint = "#4f8a7c", doors = 2 }

return room {
  answer = dial_frames(code),
  backdrop {
    wall = { 110, -20, 1090, 530 }, walls = "plaster", tint = "#a23c30", dado = "stone", dado_tint = "#b89868", dado_height = 120,
    trim = "#c8a470", ceiling = "gable", eaves = 150, slope = 270, floor = "flags", floor_tint = "#a08460", skirting = false,
  },
  prop "meander" { at = { 110, 386 } },
  exit_door "door42" {
    at = { 410, 530 },
    style = {
      shape = "pointed", leaf = "planks", tint = "#5a4038", casing = sandstone, blocks = true, handle = "ring", size = { 160, 370 },
    },
  },
  halo { at = { 628, 140 }, radius = 380, alpha = 0.8 },
  prop "hanging-lamp" { at = { 628, 0 } },
  prop "temple" { at = { 628, 352 } },
  cupboard "psCupboard42" { at = { 628, 352 }, style = shrine, contents = dial_plate "numPsHit42" { at = { 0, 8 } } },
  clip "romanDes" { at = { 886, 244 }, box = around(280, 236), group { scale = 0.44, mosaic } },

  prop "column-stump" { at = { 214, 566 }, tint = marble },
  prop "crested-helmet" { at = { 211, 358 }, scale = 0.8 },
  prop "broken-column" { at = { 74, 606 }, scale = 0.9, tint = sandstone },
  prop "stone-table" { at = { 870, 586 }, tint = sandstone },
  prop "bust" { at = { 796, 494 }, scale = 0.8, tint = marble },
  prop "bust" { at = { 876, 494 }, scale = { -0.62, 0.62 }, tint = "#6f9a88" },
  prop "scrolls" { at = { 944, 494 } },
  prop "amphora" { at = { 1084, 610 }, tint = terracotta },
  prop "amphora" { at = { 1030, 704 }, scale = 0.8, tint = "#d8985c" },
  prop "fallen-capital" { at = { 268, 684 }, tint = marble },
  prop "potsherds" { at = { 800, 656 }, tint = terracotta },

  close_ups = { close_up "romanPanel300" { close = "close300", size = { 740, 580 }, tint = "#4a2024", mosaic } },
}
