// Scenario keys of the house ads: their loaders from the first frame, and the two house-ad
// scenes shown over the current one as their callers show them.
#include "ads/promo/full_inster_image_controller.h"
#include "ads/promo/house_ad_loaders.h"
#include "ads/promo/m_uni_gif.h"
#include "app/transporter/scenario_run.h"
#include "app/transporter/scenario_table.h"

namespace app {

using nlohmann::json;

namespace {

// The key acts at the World stage, so the loaders are made from the world alone and do not depend
// on an object of the first scene.
const ScenarioRegistration<ScenarioSetupKey> houseAdKeys{
    {.key = "house_ads",
     .form = R"("house_ads": true)",
     .description = "the house-ad loaders (full-screen picture saver, GIF handler) exist from the first frame, "
                    "made from their prefab as the boot loader makes them",
     .stage = ScenarioSetupKey::Stage::World,
     .apply =
         [](ScenarioRun& run, const json& v) {
           // False starts nothing. Another type, such as the text "true", makes get<bool>() throw.
           if (v.get<bool>()) MxtAdSdk::HouseAdLoaders::start(run.world());
         }},
};

const ScenarioRegistration<ScenarioStep> houseAdSteps{
    {.key = "show_house_ad",
     .form = R"({"show_house_ad": "full" | "gif"})",
     .description = "load the full-screen (build index 3) or the animated (build index 2) house-ad scene over "
                    "the current one, then run the frame",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           const std::string kind = v.get<std::string>();
           // The kind is checked first because the choice below takes whatever is not "full" for
           // the animated ad.
           if (kind != "full" && kind != "gif")
             throw ScenarioFailure{"show_house_ad: \"full\" or \"gif\", not \"" + kind + "\""};
           // The indices come from the controllers' own constants, so a changed scene order is
           // followed here without an edit.
           const int index = kind == "full" ? MxtAdSdk::FullInster_ImageController::kSceneIndex
                                            : MxtAdSdk::MUni_Gif::kAnimatedAdSceneIndex;
           // The additive mode keeps the current scene loaded under the ad; a single load would
           // replace it and end what the scenario was testing.
           run.world().sceneManager().loadScene(index, platform::LoadMode::Additive);
           // The frame lets the new scene's objects run before the next step looks at them.
           run.world().frame();
         }},
};

}  // namespace
}  // namespace app
