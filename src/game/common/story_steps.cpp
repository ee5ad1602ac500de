/*
 * Helpers over object lists, components and reflected fields that tolerate gaps: a missing object,
 * entry or component makes the step do nothing or return null or false. The look-ups carry the
 * other steps, as entry() does for setShownAt() and enableComponent() for startWalking().
 */
#include "game/common/story_steps.h"

#include <algorithm>

#include "platform/core/reflect_node.h"
#include "platform/core/type_registry.h"

namespace game {

platform::GameObject* entry(const ObjectList& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

void setShownAt(const ObjectList& list, int index, bool shown) {
  if (platform::GameObject* g = entry(list, index)) g->setActive(shown);
}

void setShownAll(const ObjectList& list, bool shown) {
  for (const ObjectRef& r : list)
    if (platform::GameObject* g = r.get()) g->setActive(shown);
}

bool enableComponent(platform::GameObject* object, std::string_view typeName, bool enabled) {
  if (!object) return false;
  platform::Component* c = object->getComponent(typeName);
  if (!c) return false;
  c->setEnabled(enabled);
  return true;
}

void enableAnimator(platform::GameObject* object) { enableComponent(object, "Animator"); }

platform::GameObject* fieldEntry(platform::Component* owner, std::string_view field, int index) {
  if (!owner || index < 0) return nullptr;
  // The field is found by its registered name at run time, so a misspelt or unregistered name
  // gives null, not a build error.
  const platform::FieldInfo* f = owner->typeInfo().findField(field);
  if (!f) return nullptr;
  platform::ReflectNode node = f->node(*owner);
  const auto i = static_cast<size_t>(index);
  if (node.kind == platform::ReflectNode::Kind::List) return i < node.items.size() ? node.items[i].object : nullptr;
  if (node.kind == platform::ReflectNode::Kind::Object && node.object) {
    const auto& children = node.object->children();
    return i < children.size() ? children[i].get() : nullptr;
  }
  return nullptr;
}

void travelBetween(platform::GameObject& object, platform::GameObject* from, platform::GameObject* to, double elapsed,
                   float distance, float unitsPerSecond) {
  if (!from || !to || distance <= 0) return;
  // With distance 100 and speed 10, an elapsed time of 5 gives 5 / 100 x 10 = 0.5, the midpoint.
  // The clamp holds the object at `to` once the time has run out.
  const float f = std::clamp(static_cast<float>(elapsed) / distance * unitsPerSecond, 0.0f, 1.0f);
  object.transform().setPosition(platform::Vector3::lerp(from->transform().position(), to->transform().position(), f));
}

void startWalking(platform::GameObject* object) {
  enableAnimator(object);
  enableComponent(object, "WaypointPathFollower");
}

}  // namespace game
