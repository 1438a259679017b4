-- The outermost clip. Each screen is one of its frames, and is made anew on each arrival.
local title, places, game_page = use "shell/title", use "shell/places", use "shell/game_page"

local screens = {
  { 3, "start_page", title.start_page },
  { 4, "select_page", places.stage_select },
  { 6, "level_page", places.level_pages[1] },
  { 7, "level_page2", places.level_pages[2] },
  { 10, "game_page", game_page(use "rooms/page") },
  { 16, "gamepage2", game_page(device_page "eighteen") },
  { 66, "play_again_bg", { title.end_page, use "shell/more_games" } },
  { 67, "level_page3", places.level_pages[3] },
  { 68, "level_page4", places.level_pages[4] },
  { 69, "level_page5", places.level_pages[5] },
  { 70, "gamepage3", game_page(device_page "tarn") },
  { 71, "gamepage4", game_page(use "door/page") },
  { 72, "gamepage5", game_page(use "shell/loading") },
  { 73, "emptyFrame", {} },
}

local labels = {}
for _, page in ipairs(screens) do labels[page[2]] = page[1] end

local exit_dialog = clip "gamesClose_mc" {
  at = { 0, 720 }, visible = false, box = screen,
  shade(0.62),
  group {
    at = { 640, 340 },
    plate { size = { 620, 330 }, opacity = 1 },
    group { at = { 0, -150 }, scale = 0.6, title.emblem },
    text("Leave Lockmere?", { at = { 0, -30 }, size = 50 }),
    wide_button "yes_btn" { at = { -140, 80 }, size = { 230, 84 }, label = "Yes" },
    wide_button "no_btn" { at = { 140, 80 }, size = { 230, 84 }, label = "No", bright = true },
  },
}

return clip "Lockmere" {
  labels = labels,
  clip "preloader" { frames = { 1, 2 }, title.preloader },
  each(screens, function(page) return group { frames = page[1], page[3] } end),
  each({ 66, 67, 68, 69 }, function(frame) -- These screens hide it.
    return round_button "option_btn" { frames = frame, at = { 54, 54 }, sign = "menu" }
  end),
  exit_dialog,
}
