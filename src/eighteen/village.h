#pragma once

#include "shell/lockmere.h"
#include "storage/device_level.h"

namespace lockmere::eighteen {

/// Stage 2: eighteen levels in the village, played one after another on one game page. The first
/// ten each bring an item bar of their own; the others share the page's storage device.
class Village : public Stage {
 public:
  explicit Village(Lockmere& game) : game_(game) {}

  void enterPage() override;
  void startLevel() override { init(); }

 private:
  void init();
  void buildFramedLevel(Clip& room, int number);
  void buildDeviceLevel(Clip& room, int number);
  void startGame4();
  void recordLevel();
  void removefun();

  Lockmere& game_;
  storage::StorageDevice* device_ = nullptr;  ///< The game page's, once `gamestart` is set.
};

}  // namespace lockmere::eighteen
