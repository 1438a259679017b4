-- The panels that are shown over a room.

-- Where the middle of a close-up stands: clear of the item bar, the buttons and the banner.
local centre = { 624, 326 }

-- A close-up, parked below the screen. Its children are placed about its middle. `close` names its
-- close button, `size` is 760 x 540 unless given, and `tint` colours the cloth behind what it shows.
-- One that is opened without a blocker `dims` the room by itself. One that its rules do not move
-- between { 0, 720 } and { 0, 0 } is told where it is `shown` and `parked`.
function close_up(name)
  return function(options)
    local width, height = table.unpack(options.size or { 760, 540 })
    local shown = options.shown or { 0, 0 }
    local x, y = centre[1] - shown[1], centre[2] - shown[2]
    local whole_screen = { -shown[1], -shown[2], 1280, 720 }
    return clip(name) {
      at = options.parked or { 0, 720 }, mask = whole_screen, box = around(width, height, x, y),
      answer = options.answer, length = options.length,
      options.dims and clip { at = { -shown[1], -shown[2] }, mask = screen, shade(0.62) } or {},
      group {
        at = { x, y },
        plate { size = { width, height }, corner = 30, tint = options.tint or "#2b2148", opacity = 1 },
        prop "close-up-light" { scale = { (width - 24) / 200, (height - 24) / 200 } },
        each(4, function(corner)
          local at = grid(corner, 2, 2, width - 28, height - 28)
          return prop "close-up-corner" { at = at, scale = { at[1] < 0 and 1 or -1, at[2] < 0 and 1 or -1 } }
        end),
        group(without(options, "size tint close dims shown parked answer length")),
        round_button(options.close) { at = { width / 2 - 10, 10 - height / 2 }, sign = "close" },
      },
    }
  end
end

-- A close-up of a keypad in a brass case, with its `display` above its `keys`.
function keypad_close_up(name)
  return function(options)
    return close_up(name)(merged({
      size = { 500, 570 },
      plate { size = { 356, 530 }, tint = "#3b2a22", corner = 22 },
      plate { at = { 0, -204 }, size = { 316, 84 }, tint = "#12282a", corner = 12, opacity = 1 },
      clip { at = { 0, -204 }, mask = around(300, 80), options.display },
      group { at = { 0, 52 }, options.keys },
    }, without(options, "display keys")))
  end
end

-- The text field of such a display. One whose text can outgrow it `scrolls` to the left.
function keypad_display(name)
  return function(options)
    return field(name) {
      at = { options.scrolls and 136 or 0, 0 }, anchor = options.scrolls and "end" or "middle",
      size = 62, spacing = 14, tint = "#8ff0c0",
    }
  end
end
