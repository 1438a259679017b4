-- The pieces that puzzles are made of.

-- A clip whose frames show the `faces` in turn, over its other children.
function stepper(name)
  return function(options)
    return clip(name)(merged(without(options, "faces"),
      each(options.faces, function(face, frame) return group { frames = frame, face } end)))
  end
end

-- The frames on which dials that count from 0 show a code.
function dial_frames(code)
  return each(digits(code), function(digit) return digit + 1 end)
end

-- A tile picture is drawn this wide and high, about its middle.
local picture_size = 450
local tile_size = picture_size / 3

local function piece_of(picture, piece, frames)
  local at = grid(piece, 3, 3, tile_size)
  return clip { frames = frames, at = { -at[1], -at[2] }, picture }
end

local function tile_tray()
  return prop "tile-tray" {}
end

local tile_face = around(tile_size - 4, tile_size - 4)

-- Nine tiles, `prefix`1 to `prefix`9, in a tray 482 wide. Each has the nine pieces of `picture` as its frames.
function tile_board(options)
  return group(merged({
    tile_tray(),
    each(9, function(k)
      return clip(options.prefix .. k) {
        at = grid(k, 3, 3, tile_size), box = tile_face, mask = tile_face,
        each(9, function(piece) return piece_of(options.picture, piece, piece) end),
        prop "tile-bevel" {},
        clip "picked" { visible = false, prop "tile-picked" {} },
      }
    end),
  }, without(options, "prefix picture")))
end

-- The order in which the tiles of rooms 8 and 24 start.
tile_disorder = { 3, 5, 7, 6, 4, 1, 9, 2, 8 }

-- A mere picture of such a board: with its pieces in `order`, or whole if none is given.
function tile_picture(options)
  local whole = clip { mask = around(picture_size, picture_size), options.picture }
  return group(merged({
    tile_tray(),
    options.order and each(options.order, function(piece, k)
      return clip { at = grid(k, 3, 3, tile_size), mask = tile_face, piece_of(options.picture, piece) }
    end) or whole,
  }, without(options, "picture order")))
end

-- The keys `prefix`0 to `prefix`9 and the key `clear`, laid out like a telephone's: 324 x 400.
function keypad_keys(options)
  local function key(name, place, face, width)
    return clip(name) { at = grid(place, 3, 4, 108, 100), box = around(width or 104, 96), face }
  end
  return {
    each(10, function(n)
      local digit = n % 10
      return key(options.prefix .. digit, n == 10 and 11 or n,
        { prop "keypad-key" { tint = ink.cream }, text(digit, { size = 50, tint = "#3b2412", at = { 0, -3 } }) })
    end),
    key(options.clear, 12, { prop "keypad-key" { tint = "#b8453f" }, prop "sign-erase" { at = { 0, -3 }, tint = ink.cream } }),
  }
end
