-- The manor's game page: the three shared locks, every room's close-ups, and the item bar.
return {
  -- The stage and the room, as in "1·7".
  badge = group {
    at = { 76, 666 },
    plate { size = { 116, 68 }, corner = 34, tint = "#1b1530" },
    field "level_txt" { at = { -26, 0 }, size = 28, tint = ink.gold },
    text("·", { at = { -10, 0 }, size = 28, tint = ink.gold }),
    field "level_txt1" { at = { 1, 0 }, size = 34, anchor = "start" },
  },

  keypad_close_up "panel_pw1" {
    close = "close_pw1", display = keypad_display "dis_txt" {},
    keys = clip "pass" { keypad_keys { prefix = "n", clear = "clear_mc" } },
  },
  keypad_close_up "passWord" {
    close = "close100", display = keypad_display "passWordTxt" { scrolls = true },
    keys = keypad_keys { prefix = "num", clear = "numc" },
  },
  close_up "psGate" { close = "close99", size = { 700, 400 }, drum_lock { prefix = "gNum" } },
  gathered("rooms", "close_ups"),

  item_bar "inv_box" { slots = 8, back = "prevInv", next = "nextInv", icons = gathered("rooms", "icons") },
  hit "stop_action_mc" { box = screen },
}
