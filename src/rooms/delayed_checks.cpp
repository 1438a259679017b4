/*
 * Carries out the last step of jobs done in parts. Where parts are counted, the flags they have
 * set are read first, and a tool on loan goes back to the bar while one is missing. Some checks
 * then ask a `once` flag, so that the last step runs a single time.
 */
#include "rooms/delayed_checks.h"

#include "rooms/puzzle_panels.h"

namespace lockmere::rooms {

void free47thObj(Room& room) {
  // With d2 to d4 set and d5 clear, item 47 goes back to the bar and d6 stays clear, because
  // `once` is not reached.
  if (!room.flags().all({"d2..5"}) || !room.flags().once("d6")) return room.bar().showAgain(47);
  room["colorBox"].show(6);
  room.bar().consume(47);
}

void free46thObj(Room& room) {
  if (!room.flags().all({"d7..9"}) || !room.flags().once("d10")) return room.bar().showAgain(45);
  // Showing frame 2 also saves, since `levels27` wires this door with `exitDoor`.
  room["door27"].show(2);
  room["powerSign"].show(2);
  room.bar().consume(46);
  room.bar().consume(45);
}

void dummyFunc(Room& room) {
  if (room.flags().all({"d15", "d16"})) room["panel61.obj61"].show(3);
}

void free67thObj(Room& room) {
  if (!room.flags().all({"d49..52"})) return room.bar().showAgain(67);
  room.bar().consume(67);
  room["gate1"].show(6);
}

void robotEyesFunc(Room& room) {
  if (!room.flags().all({"d21", "d22"}) || !room.flags().once("d94")) return;
  room["robotPanel.robotPanel1"].show(5);
  room["robot"].show(11);
}

void get103rdObj(Room& room) {
  if (room.flags().all({"d44", "d45"})) room["panel101"].show(2);
}

void microwaveOvenFunc(Room& room) {
  room["oven"].show(3);
}

void rem(Room& room) {
  room.bar().takeAway(91);
}

void free94thObj(Room& room) {
  if (!room.flags().all({"d39", "d40"})) return room.bar().showAgain(94);
  room["wheelScrewBox"].show(4);
  room.bar().consume(94);
}

void getKeyFunc38(Room& room) {
  // Either wheel may lead here, and `d43` lets only the first through.
  if (!room.flags().once("d43")) return;
  room["brownNob"].show(2);
  clockStkFunc(room);
}

void free86thObj(Room& room) {
  if (!room.flags().all({"d30", "d31"})) return room.bar().showAgain(86);
  room.bar().consume(86);
  room["buttonCupboard"].show(4);
}

void woodPuzFunc(Room& room) {
  room["circlePuzPanel"].show(6);
}

void joinKeyFunc(Room& room) {
  if (room.flags().all({"d27", "d28"})) room["panel75.joinKey1"].show(3);
}

void free88thObj(Room& room) {
  // All five flags from d32 to d36 must be set before `d73` is asked.
  if (!room.flags().all({"d32..36"}) || !room.flags().once("d73")) return room.bar().showAgain(88);
  room.bar().consume(88);
}

}  // namespace lockmere::rooms
