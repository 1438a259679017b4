/*
 * Decides when an ad is shown, and requests one that is not ready.
 */
#include "shell/ads.h"

namespace lockmere {

void Ads::showBanner() {
  network_.showBanner(settings_.bannerUnit, 320, 50);
}

void Ads::interAdFun() {
  showOrRequest(AdNetwork::Format::interstitial, settings_.interstitialUnit);
}

void Ads::videoAdFun() {
  // From its start at 1 the count reaches 3 on the second call and 6 on the fifth.
  if (++videoCnt_ % 3 == 0) showOrRequest(AdNetwork::Format::video, settings_.videoUnit);
}

void Ads::showOrRequest(AdNetwork::Format format, const std::string& unit) {
  if (network_.isReady(format)) {
    network_.show(format);
  } else {
    network_.request(format, unit);
  }
}

}  // namespace lockmere
