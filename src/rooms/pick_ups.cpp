#include "rooms/pick_ups.h"

#include <map>

namespace lockmere::rooms {
namespace {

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

/// An emptied container leaves the bar (the torch fading in its close-up), and an item that two
/// places show vanishes from both.
const std::vector<FollowUp>& followUps() {
  static const std::vector<FollowUp> table{
      {is("n43"), "n44", inTurn(hide("clockStickBox.object98"), hide("clockStickPanel.object98"))},
      {is("n27"), "d74", consume(110)},
      {is("n39"), "n41", hide("cubic1.cubeKey1")},
      {is("n40"), "n42", hide("cubic2.cubeKey2")},
      {is("n21"), "d71", consume(101)},
      {is("n36"), "n37", consume(49)},
      {is("n26"), "n38", consume(92)},
      {is("n13"), "n33", consume(62)},
      {is("n12"), "n34", consume(63)},
      {is("n14"), "n35", consume(61)},
      {is("n15"), "n17", takeAway(75)},
      {is("n31"), "n32", hide("puz32.screwDriver32")},
      {is("n24"), "n25", hide("candlePuz.object110")},
      {is("n29"), "n30", hide("cPuzzle.cirPuzKey")},
      {is("n22"), "n23", hide("cirPuz.key109")},
      {is("n19", "n20"), "d61", consume(95)},
      {is("n8", "n9"), "e8", consume(8)},
      {is("n1"), "e1", consume(10)},
      {is("n2"), "e2", inTurn(consume(16), show("panel4.torch.spent", 2))},
      {is("n3"), "e3", consume(27)},
      {is("n4"), "e4", consume(28)},
      {is("n5"), "e5", consume(30)},
      {is("n11"), "d13", consume(52)},
      {is("n28"), "d75", consume(112)},
      {is("n7"), "e7", show("batch", 2)},
      {is("n16", "n17"), "n18", consume(105)},
  };
  return table;
}

}  // namespace

void notePickUp(Room& room, int item) {
  const auto [first, last] = takenFlags().equal_range(item);
  for (auto flag = first; flag != last; ++flag) room.flags().set(flag->second);
  for (const FollowUp& followUp : followUps()) {
    if (followUp.taken(room) && room.flags().once(followUp.guard)) followUp.then(room);
  }
}

}  // namespace lockmere::rooms
