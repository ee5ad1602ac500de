/*
 * Each preset hands a view point, a distance and a height to CameraSwitch through view, which only
 * stores them; the movement happens in the next lateUpdate, which eases the camera from where it
 * stands to the new view. The two base views also replay the tween on their point, so the camera
 * follows a moving target there. All presets share target, distance and height, so the last call
 * wins.
 */
#include "game/transport/smooth_follow.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/packages/damped_follow.h"
#include "platform/packages/position_tween.h"

namespace game {

using platform::GameObject;

// The value is static, so the start of one SmoothFollow resets it for all of them.
void SmoothFollow::start() { cameraSwitch = 0; }

void SmoothFollow::lateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  // Built anew each frame from the current fields, so a changed distance or damping takes effect
  // at the next step.
  platform::DampedFollow{distance, height, heightDamping, rotationDamping, X}.step(
      transform(), t->transform(), static_cast<float>(world().time().deltaTime()));
}

// Overwrites the distance and height set in the scene without saving them; going back to an
// earlier view means passing its values again.
void SmoothFollow::CameraSwitch(GameObject* newTarget, float newDistance, float newHeight) {
  target = newTarget;
  distance = newDistance;
  height = newHeight;
}

void SmoothFollow::view(const platform::Ref<GameObject>& point, float newDistance, float newHeight) {
  // An unset point passes null and clears the target, after which lateUpdate leaves the camera
  // where it is.
  CameraSwitch(point.get(), newDistance, newHeight);
}

void SmoothFollow::restartTween(const platform::Ref<GameObject>& point) {
  if (!point) return;
  if (auto* tween = point->getComponent<platform::PositionTween>()) {
    // Rewound before it is enabled, so a tween that has already run plays from its beginning each
    // time the view is chosen.
    tween->ResetToBeginning();
    tween->setEnabled(true);
  }
}

void SmoothFollow::Truck_Cam_rotation() { view(truck_camrotation, 22, 5); }
// Uses the same point as Truck_Cam_rotation, but from 44.8 behind and 31.1 above instead of 22 and
// 5.
void SmoothFollow::Truck_Cam_rotation22() { view(truck_camrotation, 44.8f, 31.1f); }
void SmoothFollow::Truck_Cam_rotation2() { view(truck_cam2, 30, 10); }
void SmoothFollow::Truck_Cam_rotationtruck() { view(truck_cam4, 37.3f, 29); }
void SmoothFollow::Truck() { view(truck_cam5, 44.4f, 38.14f); }
void SmoothFollow::Truck_Cam_rotation3() { view(truck_cam3, 25.23f, 15); }
void SmoothFollow::front_cam() { view(frontview, 10, 5); }
void SmoothFollow::left_cam() { view(leftview, 10, 5); }
void SmoothFollow::right_cam() { view(rightview, 10, 5); }
void SmoothFollow::base1rotation() {
  view(base1, 13, 3);
  restartTween(base1);
}
void SmoothFollow::base2rotation() {
  view(base2, 13, 3);
  restartTween(base2);
}

}  // namespace game

using game::SmoothFollow;
REGISTER_COMPONENT(SmoothFollow, platform::Component) {
  t.field("target", &SmoothFollow::target)
      .field("distance", &SmoothFollow::distance)
      .field("height", &SmoothFollow::height)
      .field("heightDamping", &SmoothFollow::heightDamping)
      .field("rotationDamping", &SmoothFollow::rotationDamping)
      .field("X", &SmoothFollow::X)
      .field("truck_camrotation", &SmoothFollow::truck_camrotation)
      .field("truck_cam2", &SmoothFollow::truck_cam2)
      .field("truck_cam3", &SmoothFollow::truck_cam3)
      .field("truck_cam4", &SmoothFollow::truck_cam4)
      .field("truck_cam5", &SmoothFollow::truck_cam5)
      .field("frontview", &SmoothFollow::frontview)
      .field("leftview", &SmoothFollow::leftview)
      .field("rightview", &SmoothFollow::rightview)
      .field("base1", &SmoothFollow::base1)
      .field("base2", &SmoothFollow::base2)
      .operation("CameraSwitch", &SmoothFollow::CameraSwitch)
      .operation("Truck_Cam_rotation", &SmoothFollow::Truck_Cam_rotation)
      .operation("Truck_Cam_rotation22", &SmoothFollow::Truck_Cam_rotation22)
      .operation("Truck_Cam_rotation2", &SmoothFollow::Truck_Cam_rotation2)
      .operation("Truck_Cam_rotationtruck", &SmoothFollow::Truck_Cam_rotationtruck)
      .operation("Truck", &SmoothFollow::Truck)
      .operation("Truck_Cam_rotation3", &SmoothFollow::Truck_Cam_rotation3)
      .operation("front_cam", &SmoothFollow::front_cam)
      .operation("left_cam", &SmoothFollow::left_cam)
      .operation("right_cam", &SmoothFollow::right_cam)
      .operation("base1rotation", &SmoothFollow::base1rotation)
      .operation("base2rotation", &SmoothFollow::base2rotation);
}
