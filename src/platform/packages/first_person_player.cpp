/*
 * start() finds the camera and prepares the body. From then on update() turns mouse movement into
 * yaw on the body and pitch on the camera, and fixedUpdate() turns the walk axes into a velocity
 * along that yaw. Every death passes through kill(), whose `dead` flag shuts off look and walk
 * input.
 */
#include "platform/packages/first_person_player.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"

namespace platform {

void FirstPersonPlayer::start() {
  // Starts from the heading the object was placed with, so the first mouse turn adds to it instead
  // of snapping away.
  yaw = transform().eulerAngles().y;
  if (!playerCamera.get()) {
    auto& children = gameObject().children();
    for (auto& child : children)
      if (child->getComponent<Camera>()) {
        playerCamera = child.get();
        break;
      }
    if (!playerCamera.get() && !children.empty()) playerCamera = children.front().get();
  }
  if (Rigidbody* body = getComponent<Rigidbody>()) {
    // No moments of inertia: contacts never turn the body; only the look does.
    body->inertiaTensor = {0, 0, 0};
    body->setAngularVelocity({});
  }
  // The walk sets the speed itself: ground friction would only drag against it.
  if (CapsuleCollider* capsule = getComponent<CapsuleCollider>()) capsule->friction = 0;
}

void FirstPersonPlayer::update() {
  if (dead) return;
  Input& input = world().system<Input>();
  const float turn = input.getAxis("Mouse X") * lookSensitivity;
  if (turn != 0) {
    yaw += turn;
    transform().setRotation(Quaternion::euler({0, yaw, 0}));
  }
  // Moving the mouse up lowers the pitch. With the defaults, a pitch of 79 and a Mouse Y of -1
  // give 81, held at 80.
  pitch = std::clamp(pitch - input.getAxis("Mouse Y") * lookSensitivity, -maxPitch, maxPitch);
  if (GameObject* camera = playerCamera.get()) camera->transform().setLocalEulerAngles({pitch, 0, 0});
}

void FirstPersonPlayer::fixedUpdate() {
  Rigidbody* body = getComponent<Rigidbody>();
  // Checked before the body test, so a player with a kinematic body or none still dies below the
  // limit.
  if (!dead && transform().position().y < deathHeight) kill();
  if (!body || body->isKinematic) return;
  Vector3 velocity = body->velocity();
  // Stays zero for a dead player, which stops it sideways but lets it go on falling.
  Vector3 walk{};
  if (!dead) {
    Input& input = world().system<Input>();
    walk = {std::clamp(input.getAxis("Horizontal"), -1.0f, 1.0f), 0,
            std::clamp(input.getAxis("Vertical"), -1.0f, 1.0f)};
    // Both axes at 1 would walk 1.41 times too fast; shorter inputs keep their partial speed.
    if (walk.sqrMagnitude() > 1) walk = walk.normalized();
    walk = Quaternion::euler({0, yaw, 0}) * walk * walkSpeed;
  }
  // The vertical speed is kept so that gravity still acts; the horizontal speed is replaced each
  // step.
  body->setVelocity({walk.x, velocity.y, walk.z});
}

void FirstPersonPlayer::kill() {
  if (dead) return;
  // Set before the event, so a handler that calls kill() or damage() returns at once and cannot
  // raise it again.
  dead = true;
  health = 0;
  world().log().info("Player died");
  onDeath.invoke(world());
}

void FirstPersonPlayer::damage(float amount) {
  // A negative amount is ignored, so it cannot heal.
  if (dead || amount <= 0) return;
  health -= amount;
  if (health <= 0) kill();
}

}  // namespace platform

using platform::FirstPersonPlayer;
REGISTER_COMPONENT(FirstPersonPlayer, platform::Component) {
  t.field("walkSpeed", &FirstPersonPlayer::walkSpeed)
      .field("lookSensitivity", &FirstPersonPlayer::lookSensitivity)
      .field("maxPitch", &FirstPersonPlayer::maxPitch)
      .field("deathHeight", &FirstPersonPlayer::deathHeight)
      .field("health", &FirstPersonPlayer::health)
      .field("playerCamera", &FirstPersonPlayer::playerCamera)
      .field("onDeath", &FirstPersonPlayer::onDeath)
      .field("yaw", &FirstPersonPlayer::yaw)
      .field("pitch", &FirstPersonPlayer::pitch)
      .field("dead", &FirstPersonPlayer::dead)
      .operation("kill", &FirstPersonPlayer::kill)
      .operation("damage", &FirstPersonPlayer::damage);
}
