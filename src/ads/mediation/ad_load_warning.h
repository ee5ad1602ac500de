#pragma once
// The short "ad is loading" overlay through which game moments ask for an interstitial of a
// placement kind. The overlay of the current scene is made from the "AdLoading" prefab when first
// needed; it hides itself when its animation ends (LoadIT), whatever the ad does.
#include "ads/mediation/ad_type.h"
#include "ads/mediation/live_instance.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdLoadWarning : public platform::Component {
 public:
  static constexpr const char* kPrefab = "AdLoading";
  static inline LiveInstance<AdLoadWarning> _instance{};

  AdType LoadType = AdType::SELECTION;
  float animationSeconds = 1.5f;  // real seconds the overlay's animation runs before LoadIT

  void onEnable() override;
  void LoadIT();
  platform::Routine Animate();

  // The overlay of the current scene, made when there is none.
  static AdLoadWarning& Instance(platform::World& world);
  // Shows the overlay and asks for the interstitial. Nothing happens while no ad manager exists.
  static void CallAdWarning(platform::World& world, AdType _type);
};

}  // namespace MxtAdSdk
