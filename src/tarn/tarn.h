#pragma once

#include "shell/lockmere.h"
#include "storage/device_level.h"

namespace lockmere::tarn {

/// Stage 3: twenty-five levels at the tarn, played one after another on one game page.
class Tarn : public Stage {
 public:
  explicit Tarn(Lockmere& game) : game_(game) {}

  void enterPage() override;
  void startLevel() override;

 private:
  void startGame();
  void startFunc();
  void removefun1();
  bool bringsOwnDevice() const;
  storage::StorageDevice& ownDevice(Clip& room) const;

  Lockmere& game_;
  storage::StorageDevice* device_ = nullptr;  ///< The game page's; made anew on each visit.
};

}  // namespace lockmere::tarn
