/*
 * Gives sceneOf a broken script or a broken sheet and checks that the SceneError starts with the
 * file, the line and the reason. The cases cannot affect each other, because sceneOf builds a new
 * library in a new scratch folder on each call.
 */
#include "support.h"

namespace lockmere {
namespace {

TEST(SceneTest, EveryFaultNamesItsFileAndLine) {
  struct Case {
    std::string lua;
    std::string sheet;
    std::string fault;
  };
  // Sheet faults are counted one line further down than in these strings, since sceneOf writes
  // "<svg><defs>" on a line before them.
  const std::vector<Case> cases{
      {"return clip {\n prop 'no-such' {} }", "", "test.lua:2: there is no prop 'no-such'"},
      {"return clip {\n\n clip 'a' { frame = 2 } }", "",
       "test.lua:3: a clip has no option 'frame'"},
      {"return clip {\n clop {} }", "", "test.lua:2: there is no 'clop'"},
      {"return clip {\n hit 'a' { box = { 1, 2 } } }", "", "test.lua:2: box cannot have 2 values"},
      {"return clip {\n draw '<g>' }", "", "test.lua:2: drawing:1: <g> is never closed"},
      {"return clip {\n exit_door 'door' { speed = 1 } }", "", "test.lua:2: a clip has no option"},
      {"return clip {\n ]", "", "test.lua:2:"},
      {"return 5", "", "test.lua:1: expected a clip"},
      {"return clip {}", "<g id=\"a\">\n</path>", "test.svg:3: </path> closes nothing"},
      {"return clip {}", "<g id=\"brass\"/>", "test.svg:2: 'brass' is already drawn"},
      {"return clip { prop 'a' {} }", "\n<use id=\"a\" href=\"#b\"/>",
       "test.svg:3: there is no prop 'b'"},
  };
  for (const auto& [lua, sheet, fault] : cases) {
    try {
      sceneOf(lua, sheet);
      ADD_FAILURE() << "accepted: " << lua;
    } catch (const SceneError& error) {
      // Only the length of the expected text is compared, so "test.lua:2:" accepts whatever reason
      // follows.
      EXPECT_EQ(std::string(error.what()).substr(0, fault.size()), fault);
    }
  }
}

}  // namespace
}  // namespace lockmere
