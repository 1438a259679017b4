-- The greengrocer's. The till's lock is marked with four kinds of produce, and the slate says how many
-- of each were delivered, in tally marks. The one that is not on the slate is counted on the stall.
local code = "7496"

local produce = { "carrot", "apple", "pear", "turnip" }
local slate_order, on_the_stall = { 3, 1, 4 }, 2

local function tally(count)
  return draw(fmt('<path d="%s" stroke="#f6efe6" stroke-width="4" stroke-linecap="round"/>', joined(count, function(n)
    local x = 14 * n + 16 * ((n - 1) // 5)
    return n % 5 == 0 and fmt("M%g 13L%g -13", x - 64, x - 6) or fmt("M%g -17v34", x)
  end)))
end

local slate = group {
  at = { 420, 196 },
  prop "slate" {},
  each(slate_order, function(kind, row)
    return group {
      at = { -70, grid(row, 1, 3, 0, 62)[2] },
      prop(produce[kind]) { scale = 0.85 },
      group { at = { 30, 0 }, tally(digits(code)[kind]) },
    }
  end),
}

local function marked_lock(options)
  return {
    each(produce, function(name, k) return prop(name) { at = { grid(k, 4, 1, 130)[1], -200 }, scale = 1.4 } end),
    drum_lock(merged({ prefix = "n", dash = true }, options)),
  }
end

local till = clip "dustpin" {
  at = { 760, 352 },
  prop "till" {},
  group { at = { 0, 6 }, scale = 0.22, marked_lock { mute = true } },
  group { at = { 0, 74 }, frames = 1, drawer_shut { size = { 170, 36 }, tint = "#8a5a3c" } },
  hit "puzzle_mc" { frames = 1, box = around(190, 190) },
  group {
    at = { 0, 74 }, frames = 2,
    drawer_open({ size = { 170, 36 }, tint = "#8a5a3c" }, item(1) { box = around(110, 84), prop "key" { scale = 0.85 } }),
  },
}

return framed_level {
  backdrop {
    daylight = true, wall = { 40, 36, 1100, 524 }, walls = "boards", tint = "#e6dcae", dado = "tiles", dado_tint = "#4f8f5f",
    trim = "#35603f", floor = "chequer", floor_tint = "#b8604a", floor_second = "#ecd9b0",
  },
  prop "awning" {},
  exit_door "final_door" {
    at = { 166, 524 }, exit = "fin_door",
    style = { leaf = "glazed", size = { 160, 350 }, tint = "#35603f", casing = "#f1e3c4", handle = "keyhole", view = "lane" },
  },
  slate,
  prop "window-street-arch" { at = { 990, 236 }, scale = 0.8, tint = "#f1e3c4" },
  prop "hanging-scales" { at = { 618, 116 }, scale = 0.8 },
  prop "shop-counter" { at = { 850, 596 } },
  till,
  prop "cabbages" { at = { 980, 444 } },
  prop "stall" { at = { 430, 600 } },
  each(digits(code)[on_the_stall], function(n) return prop(produce[on_the_stall]) { at = { 276 + 62 * n, 424 } } end),
  sunbeam { from = { 930, 1050, 320 }, to = { 560, 900, 700 } },

  icons = { icon(1) { prop "key" { rotate = -40 } } },
  panels = {
    close_up "pan1" {
      close = "close_pan1", shown = { 449.75, 342.7 }, parked = { 449.75, 1474.4 }, size = { 720, 500 }, tint = "#24402f",
      clip "puzzle" { at = { 0, 50 }, answer = dial_frames(code, true), marked_lock {} },
    },
  },
}
