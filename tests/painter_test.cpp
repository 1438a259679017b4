#include "desktop/canvas.h"
#include "mechanics/glows.h"
#include "support.h"

namespace lockmere {
namespace {

std::shared_ptr<const ClipDefinition> onGround(const std::string& colour,
                                               const std::string& things) {
  return sceneOf(R"(return clip { draw [[<rect width="1280" height="720" fill=")" + colour +
                 R"("/>]], )" + things + " }");
}

TEST(PainterTest, SoftEdgesOfWhiteOnWhiteLeaveNoFringe) {
  Canvas canvas(640, 360);
  canvas.paint(Clip(onGround(
      "#fff", R"(draw [[<circle cx="99" cy="99" r="61" fill="#fff" fill-opacity=".4"/>]])")));
  for (int x = 0; x < 100; ++x) {
    for (const int y : {30, 50}) EXPECT_GE(canvas.colourAt(x, y) & 0xff, 0xfcU) << x;
  }
}

TEST(PainterTest, DrawsAtTheDisplaysOwnResolution) {
  const Clip root(
      onGround("#000", R"(draw [[<rect x="10.5" width=".5" height="9" fill="#fff"/>]])"));
  Canvas canvas(2560, 1440);
  canvas.paint(root);
  EXPECT_EQ(canvas.colourAt(20, 4), 0U);
  EXPECT_EQ(canvas.colourAt(21, 4), 0xffffffU);
  EXPECT_EQ(canvas.colourAt(22, 4), 0U);
}

TEST(PainterTest, TintsMasksGlowsAndPaintsOnlyWhatHasChanged) {
  const Clip root(onGround("#000", R"(clip "tile" {
      at = { 100, 100 }, mask = { -50, -50, 50, 100 }, prop "shape-square" { tint = "#f00" } })"));
  Canvas canvas(1280, 720);
  EXPECT_TRUE(canvas.paint(root));
  EXPECT_FALSE(canvas.paint(root));
  EXPECT_EQ(canvas.colourAt(90, 100), 0xff0000U);
  EXPECT_EQ(canvas.colourAt(110, 100), 0U);
  EXPECT_EQ(canvas.colourAt(75, 100), 0U);

  root["tile"].setGlow(glow);
  EXPECT_TRUE(canvas.paint(root));
  EXPECT_EQ(canvas.colourAt(90, 100), 0xff0000U);
  EXPECT_GT(canvas.colourAt(75, 100) & 0xff, 0xc0U);
  EXPECT_EQ(canvas.colourAt(66, 100), 0U);
}

TEST(PainterTest, AGlowThatNothingCastsIsPaintedAsNothing) {
  // A masked child casts no halo, so this glow has no pixels to spread.
  const Clip root(onGround("#000", R"(clip "icon" {
      at = { 100, 100 }, clip { mask = { -20, -20, 40, 40 }, prop "shape-square" { tint = "#f00" } } })"));
  root["icon"].setGlow(glow);
  Canvas canvas(1280, 720);
  EXPECT_TRUE(canvas.paint(root));
  EXPECT_EQ(canvas.colourAt(100, 100), 0xff0000U);
  EXPECT_EQ(canvas.colourAt(70, 100), 0U);
}

}  // namespace
}  // namespace lockmere
