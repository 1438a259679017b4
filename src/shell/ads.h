#pragma once

#include "platform/ports.h"
#include "shell/settings.h"

namespace lockmere {

/// When the game shows which ad. One that is not ready is requested for a later turn.
class Ads {
 public:
  Ads(AdNetwork& network, const Settings& settings) : network_(network), settings_(settings) {}

  void showBanner();
  /// The interstitial for a completed level or a solved puzzle.
  void interAdFun();
  /// Counts an arrival at the level page of stage 1 or 5. The second and every third after it
  /// bring a video.
  void videoAdFun();
  int videoCnt() const { return videoCnt_; }

 private:
  void showOrRequest(AdNetwork::Format format, const std::string& unit);

  AdNetwork& network_;
  const Settings& settings_;
  int videoCnt_ = 1;
};

}  // namespace lockmere
