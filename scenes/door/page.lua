-- The tower's game page: the item bar, and the blocker that is up while a clip of the room is on its way.
return {
  item_bar "inventory" {
    slots = 30, shown = 6,
    icons = {
      icon(2) { prop "key" { rotate = -40 } },
      icon(22) { prop "hammer" { rotate = -35 } },
      gathered("door", "icons"),
    },
  },
  hit "stop_mc" { box = screen, visible = false },
}
