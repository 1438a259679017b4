#pragma once

#include <string>

#include "shell/lockmere.h"

namespace lockmere::rooms {

/// Stage 1: the forty-five rooms of the manor, each entered from the level page.
class Manor : public Stage {
 public:
  explicit Manor(Lockmere& game) : game_(game) {}

  void enterPage() override;
  void startLevel() override { startplay(); }

 private:
  void startplay();

  Lockmere& game_;
  std::string tmpstr_;  ///< What was last typed on the keypad, in any room.
};

}  // namespace lockmere::rooms
