-- The schoolroom. Each row of the abacus counts for a picture, by the beads pushed up to it, as the
-- example on the blackboard shows. The results of the four picture sums below it are the code.

local star = { art = "shape-star", beads = 3, tint = "#f0c24b" }
local apple = { art = "lesson-apple", beads = 6, tint = "#f0766a" }
local fish = { art = "lesson-fish", beads = 2, tint = "#7cc0f0" }
local bell = { art = "lesson-bell", beads = 7, tint = "#dcaaf0" }
local leaf = { art = "lesson-leaf", beads = 4, tint = "#9ad878" }

local sums = { { apple, "+", fish }, { bell, "−", leaf }, { leaf, "+", star }, { bell, "−", fish } }

local function result_of(sum)
  local first, sign, second = table.unpack(sum)
  return sign == "+" and first.beads + second.beads or first.beads - second.beads
end

local function picture_of(row, at)
  return prop(row.art) { at = at, scale = 0.68, tint = row.tint }
end

local abacus = group {
  at = { 196, 418 },
  prop "abacus" {},
  each({ star, apple, fish, bell, leaf }, function(row, n)
    local y = grid(n, 1, 5, 46)[2]
    return {
      picture_of(row, { -118, y }),
      each(9, function(bead)
        return prop "abacus-bead" { at = { 18 * bead - (bead <= row.beads and 96 or 36), y }, tint = row.tint }
      end),
    }
  end),
}

local chalk = "#f4f1e4"

local blackboard = group {
  at = { 590, 270 },
  prop "blackboard" {},
  picture_of(star, { -40, -94 }),
  text("= " .. star.beads, { at = { 18, -94 }, size = 38, tint = chalk }),
  each(sums, function(sum, place)
    return group {
      at = { grid(place, 4, 1, 94)[1] + 8, 0 },
      picture_of(sum[1], { 0, -34 }),
      text(sum[2], { at = { -34, 10 }, size = 36, tint = chalk }),
      picture_of(sum[3], { 0, 12 }),
      prop "chalk-box" { at = { 0, 78 }, tint = chalk },
      text("?", { at = { 0, 78 }, size = 34, tint = chalk }),
    }
  end),
}

local frieze = each(15, function(n)
  local letter, tints = string.char(64 + n), { "#b8453f", "#3f6fa8", "#3f7a52" }
  return group {
    at = { 116 + 61 * n, 96 },
    prop "frieze-card" {},
    text(letter .. letter:lower(), { size = 26, tint = tints[n % 3 + 1] }),
  }
end)

return room {
  answer = each(sums, result_of),
  backdrop {
    wall = { 70, 40, 1110, 522 }, walls = "plaster", tint = "#8fa583", dado = "boards", dado_tint = "#4f6b58", dado_height = 104,
    trim = "#e0d8bc", floor = "parquet", floor_tint = "#a5764a",
  },
  frieze,
  prop "child-drawing" { at = { 150, 206 }, rotate = -5 },
  prop "child-painting" { at = { 276, 202 }, rotate = 4 },
  blackboard,
  exit_door "door30" { at = { 996, 522 }, style = { leaf = "glazed", tint = "#b5673c", size = { 160, 340 }, hinge = "right" } },
  keypad_plate "psHit1" { at = { 850, 330 } },
  prop "wall-shelf" { at = { 850, 262 }, scale = { 0.36, 0.6 }, tint = "#e0d8bc" },
  halo { at = { 850, 184 }, radius = 360, alpha = 0.7 },
  prop "oil-lamp" { at = { 850, 248 }, scale = 0.8, tint = "#c8506a" },
  abacus,

  prop "stool" { at = { 842, 580 }, scale = 0.8, tint = "#b98450" },
  prop "globe" { at = { 842, 506 }, scale = 0.68, tint = "#7a4a2e" },
  prop "school-desk" { at = { 472, 668 }, tint = "#c08a52" },
  prop "book-stack" { at = { 450, 524 }, scale = 0.7, tint = "#3f6fa8" },
  prop "school-desk" { at = { 686, 668 }, tint = "#b47c48" },
  prop "slate" { at = { 672, 518 } },
  prop "satchel" { at = { 880, 690 } },
  prop "dunce-cap" { at = { 1062, 680 }, scale = 0.85 },
  prop "paper-dart" { at = { 270, 668 } },
}
