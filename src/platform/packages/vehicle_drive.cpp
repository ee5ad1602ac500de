#include "platform/packages/vehicle_drive.h"

#include <algorithm>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"

namespace platform {

void VehicleDrive::fixedUpdate() {
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body || body->isKinematic) return;
  Input& input = world().system<Input>();
  const float throttle = std::clamp(input.getAxis("Vertical"), -1.0f, 1.0f);
  const float steer = std::clamp(input.getAxis("Horizontal"), -1.0f, 1.0f);
  const float dt = static_cast<float>(world().time().fixedDeltaTime());
  const float target = throttle >= 0 ? throttle * maxSpeed : throttle * maxSpeed * 0.5f;
  const float step = acceleration * dt;
  speed = std::clamp(target, speed - step, speed + step);
  Vector3 forward = transform().forward();
  forward.y = 0;
  if (forward.sqrMagnitude() > 1e-6f) forward = forward.normalized();
  const Vector3 v = body->velocity();
  body->setVelocity({forward.x * speed, v.y, forward.z * speed});
  const float moving = std::clamp(speed / 2.0f, -1.0f, 1.0f);
  body->setAngularVelocity({0, steer * moving * turnRate * mathf::deg2Rad, 0});
}

}  // namespace platform

using platform::VehicleDrive;
REGISTER_COMPONENT(VehicleDrive, platform::Component) {
  t.field("maxSpeed", &VehicleDrive::maxSpeed)
      .field("acceleration", &VehicleDrive::acceleration)
      .field("turnRate", &VehicleDrive::turnRate);
}
