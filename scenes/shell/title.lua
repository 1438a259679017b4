-- The first screens and the last.

return {
  emblem = prop "title-emblem" {},

  preloader = {
    draw([[<rect width="1280" height="720" fill="#151233"/>]], { crop = screen }),
    halo { at = { 640, 290 }, radius = 340, cool = true },
    prop "title-emblem" { at = { 640, 290 }, scale = 1.3 },
    text("Loading…", { at = { 640, 490 }, size = 36, spacing = 3 }),
  },

  start_page = {
    prop "title-picture" { crop = screen },
    prop "title-lettering" { at = { 370, 165 } },
    wide_button "play_btn" { at = { 370, 350 }, size = { 300, 100 }, sign = "play", label = "Play", bright = true },
    wide_button "Rate_mc" { at = { 1160, 660 }, size = { 190, 76 }, sign = "star", label = "Rate" },
  },

  end_page = {
    prop "end-picture" { crop = screen },
    text("You found the way out", { at = { 412, 94 }, size = 60, tint = ink.shade, alpha = 0.4 }),
    text("You found the way out", { at = { 410, 90 }, size = 60, tint = ink.light }),
    wide_button "replay_btn" { at = { 176, 562 }, size = { 280, 80 }, sign = "again", label = "Play again", bright = true },
    wide_button "Rate_mc" { at = { 426, 562 }, size = { 180, 80 }, sign = "star", label = "Rate" },
    wide_button "more_btn" { at = { 676, 562 }, size = { 280, 80 }, sign = "key", label = "More games" },
  },
}
