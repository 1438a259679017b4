-- What a room of any stage is put together from.

-- A room: its children under a vignette, which is softer by `daylight`, and what lies `over` that.
-- `icons` and `close_ups` are not part of it; its stage's game page collects them.
function room(options)
  local vignette = prop(options.daylight and "room-vignette-soft" or "room-vignette") { crop = screen }
  local scene = clip(merged(without(options, "daylight over icons close_ups"), { vignette, options.over or {} }))
  return merged(scene, { icons = options.icons or {}, close_ups = options.close_ups or {} })
end

-- The icons or the close-ups of all the rooms in a folder.
function gathered(folder, what)
  return each(scenes_in(folder), function(scene)
    return scene:match "/levels?%d+$" and use(scene)[what] or nil
  end)
end

-- Item number n, lying where it can be taken. Its children are drawn about the middle of its box,
-- which is 84 x 84 unless given.
function item(n)
  return function(options) return clip("object" .. n)(merged({ box = around(84, 84) }, options)) end
end

-- The sparkle on a thing that waits to be taken: a glint at each of the places listed, the first of
-- the `scale` given and the others smaller. The first is the clip `glint`, the spot that the bar's
-- hand taps while the thing waits in a close-up.
function glints(options)
  return each(options, function(at, k)
    local sparkle = prop "glint" { scale = (options.scale or 1) * (k == 1 and 1 or 0.625) }
    return k == 1 and clip "glint" { at = at, sparkle } or group { at = at, sparkle }
  end)
end

-- Item number n as the bar shows it, within 90 x 90 about its middle. It rests above the screen.
function icon(n)
  return function(options)
    return clip("obj" .. n)(merged({ at = { 1208, -200 }, box = around(100, 100), mask = around(116, 116) }, options))
  end
end

-- The hotspots on the wall that open the shared locks.
local function lock_plate(art)
  return function(name)
    return function(options) return clip(name)(merged({ box = around(84, 100), prop(art) {} }, options)) end
  end
end

-- A keypad as it hangs on a wall, a little larger than its art, so that its `display` can show what
-- the display of its close-up shows.
function keypad_plate(name)
  local scale = 1.45
  return function(options)
    return clip(name)(merged({
      box = around(88, 120),
      group {
        scale = scale, prop "keypad-plate" {},
        draw [[<rect x="-21" y="-33" width="42" height="16" rx="3" fill="#16302c"/>]],
        field "display" { at = { 0, -25 }, anchor = "middle", size = 24 / scale, tint = "#8ff0c0" },
      },
    }, options))
  end
end

-- The four-dial lock as it hangs on a wall, a little larger than its art, so that the digits of its
-- drums `gNum1` to `gNum4`, which show what the lock's drums show, can be read.
function dial_plate(name)
  local scale = 1.3
  local function drum(n)
    return clip("gNum" .. n) {
      at = { -26 + 17.33 * (n - 1), 1 },
      each(10, function(frame) return text(frame - 1, { frames = frame, size = 24 / scale, tint = "#3b2412" }) end),
    }
  end
  return function(options)
    return clip(name)(merged({ box = around(110, 100), group { scale = scale, prop "dial-plate" {}, each(4, drum) } }, options))
  end
end

-- A plate with small keys of its own, which type into the password panel.
function password_plate(name)
  return function(options)
    return clip(name)(merged({
      box = around(104, 140),
      prop "password-plate" {},
      field "passWordTxt" {},
      group {
        at = { 0, 14 },
        each(11, function(n)
          return clip(n == 11 and "numc" or "num" .. n % 10) {
            at = grid(n < 10 and n or n + 1, 3, 4, 20, 17), box = around(18, 15),
            prop "keypad-key" { scale = 0.17, tint = n == 11 and "#b8453f" or ink.cream },
          }
        end),
      },
    }, options))
  end
end
