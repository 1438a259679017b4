#pragma once

#include "mechanics/close_up.h"
#include "shell/lockmere.h"

namespace lockmere {

/// The options button of a game page and the panel that it opens, for one visit.
class OptionsPanel {
 public:
  OptionsPanel(Lockmere& game, Clip& panel, int stage);

 private:
  void optionfun();
  void close_fun();
  void mutefun2();
  void menufun();
  void levelfun();
  void walkFun();

  void arm(Clip& button, Pointer tap, const char* name, void (OptionsPanel::*handler)());
  void showMute();
  void park();
  void leavePage();

  Lockmere& game_;
  Clip& panel_;
  Slide slide_;
  bool sharesFlagWithCloseUps_;  ///< In stage 1, `pc` also stands for an open close-up.
};

}  // namespace lockmere
