#pragma once
// The game's follow camera for scripted views: keeps `target` at `distance` behind and `height`
// above it with damped yaw and height, and offers the named preset views of the levels.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/run_static.h"

namespace game {

class SmoothFollow : public platform::Component {
 public:
  platform::Ref<platform::GameObject> target;
  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  float rotationDamping = 3;
  float X = 0;  // added to the target's yaw
  platform::Ref<platform::GameObject> truck_camrotation, truck_cam2, truck_cam3, truck_cam4, truck_cam5;
  platform::Ref<platform::GameObject> frontview, leftview, rightview, base1, base2;

  static inline platform::RunStatic<int> cameraSwitch{0};

  void start() override;
  void lateUpdate() override;

  void CameraSwitch(platform::GameObject* newTarget, float newDistance, float newHeight);
  void Truck_Cam_rotation();
  void Truck_Cam_rotation22();
  void Truck_Cam_rotation2();
  void Truck_Cam_rotationtruck();
  void Truck();
  void Truck_Cam_rotation3();
  void front_cam();
  void left_cam();
  void right_cam();
  void base1rotation();
  void base2rotation();

 private:
  void view(const platform::Ref<platform::GameObject>& point, float newDistance, float newHeight);
  void restartTween(const platform::Ref<platform::GameObject>& point);
};

}  // namespace game
