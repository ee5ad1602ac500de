/*
 * Builds a small world around one native ad panel and gives tests short helpers to drive and
 * inspect it. A test calls makeWorld, which writes the prefab and scene to temporary assets,
 * creates the world and sets the base configuration; then it changes the settings it cares about,
 * calls loadScene, and moves on with showDialog and seconds. The read helpers look at the captured
 * log and the sandbox network. log_ and services_ point into the current world, so a new makeWorld
 * replaces them and references taken earlier are stale.
 */
#pragma once
// A scene with one native ad panel made from the game's prefab inside a dialog, two buttons of
// the screen beside it (one of them locked), the sandbox networks of the run, and a stand-in for
// the boot loader on the object tagged "MainCamera" that records the extensions of its timer.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/temp_assets.h"
#include "ads/config/ad_ids.h"
#include "ads/config/config_environment.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/native_ad_test.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"

namespace testsupport {

// Records the seconds the panels add to the loading screen's timer.
class Zorviklocal : public platform::Component {
 public:
  // Kept in call order, one entry per call, so a test can check each step as well as the sum.
  std::vector<float> extensions;
  void setnextscentimer(float seconds) { extensions.push_back(seconds); }
};

// Tests fill this by position, so the order of the fields matters. kind and slot are pasted into
// the scene without quotes and must be text that reads as a JSON number.
struct PanelOptions {
  std::string kind = "8";  // NativeAdtype
  std::string slot = "4";  // Adplacementtype
  std::string tag = "Panal";
  int buildIndex = 5;       // the scene's place in the build list (1: the splash scene)
  // Needs the Zorviklocal component to be registered by the test's own source file, as this header
  // only defines it.
  bool bootLoader = false;  // the stand-in on "MainCamera"
  bool gifChild = true;
  bool panelActive = false;  // the dialog holding the panel starts shown
};

class NativePanelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_.emplace("native-panel", std::initializer_list<std::string_view>{"scenes", "prefabs"});
  }
  void TearDown() override {
    // The world goes before the assets, because it was created with their options.
    world_.reset();
    assets_.reset();
  }

  // A fresh world with the panel's scene (not yet loaded) and the configuration every panel test
  // starts from: panels started, slot lists naming "fb", every native id set, fill 1.
  void makeWorld(const PanelOptions& o = {}) {
    std::ifstream in(std::string(TRANSPORTER_SOURCE_DIR) + "/assets/prefabs/native_ad_panel.prefab.json");
    std::stringstream prefab;
    prefab << in.rdbuf();
    std::string text = prefab.str();
    // Renames the child so that the panel cannot find it. The new name has the same nine letters'
    // length and does not contain the old one, so each pass removes one match and the loop ends.
    // With gifChild true the condition stops before any search.
    for (size_t at; !o.gifChild && (at = text.find("GifSplash")) != std::string::npos;)
      text.replace(at, 9, "GifAbsent");
    assets_->write("prefabs/native_ad_panel.prefab.json", text);
    // The trailing comma belongs to the optional object, so the list stays valid JSON with or
    // without it.
    std::string camera =
        o.bootLoader ? R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Zorviklocal"}]},)" : "";
    // The prefab instance gets no name here, so the path "Canvas/Dialog/NativeAdPanel" used by the
    // helpers relies on the name inside the prefab.
    assets_->write("scenes/panel.scene.json", R"({"objects": [)" + camera + R"(
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "Dialog", "active": )" + std::string(o.panelActive ? "true" : "false") +
                                                  R"(,
         "components": [{"type": "RectTransform", "sizeDelta": [900, 560]}], "children": [
          {"prefab": "native_ad_panel", "tag": ")" +
                                                  o.tag + R"(", "components": [
            {"type": "NativeAdTest", "nativetype": )" +
                                                  o.kind + R"(, "Adplace": )" + o.slot + R"(},
            {"type": "RectTransform", "anchoredPosition": [0, 80]}]},
          {"name": "Resume", "components": [{"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [200, 60]},
                                            {"type": "Image"}, {"type": "Button"}]},
          {"name": "Locked", "components": [{"type": "RectTransform", "anchoredPosition": [300, -200], "sizeDelta": [200, 60]},
                                            {"type": "Image"}, {"type": "Button", "interactable": false}]}
        ]}
      ]}
    ]})");
    platform::WorldOptions wo = assets_->options();
    wo.readBuildList = false;
    world_ = std::make_unique<platform::World>(wo);
    // Capture starts before the scene is loaded, so lines logged while the panel starts are
    // included.
    log_ = &world_->log().capture();
    std::vector<platform::BuildScene> list;
    // Fills the places before the panel's scene with pads: a buildIndex of 5 gives Pad0 to Pad4
    // and then Panel.
    for (int i = 0; i <= o.buildIndex; ++i)
      list.push_back({i, i == o.buildIndex ? "Panel" : "Pad" + std::to_string(i), "scenes/panel.scene.json"});
    world_->sceneManager().setBuildList(list);

    using MxtAdSdk::AdIDs;
    using MxtAdSdk::ZorvikAds;
    // A fixed seed keeps random choices the same from run to run.
    MxtAdSdk::ConfigContext::environment->seed = 7;
    MxtAdSdk::NativeAdTest::native_Start = true;
    for (int list5to7 : {5, 6, 7}) ZorvikAds::ni->addata(list5to7, "fb", 0);
    for (auto* f :
         {&ZorvikAds::FBloadingFill, &ZorvikAds::FBpanelFill, &ZorvikAds::FBSplashFill, &ZorvikAds::FBLevelFill,
          &ZorvikAds::FBPauseFill, &ZorvikAds::FBSucessFill, &ZorvikAds::FBFailFill, &ZorvikAds::FBExitFill})
      **f = true;
    // Each id names its kind and step, so the request list shows directly which step was taken.
    AdIDs::FBNativePauseID_Custom = "pause-custom";
    AdIDs::FBNativePauseID = "pause-middle";
    AdIDs::FBNativePauseID_All = "pause-last";
    AdIDs::FBNativeSucessID_Custom = "success-custom";
    AdIDs::FBNativeID_Custom = "splash-custom";
    AdIDs::FBNativeExitID_Custom = "exit-custom";
    AdIDs::FBNativeLoadingID_Custom = "loading-custom";
    AdIDs::FBNativeFailID_Custom = "fail-custom";
    AdIDs::AdmobPanalBigBannerID = "big-panel";
    services_ = &world_->system<platform::Services>();
    // Has to follow the assignment of services_, which network() reads.
    network().setFill(platform::AdKind::Native, 1.0);
  }

  void loadScene() { ASSERT_TRUE(world_->loadSceneNow("Panel")); }
  void showDialog(bool shown = true) { world_->find("Canvas/Dialog", true)->setActive(shown); }
  // Assumes 60 frames to a second and rounds to the nearest frame: 1.9 s gives 114.
  void seconds(double s) { world_->runFrames(static_cast<int>(s * 60 + 0.5)); }

  MxtAdSdk::NativeAdTest& panel() {
    return *world_->find("Canvas/Dialog/NativeAdPanel", true)->getComponent<MxtAdSdk::NativeAdTest>();
  }
  platform::GameObject* child(const std::string& name) {
    return world_->find("Canvas/Dialog/NativeAdPanel/" + name, true);
  }
  platform::Button& button(const std::string& name) {
    return *world_->find("Canvas/Dialog/" + name, true)->getComponent<platform::Button>();
  }
  platform::SandboxAdNetwork& network() { return services_->sandboxNetwork("Audience Network"); }
  // Lists the native requests since the world was made, oldest first; other ad kinds are left out.
  std::vector<std::string> nativeLoads() {
    std::vector<std::string> ids;
    for (auto& r : network().loadRequests())
      if (r.kind == platform::AdKind::Native) ids.push_back(r.adUnit);
    return ids;
  }
  bool logged(const std::string& line) const { return log_->contains(line); }
  // Counts lines equal to the whole text, not lines that merely contain it.
  int loggedCount(const std::string& line) const {
    int n = 0;
    for (auto& l : log_->lines()) n += l == line;
    return n;
  }

  std::optional<TempAssets> assets_;
  std::unique_ptr<platform::World> world_;
  platform::LogCapture* log_ = nullptr;
  platform::Services* services_ = nullptr;
};

}  // namespace testsupport
