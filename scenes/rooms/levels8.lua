-- The picture gallery. The peacock on the door is in nine pieces, and the door opens once it is whole.

local peacock = prop "peacock-picture" {}
local gilt = "#c8963c"

-- A canvas of a size in a gilt frame, hung by wires from the picture rail.
local function hung(canvas, x, y, width, height)
  local function border(margin, paint)
    return fmt('<rect x="%g" y="%g" width="%g" height="%g" fill="none" %s/>',
      -width / 2 - margin, -height / 2 - margin, width + 2 * margin, height + 2 * margin, paint)
  end
  return group {
    at = { x, y },
    draw(fmt('<path d="M%g 0V%gM%g 0V%g" stroke="%s" stroke-opacity=".5" stroke-width="2"/>',
      -width / 3, 62 - y, width / 3, 62 - y, ink.gold)),
    draw(border(8, 'stroke="#120c26" stroke-opacity=".35" stroke-width="16"'), { at = { 5, 7 } }),
    prop(canvas) {},
    draw(border(8, 'stroke="url(#brass)" stroke-width="16"') .. border(1, 'stroke="#6b4318" stroke-width="3"')
      .. border(9, 'stroke="#8a5a1c" stroke-width="4" stroke-linecap="round" stroke-dasharray="0 9"')),
  }
end

return room {
  backdrop {
    wall = { 30, 20, 1150, 566 }, walls = "trellis", tint = "#962c3c", dado = "panels", dado_tint = "#cdbb9c", dado_height = 104,
    trim = "#d9c6a4", floor = "parquet", floor_tint = "#a8703f",
  },
  prop "picture-rail" { at = { 30, 60 } },
  hung("canvas-stag", 376, 196, 280, 190),
  hung("canvas-fruit", 1016, 142, 130, 96),
  hung("canvas-windmill", 136, 206, 100, 140),
  prop "portrait-gentleman" { at = { 136, 372 }, scale = 0.85, tint = "#35507f" },
  prop "painting-ship" { at = { 308, 378 }, scale = 0.82, tint = gilt },
  prop "portrait-lady" { at = { 472, 382 }, scale = 0.8, tint = "#3f8f7b" },
  prop "silhouette" { at = { 578, 190 }, scale = 0.9, tint = gilt },
  prop "painting-landscape" { at = { 1000, 286 }, scale = 0.8, tint = gilt },
  prop "sconce" { at = { 578, 300 }, scale = 0.75, tint = ink.cream },
  exit_door "door6" {
    at = { 762, 566 }, exit = "doorhit5",
    style = { size = { 232, 410 }, tint = "#3a3050", casing = "#d9c6a4", handle = "lever" },
    clip "puzzHit" {
      frames = 1, at = { 0, -296 }, box = around(196, 196),
      tile_board { scale = 0.4, prefix = "p", picture = peacock, unmarked = true },
    },
    prop "peacock-swung" { frames = 2 },
  },
  prop "pediment" { at = { 762, 122 }, tint = "#d9c6a4" },
  prop "plinth" { at = { 1030, 620 }, tint = "#d9d0c4" },
  prop "bust" { at = { 1030, 476 }, tint = "#ece4d4" },
  each({ 90, 240, 390 }, function(x) return prop "barrier-rope" { at = { x, 602 } } end),
  each({ 90, 240, 390, 540 }, function(x) return prop "barrier-post" { at = { x, 602 } } end),
  prop "gallery-bench" { at = { 390, 706 }, tint = "#2f6f73" },
  halo { at = { 578, 270 }, radius = 440, alpha = 0.7 },

  close_ups = {
    close_up "puzzPanel" { close = "close303", size = { 620, 560 }, dims = true, tile_board { prefix = "p", picture = peacock } },
  },
}
