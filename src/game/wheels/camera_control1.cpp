/*
 * Moves the camera in lateUpdate in one of two ways, chosen by isFollow. follow eases three stored
 * vectors toward the target's heading, position and height and builds the camera's place from
 * them, so their values carry over between frames. orbit keeps two angles and a distance, which
 * pointer drags and the scroll wheel change within limits. Without a target neither runs.
 */
#include "game/wheels/camera_control1.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"

namespace game {

using namespace platform;

void CameraControl1::start() {
  // Overwrites any value isFollow held before.
  isFollow = world().system<Input>().isMobile();
  if (target) targetPosition = target->transform().position();
}

void CameraControl1::lateUpdate() {
  if (!target) return;
  float dt = static_cast<float>(world().time().deltaTime());
  if (isFollow) follow(dt);
  else orbit(dt);
}

void CameraControl1::follow(float dt) {
  const Transform& t = target->transform();
  Vector3 f = Vector3::projectOnPlane(t.forward(), Vector3::up()).normalized() * zDistance;
  zDisplacement = Vector3::lerp(zDisplacement, f, rotationDamping * dt);
  targetPosition = Vector3::lerp(targetPosition, t.position(), 5 * dt);
  Vector3 p = targetPosition - zDisplacement + Vector3::up() * yDistance;
  // Ground position and height are split so that the height can lag at its own rate, yDamping.
  Vector3 ground{p.x, 0, p.z};
  Vector3 height{0, p.y, 0};
  yDisplacement = Vector3::lerp(yDisplacement, height, yDamping * dt);
  Transform& cam = transform();
  // Aims from where the camera stood before this frame's move, since the new position is set only
  // on the next line.
  lookRotation = Quaternion::lookRotation(t.position() - cam.position());
  cam.setPosition(ground + yDisplacement);
  cam.setRotation(Quaternion::lerp(cam.rotation(), lookRotation, rotationDamping * dt));
}

void CameraControl1::orbit(float dt) {
  Input& in = world().system<Input>();
  control = !in.getKey(KeyCode::Space);
  if (!control) return;
  // The camera fills the screen: the pointer is over it while a button or finger is down.
  Vector2 pointer = in.touchCount() > 0 ? in.getTouch(0).position : in.mousePosition();
  bool held = in.touchCount() > 0 || in.getMouseButton(0);
  if (held) {
    // On the first held frame there is no earlier point to compare with, so the speed is zero and
    // the view does not jump. After that, speed * dt is the plain pointer movement: 10 units at
    // maxSpeed 0.3 add 3 to x.
    Vector2 speed = pointerHeld_ && dt > 0 ? (pointer - lastPointer_) / dt : Vector2{};
    Vector2 s = speed * dt;
    x += s.x * maxSpeed;
    y = mathf::clamp(y - s.y * maxSpeed, yMin, yMax);
  }
  pointerHeld_ = held;
  lastPointer_ = pointer;
  Quaternion rotation = Quaternion::euler(y, x, 0);
  transform().setRotation(rotation);
  transform().setPosition(target->transform().position() + rotation * Vector3{0, 0, -distance});
  // Changed after the camera is placed, so a zoom shows one frame later. An axis of 0.1 at 0.02 s
  // takes 10 to 9.4.
  distance = mathf::clamp(distance + in.getAxis("Mouse ScrollWheel") * -300 * dt, minDistance, maxDistance);
}

REGISTER_COMPONENT(CameraControl1, platform::Component) {
  t.field("target", &CameraControl1::target)
      .field("distance", &CameraControl1::distance)
      .field("minDistance", &CameraControl1::minDistance)
      .field("maxDistance", &CameraControl1::maxDistance)
      .field("maxSpeed", &CameraControl1::maxSpeed)
      .field("yMin", &CameraControl1::yMin)
      .field("yMax", &CameraControl1::yMax)
      .field("x", &CameraControl1::x)
      .field("y", &CameraControl1::y)
      .field("control", &CameraControl1::control)
      .field("zDistance", &CameraControl1::zDistance)
      .field("yDistance", &CameraControl1::yDistance)
      .field("rotationDamping", &CameraControl1::rotationDamping)
      .field("yDamping", &CameraControl1::yDamping)
      .field("isFollow", &CameraControl1::isFollow);
}

}  // namespace game
