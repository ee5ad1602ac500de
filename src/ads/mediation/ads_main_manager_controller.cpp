#include "ads/mediation/ads_main_manager_controller.h"

#include "ads/config/zorvik_ads.h"
#include "platform/core/world.h"

namespace MxtAdSdk {

std::string AdsMainManagerController::Get_Native_Priority(platform::World& world, const std::string& tag) {
  world.log().info("********************************** tag " + tag);
  const int list = tag == "Splash" ? 6 : tag == "Panal" ? 7 : 5;
  std::string name = "no_namefound";
  for (const ADNetwork& n : ZorvikAds::ni->idnetowrk.adnetwork)
    if (n.mp_id == list && n.netowrk_adorder == 0) {
      name = n.network_adname;
      break;
    }
  world.log().info("**********************************" + name);
  return name;
}

}  // namespace MxtAdSdk
