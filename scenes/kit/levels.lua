-- The two kinds of level that stages 2 and 3 are made of. Both are lit by day.

-- Thing number n, lying where it can be taken into the storage device.
function thing(n)
  return function(options) return clip("thing" .. n)(merged({ box = around(84, 84) }, options)) end
end

-- Thing number n as the device shows it. Its children are the frames of its picture.
function stored(n)
  return function(options)
    return clip("stobj" .. n) {
      at = { 1208, -200 }, box = around(100, 100), mask = around(116, 116), visible = false,
      clip("obj" .. n)(options),
    }
  end
end

-- The key of the door, as it lies in a level and as the device shows it.
function door_key(options)
  return thing(1)(merged({ prop "key" {}, prop "glint" { at = { -22, -18 } } }, options))
end

function stored_key(n)
  return stored(n) { prop "key" { rotate = -40 } }
end

local function storage_device(icons)
  return item_bar "storagedevice" { slots = 10, shown = 5, plate = "blackbg", back = "prev_inv", next = "next_inv", icons = icons }
end

-- What a game page holds for the levels of a folder that share its device. Thing 1 is their key.
function device_page(folder)
  return { gathered(folder, "close_ups"), storage_device { stored_key(1), gathered(folder, "icons") } }
end

-- A level that is played with the storage device. Its `panels` are close-ups of the room itself;
-- `close_ups` and `icons` are those of its things, and go to the game page unless it has its `own_device`.
function device_level(options)
  local own = options.own_device
  local over = { blocker "panel_stop_mc", options.panels or {}, own and { options.close_ups or {}, storage_device(options.icons) } or {} }
  return room(merged({ daylight = true, over = over }, without(options, "panels own_device" .. (own and " icons close_ups" or ""))))
end

-- One of the first ten levels of stage 2, with its own bar of `slots` slots, `icons` and `panels`.
function framed_level(options)
  local bar = item_bar "inventory" {
    slots = options.slots or 8, slot = "block", icons = options.icons or {},
    back = "prev_inv", next = "next_inv", back_cover = "up_hit", next_cover = "down_hit",
  }
  return room(merged({ daylight = true, over = { blocker "panel_stop_mc", options.panels or {}, bar } }, without(options, "slots icons panels")))
end

-- The close-up of an item of such a level, which jumps in at the height `y` without the blocker.
function item_close_up(number)
  return function(options)
    return close_up("panel" .. number)(merged({
      close = "close" .. number, dims = true, shown = { 630.65, options.y or 307.1 }, parked = { 630.65, 1200 },
    }, without(options, "y")))
  end
end
