#pragma once
// The analytics event of the ad layer and the menus: a Facebook app event of the name with value
// 1 and no parameters when the Facebook SDK is initialised, and in every case a Flurry event of
// the same name.
#include <string_view>

namespace platform {

class World;
class FacebookAppEvents;
class Flurry;

void analyticsEvent(FacebookAppEvents& facebook, Flurry& flurry, std::string_view name);
// Through the run's services.
void analyticsEvent(World& world, std::string_view name);

}  // namespace platform
