-- The panels that are shown over a room.

-- Where the middle of a close-up stands: clear of the item bar, the buttons and the banner.
local centre = { 624, 326 }

-- A close-up, parked below the screen. Its children are placed about its middle. `close` names its
-- close button, `size` is 760 x 540 unless given, and `tint` colours the cloth behind what it shows.
-- One that is opened without the page's blocker `dims` the room by itself.
function close_up(name)
  return function(options)
    local width, height = table.unpack(options.size or { 760, 540 })
    local x, y = table.unpack(centre)
    return clip(name) {
      at = { 0, 720 }, mask = screen, box = around(width, height, x, y),
      answer = options.answer, length = options.length,
      options.dims and clip { mask = screen, shade(0.62) } or {},
      group {
        at = centre,
        plate { size = { width, height }, corner = 30, tint = options.tint or "#2b2148", opacity = 1 },
        prop "close-up-light" { scale = { (width - 24) / 200, (height - 24) / 200 } },
        each(4, function(corner)
          local at = grid(corner, 2, 2, width - 28, height - 28)
          return prop "close-up-corner" { at = at, scale = { at[1] < 0 and 1 or -1, at[2] < 0 and 1 or -1 } }
        end),
        group(without(options, "size tint close dims answer length")),
        round_button(options.close) { at = { width / 2 - 10, 10 - height / 2 }, sign = "close" },
      },
    }
  end
end
