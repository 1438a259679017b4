#pragma once

#include <string>
#include <vector>

#include "scene/module.h"
#include "shell/lockmere.h"

namespace lockmere::ombrevale {

/// Stage 5: twenty-five modules, each fetched from the level server when it is played. One that
/// cannot be had, or is not the one expected, is reported and leaves the loading sign up.
class Valley : public Stage {
 public:
  explicit Valley(Lockmere& game);

  void enterPage() override {}
  void startLevel() override { startFun3D(); }

 private:
  void startFun3D();
  void onBytesComplete(std::size_t level, const Download::Result& fetched);
  void onChildComplete(std::unique_ptr<Module> ldr);
  void removefun5();

  Lockmere& game_;
  std::vector<std::string> URLArray_;  ///< By level number.
};

}  // namespace lockmere::ombrevale
