-- The armoury. The hammer knocks the helmet off the suit of armour, and in its collar is a crumpled
-- roll of arms. Each of its five shields is also on the door, under a letter; together they spell the word.
local word = "BLADE"

-- The rows of shields on the door, and the arms that go with each letter.
local rows = { "SEWL", "DNB", "OARC" }
local arms = {
  A = "chequers", B = "cross", C = "bend", D = "roundels", E = "pales", L = "chevron",
  N = "saltire", O = "lozenge", R = "waves", S = "star", W = "quarters",
}

local scarlet, steel = "#c42b35", "#dfe4ee"
local opening = { -200, -372, 400, 372 }

local function shield(letter, row, place)
  local is_scarlet = (row + place) % 2 == 0
  return group {
    at = { grid(place, #rows[row], 1, 99)[1], 116 * row - 422 },
    prop "heater" { tint = is_scarlet and scarlet or steel },
    prop("arms-" .. arms[letter]) { tint = is_scarlet and steel or scarlet },
    prop "heater-rim" {},
    text(letter, { at = { 0, -46 }, size = 32, tint = "#ffe08a" }),
  }
end

-- The rows are hung from the bottom up, so that each laps over the one below.
local gate = {
  prop "gate-bars" {},
  each({ -198, 198 }, function(x) return group { at = { x, -190 }, prop "heater" { tint = "#8c202c" }, prop "heater-rim" {} } end),
  each({ 3, 2, 1 }, function(row)
    return each(#rows[row], function(place) return shield(rows[row]:sub(place, place), row, place) end)
  end),
}

local function letter_dials(box)
  return dial_row {
    prefix = "s", count = #word, pitch = 128, box = box, body = prop "letter-drum" {},
    faces = lettered_faces(alphabet, { size = 84, tint = "#2a1a26" }),
  }
end

local lock_plate = prop "letter-plate" {}

local door = clip "ex23door" {
  at = { 520, 560 },
  prop "gateway" {},
  doorway { frames = 2, style = { size = { 400, 372 }, view = "stairs" } },
  clip { mask = opening, frames = 1, gate },
  clip { mask = opening, frames = 2, group { at = { 0, -284 }, gate } },
  each({ -254, 254 }, function(x)
    return {
      prop "gate-weight" { frames = 1, at = { x, -350 }, crop = { -30, -60, 60, 140 } },
      prop "gate-weight" { frames = 2, at = { x, -130 }, crop = { -30, -280, 60, 360 } },
      prop "gate-pulley" { at = { x, -420 } },
    }
  end),
  group { at = { 0, -416 }, scale = 0.44, lock_plate, letter_dials() },
  hit "Lpdoor23" { frames = 2, box = opening },
}

local helmet, paper_ball, hammer = prop "plumed-helmet" {}, prop "paper-ball" {}, prop "hammer" {}

local knight = clip "Helmets" {
  at = { 960, 640 },
  group { frames = { 2, 4 }, at = { 0, -378 }, paper_ball },
  item(23) { frames = 5, at = { 0, -378 }, paper_ball, prop "glint" { at = { 24, -26 } } },
  prop "plate-armour" {},
  group { frames = 1, at = { 0, -388 }, helmet, prop "paper-corner" {} },
  group { frames = 2, at = { -22, -406 }, rotate = -24, helmet },
  group { frames = 2, at = { 66, -364 }, prop "clang" { at = { -44, -40 } }, group { rotate = -100, scale = 1.3, hammer } },
  group { frames = 3, at = { -112, -390 }, rotate = -85, helmet },
  group { frames = 4, at = { -140, -150 }, rotate = -190, helmet },
  group { frames = 5, at = { -146, -6 }, shadow { at = { 0, 36 }, width = 130 }, group { rotate = -84, helmet } },
}

local roll_of_arms = {
  prop "paper" { scale = { 1.62, 1.15 } },
  prop "creases" {},
  each(#word, function(n)
    return group {
      at = { grid(n, #word, 1, 124)[1], 0 }, scale = 1.1,
      prop("arms-" .. arms[word:sub(n, n)]) { tint = ink.sepia },
      prop "heater-sketch" {},
    }
  end),
}

return tower_room {
  backdrop {
    wall = { 40, 20, 1130, 560 }, walls = "stone", tint = "#66768e", trim = "#3a3042", skirting = false, ceiling = "beams",
    dado = "boards", dado_tint = "#7c2530", dado_height = 130, floor = "chequer", floor_tint = "#3c3f56", floor_second = "#6a7088",
  },
  prop "knight-hanging" { at = { 960, 52 }, scale = { 1, 1.1 } },
  prop "hammer-device" { at = { 956, 130 }, scale = 0.8 },
  door,
  hit "SmartP" { box = { 320, 100, 400, 460 } },
  halo { at = { 140, 150 }, radius = 380 },
  prop "wall-torch" { at = { 140, 210 } },
  prop "sword-rack" { at = { 140, 300 } },
  prop "anvil" { at = { 210, 700 }, scale = { -1, 1 } },
  item(22) {
    at = { 218, 544 }, box = around(130, 84),
    shadow { at = { 0, 5 }, width = 120 }, group { scale = { 1.25, 0.7 }, hammer },
  },
  knight,
  hit "hitobj36" { box = around(150, 220, 960, 270) },

  icons = { icon(23) { group { frames = 1, scale = 1.3, paper_ball }, group { frames = 2, scale = 0.14, roll_of_arms } } },

  panels = {
    item_panel(16) {
      size = { 780, 420 }, tint = "#4a1c2a",
      clip "clue" {
        clip "cruchT" { frames = 1, box = around(320, 300), group { scale = 4.4, paper_ball } },
        group { frames = 2, roll_of_arms },
      },
    },
    door_panel(17) {
      size = { 620, 156 }, tint = "#2c3248", shown = { 593.3 + 104, 329 + 214 }, -- Over the lintel, clear of the shields.
      clip "PuzzA3" { scale = 0.68, answer = letter_frames(word), lock_plate, letter_dials(around(122, 150)) },
    },
  },
}
