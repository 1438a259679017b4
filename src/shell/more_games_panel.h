#pragma once

#include "shell/lockmere.h"

namespace lockmere {

/// The scrolling list of links to our other games, on the end page.
class MoreGamesPanel {
 public:
  MoreGamesPanel(Lockmere& game, Clip& panel);

 private:
  void upFun();
  void downFun();
  void closeBtnFun();
  void scrollBy(double distance);

  Agenda& agenda_;
  Clip& panel_;
  Clip& list_;
  Clip& up_;
  Clip& down_;
  bool movePanVar_ = false;  ///< A scroll is running.
};

}  // namespace lockmere
