/*
 * Plays the part of an ad network with clips of its own. A request only marks a format as ready,
 * and showing it uses that mark up and opens a card that a click dismisses.
 */
#include "shell/house_ads.h"

#include "clip/touch.h"

namespace lockmere {

HouseAds::HouseAds(SceneLibrary& scenes, Director::FaultReporter reportFault)
    : overlay_(scenes.clipClass("shell/house_ads"), std::move(reportFault)) {}

void HouseAds::showBanner(std::string_view unit, int width, int height) {
  Clip& banner = overlay_.root()["banner"];
  banner.setVisible(!unit.empty());
  banner.moveTo({(designArea.width - width) / 2, designArea.height - height});
}

void HouseAds::request(Format format, std::string_view unit) {
  if (!unit.empty()) ready_.insert(format);
}

void HouseAds::show(Format format) {
  // Repeated requests collapse into one entry, so after two requests a second show does nothing.
  if (ready_.erase(format) == 0) return;
  Clip& card = overlay_.root()[format == Format::video ? "video" : "interstitial"];
  card.setVisible(true);
  card["dismiss"].arm(Pointer::click, {"dismiss", [&card](Clip&) { card.setVisible(false); }});
}

bool HouseAds::covers(Point point) const {
  return clipAt(overlay_.root(), point) != nullptr;
}

}  // namespace lockmere
