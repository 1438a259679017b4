-- What only the modules of stage 5 are written with. modules/README.md is the guide.

-- The game fills `level` and `game` with what a script can ask of it.
local level, game = {}, {}
local words = { level = level, game = game }

-- Scenes

-- A module's room, with its `panels` and its own bar of six slots for its `icons`.
function words.valley_room(options)
  local over = {
    blocker "panel_stop",
    options.panels or {},
    item_bar "inventory" { slots = 6, shown = 6, icons = options.icons or {} },
  }
  return room(merged({ over = over }, without(options, "panels icons")))
end

-- The valley out of doors: a `landscape` under the last of the light, with its two ranges of hills.
function words.dusk(options)
  local horizon = options.horizon or 380
  local stars = joined(26, function(n) return fmt("M%d %dh.1", n * 487 % 1280, n * n * 37 % (horizon // 2)) end)
  local function range(height, tint, path)
    return draw(fmt('<path d="%sV2H0z" fill="%s"/>', path, tint), { at = { 0, horizon }, scale = { 1, height } })
  end
  local distance = {
    draw(fmt('<path d="%s" stroke="%s" stroke-opacity=".7" stroke-width="3" stroke-linecap="round"/>', stars, ink.light)),
    range(options.hills or 1, "#8a5488", "M0-130 140-190 300-110 420-136 620-30 800-104 930-84 1120-180 1280-120"),
    range(options.hills or 1, "#553c78", "M0-90Q200-110 380-50T640-6Q800-20 960-60T1280-80"),
    draw(fmt('<rect y="%g" width="1280" height="%g" fill="#3a3062"/>', horizon, 720 - horizon)),
    options.distance or {},
  }
  local evening = { horizon = horizon, sky = { "#2a1f5c", "#f79a6e" }, ground = { "#35566a", "#1c2c48" } }
  return landscape(merged(merged(evening, without(options, "hills")), { distance = distance }))
end

-- A cord of `count` lanterns that sags between two points.
function words.garland(left, right, sag, count, scale)
  local tints, width, drop = { "#f0763c", "#f5b942", "#e8566a" }, right[1] - left[1], right[2] - left[2]
  local cord = fmt('<path d="M0 0Q%g %g %g %g" fill="none" stroke="#241636" stroke-width="2"/>',
    width / 2, drop / 2 + 2 * sag, width, drop)
  return group { at = left, draw(cord), each(count, function(n)
    local t = (n - 0.5) / count
    return prop "paper-lantern" { at = { width * t, drop * t + 4 * sag * t * (1 - t) }, scale = scale, tint = tints[n % 3 + 1] }
  end) }
end

-- A close-up, whose button is named `close`.
function words.panel(name)
  return function(options) return close_up(name)(merged({ close = "close" }, options)) end
end

-- Such a close-up of a keypad, which opens to its `answer`.
function words.keypad_panel(name)
  return function(options)
    return keypad_close_up(name)(merged({
      close = "close", display = keypad_display "display" {}, keys = keypad_keys { prefix = "n", clear = "clear" },
    }, options))
  end
end

-- Scripts

local beat = 300

local function number_in(path) return tonumber(path:match "%d+$") end
local function nothing() end

-- The clips `object`N can be picked up.
function words.offers(...)
  for _, object in ipairs { ... } do
    local item = number_in(object)
    level.on_press(object, function()
      level.place(item)
      level.set_visible(object, not level.holds(item))
    end)
    level.on_press("inventory.obj" .. item, function() level.select(item) end)
  end
end

local uses_of = {}

-- Using an item on a target runs `effect`. The item is used up, unless that returns "keep".
function words.uses(item, target, effect)
  if not uses_of[target] then
    uses_of[target] = {}
    level.on_press(target, function()
      local selected = level.selected()
      local use = uses_of[target][selected]
      level.deselect()
      if use and use() ~= "keep" then level.consume(selected) end
    end)
  end
  uses_of[target][item] = effect
end

-- A clip goes on by a frame now and by one each beat, up to the frame `last`; then `done` runs.
function words.runs(clip, last, done)
  local frame = level.frame(clip) + 1
  if frame > last then return end
  level.show(clip, frame)
  if frame < last then
    level.after(beat, function() words.runs(clip, last, done) end)
  elseif done then
    done()
  end
end

-- The same for the way out, with its sound.
function words.opens(door, last)
  game.playsound "doorOpenSound"
  words.runs(door, last or level.length(door))
end

-- A press on a button, a child of a clip, sets that clip running to the frame `last`.
function words.steps(button, last, done)
  level.on_press(button, function() words.runs(button:match "(.+)%.", last, done) end)
end

local shown

local function put_away()
  if shown then level.close(shown) end
  shown = nil
end

-- A press on a hotspot, or on an icon `inventory.obj`N, opens a panel, unless another is open.
function words.shows(hotspot, panel)
  level.on_press(hotspot, function()
    if level.open(panel) then
      shown = panel
      level.deselect()
    end
  end)
  level.on_click(panel .. ".close", put_away)
end

-- For a puzzle in a panel: once it is solved the panel goes, its hotspot is hidden, and `effect` runs.
function words.solved(hotspot, effect)
  return function()
    level.set_visible(hotspot, false)
    level.after(beat, function()
      put_away()
      effect()
    end)
  end
end

-- The buttons `s1` onward of a clip must be pressed in the order of its answer. Each press shows its
-- button's frame 2: the buttons of a right run so far stay down, and any other springs back after a
-- moment. Presses before the right run do no harm. `progress`, if given, hears the length of the run
-- after each press.
function words.sequence(puzzle, buttons, effect, progress)
  local answer, pressed = level.answer(puzzle), {}
  local function button(n) return puzzle .. ".s" .. n end

  -- How many of the answer's first presses the latest presses are.
  local function run()
    for length = math.min(#pressed, #answer), 1, -1 do
      local matches = true
      for i = 1, length do matches = matches and pressed[#pressed - length + i] == answer[i] end
      if matches then return length end
    end
    return 0
  end

  -- Only buttons that have been pressed are touched: some are not there from the start.
  local down = {}
  local function show_run()
    local was = down
    down = {}
    for i = 1, run() do down[answer[i]] = true end
    for n in pairs(was) do if not down[n] then level.show(button(n), 1) end end
    for n in pairs(down) do level.show(button(n), 2) end
  end

  for n = 1, buttons do
    level.on_press(button(n), function()
      pressed[#pressed + 1] = n
      show_run()
      if progress then progress(run()) end
      if not down[n] then
        level.show(button(n), 2)
        level.after(beat, function() if not down[n] then level.show(button(n), 1) end end)
      end
      if run() < #answer then return end
      local once = effect
      effect = nothing
      once()
    end)
  end
end

-- A press on this clip ends the level.
function words.leaves_by(way)
  level.on_press(way, game.removefun5)
end

for name, word in pairs(words) do rawset(_G, name, word) end

-- A module reads no files.
use, scenes_in = nil, nil
