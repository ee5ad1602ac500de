/*
 * Both trigger events go through playOn with whatever object the virtual door() returns, so
 * `animation` changes the door by overriding that one method. A missing door or Animation
 * component makes the event do nothing.
 */
#include "game/transport/animated_door.h"

#include "platform/anim/animation.h"
#include "platform/core/type_registry.h"

namespace game {

namespace {
void playOn(platform::GameObject* door, const char* clip) {
  if (!door) return;
  if (auto* anim = door->getComponent<platform::Animation>()) anim->play(clip);
}
}  // namespace

void Animated_Door::onTriggerEnter(platform::Collider&) { playOn(door(), "open"); }
void Animated_Door::onTriggerExit(platform::Collider&) { playOn(door(), "close"); }

}  // namespace game

using game::Animated_Door;
using game::animation;
REGISTER_COMPONENT(Animated_Door, platform::Component) { t.field("open_door", &Animated_Door::open_door); }
REGISTER_COMPONENT(animation, game::Animated_Door) { t.field("thedoor", &animation::thedoor); }
