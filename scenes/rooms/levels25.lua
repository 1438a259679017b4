-- The well room. The windlass works the portcullis: every pull on the rope's striped grip turns the
-- wheel, lets a bucket of stones further down the well and lifts the gate a little; the last one runs it up.
local pulls, stretch = 19, 5

-- The round wall: a point on it by its bearing from straight ahead, and its height above the floor.
local function on_wall(bearing, height)
  local angle = math.rad(bearing)
  local nearness = 1 - math.cos(angle)
  return fmt("%.1f %.1f ", 590 + 720 * math.sin(angle), 516 - height + nearness * (170 - 0.62 * height))
end

local stone_tints = { "#56706c", "#4c6466", "#5f7872", "#4a6a5a", "#526870" }

local function course(row)
  return joined(17, function(n)
    local left, low = 10 * n - 95 - 5 * (row % 2), 58 * (row - 1)
    local right, high = left + 9.5, low + 53
    local tint = stone_tints[(n * n + 3 * row + n * row) % #stone_tints + 1]
    return fmt('<path d="M%sz" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>',
      on_wall(left, low) .. on_wall(right, low) .. on_wall(right, high) .. on_wall(left, high), tint, tint)
  end)
end

local mortar = joined(33, function(n) return on_wall(5 * n - 85, -4) end)
local chamber = {
  prop "paving" { crop = { 0, 500, 1280, 220 } },
  draw(fmt('<path d="M%sV0H-120z" fill="#26363e"/>%s<use href="#wall-shade"/>', mortar, joined(10, course)), { crop = screen }),
}

local gate = { size = { 170, 330 }, shape = "pointed", casing = "#84948c", blocks = true, slides = true, view = "stairs" }
local threshold, gateway = { 960, 556 }, { -85, -330, 170, 330 }

local function portcullis(lift)
  return draw(fmt('<g clip-path="url(#gateway)"><use href="#portcullis" y="%g"/></g>', -lift), { crop = gateway })
end

-- The grip stays at hand, where it is pulled; the gate and the bucket show how far the pulls have gone.
local grip_at = { 230, 410 }
local lift = 6 -- how far a pull raises the gate, to the top mark of its gauge on the last

-- Everything that the rope moves, after so many pulls.
local function hauled(frame)
  local pulled = frame - 1
  return group {
    frames = frame,
    prop "windlass-wheel" { at = { 300, 230 }, rotate = -17 * pulled },
    clip { mask = { 440, 250, 160, 232 }, prop "stone-bucket" { at = { 520, 316 + 7 * pulled } } },
    group { at = threshold, portcullis(lift * pulled), prop "gate-peg" { at = { 97, -6 - lift * pulled } } },
    pulled < pulls and group { at = grip_at, prop "grip-beckons" {}, prop "grip" {} } or prop "grip" { at = grip_at },
  }
end

local function grip_area(n)
  return hit("hit" .. n) { frames = { math.max(1, stretch * (n - 1)), stretch * n - 1 }, box = around(120, 250, 230, 410) }
end

-- The slack gathers on the floor, a turn for every stretch.
local coil = clip "rop" {
  at = { 230, 608 },
  shadow { at = { 0, 12 }, width = 150 },
  each(5, function(turn) return prop "rope-turn" { frames = { turn, 5 }, at = { 0, 9 - 9 * turn } } end),
}

return room {
  chamber,
  prop "ivy" { at = { 110, -10 } },
  prop "ivy" { at = { 770, -50 }, scale = { -0.8, 0.8 } },
  prop "ivy" { at = { 1110, -20 }, scale = { -1, 1.1 } },
  each({ { 80, 574 }, { 770, 528 }, { 1110, 584 } }, function(at) return prop "moss-bank" { at = at } end),
  group { at = threshold, door_casing(gate), prop "dark-stairs" {}, prop "gate-gauge" {} },
  prop "gate-tackle" {},
  prop "well" { at = { 520, 610 } },
  clip "rope" { prop "hauling-rope" { at = { 230, 230 } }, coil, each(pulls + 1, hauled), each(4, grip_area) },
  clip "door21" {
    at = threshold,
    clip "doorhit18" { frames = 2, box = gateway, door_open(gate), portcullis(250) },
  },
  prop "frog" { at = { 724, 626 } },
  prop "puddle" { at = { 850, 650 } },
  moonbeam { from = { 490, 690, 44 }, to = { 330, 820, 660 } },
  halo { at = { 590, 40 }, radius = 380, cool = true },
  prop "grating" { at = { 590, 34 } },
}
