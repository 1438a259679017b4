/*
 * Opens and closes the options panel of a game page and carries out its buttons. The two ways out
 * each set one flag in the shared Choice and go to the `emptyFrame` screen, where navigationFrame
 * reads and clears the flag to pick the destination.
 */
#include "shell/options_panel.h"

namespace lockmere {

OptionsPanel::OptionsPanel(Lockmere& game, Clip& panel, int stage)
    : game_(game),
      panel_(panel),
      slide_{.parked = panel.position()},
      sharesFlagWithCloseUps_(stage == 1) {
  arm(game["option_btn"], Pointer::press, "optionfun", &OptionsPanel::optionfun);
  arm(panel["close_btn"], Pointer::press, "close_fun", &OptionsPanel::close_fun);
  arm(panel["mute_mc"], Pointer::press, "mutefun2", &OptionsPanel::mutefun2);
  arm(panel["menu_btn"], Pointer::press, "menufun", &OptionsPanel::menufun);
  arm(panel["level_btn"], Pointer::press, "levelfun", &OptionsPanel::levelfun);
  arm(panel["walk_btn"], Pointer::click, "walkFun", &OptionsPanel::walkFun);
  showMute();
}

void OptionsPanel::optionfun() {
  if (sharesFlagWithCloseUps_) {
    // In stage 1 the flag may already be set by an open close-up, and the panel then stays shut.
    if (game_.flags()["pc"]) return;
    game_.flags().set("tmpvar", false);
  }
  game_.flags().set("pc");
  slide_.show(panel_, game_.visit());
}

void OptionsPanel::close_fun() {
  park();
  if (sharesFlagWithCloseUps_) game_["panel_stop_mc"].setVisible(false);
}

void OptionsPanel::mutefun2() {
  game_.sound().mutefun2();
  showMute();
}

void OptionsPanel::menufun() {
  game_.choice().menuVar = true;
  leavePage();
}

void OptionsPanel::levelfun() {
  game_.choice().levelSelVar = true;
  leavePage();
}

void OptionsPanel::walkFun() {
  const auto stage = static_cast<std::size_t>(game_.choice().nos1);
  // Stages count from 1 and the list from 0, so stage 3 opens entry 2.
  game_.platform().device.openLink(game_.settings().walkthroughs.at(stage - 1));
}

void OptionsPanel::arm(Clip& button, Pointer tap, const char* name,
                       void (OptionsPanel::*handler)()) {
  button.arm(tap, {name, [this, handler](Clip&) { (this->*handler)(); }});
}

void OptionsPanel::showMute() {
  // Frame 2 stands for paused sound and frame 1 for playing sound.
  panel_["mute_mc"].show(game_.sound().pauseSoundVar() ? 2 : 1);
}

void OptionsPanel::park() {
  game_.flags().set("pc", false);
  slide_.park(panel_, game_.visit());
}

void OptionsPanel::leavePage() {
  park();
  // The screen's name must be saved before goTo changes it, because navigationFrame uses it to
  // find the level page that belongs to this game page.
  game_.choice().currentValStore = game_.screen();
  game_.goTo("emptyFrame");
}

}  // namespace lockmere
