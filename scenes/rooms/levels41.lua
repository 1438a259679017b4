-- The toymaker's attic. The jack-in-the-box has the door key, but its winder is broken: the stem is in
-- the dolls' house, the glue in the wall cupboard, and each wing behind a lock of cubes. One lock asks
-- how each marionette holds its arms; the other what the train carries, counted from its engine.
local poses, loads = { 3, 1, 2 }, { 2, 3, 1, 3 }

-- In the order of their cubes; `x` is where each hangs.
local puppets = {
  { hat = "crown", tint = "#d8483f", x = 420 },
  { hat = "jester-cap", tint = "#3f9a7c", x = 534 },
  { hat = "top-hat", tint = "#4f6fc8", x = 306 },
}
-- Where the right hand is in each pose: down, out and up.
local hands = { { 27, 34 }, { 46, -8 }, { 36, -50 } }
local cargoes = { "toy-ball", "toy-drum", "toy-top" }
local candy = { "#f08aa0", "#6fc8b4", "#f0bf3c", "#9a8ae0" }

local function figure(pose, tint)
  local x, y = table.unpack(hands[pose])
  return {
    draw(fmt([[<g fill="none" stroke-linecap="round"><path d="M%g %gL-10-10H10L%g %g" stroke="%s" stroke-width="10"/>
      <path d="M%g %gh.1M%g %gh.1" stroke="#f0c49a" stroke-width="14"/></g>]], -x, y, x, y, tint, -x, y, x, y)),
    prop "puppet-body" { tint = tint },
    prop "puppet-head" { at = { 0, -34 } },
  }
end

local function marionette(puppet, k)
  local x, y = table.unpack(hands[poses[k]])
  return group {
    at = { puppet.x, 278 },
    draw(fmt('<path d="M0-130V-50M-30-108L%g %gM30-108L%g %g" stroke="%s" stroke-width="1.5"/>', -x, y, x, y, ink.light)),
    prop "puppet-cross" { at = { 0, -108 } },
    figure(poses[k], puppet.tint),
    prop(puppet.hat) { at = { 0, -34 } },
  }
end

local train = group {
  at = { 756, 132 },
  prop "toy-engine" {},
  each(loads, function(load, k)
    return group { at = { -6 - 78 * k, 0 }, prop(cargoes[load]) { at = { 0, -48 } }, prop "toy-wagon" { tint = candy[k] } }
  end),
}

local stem, glue, door_key = prop "winder-stem" {}, prop "glue" {}, prop "key" {}
local left_wing, right_wing = prop "winder-wing" {}, prop "winder-wing" { scale = { -1, 1 } }
local left_joint, right_joint = { -24, -20 }, { 24, -20 }
local winder = { group { at = left_joint, left_wing }, group { at = right_joint, right_wing }, stem }

-- The two locks. `row` is the middle of the cubes, `marks` tell whose each is, and `faces` are what one can show.
local locks = {
  {
    first = 1, answer = poses, prize = 80, wing = left_wing, close = "close102", at = { 304, 414 }, tint = "#b8506e",
    row = { 0, -10 },
    faces = each(hands, function(_, pose) return group { at = { 0, -6 }, scale = 0.82, figure(pose, "#8a5a3c") } end),
    marks = each(puppets, function(puppet, k)
      return group { at = { grid(k, 3, 1, 140)[1], -108 }, scale = 1.5, prop "puppet-head" {}, prop(puppet.hat) {} }
    end),
  },
  {
    first = 4, answer = loads, prize = 81, wing = right_wing, close = "close103", at = { 468, 414 }, tint = "#357f86",
    row = { 70, -60 },
    faces = each(cargoes, function(cargo) return prop(cargo) { scale = 1.8 } end),
    marks = {
      prop "toy-engine" { at = { -284, 92 }, scale = { -1.6, 1.6 } },
      each(4, function(k) return prop "toy-chassis" { at = { grid(k, 4, 1, 140)[1] + 70, 92 }, scale = 1.8 } end),
    },
  },
}

local function front_width(lock)
  return 140 * #lock.answer + 2 * lock.row[1] + 50
end

-- The front of a lock, whose hatch is open on frame 2. `cube(k, at)` makes each cube.
local function lock_front(lock, cube)
  local count = #lock.answer
  return {
    plate { at = { 0, 20 }, size = { front_width(lock), 440 }, tint = lock.tint, opacity = 1 },
    group {
      at = { 0, lock.row[2] },
      lock.marks,
      each(count, function(k) return cube(k, { grid(k, count, 1, 140)[1] + lock.row[1], 0 }) end),
    },
    prop "hatch-shut" { frames = 1, at = { 0, 150 } },
    prop "hatch-open" { frames = 2, at = { 0, 150 } },
  }
end

-- The lock's cubes `cub`N, numbered on from its `first`, which take taps in a `box` if they are given one.
local function cubes(lock, box)
  return function(k, at)
    return stepper("cub" .. lock.first + k - 1) { at = at, box = box, prop "cube" {}, faces = lock.faces }
  end
end

local function lock_in_room(lock, n)
  return group {
    at = lock.at,
    shadow { at = { 0, 52 }, width = 170 },
    clip("cubic" .. n) {
      scale = 0.22,
      lock_front(lock, cubes(lock)),
      clip("cubeKey" .. n) { frames = 2, at = { 0, 150 }, scale = 2.2, lock.wing },
    },
    hit("cubeHit" .. n) { box = around(150, 110) },
  }
end

local function lock_close_up(lock, n)
  return close_up("cube" .. n) {
    close = lock.close, answer = lock.answer, size = { front_width(lock) + 110, 540 },
    group {
      at = { 0, -20 },
      lock_front(lock, cubes(lock, around(132, 132))),
      clip { frames = 2, box = around(front_width(lock), 400) }, -- Keeps the solved cubes from being turned.
      item(lock.prize) { frames = 2, at = { 0, 150 }, box = around(170, 120), group { scale = 2.2, lock.wing }, glints { scale = 1.4, { 70, -44 }, { -70, 30 } } },
    },
  }
end

local dolls_house = clip "keyyCupboard" {
  at = { 898, 424 }, box = around(180, 190),
  prop "dolls-house" {},
  prop "dolls-house-shut" { frames = 1 },
  prop "dolls-house-open" { frames = 2 },
  item(75) { frames = 2, at = { 0, 42 }, group { rotate = -70, scale = 1.1, stem } },
}

local jack = clip "cupboard41" {
  at = { 1066, 636 }, box = around(136, 140),
  prop "jack" { frames = 2 },
  prop "jack-box" {},
  group { frames = 1, prop "jack-lid" {}, group { at = { 0, -6 }, scale = 0.9, alpha = 0.4, winder } },
  group { frames = 2, at = { 0, -6 }, scale = 0.9, winder },
  item(83) { frames = 2, at = { -4, -112 }, box = around(104, 84), door_key },
}

return room {
  backdrop {
    wall = { 90, 24, 1090, 540 }, walls = "stripes", tint = "#d98fa0", dado = "boards", dado_tint = "#6fb4a8", dado_height = 130,
    trim = "#8a5a4a", ceiling = "gable", eaves = 290, slope = 300, floor_tint = "#b98a58",
  },
  prop "collar-beam" { at = { 590, 132 }, tint = "#8a5a4a" },
  train,
  each(puppets, marionette),
  exit_door "door41" {
    at = { 690, 540 }, style = { size = { 150, 330 }, shape = "arch", tint = "#7a6ac8", casing = "#f6e2a8", handle = "keyhole" },
  },
  prop "kite" { at = { 1046, 316 }, scale = 0.55, rotate = 36 },
  cupboard "fevitarnCupboard" {
    at = { 180, 350 }, style = { size = { 96, 116 }, tint = "#f0bf5c" }, contents = item(76) { at = { 0, 4 }, glue },
  },
  prop "toy-blocks" { at = { 770, 690 } },
  prop "toy-bench" { at = { 396, 604 }, tint = "#c8935a" },
  each(locks, lock_in_room),
  dolls_house,
  prop "teddy" { at = { 140, 612 } },
  jack,
  prop "hanging-lantern" { at = { 812, 154 }, scale = 0.6, tint = "#5a3a4a" },
  halo { at = { 812, 230 }, radius = 360, alpha = 0.55 },

  icons = {
    icon(75) { group { rotate = 30, scale = 1.15, stem } },
    icon(76) { glue },
    icon(80) { group { scale = 1.7, left_wing } },
    icon(81) { group { scale = 1.7, right_wing } },
    icon(82) { winder },
    icon(83) { group { rotate = -40, door_key } },
  },

  close_ups = {
    each(locks, lock_close_up),
    close_up "panel75" {
      close = "close75",
      clip "joinKey1" {
        scale = 5, box = around(110, 90),
        prop "glueing-mat" {},
        group { frames = { 1, 2 }, prop "winder-ghost" {} },
        clip "joinKey4" { frames = 2, box = around(110, 90) },
        clip "joinKey2" { frames = 2, alpha = 0, at = left_joint, left_wing },
        clip "joinKey3" { frames = 2, alpha = 0, at = right_joint, right_wing },
        group { frames = { 1, 2 }, stem },
        prop "glue-beads" { frames = 2 },
        item(82) { frames = 3, box = around(110, 90), winder, glints { scale = 0.5, { 40, -38 }, { -36, 20 } } },
      },
    },
  },
}
