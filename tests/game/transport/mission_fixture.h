#pragma once
// A small mission scene for the transport and hazard tests: objects are built under an inactive
// root, so that their components wake with their fields set once the root goes live; physics
// steps once per 0.02 s frame; the main camera carries real mission dialogs.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include <gtest/gtest.h>

#include "game/flow/game_dialogs.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

#include "../../support/temp_folder.h"

namespace missiontest {

// An assets folder whose build list holds empty scenes, so that the test scene has a build
// index as a level scene has (index 2, "Level"). Removed when the test program ends.
class LevelAssets {
 public:
  LevelAssets() {
    const std::filesystem::path& dir = folder_.path();
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/empty.scene.json") << R"({"objects": []})";
    std::string list = R"({"scenes": [)";
    for (const char* name : {"Boot", "Menu", "Level"})
      list += std::string(name == std::string("Boot") ? "" : ",") + R"({"name": ")" + name +
              R"(", "file": "scenes/empty.scene.json"})";
    std::ofstream(dir / "build.json") << list << "]}";
  }
  std::string path() const { return folder_.pathString(); }

 private:
  testsupport::TempFolder folder_{"mission-test"};
};

inline platform::WorldOptions stepPerFrame() {
  static LevelAssets assets;
  platform::WorldOptions o;
  o.assetsDir = assets.path();
  o.frameTime = 0.02;
  return o;
}

class MissionFixture : public ::testing::Test {
 protected:
  platform::World world{stepPerFrame()};
  platform::GameObject& root = makeRoot();
  platform::LogCapture& logs = world.log().capture();

  platform::GameObject& makeRoot() {
    world.loadSceneNow("Level");
    platform::GameObject& r = world.createObject("Scene");
    r.setActive(false);
    return r;
  }

  platform::GameObject& obj(std::string name, std::string tag = "Untagged", bool active = true,
                            platform::GameObject* parent = nullptr) {
    platform::GameObject& g = world.createObject(std::move(name), parent ? parent : &root);
    g.setTag(std::move(tag));
    g.setActive(active);
    return g;
  }
  platform::GameObject& at(platform::GameObject& g, platform::Vector3 p) {
    g.transform().setPosition(p);
    return g;
  }
  // A trigger volume of `size` around the object's position.
  platform::BoxCollider& triggerBox(platform::GameObject& g, platform::Vector3 size) {
    auto& box = g.addComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return box;
  }
  // A kinematic box that the test moves by hand; it reports trigger and contact callbacks.
  platform::GameObject& mover(std::string name, std::string tag, platform::Vector3 p) {
    platform::GameObject& g = at(obj(std::move(name), std::move(tag)), p);
    g.addComponent<platform::BoxCollider>().size = {1, 1, 1};
    auto& rb = g.addComponent<platform::Rigidbody>();
    rb.isKinematic = true;
    rb.useGravity = false;
    return g;
  }

  // The object tagged "MainCamera" with mission dialogs and their panels.
  game::GameDialogs& dialogs(std::string tag = "MainCamera") {
    platform::GameObject& cam = obj(tag == "MainCamera" ? "Main Camera" : "Story Camera", tag);
    auto& d = cam.addComponent<game::GameDialogs>();
    for (auto [field, name] : {std::pair{&d.success, "Success"},
                               {&d.failed, "Failed"},
                               {&d.timesup, "TimesUp"},
                               {&d.paused, "Paused"},
                               {&d.liftmessage, "LiftMessage"},
                               {&d.btn_Paused, "PauseButton"},
                               {&d.timebg, "TimeBg"},
                               {&d.highlighted_Area, "Highlight"}}) {
      *field = &obj(name, "Untagged", false, &cam);
    }
    d.mobilecontrols = &obj("MobileControls", "Untagged", true, &cam);
    return d;
  }

  void live() { root.setActive(true); }
  void seconds(double s) { world.runSeconds(s); }
  bool shown(platform::GameObject& g) const { return g.activeSelf(); }
};

}  // namespace missiontest
