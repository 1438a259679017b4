-- The pieces that puzzles are made of.

-- A clip whose frames show the `faces` in turn, over its other children.
function stepper(name)
  return function(options)
    return clip(name)(merged(without(options, "faces"),
      each(options.faces, function(face, frame) return group { frames = frame, face } end)))
  end
end

-- A row of `count` steppers, `prefix`1 onward, `pitch` apart. Each shows the `faces` over a `body`,
-- and takes taps in a `box` if it is given one.
function dial_row(options)
  return group(merged(each(options.count, function(k)
    return stepper(options.prefix .. k) {
      at = grid(k, options.count, 1, options.pitch), box = options.box, options.body or {}, faces = options.faces,
    }
  end), without(options, "prefix count pitch box body faces")))
end

-- A lock of four drums, 620 x 310, named `prefix`1 to `prefix`4. They count from 0 to 9, after a
-- dash if `dash` is set. A copy that only shows is `mute`.
function drum_lock(options)
  local signs = merged(options.dash and { "–" } or {}, digits "0123456789")
  local function face(sign) return text(sign, { size = 76, tint = "#3b2412" }) end
  return group(merged({
    plate { size = { 620, 310 }, tint = "url(#brass)", opacity = 1 },
    plate { size = { 540, 254 }, tint = "#2a1a16", corner = 14, opacity = 1 },
    draw [[<path d="M-300-16l24 16-24 16zM300-16l-24 16 24 16z" fill="#8c2f39"/>]],
    dial_row {
      prefix = options.prefix, count = 4, pitch = 130, box = not options.mute and around(124, 236) or nil,
      body = { prop "dial-drum" {}, prop "dial-drum-shade" {} }, faces = each(signs, face),
    },
  }, without(options, "prefix dash mute")))
end

-- The frames on which such drums show a code.
function dial_frames(code, dash)
  return each(digits(code), function(digit) return digit + (dash and 2 or 1) end)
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
-- The first tile of a pair is marked, unless the board is `unmarked`.
function tile_board(options)
  return group(merged({
    tile_tray(),
    each(9, function(k)
      return clip(options.prefix .. k) {
        at = grid(k, 3, 3, tile_size), box = tile_face, mask = tile_face,
        each(9, function(piece) return piece_of(options.picture, piece, piece) end),
        prop "tile-bevel" {},
        options.unmarked and {} or clip "picked" { visible = false, prop "tile-picked" {} },
      }
    end),
  }, without(options, "prefix picture unmarked")))
end

-- The dash of the `n`th of several lines that cross, so that each can be followed by its pattern as well
-- as by its colour: solid, dashed, dotted, then dashed and dotted. Its ends want to be round.
function plait(n)
  return ({ "", "16 8", "1 9", "18 7 1 7" })[n]
end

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

-- A lit pip, 32 across, that a press leaves when it counts.
local tally_pip = draw [[<circle r="30" fill="url(#lamplight)"/><circle r="13" fill="#ffe27a" stroke="#8a5a1c" stroke-width="3"/><circle cx="-4" cy="-4" r="4" fill="#fffbe6"/>]]

-- What a row of buttons has taken of its `answer` so far: the clip `tally`, whose frame c + 1 shows a
-- pip for each of the first c presses, the kth press of button b at `place(b, k)`, drawn at the scale
-- `pip`. A press out of turn puts it back to its first frame, where nothing is lit.
function press_tally(options)
  local presses = {}
  for button, count in ipairs(options.answer) do
    for k = 1, count do presses[#presses + 1] = { button, k } end
  end
  return clip "tally" (merged(each(presses, function(press, n)
    return group { frames = { n + 1, #presses + 1 }, at = options.place(press[1], press[2]), scale = options.pip, tally_pip }
  end), without(options, "answer place pip")))
end
