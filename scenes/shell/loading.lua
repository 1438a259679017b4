-- What the game page of stage 5 shows while its level is fetched.
return {
  clip "loader_mc" {
    draw [[<rect width="1280" height="720" fill="#241a44"/>]],
    prop "out-hills" { at = { 0, 620 }, scale = { 1, 1.6 }, tint = "#3a2a5e" },
    draw [[<rect y="619" width="1280" height="101" fill="#2c2050"/>]],
    prop "out-forest" { at = { 0, 720 }, scale = { 1, 1.7 }, tint = "#171230" },
    halo { at = { 640, 226 }, radius = 420 },
    prop "hanging-lantern" { at = { 640, 0 }, scale = 1.8, tint = "#2e2b44" },
    text("Loading…", { at = { 640, 410 }, size = 44 }),
  },
}
