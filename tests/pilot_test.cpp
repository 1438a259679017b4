/*
 * Runs scripts that must be refused and compares the message, so the step number and the wording
 * both count. failureOf turns a thrown pilot::Refusal into text that the tests can compare. The
 * second test hands stumble a walkthrough that it cannot finish and checks how the report begins.
 */
#include "pilot/stumble.h"
#include "support.h"

namespace lockmere {
namespace {

// Any exception other than pilot::Refusal passes through and fails the calling test.
std::string failureOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const pilot::Refusal& failure) {
    return failure.what();
  }
  return "none";
}

TEST(PilotTest, SaysWhichLineFailedAndWhy) {
  const auto cases = std::to_array<std::pair<const char*, const char*>>({
      {"level 1 2; expect bar 20", "step:2: wanted bar '20', found '-'"},
      {"level 1 2; tap pw8; tap object20",
       "step:3: wanted to reach object20, found it out of reach"},
      {"level 1 1; tap colorPuzHit; tap c1",
       "step:3: wanted one c1, found colorPuzPanel.color1.c1 and colorPuzPanel.color2.c1"},
      {"wait 1; level 1 1", "step:2: wanted level as the first line, found it later"},
      {"wait soon", "step:1: wanted a whole number, found soon"},
  });
  for (const auto& [script, failure] : cases) {
    // Flight puts each semicolon-separated command on its own line, so "step:3" means the third
    // command.
    EXPECT_EQ(failureOf([script = script] { Flight()(script); }), failure);
  }
}

TEST(PilotTest, StumblingFindsOutAWalkthroughThatCannotFinish) {
  std::istringstream script("level 1 2\ntap object20\ntap doorhit18\n");
  Flight play;
  const std::string failure =
      failureOf([&] { stumble(play.pilot(), pilot::readScript(script, "short"), 5, 7); });
  EXPECT_TRUE(failure.starts_with(
      "short:1: wanted the level finished, found it stuck\n# --seed 7\nlevel 1 2\ntap "))
      << failure;
}

}  // namespace
}  // namespace lockmere
