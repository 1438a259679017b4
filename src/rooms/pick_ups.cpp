/*
 * Keeps the bar of items and the room in step as things are taken. Three fixed tables drive it:
 * flags by item number, follow-ups that wait on flags, and holders with their contents. A pick-up
 * sets its flags first, then runs the follow-ups, then uses up holders that have become empty.
 * Follow-ups and emptied holders are each spent through a guard flag, so the tables can be scanned
 * again on every pick-up.
 */
#include "rooms/pick_ups.h"

#include <algorithm>
#include <map>

namespace lockmere::rooms {
namespace {

// Keyed by item number; one item may set several flags, as 11 sets both t1 and n1.
const std::multimap<int, Name>& takenFlags() {
  static const std::multimap<int, Name> flags{
      {2, "n8"},    {11, "t1"},   {11, "n1"},   {12, "n7"},   {17, "n2"},   {26, "t16"},
      {29, "n3"},   {30, "n4"},   {31, "n5"},   {37, "n6"},   {39, "n9"},   {50, "n10"},
      {50, "n36"},  {54, "n11"},  {64, "n12"},  {65, "n13"},  {66, "n14"},  {67, "n31"},
      {80, "n39"},  {81, "n40"},  {82, "n15"},  {93, "n26"},  {96, "n19"},  {97, "n20"},
      {98, "n43"},  {103, "n21"}, {104, "n29"}, {106, "n16"}, {107, "n17"}, {109, "n22"},
      {110, "n24"}, {111, "n27"}, {113, "n28"},
  };
  return flags;
}

/// Runs once, on the first pick-up after which its flags are set.
struct FollowUp {
  Test taken;
  Name guard;
  Step then;
};

/// What else follows from a pick-up: mostly a thing that two places show vanishing from the other.
const std::vector<FollowUp>& followUps() {
  static const std::vector<FollowUp> table{
      {is("n43"), "n44", inTurn(hide("clockStickBox.object98"), hide("clockStickPanel.object98"))},
      {is("n39"), "n41", hide("cubic1.cubeKey1")},
      {is("n40"), "n42", hide("cubic2.cubeKey2")},
      {is("n15"), "n17", takeAway(75)},
      {is("n31"), "n32", hide("puz32.screwDriver32")},
      {is("n24"), "n25", hide("candlePuz.object110")},
      {is("n29"), "n30", hide("cPuzzle.cirPuzKey")},
      {is("n22"), "n23", hide("cirPuz.key109")},
      {is("n7"), "e7", show("batch", 2)},
  };
  return table;
}

/// An item of the bar that holds things, and leaves the bar when the last of them is taken out.
struct Holder {
  int item;
  std::vector<int> things;
  Name guard;
  Step then = [](Room&) {};
};

const std::vector<Holder>& holders() {
  static const std::vector<Holder> table{
      {8, {2, 39}, "e8"},    {10, {11}, "e1"},    {16, {17}, "e2", show("panel4.torch.spent", 2)},
      {27, {29}, "e3"},      {28, {30}, "e4"},    {30, {31}, "e5"},
      {49, {50}, "n37"},     {52, {54}, "d13"},   {61, {66}, "n35"},
      {62, {65}, "n33"},     {63, {64}, "n34"},   {92, {93}, "n38"},
      {95, {96, 97}, "d61"}, {101, {103}, "d71"}, {105, {106, 107}, "n18"},
      {110, {111}, "d74"},   {112, {113}, "d75"},
  };
  return table;
}

// An item with no entry in the flag table counts as taken, because all_of is true on an empty
// range; everything listed in a holder therefore needs an entry there.
bool isTaken(const Room& room, int item) {
  const auto [first, last] = takenFlags().equal_range(item);
  return std::all_of(first, last, [&](const auto& flag) { return room.flags()[flag.second]; });
}

}  // namespace

void notePickUp(Room& room, int item) {
  const auto [first, last] = takenFlags().equal_range(item);
  for (auto flag = first; flag != last; ++flag) room.flags().set(flag->second);
  for (const FollowUp& followUp : followUps()) {
    // The test comes before the guard, so that the guard is not spent while the flags are still
    // unset.
    if (followUp.taken(room) && room.flags().once(followUp.guard)) followUp.then(room);
  }
  for (const Holder& holder : holders()) {
    const bool isEmpty =
        std::ranges::all_of(holder.things, [&](int thing) { return isTaken(room, thing); });
    if (isEmpty && room.flags().once(holder.guard)) {
      consume(holder.item)(room);
      holder.then(room);
    }
  }
}

// Looks one step ahead by counting the item as already taken. With 2 gone, asking about 39 gives
// 8; with 2 still inside, it gives 0. Ask before notePickUp, which spends the guard and so makes
// the answer 0.
int emptiedByTaking(const Room& room, int item) {
  for (const Holder& holder : holders()) {
    const bool isLast = std::ranges::all_of(
        holder.things, [&](int thing) { return thing == item || isTaken(room, thing); });
    const bool holdsIt = std::ranges::find(holder.things, item) != holder.things.end();
    if (holdsIt && isLast && !room.flags()[holder.guard]) {
      return holder.item;
    }
  }
  return 0;
}

}  // namespace lockmere::rooms
