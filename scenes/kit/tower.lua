-- What the rooms of the tower, stage 4, are made of.

-- A room with its `panels`, over the blocker that covers it while one of them is shown.
function tower_room(options)
  return room(merged({ over = { blocker "panel_stop", options.panels or {} } }, without(options, "panels")))
end

local function panel(shown, parked)
  return function(number)
    return function(options)
      return close_up("panel" .. number .. "_mc")(merged({ close = "close" .. number, shown = shown, parked = parked }, options))
    end
  end
end

-- Close-up number n: one that a hotspot of the room opens, and one that shows an item of the bar.
door_panel = panel({ 593.3, 329 }, { 593.3, 1226 })
item_panel = panel({ 563.3, 329.2 }, { 523.3, 1495.2 })

-- The key of a room's door, where it can be taken.
function tower_key(options)
  return item(2)(merged({ prop "key" {}, glints { { -22, -18 } } }, options))
end

-- The lit way on through an opening of a door's `style`, with its light on the floor.
function doorway(options)
  return group(merged({ door_open(merged({ slides = true, view = "spiral" }, options.style)) }, without(options, "style")))
end

-- The hit area `name` that fills such an opening on the `frames` when it stands open.
function way_out(name)
  return function(options)
    local width, height = table.unpack(options.style.size)
    return hit(name) { frames = options.frames, box = { -width / 2, -height, width, height } }
  end
end

-- A `leaf` that is drawn from its hinge at the origin, turning into the doorway. `swing` lists, from
-- the frame `first` on, how much of its width is still seen; before that it is shut. `mirrored`, it
-- hangs on the right.
function swinging(options)
  local function turned(frames, share)
    return group { frames = frames, scale = { options.mirrored and -share or share, 1 }, options.leaf }
  end
  return group {
    at = options.at,
    turned({ 1, options.first - 1 }, 1),
    each(options.swing, function(share, n) return turned(options.first + n - 1, share) end),
  }
end

-- The faces of a dial that shows one of the `signs` at a time, such as `alphabet`.
function lettered_faces(signs, style)
  return each(#signs, function(n) return text(signs:sub(n, n), style) end)
end

alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"

-- The frames on which such dials spell a word.
function letter_frames(word)
  return each(#word, function(n) return (alphabet:find(word:sub(n, n))) end)
end
