-- The nursery. A hammer breaks the glass of the toy cabinet; the innermost of its nested dolls
-- holds a note that names four kinds of toy, in order. The code is how many there are of each.
local code = "3524"

-- Each kind of toy, and where the first, second, ... of them lies.
local toys = {
  { art = "duck", places = { { 380, 606 }, { 452, 612 }, { 524, 606 }, { 596, 612 } } },
  { art = "toy-block", places = { { 948, 640 }, { 998, 644 }, { 1048, 640 }, { 972, 598 }, { 1022, 598 }, { 998, 556 } } },
  { art = "toy-ball", places = { { 210, 670 }, { 750, 590 }, { 310, 680 } } },
  { art = "toy-boat", places = { { 464, 150 }, { 534, 150 }, { 604, 150 }, { 674, 150 } } },
}

local function strewn(toy, kind)
  return each(digits(code)[kind], function(n) return prop(toy.art) { at = toy.places[n] } end)
end

local hammer = prop "hammer" {}

local note = {
  prop "paper" { scale = { 1.2, 1 } },
  each(toys, function(toy, place)
    local x = grid(place, 4, 1, 114)[1]
    return { prop(toy.art) { at = { x, -6 }, scale = 1.4 }, prop "crayon-box" { at = { x, 62 } }, text("?", { at = { x, 62 }, size = 48, tint = "#b8453f" }) }
  end),
}
local folded_note = group { rotate = -10, scale = 0.17, note }

local scarves = { "#c53f3a", "#3f7fd0", "#49a35f" }

local function size_of(n) return 1 - 0.22 * (n - 1) end

-- The n-th doll of the nest; the fourth is only the open base of the third.
local function doll(n)
  local base = math.min(n, 3)
  return {
    prop "doll-base" { at = { 0, 44 }, scale = size_of(base), tint = scarves[base] },
    n <= 3 and prop "doll-top" { at = { 0, 44 - 36 * size_of(n) }, scale = size_of(n), tint = scarves[n] } or {},
  }
end

local dolls = each(4, function(n) return group { frames = n, doll(n) } end)

-- The n-th doll once it has been emptied and set aside, with its top ajar.
local function emptied(n)
  return group {
    frames = from(n + 1), at = { 54 * n - 160, 44 }, scale = size_of(n),
    prop "doll-base" { tint = scarves[n] },
    prop "doll-top" { at = { -1, -42 }, rotate = -12, tint = scarves[n] },
  }
end

local cabinet = { size = { 170, 230 }, tint = "#e0cdb8", standing = true, shelves = { 36 } }

return room {
  answer = digits(code),
  backdrop {
    wall = { 90, 56, 1040, 526 }, walls = "stars", tint = "#4a6ea8", dado = "boards", dado_tint = "#7f5f58", dado_height = 130,
    trim = "#e4d3b0", floor_tint = "#b07a4a",
  },
  prop "window-curtained" { at = { 256, 224 }, scale = 0.85, tint = "#d9a441" },
  moonbeam { from = { 204, 310, 306 }, to = { 250, 520, 640 } },
  exit_door "door4" { at = { 912, 526 }, exit = "doorhit3", style = { shape = "arch", tint = "#d9a441", size = { 170, 350 }, hinge = "right" } },
  keypad_plate "pw2" { at = { 756, 316 } },
  prop "wall-shelf" { at = { 570, 172 }, scale = { 1.4, 1 }, tint = "#e4d3b0" },

  clip "cupboard" {
    at = { 590, 420 },
    cabinet_case(cabinet),
    prop "teddy" { at = { 0, 106 }, scale = 0.62 },
    group { frames = { 1, 2 }, at = { 0, -12 }, doll(1) },
    item(10) { frames = 3, at = { 0, -12 }, box = around(90, 110), doll(1) },
    prop "glass-pane" { frames = { 1, 2 }, tint = cabinet.tint },
    prop "glass-cracks" { frames = 2 },
    prop "glass-broken" { frames = 3, tint = cabinet.tint },
    hit "toyhit" { frames = 1, box = around(170, 230) },
  },
  prop "table-lamp" { at = { 590, 290 }, scale = 0.62, tint = "#c8506a" },

  prop "rag-rug" { at = { 500, 632 } },
  prop "rocking-horse" { at = { 190, 590 } },
  prop "stool" { at = { 400, 548 }, scale = 0.9, tint = "#6fb5b0" },
  item(9) {
    at = { 400, 456 }, box = around(100, 84),
    group { scale = { 1.1, 0.85 }, group { rotate = -8, hammer } },
    prop "glint" { at = { 44, -28 } },
  },
  each(toys, strewn),
  halo { at = { 590, 232 }, radius = 340 },

  icons = {
    icon(9) { group { rotate = -50, hammer } },
    icon(10) { group { scale = 0.9, dolls } },
    icon(11) { folded_note },
  },

  close_ups = {
    close_up "panel1" {
      close = "close1",
      clip "doll" {
        prop "play-shelf" { at = { 0, 172 } },
        group {
          at = { 90, 30 }, scale = 3.2,
          each(2, emptied),
          dolls,
          prop "doll-top" { frames = 4, at = { 46, 43 }, scale = size_of(3), tint = scarves[3] },
        },
        item(11) {
          frames = 4, at = { 90, 70 }, box = around(150, 170),
          clip { mask = { -75, -85, 150, 125 }, group { rotate = -72, scale = 1.15, folded_note } }, -- It stands in the base.
          glints { scale = 1.3, { 36, -48 }, { -40, -8 } },
        },
        each(3, function(n) return hit("toy" .. n) { frames = n, box = around(260, 420, 90, 0) } end),
      },
    },
    close_up "panel2" { close = "close2", group { scale = 1.3, note } },
  },
}
