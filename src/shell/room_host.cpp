/*
 * Keeps at most one room on the page, together with the agenda attached to it. Opening a room
 * closes the previous one first.
 */
#include "shell/room_host.h"

namespace lockmere {

Clip& RoomHost::open(std::shared_ptr<const ClipDefinition> roomClass, int number) {
  close();
  const Clip& page = director_.root();
  bgClip_ = &page["cont_mc"].add(std::move(roomClass), "room");
  agenda_ = &bgClip_->attach<Agenda>(director_.clock());
  page["level_txt1"].setText(std::to_string(number));
  return *bgClip_;
}

void RoomHost::close() {
  if (!bgClip_) return;
  // The agenda ends while its clip still exists.
  agenda_->end();
  bgClip_->parent()->remove(*bgClip_);
  bgClip_ = nullptr;
  agenda_ = nullptr;
  bar_ = nullptr;
}

}  // namespace lockmere
