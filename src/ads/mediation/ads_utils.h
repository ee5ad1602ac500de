#pragma once
// Where the standard banners and the AdMob big banner sit, set on the ad manager object.
#include "ads/mediation/live_instance.h"
#include "platform/core/component.h"

namespace MxtAdSdk {

class AdsUtils : public platform::Component {
 public:
  enum class BannerPosition { BOTTOM = 0, TOP = 1 };
  enum class BIGBannerPosition { LEFT = 0, RIGHT = 1 };

  static inline LiveInstance<AdsUtils> instance{};

  BannerPosition GameBannerPositionObj = BannerPosition::BOTTOM;
  BIGBannerPosition GameBIGBannerPositionObj = BIGBannerPosition::LEFT;

  void start() override;

  // The positions in force (bottom and left while no AdsUtils is live).
  static BannerPosition bannerPosition();
  static BIGBannerPosition bigBannerPosition();
};

}  // namespace MxtAdSdk
