#pragma once
// The configuration's house-ad lists as the icons and the full-screen house ad read them, with
// random picks that stay safe when a later document has emptied a list.
#include <optional>
#include <string>
#include <vector>

namespace platform {
class World;
}

namespace MxtAdSdk {

struct HouseAdLists {
  // The game runs on Android (icons come from `arlist` there, from the package array elsewhere).
  static bool onAndroid(platform::World& world);
  // A uniformly random entry of `list`; none when it is empty.
  static std::optional<std::string> pick(const std::vector<std::string>& list);
  // An icon URL as the platform draws it: a random entry of `arlist` on Android, else
  // `getaddsurlpackage()`; none when there is nothing to draw.
  static std::optional<std::string> drawIcon(platform::World& world);
  // Entries containing `package` (of `arlist` on Android, of the package array elsewhere).
  static int countContaining(platform::World& world, const std::string& package);
  // House ads are on and, on Android, the icon list is not empty.
  static bool iconsAvailable(platform::World& world);
};

}  // namespace MxtAdSdk
