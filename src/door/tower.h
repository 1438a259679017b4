#pragma once

#include "shell/lockmere.h"

namespace lockmere::door {

/// Stage 4: twenty-five rooms of the tower, played one after another on one game page.
class Tower : public Stage {
 public:
  explicit Tower(Lockmere& game) : game_(game) {}

  void enterPage() override {}
  void startLevel() override { startFunction(); }

 private:
  void startFunction();
  void removefun21();

  Lockmere& game_;
};

}  // namespace lockmere::door
