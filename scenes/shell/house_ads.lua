-- The desktop's own ads, which lie over the game.
local emblem = use("shell/title").emblem

local function card(name, heading, line)
  return clip(name) {
    visible = false, box = screen,
    shade(0.7),
    group {
      at = { 640, 330 },
      plate { size = { 760, 440 }, opacity = 1 },
      group { at = { 0, -80 }, emblem },
      text(heading, { at = { 0, 80 }, size = 46 }),
      text(line, { at = { 0, 144 }, size = 28, tint = ink.gold }),
      round_button "dismiss" { at = { 370, -210 }, sign = "close" },
    },
  }
end

return clip {
  clip "banner" {
    visible = false, box = { 0, 0, 320, 50 },
    plate { at = { 160, 25 }, size = { 317, 47 }, corner = 10, opacity = 1 },
    group { at = { 32, 25 }, scale = 0.19, emblem },
    text("More from Lockmere", { at = { 184, 25 }, size = 24 }),
  },
  card("interstitial", "Enjoying Lockmere?", "Tell a friend who likes a locked door."),
  card("video", "From the makers of Lockmere", "Look for our other games under More games."),
}
