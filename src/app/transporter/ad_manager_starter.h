#pragma once
// The loading scene's stand-in for the boot loader's ad start-up: once per run (a later visit of
// the scene finds the ad manager alive) it reads the packed local configuration document, creates
// the ad manager from its prefab and warms the interstitial caches, so that the game shows ads
// through the configured waterfall.
#include <string>

#include "platform/core/component.h"
#include "platform/core/prefab.h"

namespace platform {
class World;
}

namespace app {

// The ad manager as the boot loader leaves it for the menus: made from its prefab (with the
// prefab "house_ad_loaders" when the build has one), unless one already exists.
void makeAdManager(platform::World& world);

// Reads the packed local configuration document (<gameId>UserDetails.xml in the streaming
// assets) into the configuration store, as the loading scene does; false (with the log line)
// when it is missing or does not decrypt.
bool readPackedLocalDocument(platform::World& world, const std::string& gameId);

class AdManagerStarter : public platform::Component {
 public:
  platform::PrefabRef adManagerPrefab{"ad_manager"};
  bool readConfiguration = true;  // read <GameId>UserDetails.xml from the streaming assets first

  void start() override;
};

}  // namespace app
