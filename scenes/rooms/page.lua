-- The manor's game page: the three shared locks, every room's close-ups, and the item bar.

-- A keypad in a brass case, with its display above the keys.
local function keypad(name, close, display, keys)
  return close_up(name) {
    close = close, size = { 440, 570 },
    plate { size = { 372, 530 }, tint = "#3b2a22", corner = 22 },
    plate { at = { 0, -204 }, size = { 316, 84 }, tint = "#12282a", corner = 12, opacity = 1 },
    clip { at = { 0, -204 }, mask = around(300, 80), display },
    group { at = { 0, 52 }, keys },
  }
end

local green = "#8ff0c0"

local function drum_face(frame)
  local function digit(step, y, scale)
    return text((frame - 1 + step) % 10, { at = { 0, y }, size = 76, tint = "#3b2412", scale = { 1, scale } })
  end
  return { digit(-1, -82, 0.55), digit(0, 0, 1), digit(1, 82, 0.55), prop "dial-drum-shade" {} }
end

local dial_lock = close_up "psGate" {
  close = "close99", size = { 700, 400 },
  plate { size = { 620, 310 }, tint = "url(#brass)", opacity = 1 },
  plate { size = { 540, 254 }, tint = "#2a1a16", corner = 14, opacity = 1 },
  draw [[<path d="M-300-16l24 16-24 16zM300-16l-24 16 24 16z" fill="#8c2f39"/>]],
  each(4, function(k)
    return stepper("gNum" .. k) {
      at = grid(k, 4, 1, 130), box = around(124, 236), prop "dial-drum" {}, faces = each(10, drum_face),
    }
  end),
}

return {
  -- The stage and the room, as in "1·7".
  badge = group {
    at = { 76, 666 },
    plate { size = { 116, 68 }, corner = 34, tint = "#1b1530" },
    field "level_txt" { at = { -26, 0 }, size = 28, tint = ink.gold },
    text("·", { at = { -10, 0 }, size = 28, tint = ink.gold }),
    field "level_txt1" { at = { 1, 0 }, size = 34, anchor = "start" },
  },

  keypad("panel_pw1", "close_pw1", field "dis_txt" { size = 62, spacing = 14, tint = green },
    clip "pass" { keypad_keys { prefix = "n", clear = "clear_mc" } }),
  keypad("passWord", "close100", field "passWordTxt" { at = { 136, 0 }, anchor = "end", size = 62, spacing = 14, tint = green },
    keypad_keys { prefix = "num", clear = "numc" }),
  dial_lock,
  gathered("rooms", "close_ups"),

  item_bar "inv_box" { slots = 8, back = "prevInv", next = "nextInv", icons = gathered("rooms", "icons") },
  hit "stop_action_mc" { box = screen },
}
