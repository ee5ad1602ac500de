/*
 * Sends an event name to both SDKs; the World overload only finds them and forwards, so the check
 * that skips an uninitialised Facebook lives once.
 */
#include "platform/services/analytics/analytics_event.h"

#include "platform/core/world.h"
#include "platform/services/services.h"

namespace platform {

void analyticsEvent(FacebookAppEvents& facebook, Flurry& flurry, std::string_view name) {
  if (facebook.isInitialized()) facebook.logAppEvent(name, 1.0);
  flurry.logEvent(name);
}

void analyticsEvent(World& world, std::string_view name) {
  auto& services = world.system<Services>();
  analyticsEvent(services.facebook(), services.flurry(), name);
}

}  // namespace platform
