// The start-up pop-up's way to the full-screen house ad: the showing it asks for is over the
// loading scene, which the house ad shows smaller.
#include "ads/mediation/startup_popup_hooks.h"
#include "ads/promo/full_inster_image_controller.h"

namespace MxtAdSdk {
namespace {

[[maybe_unused]] const bool installed = [] {
  StartupPopupHooks::installed().markHouseAdFromLoadingScene = [](platform::World&) {
    FullInster_ImageController::isLoadingScene = true;
  };
  return true;
}();

}  // namespace
}  // namespace MxtAdSdk
