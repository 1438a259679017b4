-- The hoist loft. The key hangs out in the storm, below the loading bay, and four red handles bring it in:
-- the winch winds it up, the traveller carries it along the beam, the swinging hook hands it on, and the
-- tackle lets it down. It unlocks the drawbridge, which falls outward to the next turret.
local beam = 112
local delivered = 16 -- the frame on which the key can be taken
-- The chain wheels of the drawbridge stand this far either side of its middle, and 330 above its threshold.
-- They are kept in from the ends of the lintel, so that the key rides past them on every stop of the traveller.
local wheel = 165

local function rope(x1, y1, x2, y2)
  return draw(fmt('<path d="M%g %gL%g %g" stroke="#8a6238" stroke-width="6"/>', x1, y1, x2, y2)
    .. fmt('<path d="M%g %gL%g %g" stroke="#e6c890" stroke-width="5" stroke-dasharray="6 3"/>', x1, y1, x2, y2))
end

-- A hook at its place, with the key on it if it is `laden`.
local function hook(x, y, laden)
  return group { at = { x, y }, laden and prop "key" { at = { 0, 62 }, rotate = 90 } or {}, prop "hook" {} }
end

-- A machine that `make(pose, laden)` draws. It waits in the first of its `poses`, carries the key through the
-- others from the frame `first` on, and rests in the last. The first machine has the key from the start.
local function machine(first, poses, make)
  local last = first + #poses - 2
  return {
    group { frames = { 1, first - 1 }, make(poses[1], first == 2) },
    each(#poses - 1, function(n)
      local frame = first + n - 1
      return group { frames = frame, make(poses[n + 1], frame < delivered) }
    end),
    last < delivered and group { frames = { last + 1, delivered }, make(poses[#poses], false) } or {},
  }
end

local winch = machine(2, { 420, 360, 300, 240, 180 }, function(y, laden)
  return {
    clip { mask = { 200, 0, 160, 474 }, rope(280, beam + 36, 280, y), hook(280, y, laden) },
    prop "winch-wheel" { at = { 196, 560 }, rotate = 1.4 * (420 - y) },
  }
end)

local traveller = machine(6, { 350, 318, 390, 590, 740, 876 }, function(x, laden)
  local pull = 330 + (x - 350) / 6
  return {
    rope(438, beam + 15, 914, beam + 15), rope(x, beam + 35, 914, beam + 35),
    prop "pulley" { at = { 914, beam + 25 }, scale = 0.45 },
    prop "traveller" { at = { x, beam } }, hook(x, beam + 48, laden),
    rope(424, beam + 30, 424, pull), prop "pull-handle" { at = { 424, pull } },
  }
end)

local swing = machine(11, { 24, 42, 0, -42 }, function(angle, laden)
  local arm = math.rad(angle)
  return {
    prop "swing-arm" { at = { 950, beam }, rotate = angle },
    hook(950 - 96 * math.sin(arm), beam + 96 * math.cos(arm), laden),
    prop "lever" { at = { 950, 430 }, rotate = angle * 0.8 },
  }
end)

local tackle = machine(14, { 240, 262, 336, 410 }, function(y, laden)
  local tail = 330 + y / 3
  return {
    rope(1050, beam + 36, 1050, y - 30), prop "block" { at = { 1050, y } }, hook(1050, y, laden),
    rope(1102, beam + 36, 1102, tail), prop "pull-ring" { at = { 1102, tail } },
  }
end)

-- The handle that is next to be worked has a light behind it.
local function handle(name, frame, at)
  return clip(name) { frames = frame, at = at, box = around(130, 130), prop "handle-light" {} }
end

local hooks = clip "hooks" {
  rope(170, 560, 228, beam + 36),
  prop "pulley" { at = { 254, beam + 36 } },
  prop "pulley" { at = { 1076, beam + 36 } },
  prop "pulley" { at = { 438, beam + 30 }, scale = 0.6 },
  prop "winch" { at = { 196, 560 } },
  prop "lever-gear" { at = { 950, 430 } },
  tower_key { frames = delivered, at = { 1050, 472 }, rotate = 90, box = around(120, 100) },
  handle("hookclick", 1, { 218, 552 }), handle("hookclick1", 5, { 424, 360 }),
  handle("hookclick2", 10, { 970, 380 }), handle("hookclick3", 13, { 1090, 436 }),
  winch, traveller, swing, tackle,
}

local style = { size = { 300, 356 } }

-- The drawbridge, let down by an `angle`, in perspective.
local function bridge(frames, angle)
  local half, length = style.size[1] / 2, style.size[2]
  local eye, distance = 290, 520
  -- The height on screen of a point some way `along` the bridge, and how large things are there.
  local function seen(along)
    local size = distance / (distance + along * math.sin(math.rad(angle)))
    return -eye - (along * math.cos(math.rad(angle)) - eye) * size, size
  end
  local function strip(left, right, near, far, paint)
    local y1, size1 = seen(near)
    local y2, size2 = seen(far)
    return fmt('<path d="M%g %gH%gL%g %gH%gz" fill="%s"/>', left * size1, y1, right * size1, right * size2, y2, left * size2, paint)
  end
  local plank = length / 9
  local tip, tip_size = seen(length - 14)
  local lock, lock_size = seen(190)
  return group {
    frames = frames,
    draw(strip(-half, half, 0, length, "#3b2018")
      .. joined(9, function(n) return strip(-half, half, (n - 1) * plank + 3, n * plank, n % 2 == 0 and "#b57a44" or "#a2683a") end)
      .. joined({ -122, 96 }, function(x) return strip(x, x + 26, 0, length, "#45435e") end)
      .. joined(18, function(n)
        local x, along = n % 2 == 0 and -113 or 105, ((n - 1) // 2 + 0.45) * plank
        return strip(x, x + 8, along, along + 8, "#b9bfd6")
      end)
      .. strip(-half, half, 0, length, "url(#sheen)")),
    group {
      at = { 0, lock }, scale = { lock_size, (seen(140) - seen(240)) / 100 },
      each({ -1, 1 }, function(side) return prop "bridge-bolt" { scale = { frames == 1 and side or side * 0.66, 1 } } end),
      prop "bridge-lock" {}, prop "keyhole" { scale = 3.2, rotate = frames == 1 and 0 or 90 },
    },
    each({ -1, 1 }, function(side)
      local run = fmt('d="M%g -330L%g %g" stroke-linecap="round"', wheel * side, 109 * side * tip_size, tip)
      return draw(fmt('<path %s stroke="#565a74" stroke-width="6"/>', run)
        .. fmt('<path %s stroke="#b9bfd6" stroke-width="11" stroke-dasharray="7 16"/>', run))
    end),
  }
end

local drawbridge = clip "ex15door" {
  at = { 660, 566 },
  prop "far-turret" { frames = from(3) },
  prop "gate-frame" {},
  bridge(1, 0), bridge(2, 0), bridge(3, 36), bridge(4, 62), bridge(5, 90),
  each({ -1, 1 }, function(side) return prop "chain-wheel" { at = { wheel * side, -330 } } end),
  way_out "Lpdoor14" { frames = 5, style = style },
}

return tower_room {
  backdrop {
    wall = { 40, 0, 1150, 566 }, walls = "clapboard", tint = "#654434", trim = "#4a2c20", skirting = false,
    ceiling = "gable", eaves = 110, slope = 330, floor = "boards", floor_tint = "#7a5438",
  },
  prop "loading-bay" { at = { 240, 474 } },
  moonbeam { from = { 110, 370, 490 }, to = { 230, 680, 720 } },
  prop "puddle" { at = { 400, 626 } },
  drawbridge,
  hit "hitobj22" { box = { 510, 210, 300, 356 } },
  prop "roof-truss" { at = { 595, beam } },
  halo { at = { 950, 520 }, radius = 340 },
  prop "sack" { at = { 1074, 664 }, scale = 0.9, tint = "#b99a6a" },
  prop "wool-bale" { at = { 930, 696 } },
  prop "lantern" { at = { 946, 594 }, scale = 0.8, tint = "#3d5a66" },
  prop "rope-coil" { at = { 322, 700 }, tint = "#b99a6a" },
  hooks,
}
