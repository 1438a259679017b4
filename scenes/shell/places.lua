-- The stage select and the five level pages.

local places = {
  { name = "The Manor", picture = "place-manor", doors = "#8f4a2e" },
  { name = "The Village", picture = "place-village", doors = "#b0503c" },
  { name = "The Tarn", picture = "place-tarn", doors = "#2f7f78" },
  { name = "The Tower", picture = "place-tower", doors = "#66468f" },
  { name = "Ombrevale", picture = "place-ombrevale", doors = "#96406a" },
}

local function card(place, stage)
  return {
    draw [[<rect x="-150" y="-200" width="312" height="430" rx="18" fill="#0b0820" fill-opacity=".5"/>]],
    prop(place.picture) { at = { -150, -208 }, scale = 300 / 520, crop = { 0, 0, 520, 620 } },
    draw [[<path d="M-150 136h300v72h-300z" fill="#1b1530"/><path d="M-150 136h300" stroke="#dba63f" stroke-width="3"/>
      <rect x="-152" y="-210" width="304" height="420" rx="12" fill="none" stroke="url(#brass)" stroke-width="9"/>]],
    text(place.name, { at = { 0, 172 }, size = 36 }),
    prop "button-round" { at = { 0, -210 }, scale = 0.8 },
    text(stage, { at = { 0, -210 }, size = 32 }),
    group {
      frames = 1,
      draw [[<rect x="-148" y="-176" width="296" height="311" fill="#0b0820" fill-opacity=".7"/>
        <path d="M-148-206h118a30 30 0 0 0 30 26a30 30 0 0 0 30-26h118v30h-296z" fill="#0b0820" fill-opacity=".7"/>]],
      prop "sign-locked" { at = { 0, -30 }, scale = 2.6, tint = ink.gold },
    },
  }
end

-- The strip's x rises as the player goes on, from -2000 over -1000 to 60. So that the later stages
-- still come in from the right, its holder is mirrored and small, and each card undoes both.
local strip_scale = 0.34
local stage_select = {
  prop "place-map" { crop = screen },
  text("Choose a place", { at = { 640, 66 }, size = 46 }),
  clip "coml" {
    at = { 310, 0 }, scale = { -strip_scale, 1 },
    clip "comlevel" {
      at = { -2000, -24.9 },
      each(places, function(place, stage)
        return clip("stage" .. stage) {
          at = { 3000 - 1000 * stage, 390 }, scale = { -1 / strip_scale, 1 }, length = 2,
          box = around(304, 420), mask = around(340, 500),
          card(place, stage),
        }
      end),
    },
  },
  round_button "prevlevel" { at = { 70, 650 }, scale = 1.15, sign = "back" },
  round_button "nextlevel" { at = { 1210, 650 }, scale = 1.15, sign = "next" },
  wide_button "more_btn" { at = { 1114, 62 }, size = { 280, 76 }, sign = "key", label = "More games" },
}

-- The middle of the board of level buttons.
local board = { 870, 360 }

local function level_button(name, number, place, at)
  return clip(name) {
    at = at, box = around(104, 116), mask = around(132, 144),
    group { frames = 1, prop "level-door" { tint = "#3a3452" }, prop "sign-locked" { scale = 1.2, tint = "#9c93b8" } },
    group { frames = 2, prop "level-door" { tint = place.doors }, text(number, { size = 44, tint = ink.light }) },
  }
end

-- A strip of buttons, fifteen to a page. It stands at `x` to show its first page.
local function strip(name, place, options)
  local function page_middle(page) return board[1] - options.x + (page - 1) * options.page_width end
  return clip {
    mask = around(724, 460, table.unpack(board)),
    clip(name) {
      at = { options.x, board[2] },
      each(options.levels, function(level)
        local at = grid((level - 1) % 15 + 1, 5, 3, 134, 128)
        local lower = options.captions and 22 or 0
        return level_button("l" .. level, level, place, { page_middle((level + 14) // 15) + at[1], at[2] + lower })
      end),
      each(options.captions or {}, function(caption, page)
        return clip { at = { page_middle(page), -196 }, text(caption, { size = 28, tint = ink.gold }) }
      end),
    },
  }
end

local function level_page(place, buttons, back, next)
  return {
    prop(place.picture) { crop = screen },
    plate { at = board, size = { 740, 470 }, opacity = 0.8 },
    plate { at = { board[1], 68 }, size = { 380, 80 }, corner = 40 },
    text(place.name, { at = { board[1], 68 }, size = 42 }),
    buttons,
    back and {
      round_button(back) { at = { 1066, 654 }, scale = 1.15, sign = "back" },
      round_button(next) { at = { 1190, 654 }, scale = 1.15, sign = "next" },
    } or {},
  }
end

local function two_pages(place)
  return level_page(place, strip("levelselect", place, { levels = 25, x = 1922, page_width = 1156 }), "prevlevel", "nextlevel")
end

local floors = { "Living rooms", "Kitchens and cellars", "Workshops and attics" }

return {
  stage_select = stage_select,
  level_pages = {
    level_page(places[1], strip("levelsMc", places[1], { levels = 45, x = 1907, page_width = 1185.7, captions = floors }),
      "prevBtn1", "nextBtn1"),
    level_page(places[2], group {
      at = board,
      each(18, function(level) return level_button("leve" .. level, level, places[2], grid(level, 6, 3, 116, 134)) end),
    }),
    two_pages(places[3]),
    two_pages(places[4]),
    two_pages(places[5]),
  },
}
