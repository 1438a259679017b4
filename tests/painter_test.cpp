/*
 * Paints small scenes on a canvas and reads single pixels back, or compares every pixel with a
 * reference. The reference is either a new canvas that paints the same tree or librsvg's own
 * drawing of the same shapes. Scenes are built from text by onGround, then changed through their
 * clips between paints, since much of what is tested is what a canvas keeps from earlier frames.
 * Two tests deal with pictures prepared before they are seen: one compares the looks foretold with
 * those displayed later, the other the pixels.
 */
#include <librsvg/rsvg.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "clip/display_list.h"
#include "mechanics/glows.h"
#include "painter/canvas.h"
#include "painter/owned.h"
#include "support.h"

namespace lockmere {
namespace {

// The things are put as they stand into the table that describes the clip, so they must be entries
// of it, separated by commas. The ground covers the full 1280 by 720.
std::shared_ptr<const ClipDefinition> onGround(const std::string& colour,
                                               const std::string& things) {
  return sceneOf(R"(return clip { draw [[<rect width="1280" height="720" fill=")" + colour +
                 R"("/>]], )" + things + " }");
}

/// How many pixels of a 1280x720 canvas differ from those of a new one that paints the same tree.
int pixelsUnlikeAFreshPainting(const Canvas& canvas, const Clip& root) {
  // Faults are swallowed here: a picture that cannot be drawn is refused again by the new canvas,
  // and only the canvas under test should tell of it.
  Canvas afresh(1280, 720, [](const std::string&) {});
  afresh.paint(root);
  int differing = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) differing += canvas.colourAt(x, y) != afresh.colourAt(x, y);
  }
  return differing;
}

TEST(PainterTest, SoftEdgesOfWhiteOnWhiteLeaveNoFringe) {
  Canvas canvas(640, 360);
  canvas.paint(Clip(onGround(
      "#fff", R"(draw [[<circle cx="99" cy="99" r="61" fill="#fff" fill-opacity=".4"/>]])")));
  // The canvas is half the scene's size, so the circle has its centre at 49.5 and a radius of
  // 30.5. Both rows cross its left edge, and blue may fall at most 3 below full white there.
  for (int x = 0; x < 100; ++x) {
    for (const int y : {30, 50}) EXPECT_GE(canvas.colourAt(x, y) & 0xff, 0xfcU) << x;
  }
}

TEST(PainterTest, DrawsAtTheDisplaysOwnResolution) {
  const Clip root(
      onGround("#000", R"(draw [[<rect x="10.5" width=".5" height="9" fill="#fff"/>]])"));
  // Twice the scene's size, so the bar from 10.5 to 11 covers exactly pixel column 21. Drawn at
  // scene size and enlarged, it would spill into the columns beside it.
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
  // Nothing has changed since the paint above, so paint must report that it had nothing to do.
  EXPECT_FALSE(canvas.paint(root));
  EXPECT_EQ(canvas.colourAt(90, 100), 0xff0000U);
  // The mask spans x from 50 to 100 here, which cuts the square's right half away. At 75 the mask
  // is open but the square does not reach, so that pixel stays black until the glow fills it.
  EXPECT_EQ(canvas.colourAt(110, 100), 0U);
  EXPECT_EQ(canvas.colourAt(75, 100), 0U);

  root["tile"].setGlow(glow);
  EXPECT_TRUE(canvas.paint(root));
  EXPECT_EQ(canvas.colourAt(90, 100), 0xff0000U);
  EXPECT_GT(canvas.colourAt(75, 100) & 0xff, 0xc0U);
  // Still inside the mask, so it is the halo's own reach that ends before here.
  EXPECT_EQ(canvas.colourAt(66, 100), 0U);
}

/// Composing from many textures, each drawn on its own, gives what librsvg draws of them in one.
TEST(PainterTest, ComposesWhatLibrsvgDrawsOfTheWholeScene) {
  const std::vector<std::pair<Point, std::string>> pieces = {
      {{100, 80}, R"(<rect width="700" height="420" rx="40" fill="#c84"/>)"},
      {{300, 200}, R"(<circle cx="150" cy="150" r="150" fill="#48c" fill-opacity=".6"/>)"},
      {{520, 150},
       R"(<path d="M0 0 L400 60 L120 380 Z" fill="#eee" stroke="#222" stroke-width="9"/>)"},
      {{20, 500}, R"(<rect width="1240" height="200" fill="#5a3" opacity=".85"/>)"},
  };
  std::string scene;
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720">)"
                    R"(<rect width="1280" height="720" fill="#123"/>)";
  // The same text goes into both descriptions, so the two cannot round the position differently.
  for (const auto& [at, shape] : pieces) {
    const auto x = std::to_string(at.x);
    const auto y = std::to_string(at.y);
    scene.append("clip { at = { ").append(x).append(", ").append(y).append(" }, draw [[");
    scene.append(shape).append("]] },");
    svg.append("<g transform=\"translate(").append(x).append(" ").append(y).append(")\">");
    svg.append(shape).append("</g>");
  }
  svg += "</svg>";
  Canvas canvas(1280, 720);
  canvas.paint(Clip(onGround("#123", scene)));

  const Owned<RsvgHandle, g_object_unref> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
  // Each pixel takes four bytes in this format, with the colour in the lower 24 bits and the top
  // byte unused.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 720));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, 1280, 720};
  ASSERT_TRUE(rsvg_handle_render_document(document.get(), cairo.get(), &viewport, nullptr));
  // Cairo asks for this before its pixels are read directly, as drawing may still be pending.
  cairo_surface_flush(surface.get());
  const auto* drawn = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  int differing = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      std::uint32_t expected = 0;
      // Rows are stepped by the stride, which may be more than four bytes times the width.
      const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * stride + std::ptrdiff_t{4} * x;
      std::memcpy(&expected, drawn + offset, 4);
      const std::uint32_t painted = canvas.colourAt(x, y);
      for (const int shift : {0, 8, 16}) {
        // Both are made signed before the subtraction, or a darker painted value would wrap round
        // to a huge difference.
        const int difference =
            static_cast<int>(painted >> shift & 0xff) - static_cast<int>(expected >> shift & 0xff);
        // Straight alpha and blending each round a little.
        if (std::abs(difference) > 3) ++differing;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

/// Whatever has been painted before, a frame looks as it would painted on an empty screen.
TEST(PainterTest, AFramePaintedOverOthersEqualsTheSameFramePaintedAfresh) {
  const Clip root(onGround("#246", R"(
      clip "back" { at = { 300, 200 }, draw [[<rect width="500" height="300" fill="#c84" fill-opacity=".7"/>]] },
      clip "disc" { at = { 500, 300 }, draw [[<circle r="90" fill="#8c4" fill-opacity=".6"/>]] },
      clip "tile" { at = { 700, 400 }, mask = { -40, -40, 60, 60 }, prop "shape-square" { tint = "#48c" } },
      clip "veil" { draw [[<rect width="1280" height="720" fill="#000" fill-opacity=".5"/>]] },
      clip "card" { at = { 560, 260 }, draw [[<rect width="200" height="140" fill="#eee"/>]] },
      clip "group" {
        at = { 900, 450 }, draw [[<rect width="120" height="80" fill="#ea4"/>]],
        clip { at = { 61, 37 }, draw [[<circle r="30" fill="#622"/>]] },
      })"));
  // The steps build on one another: each changes the tree as the one before left it, so their
  // order is part of the test.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"nothing yet", [] {}},
      {"the disc moves",
       [&] {
         root["disc"].moveTo({950, 250});
       }},
      {"the card moves beside it",
       [&] {
         root["card"].moveTo({100, 500});
       }},
      {"the veil goes", [&] { root["veil"].setVisible(false); }},
      {"the back fades", [&] { root["back"].pose().alpha = .3; }},
      {"the tile and the card move together",
       [&] {
         root["tile"].moveTo({200, 120});
         root["card"].moveTo({900, 80});
       }},
      {"the veil comes back", [&] { root["veil"].setVisible(true); }},
      {"the back goes behind the veil", [&] { root["back"].setVisible(false); }},
      {"the disc glows", [&] { root["disc"].setGlow(glow); }},
      {"the group glows, from pictures drawn before", [&] { root["group"].setGlow(glow); }},
      {"the back comes back as the tile glows and fades",
       [&] {
         root["back"].setVisible(true);
         root["tile"].setGlow(glow);
         root["tile"].pose().alpha = .5;
       }},
      {"the card goes off the edge",
       [&] {
         root["card"].moveTo({1200, 650});
       }},
  };
  // One canvas lives through all the steps, so whatever it keeps from a frame can show up as a
  // fault in the next.
  Canvas canvas(1280, 720);
  for (const auto& [step, change] : steps) {
    change();
    canvas.paint(root);
    EXPECT_EQ(pixelsUnlikeAFreshPainting(canvas, root), 0) << step;
  }
}

/// A panel parked below the screen, which the game awaits, and one that it does not.
const char* const parkedPanels = R"(
    clip "panel" {
      at = { 0, 720 }, mask = { 0, 0, 1280, 720 },
      draw [[<rect x="200" y="100" width="800" height="500" rx="30" fill="#c84"/>]],
      clip { at = { 600.4, 350.6 }, scale = 1.5, draw [[<circle r="80" fill="#8c4" fill-opacity=".6"/>]] },
    },
    clip "other" { at = { 0, 720 }, mask = { 0, 0, 1280, 720 }, draw [[<rect width="90" height="90" fill="#fff"/>]] },
    clip "sign" {
      at = { 100.5, 100 }, scale = 0.75, length = 2,
      draw([[<rect width="90" height="90" fill="#fff"/>]], { frames = 1 }),
      draw([[<circle r="45" fill="#fff"/>]], { frames = 2, scale = 2 }),
      clip { frames = 2, at = { 30.3, 0 }, rotate = 30, draw [[<rect width="40" height="10" fill="#000"/>]] },
    })";

TEST(PainterTest, WhatIsAwaitedLooksAheadAsItWillWhenShown) {
  const Clip root(onGround("#246", parkedPanels));
  // "other" is parked in the same place but not awaited, so it must be missing from what is looked
  // ahead for.
  root["panel"].setAwaited(true);
  root["sign"].setAwaited(true);
  std::vector<Look> ahead;
  displayParked(root, 1366, 768, ahead);
  DisplayList list;
  display(root, 1366, 768, list);
  EXPECT_EQ(list.size(), 2U) << "the ground and the sign alone are seen";

  // Now everything is on the screen. The list runs from the ground at 0 through the panel and its
  // child, "other", and the sign to the sign's child at 5, which is why the looks ahead match
  // entries 1, 2, 4 and 5.
  root["panel"].moveTo({0, 0});
  root["other"].moveTo({0, 0});
  root["sign"].show(2);
  list.clear();
  display(root, 1366, 768, list);
  ASSERT_EQ(list.size(), 6U);
  ASSERT_EQ(ahead.size(), 4U) << "only what is awaited";
  EXPECT_EQ(ahead[0], list[1].look);
  EXPECT_EQ(ahead[1], list[2].look);
  EXPECT_EQ(ahead[2], list[4].look) << "the sign's second frame";
  EXPECT_EQ(ahead[3], list[5].look) << "and its child there";
  ahead.clear();
  // The panel is in view and the sign is on frame 2, so the sign's first frame is all that is left
  // to prepare.
  displayParked(root, 1366, 768, ahead);
  root["sign"].show(1);
  list.clear();
  display(root, 1366, 768, list);
  ASSERT_EQ(ahead.size(), 1U) << "what is shown is not looked ahead for";
  EXPECT_EQ(ahead[0], list.back().look) << "the sign's first frame";
}

TEST(PainterTest, WhatIsDrawnAheadIsPaintedAsIfDrawnWhenShown) {
  const Clip root(onGround("#246", parkedPanels));
  root["panel"].setAwaited(true);
  Canvas canvas(1280, 720);
  canvas.paint(root);
  // Each call does a part of the work and returns false once nothing is left.
  while (canvas.drawAhead(root)) {
  }
  root["panel"].moveTo({0, 0});
  canvas.paint(root);
  EXPECT_EQ(pixelsUnlikeAFreshPainting(canvas, root), 0);
  // Inside the panel's rectangle but above its disc, which has a radius of 80 times 1.5 and so
  // begins near y 230. The plain #c84 must show.
  EXPECT_EQ(canvas.colourAt(640, 150), 0xcc8844U);
}

TEST(PainterTest, AGlowThatNothingCastsIsPaintedAsNothing) {
  // A masked child casts no halo, so this glow has no pixels to spread.
  const Clip root(onGround("#000", R"(clip "icon" {
      at = { 100, 100 }, clip { mask = { -20, -20, 40, 40 }, prop "shape-square" { tint = "#f00" } } })"));
  root["icon"].setGlow(glow);
  Canvas canvas(1280, 720);
  EXPECT_TRUE(canvas.paint(root));
  EXPECT_EQ(canvas.colourAt(100, 100), 0xff0000U);
  // The mask begins at x 80, so a halo would be seen here if one were cast.
  EXPECT_EQ(canvas.colourAt(70, 100), 0U);
}

TEST(PainterTest, APictureThatCannotBeDrawnIsToldOnceWithItsFileAndPaintsAsNothing) {
  const Clip root(onGround("#000", R"(
      clip "card" { at = { 600, 100 }, draw [[<rect width="100" height="100" fill="#48c"/>]] },
      clip "title" { at = { 100, 100 }, draw [[<text font-size="40">&nowhere;</text>]] },
      clip "disc" { at = { 400, 300 }, draw [[<circle r="50" fill="#8c4"/>]] })"));
  std::vector<std::string> faults;
  // Takes the place of the default way of telling faults, so they can be counted.
  Canvas canvas(1280, 720, [&](const std::string& fault) { faults.push_back(fault); });
  canvas.paint(root);
  ASSERT_EQ(faults.size(), 1U);
  EXPECT_NE(faults[0].find("test.lua:"), std::string::npos) << faults[0];
  EXPECT_EQ(canvas.colourAt(650, 150), 0x4488ccU) << "what comes before it in the same frame";
  EXPECT_EQ(canvas.colourAt(400, 300), 0x88cc44U) << "and after it";

  // Seen at another size, it is measured and refused again, but not told again.
  root["title"].pose().scaleX = 2;
  root["card"].moveTo({800, 400});
  root["disc"].setGlow(glow);
  canvas.paint(root);
  EXPECT_EQ(faults.size(), 1U);
  EXPECT_EQ(canvas.colourAt(850, 450), 0x4488ccU);
  EXPECT_EQ(pixelsUnlikeAFreshPainting(canvas, root), 0);
}

}  // namespace
}  // namespace lockmere
