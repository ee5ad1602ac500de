/*
 * Registers the cockpit camera's zoom, look and orientation settings as named fields, with
 * AircraftCamera as the base type; it adds no behaviour, so the values matter only to code that
 * reads them, such as CockpitCam1.
 */
#include "game/aircraft/cameras/cockpit_cam.h"

#include "platform/core/type_registry.h"

using game::CockpitCam;
REGISTER_COMPONENT(CockpitCam, game::AircraftCamera) {
  t.field("ZoomInputAxis", &CockpitCam::ZoomInputAxis)
      .field("ZoomSpeed", &CockpitCam::ZoomSpeed)
      .field("MinFOV", &CockpitCam::MinFOV)
      .field("MaxFOV", &CockpitCam::MaxFOV)
      .field("LookXSpeed", &CockpitCam::LookXSpeed)
      .field("LookYSpeed", &CockpitCam::LookYSpeed)
      .field("startOrientation", &CockpitCam::startOrientation)
      .field("lastMousePosition", &CockpitCam::lastMousePosition)
      .field("yRotation", &CockpitCam::yRotation)
      .field("xRotation", &CockpitCam::xRotation);
}
