#pragma once

#include <set>

#include "clip/director.h"
#include "platform/ports.h"
#include "scene/scene_library.h"

namespace lockmere {

/// Stands in for an ad network with cards of our own, in a tree of clips that lies over the game.
/// A format whose unit is empty never has anything.
class HouseAds : public AdNetwork {
 public:
  HouseAds(SceneLibrary& scenes, Director::FaultReporter reportFault);

  void showBanner(std::string_view unit, int width, int height) override;
  void request(Format format, std::string_view unit) override;
  bool isReady(Format format) const override { return ready_.contains(format); }
  void show(Format format) override;

  Director& overlay() { return overlay_; }
  /// Whether a finger at this point meets an ad and not the game.
  bool covers(Point point) const;

 private:
  Director overlay_;
  std::set<Format> ready_;
};

}  // namespace lockmere
