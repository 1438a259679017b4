-- The shell of a room: walls, floor and ceiling in one-point perspective, and the light in it.

local function stroke(path, colour, opacity, width)
  return fmt('<path d="%s" fill="none" stroke="%s" stroke-opacity="%g" stroke-width="%g"/>', path, colour, opacity, width)
end

local function wash(path, paint, opacity)
  return fmt('<path d="%s" fill="%s" fill-opacity="%g"/>', path, paint, opacity or 1)
end

local function polygon(...)
  return "M" .. joined({ ... }, function(p) return fmt("%.1f %.1f ", p[1], p[2]) end) .. "z"
end

local function line(a, b)
  return fmt("M%.1f %.1fL%.1f %.1f", a[1], a[2], b[1], b[2])
end

local function rectangle(left, top, right, bottom)
  return fmt("M%g %gH%gV%gH%gz", left, top, right, bottom, left)
end

-- The same uneven number from 0 to 1 for the same two whole numbers, to vary boards and stones.
local function unevenness(i, j)
  return (i * 7919 + j * 104729 + i * j * 31) % 97 / 96
end

-- How far out of the screen the walls and floor are carried, as a multiple of the back wall.
local nearest = 4

-- The back wall, and the map from a point of it to the screen once it is brought `k` times nearer.
local function space_of(options)
  local left, top, right, foot = table.unpack(options.wall or { 130, 44, 1030, 534 })
  local eye = { (left + right) / 2, foot - 340 }
  return {
    left = left, top = top, right = right, foot = foot,
    gloom = options.daylight and 0.55 or 1,
    near = function(x, y, k) return { eye[1] + k * (x - eye[1]), eye[2] + k * (y - eye[2]) } end,
  }
end

-- How much nearer the near edge of a floor's row is; rows are equally deep.
local function depth(row, row_depth)
  return 1 / (1 - math.min(row * row_depth, 0.75))
end

local function cells(space, columns, row_depth, visit)
  local width = (space.right - space.left) / columns
  for row = 0, math.ceil(0.5 / row_depth) do
    for column = -1, columns do
      visit(column, row, function(u, v)
        return space.near(space.left + (column + u) * width, space.foot, depth(row + v, row_depth))
      end)
    end
  end
end

-- The light slabs, the dark slabs and the joints of a floor. Every other row is shifted by a share
-- of a slab, and `tone(column, row)` tells how light a slab is.
local function slabs(space, columns, row_depth, shift, tone, joint)
  local light, dark, joints = {}, {}, {}
  cells(space, columns, row_depth, function(column, row, at)
    local u = shift * (row % 2)
    local slab = polygon(at(u, 0), at(u + 1, 0), at(u + 1, 1), at(u, 1))
    local lightness = tone(column, row)
    if lightness > 0.66 then light[#light + 1] = slab elseif lightness < 0.3 then dark[#dark + 1] = slab end
    joints[#joints + 1] = line(at(u, 1), at(u, 0)) .. line(at(u, 0), at(u + 1, 0))
  end)
  return table.concat(light), table.concat(dark), stroke(table.concat(joints), ink.shade, 0.34, joint)
end

local function masonry(columns, row_depth, joint)
  return function(space)
    local light, dark, joints = slabs(space, columns, row_depth, 0.5, unevenness, joint)
    return wash(light, ink.light, 0.07) .. wash(dark, ink.shade, 0.12) .. joints
  end
end

local floors = { flags = masonry(7, 0.085, 3), bricks = masonry(16, 0.04, 2) }

function floors.boards(space)
  local width = (space.right - space.left) / 13
  local light, joints = {}, {}
  for board = 0, 12 do
    local function at(u, k) return space.near(space.left + (board + u) * width, space.foot, k) end
    local cut = 1.06 + 0.45 * unevenness(board, 3)
    if board % 3 == 1 then light[#light + 1] = polygon(at(0, 1), at(1, 1), at(1, 2), at(0, 2)) end
    joints[#joints + 1] = line(at(0, 1), at(0, 2)) .. line(at(0, cut), at(1, cut))
  end
  return wash(table.concat(light), ink.light, 0.06) .. stroke(table.concat(joints), ink.shade, 0.32, 2)
end

function floors.chequer(space, second)
  local light, _, joints = slabs(space, 10, 0.07, 0, function(column, row) return (column + row) % 2 end, 1)
  return wash(light, second or "#d9cdb4") .. joints
end

function floors.diamonds(space, second)
  local diamonds = {}
  cells(space, 8, 0.09, function(_, _, at)
    diamonds[#diamonds + 1] = polygon(at(0.5, 0), at(1, 0.5), at(0.5, 1), at(0, 0.5))
  end)
  return wash(table.concat(diamonds), second or "#d9cdb4")
end

function floors.parquet(space)
  local light, joints = {}, {}
  cells(space, 14, 0.035, function(column, row, at)
    local v = column % 2
    joints[#joints + 1] = line(at(0, v - 1), at(1, -v)) .. line(at(0, 0), at(0, 1))
    if (column + row) % 3 == 0 then
      light[#light + 1] = polygon(at(0, v - 1), at(1, -v), at(1, 1 - v), at(0, v))
    end
  end)
  return wash(table.concat(light), ink.light, 0.08) .. stroke(table.concat(joints), ink.shade, 0.28, 1.5)
end

function floors.carpet(space, second)
  local sprigs = {}
  cells(space, 12, 0.06, function(_, row, at)
    local u = 0.5 * (row % 2)
    sprigs[#sprigs + 1] = polygon(at(u, 0.25), at(u + 0.14, 0.5), at(u, 0.75), at(u - 0.14, 0.5))
  end)
  return wash(table.concat(sprigs), second or ink.gold, 0.3)
end

-- The height of a course, for the coverings whose lines run on along the side walls.
local courses = { tiles = 44, brick = 28, stone = 60, clapboard = 36 }

-- A band of the three walls, between two heights of the back wall, in one of the `wall-` patterns.
local function band(space, top, bottom, covering, tint)
  local pictures = { draw(fmt('<g transform="translate(%g %g)">', space.left, top)
    .. wash(rectangle(0, 0, space.right - space.left, bottom - top), tint)
    .. wash(rectangle(0, 0, space.right - space.left, bottom - top), fmt("url(#wall-%s)", covering)) .. "</g>") }
  for _, x in ipairs { space.left, space.right } do
    local side = polygon({ x, top }, space.near(x, top, nearest), space.near(x, bottom, nearest), { x, bottom })
    local lines = {}
    for y = top, bottom, courses[covering] or math.huge do
      lines[#lines + 1] = line({ x, y }, space.near(x, y, nearest))
    end
    local crop = x == space.left and { 0, 0, x, 720 } or { x, 0, 1280 - x, 720 }
    if crop[3] > 0 then
      pictures[#pictures + 1] = draw(wash(side, tint) .. wash(side, ink.shade, 0.36 * space.gloom)
        .. stroke(table.concat(lines), ink.shade, 0.25, 2), { crop = crop })
    end
  end
  return pictures
end

-- A moulding that runs round the three walls at one height.
local function rail(space, y, thickness, tint)
  local pictures = {}
  local function run(a, b, shade, crop)
    local function edge(share) return line(a(y + share * thickness), b(y + share * thickness)) end
    local body = polygon(a(y), b(y), b(y + thickness), a(y + thickness))
    pictures[#pictures + 1] = draw(wash(body, tint) .. stroke(edge(0.15), ink.light, 0.25, 2.5)
      .. stroke(edge(1), ink.shade, 0.4, 2.5) .. wash(body, ink.shade, shade * space.gloom), { crop = crop })
  end
  local function corner(x, k) return function(height) return space.near(x, height, k) end end
  local function span(x, width, k)
    local far = space.near(0, y, k)[2]
    return { x, math.min(y, far) - 4, width, math.abs(far - y) + k * thickness + 8 }
  end
  local half = (space.right - space.left) / 2
  run(corner(space.left, 1), corner(space.right, 1), 0, span(space.left, 2 * half, 1))
  if space.left > 0 then
    run(corner(space.left, 1), corner(space.left, nearest), 0.36, span(0, space.left, 1 + space.left / half))
  end
  if space.right < 1280 then
    local width = 1280 - space.right
    run(corner(space.right, 1), corner(space.right, nearest), 0.36, span(space.right, width, 1 + width / half))
  end
  return pictures
end

local ceilings = {}

function ceilings.plain(space, trim)
  return rail(space, space.top, 14, trim)
end

function ceilings.beams(space, trim)
  local joists = joined(7, function(n)
    local x = space.left + (n - 0.5) * (space.right - space.left) / 7
    local function at(dx, dy, k) return space.near(x + dx, space.top + dy, k) end
    local under = polygon(at(-16, 18, 1), at(16, 18, 1), at(16, 18, nearest), at(-16, 18, nearest))
    local flanks = polygon(at(-16, 0, 1), at(-16, 18, 1), at(-16, 18, nearest), at(-16, 0, nearest))
      .. polygon(at(16, 18, 1), at(16, 0, 1), at(16, 0, nearest), at(16, 18, nearest))
    return wash(flanks, trim) .. wash(flanks, ink.shade, 0.5) .. wash(under, trim) .. wash(under, ink.shade, 0.15)
  end)
  return { rail(space, space.top, 30, trim), draw(joists, { crop = { 0, 0, 1280, space.top + 20 } }) }
end

-- An attic: the roof comes down over both sides of the back wall, on rafters.
function ceilings.gable(space, trim, options)
  local eaves, slope = options.eaves or space.top + 210, options.slope or 260
  return each({ { space.left, 1 }, { space.right, -1 } }, function(side)
    local x, inward = table.unpack(side)
    local function low(k) return space.near(x, eaves, k) end
    local function high(k) return space.near(x + inward * slope, space.top, k) end
    local roof = polygon(low(1), high(1), high(nearest), low(nearest))
    local rafters = joined({ 1, 1.16, 1.38, 1.68, 2.1 }, function(k)
      return stroke(line(low(k), high(k)), trim, 1, 20 * k) .. stroke(line(low(k + 0.012), high(k + 0.012)), ink.shade, 0.35, 9 * k)
    end)
    local laths = joined(7, function(n)
      local start = { x + inward * slope * n / 8, eaves + (space.top - eaves) * n / 8 }
      return line(start, space.near(start[1], start[2], nearest))
    end)
    return draw(wash(roof, trim) .. wash(roof, ink.shade, 0.5) .. stroke(laths, ink.shade, 0.4, 2) .. rafters
      .. stroke(line(low(1), low(nearest)), trim, 1, 18),
      { crop = inward == 1 and { 0, 0, x + slope + 20, eaves + 160 } or { x - slope - 20, 0, 1300 - x + slope, eaves + 160 } })
  end)
end

-- A cellar: the back wall ends in a low arch of wedge stones.
function ceilings.vault(space, trim, options)
  local spring = options.eaves or space.top + 170
  local arch = fmt("M%g %gA%g %g 0 0 1 %g %g", space.left, spring, (space.right - space.left) / 2, spring - space.top,
    space.right, spring)
  local right, left = space.near(space.right, spring, nearest), space.near(space.left, spring, nearest)
  local roof = arch .. fmt("L%.1f %.1fV-9H%.1fV%.1fz", right[1], right[2], left[1], left[2])
  return draw(wash(roof, options.tint) .. wash(roof, ink.shade, 0.55) .. stroke(arch, ink.shade, 0.3, 58)
    .. stroke(arch, trim, 1, 36)
    .. fmt('<path d="%s" fill="none" stroke="%s" stroke-opacity=".45" stroke-width="36" stroke-dasharray="3 52"/>', arch, ink.shade),
    { crop = { 0, 0, 1280, spring + 80 } })
end

-- The empty room. README.md lists the options.
function backdrop(options)
  local space = space_of(options)
  local trim = options.trim or "#5c3a34"
  local below = { 0, space.foot, 1280, 720 - space.foot }
  local above = { 0, 0, 1280, space.top + 1 }
  local dado = options.dado and space.foot - (options.dado_height or 142)
  return group {
    draw(wash(rectangle(0, 0, 1280, 720), options.tint) .. wash(rectangle(0, 0, 1280, 720), ink.shade, 0.62 * space.gloom), { crop = above }),
    draw(wash(rectangle(0, 0, 1280, 720), options.floor_tint or "#8a5a3c")
      .. floors[options.floor or "boards"](space, options.floor_second)
      .. wash(rectangle(0, space.foot, 1280, space.foot + 80), "url(#fall)", space.gloom), { crop = below }),
    band(space, space.top, space.foot, options.walls or "plaster", options.tint),
    draw(wash(rectangle(space.left, space.top, space.right, space.top + 150), "url(#fall)", space.gloom)),
    dado and {
      band(space, dado, space.foot, options.dado, options.dado_tint or trim),
      rail(space, dado - 6, 10, trim),
    } or {},
    options.skirting ~= false and rail(space, space.foot - 20, 20, trim) or {},
    ceilings[options.ceiling or "plain"](space, trim, options),
  }
end

local function band_of(top, bottom, upper, lower)
  return draw(fmt([[<linearGradient id="band" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>]],
    upper, lower) .. wash(rectangle(0, top, 1280, bottom), "url(#band)"), { crop = { 0, top, 1280, bottom - top } })
end

-- Out of doors: the sky down to the `horizon` with the `distance` in it, then the tarn if there is
-- `water`, and `ground` from the curve `shore` (an SVG path from x = 0 to 1280) down.
function landscape(options)
  local horizon, sky, ground = options.horizon or 340, options.sky or { "#5aa6e0", "#dff1f4" }, options.ground or { "#8cc068", "#4f8f52" }
  return group {
    band_of(0, horizon, table.unpack(sky)),
    options.distance or {},
    options.water and { band_of(horizon, 720, table.unpack(options.water)), prop "out-ripples" { at = { 0, horizon } } } or {},
    options.shore and draw(fmt([[<linearGradient id="turf" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>]],
      table.unpack(ground)) .. wash(options.shore .. "V720H0z", "url(#turf)")) or {},
  }
end

-- The glow around a lamp, or around the moon if it is `cool`.
function halo(options)
  local radius = options.radius or 300
  local x, y = table.unpack(options.at)
  return draw(fmt('<circle cx="%g" cy="%g" r="%g" fill="url(#%s)"/>', x, y, radius,
    options.cool and "moonlight" or "lamplight"), without(options, "at radius cool"))
end

-- Light falling from a sill `from` = { left, right, y } to the floor `to` = { left, right, y }.
local function beam(paint, opacity)
  return function(options)
    local sill, pool = options.from, options.to
    return draw(wash(polygon({ sill[1], sill[3] }, { sill[2], sill[3] }, { pool[2], pool[3] }, { pool[1], pool[3] }), paint, opacity))
  end
end

moonbeam = beam "url(#beam)"
sunbeam = beam("url(#spill)", 0.6)

-- The contact shadow of something that stands on its place.
function shadow(options)
  local width = options.width or 100
  return draw(fmt('<ellipse rx="%g" ry="%g" fill="url(#shadow)"/>', width / 2, 4 + width / 18), without(options, "width"))
end
