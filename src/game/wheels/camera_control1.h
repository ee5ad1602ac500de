#pragma once
// The template's camera: follows the target from behind (follow mode, the default on mobile) or
// orbits it under the pointer with a zoom on the scroll wheel (orbit mode).
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace game {

class CameraControl1 : public platform::Component {
 public:
  platform::Ref<platform::GameObject> target;
  float distance = 10;
  float minDistance = 1.5f;
  float maxDistance = 15;
  float maxSpeed = 0.3f;
  float yMin = 0;
  float yMax = 80;
  float x = 0;
  float y = 0;
  bool control = true;
  float zDistance = 5;
  float yDistance = 2;
  float rotationDamping = 2;
  float yDamping = 1;
  platform::Vector3 zDisplacement{};
  platform::Vector3 yDisplacement{};
  platform::Vector3 targetPosition{};
  platform::Quaternion lookRotation{};
  bool isFollow = false;

  void start() override;
  void lateUpdate() override;

 private:
  void follow(float dt);
  void orbit(float dt);
  platform::Vector2 lastPointer_{};
  bool pointerHeld_ = false;
};

}  // namespace game
