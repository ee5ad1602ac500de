#pragma once
// The first-person package's player for the on-foot scenes: a capsule on a rigid body whose
// rotation the physics leaves alone, walking with "Horizontal"/"Vertical" at `walkSpeed`
// relative to where it faces, and looking with "Mouse X" (turns the body) and "Mouse Y" (tilts
// the camera child, within `maxPitch` either way).
//
// Death: kill(), health falling to 0 through damage(), or the body dropping below
// `deathHeight` raises `onDeath` once; a scene binds it to an operation by name (a level to its
// mission-failed operation). A dead player stands still and no longer looks around.
#include "platform/core/component.h"
#include "platform/core/event_binding.h"
#include "platform/core/object.h"

namespace platform {

class FirstPersonPlayer : public Component {
 public:
  float walkSpeed = 4;        // metres per second
  float lookSensitivity = 2;  // degrees per unit of the mouse axes
  float maxPitch = 80;        // degrees up and down
  float deathHeight = -20;    // metres
  float health = 100;
  Ref<GameObject> playerCamera;  // none: the first child with a Camera, else the first child
  BoundEvent onDeath;

  // State.
  float yaw = 0, pitch = 0;  // degrees
  bool dead = false;

  void kill();
  void damage(float amount);

  void start() override;
  void update() override;
  void fixedUpdate() override;
};

}  // namespace platform
