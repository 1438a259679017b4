#pragma once

#include <memory>

#include "clip/director.h"
#include "mechanics/item_bar.h"

namespace lockmere {

/// Holds the current room of a game page in `cont_mc`, under the name "room".
class RoomHost {
 public:
  explicit RoomHost(Director& director) : director_(director) {}

  /// Makes a new instance of a room class the current room, in place of any other.
  Clip& open(std::shared_ptr<const ClipDefinition> roomClass, int number);
  /// Takes the room out and ends its timers and tweens.
  void close();

  /// The current room, or null.
  Clip* bgClip() const { return bgClip_; }
  /// The timers and tweens of the current room, of which there must be one.
  Agenda& agenda() const { return *agenda_; }

  /// The item bar that the current room is played with, or null.
  const ItemBar* bar() const { return bar_; }
  void useBar(const ItemBar& bar) { bar_ = &bar; }

 private:
  Director& director_;
  Clip* bgClip_ = nullptr;
  Agenda* agenda_ = nullptr;
  const ItemBar* bar_ = nullptr;
};

}  // namespace lockmere
