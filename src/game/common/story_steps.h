#pragma once
// Steps the scripted mission scenes repeat: showing or hiding whole lists, starting a figure's or
// a door's animator, starting a figure walking its path, and the component of one type on an
// object that the scene may leave unset.
#include <string_view>
#include <vector>

#include "game/common/scene_objects.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace game {

using ObjectRef = platform::Ref<platform::GameObject>;
using ObjectList = std::vector<ObjectRef>;

// Entry `index` of `list`, or null when the list is shorter or the entry is gone.
platform::GameObject* entry(const ObjectList& list, int index);
void setShownAt(const ObjectList& list, int index, bool shown);
void setShownAll(const ObjectList& list, bool shown);
// Enables (or disables) the component named `typeName` on `object`; false when there is none.
bool enableComponent(platform::GameObject* object, std::string_view typeName, bool enabled = true);
// The animator starts the object's animation.
void enableAnimator(platform::GameObject* object);
// The animator and the waypoint path follower: the figure starts walking its path.
void startWalking(platform::GameObject* object);

// Entry `index` of the reference field `field` of `owner`: of a list field its entry, of a
// single-object field that object's child (a group of figures). Null when there is none.
platform::GameObject* fieldEntry(platform::Component* owner, std::string_view field, int index);

// Places `object` between `from` and `to` as a move at `unitsPerSecond` that began `elapsed`
// seconds ago over `distance` (factor elapsed / distance x speed, clamped to 0..1). A zero
// distance leaves the object where it is.
void travelBetween(platform::GameObject& object, platform::GameObject* from, platform::GameObject* to, double elapsed,
                   float distance, float unitsPerSecond);

template <class T>
T* componentOf(const ObjectRef& object) {
  platform::GameObject* g = object.get();
  return g ? g->getComponent<T>() : nullptr;
}

}  // namespace game
