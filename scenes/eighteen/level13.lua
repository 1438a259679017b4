-- The post office. The parcel on the scales has a key on its label. Examined, it is undone layer by
-- layer: the string, the paper, the lid and the tissue.

-- The parcel at each step, which the close-up and the icon both show.
local parcel = {
  prop "parcel-wrapped" { frames = { 1, 2 } },
  prop "string-tied" { frames = 1 },
  prop "paper-spread" { frames = from(3) },
  prop "string-loose" { frames = from(2) },
  prop "paper-flap" { frames = 2 },
  prop "lid-aside" { frames = from(4) },
  prop "carton" { frames = from(3) },
  prop "lid-on" { frames = 3 },
  prop "tissue-folded" { frames = 4 },
  prop "tissue-parted" { frames = 5 },
}

-- What each of the pigeonholes holds, row by row.
local post = { "letters", "rolls", "packet" }
local pigeonholes = each(digits "12013123112031", function(kind, n)
  return group { at = grid(n, 7, 2, 60, 58), prop "pigeonhole" {}, kind > 0 and prop("post-" .. post[kind]) {} or {} }
end)

return device_level {
  backdrop {
    daylight = true, wall = { 90, 36, 1140, 524 }, tint = "#efdcae", trim = "#7a4a28", ceiling = "beams",
    dado = "panels", dado_tint = "#b47c44", floor = "bricks", floor_tint = "#9a8878",
  },
  key_door {
    at = { 226, 524 },
    style = { size = { 166, 356 }, tint = "#c8302c", casing = "#a8703c", hinge = "right", view = "lane" },
  },
  prop "window-cottage" { at = { 1018, 190 }, scale = 0.76, tint = "#a8703c" },
  prop "sorting-frame" { at = { 680, 190 } },
  group { at = { 680, 190 }, pigeonholes },
  prop "stamp-poster" { at = { 390, 210 } },
  prop "post-counter" { at = { 690, 606 } },
  prop "rubber-stamps" { at = { 720, 452 } },
  prop "inkwell" { at = { 850, 452 }, scale = 0.85, tint = "#2f4470" },
  prop "parcel-scales" { at = { 560, 454 } },
  prop "scales-dial" { at = { 560, 420 } },
  prop "pillar-box" { at = { 1040, 626 } },
  prop "mail-sack" { at = { 400, 570 }, scale = 0.85, tint = "#b89c6c" },
  prop "mail-sack" { at = { 372, 628 }, tint = "#d4bc8c" },
  sunbeam { from = { 950, 1090, 264 }, to = { 640, 960, 710 } },
  thing(7) {
    at = { 560, 332 }, box = around(130, 96),
    prop "scales-dial" { at = { 0, 88 }, rotate = 120 },
    group { scale = 0.38, prop "parcel-wrapped" {}, prop "string-tied" {} },
    prop "glint" { at = { -50, -28 } },
  },

  icons = { stored(7) { group { at = { 0, 4 }, scale = 0.27, parcel } } },
  close_ups = {
    close_up "panel2" {
      close = "close2", shown = { 619, 287 }, parked = { 537, 1289 }, tint = "#2f5a50",
      clip "content" {
        shadow { at = { 0, 136 }, width = 520 },
        group { scale = 1.3, parcel },
        hit "hit1" { frames = { 1, 4 }, box = around(430, 320) },
        door_key { frames = 5, at = { 0, -64 }, scale = 2, box = around(120, 80) },
      },
    },
  },
}
