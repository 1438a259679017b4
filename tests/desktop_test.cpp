/*
 * Feeds hand-made SDL events to an InputReader and compares what it passes on, then checks when
 * house ads cover the screen. The input fixture is itself the listener: its overrides write to
 * `log`, so one string holds the calls, their order and their converted values.
 */
#include "desktop/input.h"
#include "pilot/probes.h"
#include "shell/house_ads.h"
#include "support.h"

namespace lockmere {
namespace {

class InputTest : public testing::Test, private InputListener {
 protected:
  // Touch positions are fractions of the window: x 0.25 comes out as 320 of 1280, and y 0.5 as 360
  // of 720.
  void finger(Uint32 type, SDL_FingerID id, float x) {
    read(
        {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5, .windowID = 1}});
  }
  void mouse(Uint32 type, Uint32 which, Uint8 button) {
    read({.button = {.type = type, .which = which, .button = button, .x = 100, .y = 100}});
  }
  void window(Uint8 change) { read({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
  // Each axis has its own scale from this window to 1280x720: a mouse at 100,100 arrives as 100 *
  // 2 = 200 and 100 * 1.5 = 150.
  void read(const SDL_Event& event) { reader_.read(event, {640, 480}); }

  std::string log;

 private:
  void note(const char* what, Point p) {
    log += what + pilot::plain(p.x) + ',' + pilot::plain(p.y) + ' ';
  }
  void movePointer(Point point) override { note("move", point); }
  void press(Point point) override { note("press", point); }
  void release(Point point) override { note("release", point); }
  // Leaves no trace in `log`, so the expected strings say nothing about lifts.
  void liftPointer() override {}
  void backKey() override { log += "back "; }
  void setActive(bool isActive) override { log += isActive ? "on " : "off "; }
  void accelerate(Acceleration reading) override { note("g", {reading.x, reading.z}); }

  InputReader reader_{*this};
};

TEST_F(InputTest, OneTapIsOneEventAndASecondFingerIsIgnored) {
  finger(SDL_FINGERDOWN, 1, 0.25);
  // Goes down and up while the first finger is held, and must not end that finger's press.
  finger(SDL_FINGERDOWN, 2, 0.75);
  finger(SDL_FINGERUP, 2, 0.75);
  finger(SDL_FINGERUP, 1, 0.25);
  // SDL can report a touch a second time as a mouse event with this id; passed on, it would turn
  // one tap into two.
  mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
  mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT);
  EXPECT_EQ(log, "press320,360 release320,360 press200,150 ");
}

TEST_F(InputTest, PassesOnBackKeysChangesOfFocusAndReadingsInG) {
  // Three keys but two "back" entries: the space bar is not a back key.
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_SPACE, SDLK_AC_BACK}) {
    read({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
  }
  // Logs nothing, as the reader counts as active from the start. Likewise, going to the background
  // after the focus is lost adds no second "off".
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  read({.type = SDL_APP_WILLENTERBACKGROUND});
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  // SDL gives readings in m/s², so twice standard gravity must arrive as 2.
  read({.sensor = {.type = SDL_SENSORUPDATE,
                   .data = {2 * SDL_STANDARD_GRAVITY, 0, -SDL_STANDARD_GRAVITY}}});
  EXPECT_EQ(log, "back back off on g2,-1 ");
}

TEST(HouseAdsTest, ShowsARequestedAdOnTheNextTurnAndNothingWithoutUnits) {
  const Point middle{640, 360};
  const Point bottom{640, 700};
  for (const std::string unit : {"", "house"}) {
    HouseAds network(gameScenes(), [](const std::string& fault) { FAIL() << fault; });
    const Settings settings{.bannerUnit = unit, .interstitialUnit = unit};
    Ads ads(network, settings);
    ads.showBanner();
    ads.interAdFun();
    EXPECT_EQ(network.covers(bottom), !unit.empty());
    EXPECT_FALSE(network.covers(middle));
    // The first call has only requested the ad; this one shows it.
    ads.interAdFun();
    ASSERT_EQ(network.covers(middle), !unit.empty());
    if (unit.empty()) continue;

    const Point dismiss = pilot::Reach(network.overlay().root()).aimAt("dismiss").point;
    network.overlay().press(dismiss);
    network.overlay().release(dismiss);
    // After the dismissal a further call must leave the middle free, as the first one did.
    ads.interAdFun();
    EXPECT_FALSE(network.covers(middle));
  }
}

}  // namespace
}  // namespace lockmere
