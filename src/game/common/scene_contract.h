#pragma once
// What a component needs from its scene: references that must be set and components that must
// sit on a tagged object. A component checks them when it is created; each gap is logged as an
// error naming the scene, the object and the field, so a broken scene is reported at load
// instead of failing later.
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace game {

class SceneContract {
 public:
  explicit SceneContract(const platform::Component& owner) : owner_(owner) {}

  // `field` of the owner must be set.
  SceneContract& require(std::string_view field, bool present);
  // The active object tagged `tag` must exist and carry a component of type `typeName`.
  SceneContract& requireOnTagged(std::string_view tag, std::string_view typeName);
  bool ok() const { return ok_; }

 private:
  void fail(const std::string& what);
  const platform::Component& owner_;
  bool ok_ = true;
};

}  // namespace game
