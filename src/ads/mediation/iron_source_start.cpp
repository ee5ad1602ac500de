/*
 * Configures and starts the IronSource SDK once, then passes application pauses on to it. In
 * start, init comes last, so the callback mode and the user id are already set when the SDK comes
 * up.
 */
#include "ads/mediation/iron_source_start.h"

#include "ads/config/ad_ids.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

void IronSourceStart::start() {
  auto& sdk = world().system<platform::Services>().ironSource();
  sdk.reportAppStarted();
  sdk.setClientSideCallbacks(true);
  log("IronSource advertiser id: " + sdk.advertiserId());
  sdk.validateIntegration();
  log("engine version: transporter 1.0");
  sdk.setUserId(kUserId);
  sdk.init(AdIDs::IronSourceId->str());
}

// Passes on both changes, true for a pause and false for a resume.
void IronSourceStart::OnApplicationPause(bool isPaused) {
  world().system<platform::Services>().ironSource().onApplicationPause(isPaused);
}

void IronSourceStart::Back() { world().sceneManager().loadScene(2); }

}  // namespace MxtAdSdk

using MxtAdSdk::IronSourceStart;
REGISTER_COMPONENT(IronSourceStart, platform::Component) {
  t.operation("OnApplicationPause", &IronSourceStart::OnApplicationPause).operation("Back", &IronSourceStart::Back);
}
