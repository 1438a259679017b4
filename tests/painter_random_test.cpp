/*
 * Compares a canvas that is painted over and over with one made new for each frame, while a scene
 * changes at random. changeAtRandom alters one clip and returns a line of text, and the test
 * collects these lines so that a failure tells all that led up to it. All chance comes from one
 * generator per seed, so a seed repeats its run as long as the order of draws stays the same.
 */
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mechanics/glows.h"
#include "painter/canvas.h"
#include "support.h"

namespace lockmere {
namespace {

/// A small scene with some of everything the painter meets: opaque and translucent pictures, a
/// tinted prop in a mask, a cropped picture, a clip with a child, a veil over much of the screen.
const char* const scene = R"(return clip {
    draw [[<rect width="1280" height="720" fill="#246"/>]],
    clip "panel" { at = { 300, 200 }, draw [[<rect width="500" height="300" rx="30" fill="#c84"/>]] },
    clip "disc" { at = { 500, 300 }, draw [[<circle r="90" fill="#8c4" fill-opacity=".6"/>]] },
    clip "tile" { at = { 700, 400 }, mask = { -40, -40, 60, 60 }, prop "shape-square" { tint = "#48c" } },
    clip "half" { at = { 200, 500 }, draw([[<circle r="120" fill="#eee"/>]], { crop = { -120, -120, 120, 240 } }) },
    clip "veil" { at = { 100, 50 }, draw [[<rect width="1000" height="600" fill="#000" fill-opacity=".3"/>]] },
    clip "group" {
      at = { 900, 200 }, draw [[<rect width="200" height="140" fill="#ea4"/>]],
      clip "child" { at = { 50, 50 }, draw [[<path d="M0 0 L80 20 L30 90 Z" fill="#622"/>]] },
    },
    clip "card" { at = { 560, 260 }, draw [[<rect width="200" height="140" fill="#eee"/>]] },
  })";

// Half the scene's 1280 by 720 each way, so the pictures are also scaled down.
constexpr int width = 640;
constexpr int height = 360;

// Gives `otherwise` only when the variable is not set. Text that does not start with a number
// reads as 0, which for the seed means none chosen.
int environmentNumber(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

/// Changes one clip of the scene at random, and says how.
std::string changeAtRandom(Clip& root, std::mt19937& chance) {
  static const std::vector<std::string> names = {"panel", "disc",  "tile",        "half",
                                                 "veil",  "group", "group.child", "card"};
  // Gives 0 to count - 1, so count must be at least 1.
  const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(chance); };
  const std::string& name = names[static_cast<std::size_t>(pick(static_cast<int>(names.size())))];
  Clip& clip = name == "group.child" ? root["group"]["child"] : root[name];
  std::ostringstream said;
  said << name << ' ';
  switch (pick(6)) {
    case 0: {
      // From -200 to 1299 across and -200 to 799 down, so clips also end up partly or wholly off
      // the scene. The braces fix the order of the two draws.
      const Point to{static_cast<double>(pick(1500) - 200), static_cast<double>(pick(1000) - 200)};
      clip.moveTo(to);
      said << "moves to " << to.x << ' ' << to.y;
      break;
    }
    case 1:
      clip.pose().alpha = std::vector{0.0, 0.3, 0.5, 1.0}[static_cast<std::size_t>(pick(4))];
      said << "takes alpha " << clip.pose().alpha;
      break;
    case 2:
      // This and the glow below are toggled, so what they do depends on the changes before.
      clip.setVisible(!clip.isVisible());
      said << (clip.isVisible() ? "shows" : "hides");
      break;
    case 3:
      clip.setGlow(clip.glow() ? std::nullopt : std::optional(glow));
      said << (clip.glow() ? "glows" : "stops glowing");
      break;
    case 4:
      clip.pose().scaleX = clip.pose().scaleY =
          std::vector{0.5, 1.0, 1.5, 2.25}[static_cast<std::size_t>(pick(4))];
      said << "scales to " << clip.pose().scaleX;
      break;
    default:
      clip.pose().rotation = std::vector{0.0, 15.0, 90.0, 200.0}[static_cast<std::size_t>(pick(4))];
      said << "turns to " << clip.pose().rotation;
      break;
  }
  return said.str();
}

/// Many frames of random changes, each painted over those before it, look just as each would
/// painted on a new canvas. LOCKMERE_PAINTER_SEED plays one seed again, and
/// LOCKMERE_PAINTER_FRAMES plays longer.
TEST(PainterTest, RandomFramesPaintedOverOthersEqualTheSameFramesPaintedAfresh) {
  const int frames = environmentNumber("LOCKMERE_PAINTER_FRAMES", 40);
  const int chosen = environmentNumber("LOCKMERE_PAINTER_SEED", 0);
  // A chosen seed runs alone; otherwise seeds 1 to 3 run.
  for (int seed = chosen ? chosen : 1; seed <= (chosen ? chosen : 3); ++seed) {
    std::mt19937 chance(static_cast<std::mt19937::result_type>(seed));
    Clip root(sceneOf(scene));
    Canvas canvas(width, height);
    std::string story;
    for (int frame = 1; frame <= frames; ++frame) {
      // May be 0, so a frame in which nothing has changed is painted as well.
      const int changes = std::uniform_int_distribution(0, 3)(chance);
      for (int i = 0; i < changes; ++i) story += "\n  " + changeAtRandom(root, chance);
      story += "\n  (painted)";
      canvas.paint(root);
      // A new canvas has no earlier frame to reuse, so it serves as the measure for the other.
      Canvas afresh(width, height);
      afresh.paint(root);
      int differing = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) differing += canvas.colourAt(x, y) != afresh.colourAt(x, y);
      }
      // Ends the test at the first frame that differs, since later ones would build on a canvas
      // that is already wrong.
      ASSERT_EQ(differing, 0) << "seed " << seed << ", frame " << frame << ", after:" << story;
    }
  }
}

}  // namespace
}  // namespace lockmere
