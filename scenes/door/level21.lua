-- The scriptorium. The leaf on the desk is a rebus of two pictures, one for each row of the letter
-- lock, with a box for every letter. The word undoes the clasps of the giant book, and its cover swings open.
local rows = { "CANDLE", "STICK" }
local word = table.concat(rows)

-- How many taps each dial starts short of its letter.
local taps = { 4, 5, 3, 2, 4, 3, 2, 5, 3, 5, 4 }

local opening = { shape = "pointed", size = { 210, 350 } }
local green, red = "#1f5a44", "#a8323f"

-- Where the lock has its k-th dial.
local function dial_place(k)
  local row = k <= #rows[1] and 1 or 2
  local column = row == 1 and k or k - #rows[1]
  return { grid(column, #rows[row], 1, 100)[1], grid(row, 1, 2, 124)[2] }
end

-- The alphabet as the k-th dial has it, from the letter on which it starts.
local function dial_letters(k)
  local first = (letter_frames(word)[k] - taps[k] - 1) % #alphabet + 1
  return alphabet:sub(first) .. alphabet:sub(1, first - 1)
end

-- The lock, 650 x 290. Its dials take taps in a `box`, if one is given.
local function lock(box)
  return {
    plate { size = { 650, 290 }, tint = "url(#brass)", opacity = 1 },
    plate { size = { 626, 266 }, tint = "#2a1a16", corner = 16, opacity = 1 },
    each(#word, function(k)
      local faces = lettered_faces(dial_letters(k), { size = 66, tint = green })
      return stepper("s" .. k) { at = dial_place(k), box = box, prop "letter-tablet" {}, faces = faces }
    end),
  }
end

-- A line of the rebus: a picture, and the boxes of its name with the first and last letters filled in.
local function riddle(name, row)
  return group {
    at = grid(row, 1, 2, 220),
    prop("rebus-" .. name:lower()) { at = { -220, 0 } },
    each(#name, function(n)
      local given = n == 1 or n == #name
      return group {
        at = { 90 + grid(n, #name, 1, 68)[1], 0 },
        prop "letter-box" {},
        given and text(name:sub(n, n), { size = 50, tint = red }) or {},
      }
    end),
  }
end

local rebus = { prop "vellum" {}, each(rows, riddle), prop "shape-cross" { at = { -220, 8 }, scale = 0.7, tint = red } }

local function clasps(options)
  return each({ -350, -90 }, function(y) return prop "book-clasp"(merged({ at = { 176, y } }, options)) end)
end

local door = clip "ex21door" {
  at = { 700, 546 },
  prop "book-block" {},
  prop "book-cover" { frames = 1 },
  group { at = { 4, -220 }, scale = 0.4, lock() },
  clasps { frames = 1 },
  group {
    frames = 2,
    prop "book-page" {},
    doorway { style = opening },
    prop "book-cover-open" {},
    clasps { scale = { -0.7, 1 } },
  },
  way_out "Lpdoor20" { frames = 2, style = opening },
}

return tower_room {
  backdrop {
    wall = { 60, 0, 1130, 546 }, walls = "plaster", tint = "#c9b283", trim = "#3d5a44", dado = "boards", dado_tint = green,
    dado_height = 130, ceiling = "vault", eaves = 150, floor = "bricks", floor_tint = "#8a6a4c",
  },
  prop "quill-window" { at = { 262, 216 } },
  prop "scroll-press" { at = { 1036, 566 } },
  prop "hourglass" { at = { 1088, 226 }, scale = 0.8, tint = "#6b4030" },
  prop "book-row" { at = { 1000, 226 }, scale = 0.75, tint = green },
  door,
  hit "Adoor" { box = { 530, 96, 350, 450 } },
  halo { at = { 410, 420 }, radius = 340 },
  prop "scribe-desk" { at = { 260, 690 } },
  clip "Paperw" { at = { 260, 486 }, box = around(220, 130), group { scale = { 0.29, 0.22 }, rebus } },
  prop "inkwell" { at = { 132, 420 }, scale = 0.7, tint = green },
  prop "candle" { at = { 388, 420 }, scale = 0.9, tint = ink.cream },
  prop "scribe-stool" { at = { 520, 700 }, scale = { 1.2, 1 } },
  prop "sleeping-cat" { at = { 520, 620 }, scale = 0.85, tint = "#d98a45" },
  prop "book-stack" { at = { 950, 684 }, scale = 1.4, tint = red },

  panels = {
    door_panel(13) { size = { 780, 570 }, tint = "#173a30", rebus },
    door_panel(14) {
      size = { 760, 400 }, tint = "#173a30",
      clip "PuzzAn" { answer = each(taps, function(count) return count + 1 end), lock(around(96, 116)) },
    },
  },
}
