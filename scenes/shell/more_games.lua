-- The list of our other games, which stands on the end page.

local games = {
  "Last Light", "Night Train", "Sand and Seal", "Five Fathoms", "Snowed In", "The Big Top",
  "Miller's Secret", "Vine Temple", "Aloft", "Ten to Twelve", "Gull Cove", "Star Charts",
  "Deep Seam", "Tea for None", "Toadstool Wood", "Far Side", "The Old Keep",
}

-- The list scrolls by one row at a time, from y = 1170 at its top.
local row_height, top = 162, 1170

local function link(name, number)
  return clip("link" .. number) {
    at = { 0, (number - 2) * row_height - top }, box = around(440, 150), mask = around(460, 162),
    plate { size = { 440, 146 }, tint = "#1b1530", corner = 28 },
    prop("game-" .. number) { at = { -146, 0 } },
    text(name, { at = { -72, 0 }, size = 35, anchor = "start" }),
  }
end

return clip "gamesPanel_mc" {
  box = { 860, 14, 406, 692 },
  group {
    at = { 1063, 360 },
    plate { size = { 406, 692 }, opacity = 0.92 },
    text("More games", { at = { -24, -300 }, size = 36 }),
    round_button "close_mc" { at = { 150, -296 }, sign = "close" },
    clip {
      at = { 0, 36 }, scale = 0.82, mask = around(460, 3 * row_height),
      clip "clip_mc" { at = { 0, top }, each(games, link) },
    },
    -- The arrows are named for the way the list moves, and point to what they bring into view.
    round_button "down_mc" { at = { 0, -216 }, sign = "up" },
    round_button "up_mc" { at = { 0, 290 }, sign = "down" },
  },
}
