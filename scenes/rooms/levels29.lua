-- The housekeeper's snug. The remote needs the round battery from the torch and the square one from
-- the tin. The television then shows the finish of a snail race, and the rosettes over the keypad
-- say in which order to take the runners' numbers.
local code = "6195"

-- For each digit of the code: the place in which its snail finishes, and its lane.
local runners = {
  { place = 3, rosette = "3rd", lane = 1 },
  { place = 1, rosette = "1st", lane = 3 },
  { place = 4, rosette = "4th", lane = 4 },
  { place = 2, rosette = "2nd", lane = 2 },
}
local lane_tints = { "#f2a03f", "#f08fae", "#8fc8f0", "#c9a8f0" }

local function snail(runner, n)
  return group {
    at = { 110 - 52 * runner.place, grid(runner.lane, 1, 4, 48)[2] + 2 },
    prop "snail" { tint = lane_tints[runner.lane] },
    text(code:sub(n, n), { at = { -4, -2 }, size = 30, tint = "#24141f" }),
  }
end

local function rosette(runner, n)
  return group { at = grid(n, 4, 1, 66), prop "rosette" {}, text(runner.rosette, { size = 24, tint = ink.sepia }) }
end

local round_cell, square_cell = prop "battery" { tint = "#3fa86a" }, prop "square-battery" {}
local remote, remote_back = prop "remote" {}, prop "remote-back" {}
local torch, open_torch = prop "torch" {}, prop "torch-open" {}
local tin, open_tin = prop "battery-tin" {}, prop "battery-tin-open" {}

-- The two bays in the back of the remote, and what each is shaped for.
local bays = {
  { at = { -23, 0 }, cell = group { scale = 0.46, square_cell }, empty = prop "square-bay" {} },
  { at = { 18, 0 }, cell = group { scale = 0.46, round_cell }, empty = prop "round-bay" {} },
}

local function shut_and_open(shut, open)
  return { group { frames = 1, shut }, group { frames = 2, open } }
end

local torch_cell = { at = { -4, 28 }, scale = 0.44, round_cell }
local tin_cell = { at = { 0, -2 }, scale = 0.62, square_cell }

-- A close-up of something that opens at a tap and gives up the battery that is item `holds`.
local function battery_holder(n, shut, open, holds, cell)
  return close_up("panel" .. n) {
    close = "close" .. n,
    clip("obj" .. n) {
      scale = 5, box = around(110, 76),
      shut_and_open(shut, open),
      item(holds) { frames = 2, at = cell.at, box = around(44, 36), group(without(cell, "at")), glints { scale = 0.4, { 16, -12 }, { -14, 10 } } },
    },
  }
end

local wood = "#8a5236"

return room {
  answer = digits(code),
  backdrop {
    wall = { 110, 50, 1100, 530 }, walls = "trellis", tint = "#c98f8c", dado = "panels", dado_tint = "#6f8a6c", dado_height = 110,
    trim = "#e4d3b0", floor = "parquet", floor_tint = "#8a5a3c",
  },
  each(24, function(n)
    local x, y = table.unpack(grid(n, 8, 3, 120, 110))
    return prop "paper-rose" { at = { x + 580 + (n - 1) // 8 % 2 * 56, y + 236 } }
  end),
  exit_door "door29" { at = { 420, 530 }, style = { size = { 156, 356 }, tint = "#6f8a6c", handle = "lever" } },
  group { at = { 694, 124 }, prop "rosette-board" {}, each(runners, rosette) },
  password_plate "psHit2" { at = { 616, 300 } },
  prop "silhouette" { at = { 1020, 140 }, tint = "#dba63f" },
  prop "rug-round" { at = { 640, 646 }, scale = { 1.4, 1.1 }, tint = "#7c4a74" },

  cupboard "batteryCupboard" {
    at = { 222, 190 }, style = { size = { 130, 116 }, tint = wood },
    contents = item(63) { at = { 0, 14 }, box = around(100, 84), shadow { at = { 0, 31 }, width = 100 }, tin },
  },
  prop "floor-lamp" { at = { 84, 610 }, scale = 1.05, tint = "#d9708a" },
  prop "armchair" { at = { 226, 622 }, tint = "#4f7f8f" },
  prop "knitting" { at = { 226, 622 } },
  halo { at = { 84, 312 }, radius = 380 },

  prop "tea-table" { at = { 622, 616 }, tint = wood },
  prop "teapot" { at = { 598, 476 }, scale = 0.78, tint = "#f1e3c4" },
  prop "teacup" { at = { 668, 478 }, scale = 0.8, tint = "#e89ab0" },
  drawer "torchTable" {
    at = { 622, 514 }, style = { size = { 128, 42 }, tint = "#a8683f" },
    contents = item(62) { at = { 0, -4 }, box = around(116, 84), torch },
  },

  prop "television-stand" { at = { 922, 596 }, tint = wood },
  drawer "drawer" {
    at = { 1000, 510 }, button = "rightDraw", style = { size = { 132, 50 }, tint = "#a8683f" },
    contents = item(61) { at = { 0, -6 }, box = around(116, 84), group { rotate = -6, remote } },
  },
  prop "book-stack" { at = { 836, 538 }, scale = { 1, 0.8 }, tint = "#b8524f" },
  clip "tv" {
    at = { 894, 340 }, box = around(380, 250, 28, 0),
    prop "screen-off" { frames = 1 },
    group { frames = 2, prop "racecourse" {}, each(runners, snail) },
    prop "television" {},
  },

  icons = {
    icon(61) {
      group {
        rotate = -35,
        group { frames = 1, remote },
        group {
          frames = 2,
          remote_back,
          each(bays, function(bay, n) return group { at = bay.at, bay.cell, clip("battery" .. n) { bay.empty } } end),
        },
        -- Working (frame 3) but still in its close-up, the remote shows as it was, on its back with both cells in:
        -- the working remote is not taken until it is tapped there.
        group { frames = 3, remote_back, each(bays, function(bay) return group { at = bay.at, bay.cell } end) },
      },
    },
    icon(62) { group { rotate = -35, shut_and_open(torch, { open_torch, group(torch_cell) }) } },
    icon(63) { shut_and_open(tin, { open_tin, group(tin_cell) }) },
    icon(64) { square_cell },
    icon(65) { group { rotate = -35, scale = 1.1, round_cell } },
    icon(66) { group { rotate = -35, scale = 0.86, remote, prop "remote-lit" {} } },
  },

  close_ups = {
    battery_holder(62, torch, open_torch, 65, torch_cell),
    battery_holder(63, tin, open_tin, 64, tin_cell),
    close_up "panel61" {
      close = "close61",
      prop "doily" {},
      clip "obj61" {
        scale = 5.4, box = around(100, 76),
        group { frames = 1, remote, prop "turn-over" {} },
        group {
          frames = 2,
          remote_back,
          each(bays, function(bay, n)
            return group { at = bay.at, bay.empty, clip("battery" .. n) { alpha = 0, box = around(40, 36), bay.cell } }
          end),
        },
        item(66) {
          frames = 3, box = around(100, 50), remote, prop "remote-lit" {},
          glints { scale = 0.4, { 40, -20 }, { -38, 14 } },
        },
      },
    },
  },
}
