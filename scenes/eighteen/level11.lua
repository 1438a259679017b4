-- The sweet shop. The key lies among the gumballs; a coin from the counter turns the machine's crank,
-- and the key comes down the helter-skelter into the tray.
local flavours = { "#e8455f", "#ffc93c", "#4fb8e0", "#6cc86a", "#ff8a3c", "#a678dc", "#fff3e6" }

local coin, key = prop "coin" {}, prop "key" {}

local function flavour(n) return flavours[n % #flavours + 1] end

local function gumball(n, at)
  return prop "gumball" { at = at, tint = flavour(n) }
end

-- The heap in the globe, from how many lie in each row, top to bottom.
local heap = each({ 7, 8, 7, 6, 5 }, function(count, row)
  return each(count, function(n) return gumball(n * 3 + row * row, { grid(n, count, 1, 24)[1], row * 20 - 432 }) end)
end)

local function rolling_key(frame, at, angle)
  return group { frames = frame, at = at, rotate = angle, key }
end

local machine = clip "place1" {
  at = { 736, 612 },
  prop "machine-back" {},
  heap,
  rolling_key(1, { 0, -432 }, -10),
  rolling_key(2, { 0, -396 }, 50),
  group { frames = 3, rolling_key(3, { -10, -204 }, 24), gumball(0, { 44, -188 }) },
  group { frames = 4, rolling_key(4, { 2, -140 }, 24), gumball(1, { 40, -126 }), gumball(2, { 38, -189 }) },
  prop "machine-front" {},
  group { frames = 2, at = { -29, -272 }, scale = { 0.45, 0.8 }, coin },
  each({ 0, 20, 90, 160, 180 }, function(angle, frame)
    return prop "crank" { frames = frame, at = { 34, -268 }, rotate = angle }
  end),
  group {
    frames = 5,
    each({ { -124, 4 }, { 118, 10 }, { 150, -6 } }, function(at, n)
      return { shadow { at = { at[1], at[2] + 12 }, width = 34 }, gumball(n - 1, at) }
    end),
  },
  door_key { frames = 5, at = { 0, -44 }, box = around(130, 90) },
}

local jars = each(10, function(n)
  local sweets = ({ "jar-drops", "jar-canes", "jar-toffees" })[n % 3 + 1]
  return prop(sweets) { at = grid(n, 5, 2, 66, 104), tint = flavour(n % 6) }
end)

local lollipops = each({ -26, 26, 0 }, function(lean, n)
  return prop "lollipop" { at = { 0, n == 3 and -34 or -16 }, rotate = lean, tint = flavour(2 * n + 1) }
end)

return device_level {
  backdrop {
    daylight = true, wall = { 70, 40, 1110, 520 }, tint = "#f7a8bc", trim = "#fff6ec", dado = "panels", dado_tint = "#8fd4c0",
    floor = "diamonds", floor_tint = "#a8645c", floor_second = "#fbe6d4",
  },
  prop "candy-stripes" { at = { 70, 56 } },
  prop "window-street-arch" { at = { 548, 214 }, scale = 0.72, tint = "#58b09c" },
  prop "jar-shelves" { at = { 280, 338 } },
  group { at = { 280, 272 }, jars },
  key_door {
    at = { 984, 520 },
    style = { leaf = "glazed", shape = "arch", size = { 160, 360 }, tint = "#3fa08c", casing = "#fff6ec", view = "lane" },
  },
  prop "shop-bell" { at = { 984, 100 } },
  prop "sweet-counter" { at = { 340, 612 } },
  group { at = { 172, 448 }, lollipops, prop "lollipop-pot" {} },
  prop "bonbon-dish" { at = { 316, 448 } },
  prop "purse" { at = { 506, 446 } },
  thing(2) { at = { 450, 420 }, shadow { at = { 4, 30 }, width = 70 }, coin, prop "glint" { at = { -22, -22 } } },
  sunbeam { from = { 490, 606, 306 }, to = { 520, 860, 710 } },
  hit "hitstobj15" { box = { 630, 90, 212, 520 } },
  machine,

  icons = { stored(2) { group { scale = 1.4, coin } } },
}
