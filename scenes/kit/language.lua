-- The words that every scene is written in. README.md in the folder above is the guide.

fmt = string.format

-- The design area, as a box.
screen = { 0, 0, 1280, 720 }

-- The colours that light, shade and lettering are made of.
ink = { shade = "#120c26", light = "#fff3d6", cream = "#f1e3c4", gold = "#e9bd5a", sepia = "#4a2a22" }

local function set_of(words)
  local set = {}
  for word in words:gmatch "%S+" do set[word] = true end
  return set
end

local placing = "at scale rotate alpha frames"
local options_of = {
  group = set_of(placing),
  picture = set_of(placing .. " crop"),
  clip = set_of(placing .. " box mask visible length labels answer"),
}

-- A new table with the fields and children of `base`, the fields of `extra` over them, and its
-- children after them.
function merged(base, extra)
  local all = {}
  for key, value in pairs(base) do all[key] = value end
  for key, value in pairs(extra or {}) do
    all[math.type(key) == "integer" and #base + key or key] = value
  end
  return all
end

-- A copy of a table without the fields that a prefab has used up, named in a text.
function without(options, keys)
  local rest = merged(options)
  for key in keys:gmatch "%S+" do rest[key] = nil end
  return rest
end

local function node(kind, options, fields)
  for key in pairs(options) do
    if type(key) == "string" and not options_of[kind][key] then
      error(fmt("%s: a %s has no option '%s'", here(), kind, key), 0)
    end
  end
  return merged(options, merged({ kind = kind, source = here() }, fields))
end

-- Things placed together. A group has no timeline: `frames` inside it are those of the clip around it.
function group(options)
  return node("group", options)
end

-- A clip: `clip "name" { ... }`, or `clip { ... }` for one that the rules never ask for.
function clip(name)
  if type(name) == "table" then return node("clip", name) end
  return function(options) return node("clip", options, { name = name }) end
end

-- A clip that is nothing but the box in which it takes taps.
hit = clip

-- A picture from a piece of SVG, which may use any prop and paint.
function draw(markup, options)
  options = options or {}
  if options.tint then markup = fmt('<g color="%s">%s</g>', options.tint, markup) end
  return node("picture", without(options, "tint"), { picture = picture(markup) })
end

-- A picture of a prop: of the kit in art/, or of the sheet that has this scene's name.
function prop(name)
  return function(options) return draw(fmt('<use href="#%s"/>', name), options) end
end

local function lettering(options)
  return fmt('font-size="%g" fill="%s" text-anchor="%s" letter-spacing="%g" y="%g"', options.size or 32,
    options.tint or ink.cream, options.anchor or "middle", options.spacing or 0, 0.35 * (options.size or 32))
end

-- Lettering, centred on its place.
function text(words, options)
  local escaped = tostring(words):gsub("&", "&amp;"):gsub("<", "&lt;")
  return draw(fmt("<text %s>%s</text>", lettering(options), escaped), without(options, "size tint anchor spacing"))
end

-- Lettering that the rules write.
function field(name)
  return function(options)
    return node("clip", without(options, "size tint anchor spacing text"),
      { name = name, lettering = lettering(options), text = options.text })
  end
end

-- The frames from `first` to the last.
function from(first)
  return { first, math.huge }
end

-- A box of a size, centred on the origin or on (x, y).
function around(width, height, x, y)
  return { (x or 0) - width / 2, (y or 0) - height / 2, width, height }
end

-- The list of what `make(value, index)` gives for each value of a list, or for 1 to a count.
function each(values, make)
  local made = {}
  for index = 1, type(values) == "table" and #values or values do
    made[#made + 1] = make(type(values) == "table" and values[index] or index, index)
  end
  return made
end

-- The same for pieces of SVG, joined into one.
function joined(values, make)
  return table.concat(each(values, make))
end

-- "5083" as { 5, 0, 8, 3 }.
function digits(code)
  return each(#code, function(index) return tonumber(code:sub(index, index)) end)
end

-- The place of the index-th thing in a grid that is centred on the origin.
function grid(index, columns, rows, pitch_x, pitch_y)
  local column, row = (index - 1) % columns, (index - 1) // columns
  return { (column - (columns - 1) / 2) * pitch_x, (row - (rows - 1) / 2) * (pitch_y or pitch_x) }
end

for _, part in ipairs { "controls", "backdrops", "doors", "cabinets", "close_ups", "puzzles", "rooms", "levels", "tower" } do
  use("kit/" .. part)
end

-- From here on, a misspelt word is an error and not a nil.
setmetatable(_G, {
  __index = function(_, name) error(fmt("there is no '%s' in the scene language", name), 2) end,
  __newindex = function(_, name) error(fmt("'%s' must be local", name), 2) end,
})
