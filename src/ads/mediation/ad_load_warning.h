#pragma once
// The "ad is coming" notice through which game moments ask for an interstitial of a placement
// kind. The mediation layer is not in this build yet: a request does nothing.
#include "ads/mediation/ad_type.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdLoadWarning {
 public:
  static void CallAdWarning(platform::World&, AdType) {}
};

}  // namespace MxtAdSdk
