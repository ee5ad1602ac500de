#pragma once
// Switches the rider between the animated figure and its ragdoll twin. The two figures have
// matching bone lists (same order), so the ragdoll starts in the figure's pose; when it takes
// over it is launched with the vehicle's motion.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/object.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace game {

class Driver;

class DriverPhysics : public platform::Component {
 public:
  platform::Ref<Driver> driver;
  platform::Ref<platform::GameObject> driverPhysics;  // the ragdoll figure
  platform::Ref<platform::Rigidbody> rootBody;
  std::vector<platform::Ref<platform::MeshRenderer>> ragdollRender;
  std::vector<platform::Ref<platform::MeshRenderer>> driverRender;
  std::vector<platform::Ref<platform::GameObject>> driverTransforms;
  std::vector<platform::Ref<platform::GameObject>> ragdollTransforms;
  std::vector<platform::Ref<platform::Collider>> colliders;
  std::vector<platform::Ref<platform::Rigidbody>> bodyes;
  platform::Ref<platform::Component> crashChecker;

  void OnAwake();
  void SetActive(bool value);
  bool isRagdoll() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace game
