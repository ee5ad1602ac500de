// What the player sees of the world: whether an object is in the picture.
#include <cstdio>

#include "app/transporter/scenario_run.h"
#include "app/transporter/scenario_table.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/screen.h"

namespace app {

using nlohmann::json;

namespace {

// The check returns an empty string when the expectation holds and otherwise a text of where the
// object was found. Only the origin is tested: a large object whose origin lies outside the
// picture does not pass even if part of it shows, and an object hidden behind another one still
// passes.
const ScenarioRegistration<ScenarioExpectation> expectations{
    {.key = "expect_on_screen",
     .form = R"({"expect_on_screen": {"object": PATH, "max_distance": M}})",
     .description = "the object's origin is in the picture of the camera the screen shows, in front of it and at "
                    "most M metres away (default: its far plane)",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       platform::GameObject* g = run.resolvePath(v.at("object").get<std::string>());
       platform::World& world = run.world();
       const platform::Camera* camera = platform::Camera::shown(world);
       if (!camera) return "no camera is shown";
       const platform::Screen& screen = world.system<platform::Screen>();
       const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
       const platform::Vector3 at = g->transform().position();
       const platform::Vector3 p = camera->worldToScreenPoint(at, w, h);
       const float distance = (at - camera->transform().position()).magnitude();
       // The z test is needed because a point behind the camera can also project to an x and y
       // within the picture. The borders count as inside: on a 1280 x 720 screen x = 1280 passes
       // and x = 1281 does not.
       const bool inside = p.z > camera->nearClipPlane && p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h;
       if (inside && distance <= v.value("max_distance", camera->farClipPlane)) return "";
       char seen[200];
       // snprintf cuts the text to the buffer, so a very long camera path loses its end.
       std::snprintf(seen, sizeof seen, "it is at (%.0f, %.0f) px, %.1f m from the camera on '%s'", p.x, p.y, distance,
                     camera->gameObject().path().c_str());
       return seen;
     }},
};

}  // namespace

}  // namespace app
