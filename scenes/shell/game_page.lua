-- What all five game pages have: the room's container, the level number and the options.

local function option(name, row, sign, label)
  return wide_button(name) { at = { 190, 72 + 100 * row }, size = { 300, 80 }, sign = sign, label = label }
end

local options_panel = clip "panel" {
  at = { -440, 0 }, box = { 14, 14, 352, 530 }, mask = { 0, 0, 400, 720 },
  plate { at = { 190, 279 }, size = { 352, 530 }, opacity = 1 },
  text("Options", { at = { 160, 70 }, size = 42 }),
  round_button "close_btn" { at = { 312, 68 }, sign = "close" },
  stepper "mute_mc" {
    at = { 190, 172 }, box = around(300, 80),
    faces = {
      button_face { size = { 300, 80 }, sign = "sound", label = "Music on" },
      button_face { size = { 300, 80 }, sign = "muted", label = "Music off" },
    },
  },
  option("level_btn", 2, "levels", "Levels"),
  option("menu_btn", 3, "home", "Menu"),
  option("walk_btn", 4, "book", "Walkthrough"),
}

local plain_badge = {
  prop "button-round" { at = { 54, 666 } },
  field "level_txt1" { at = { 54, 666 }, size = 34 },
}

-- A stage gives its own `badge`, if it has one, and as children its close-ups and its item bar.
return function(stage)
  return {
    clip "cont_mc" {},
    stage.badge or plain_badge,
    blocker "panel_stop_mc",
    without(stage, "badge"),
    round_button "option_btn" { at = { 54, 54 }, sign = "menu" },
    options_panel,
  }
end
