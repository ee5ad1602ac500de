/*
 * Checks how a native ad takes over parts of a game panel: its card appears in the test overlay,
 * touches on registered elements go to the ad, and the rest stay with the game. Each test gets a
 * fresh world loaded from the panel scene, and loadedAd() takes an ad through creation, loading
 * and registration before the checks begin. Frames have to run between those steps, since results
 * arrive with the world's updates. Clicks and impressions of every ad made by a test land in the
 * same two fixture counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../../support/temp_assets.h"
#include "platform/core/world.h"
#include "platform/media/texture.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/ad_networks/sandbox_audience_network.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"

namespace platform {
namespace {

// A panel laid out like an ad card: media view, icon, a call-to-action button, an ad-choices
// element and a plain button of the game beside it.
constexpr const char* kPanel = R"([
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [600, 300]}, {"type": "Image"}],
     "children": [
      {"name": "Media", "components": [{"type": "RectTransform", "anchoredPosition": [-100, 0], "sizeDelta": [320, 180]},
                                       {"type": "Image"}]},
      {"name": "Icon", "components": [{"type": "RectTransform", "anchoredPosition": [200, 80], "sizeDelta": [64, 64]},
                                      {"type": "Image"}]},
      {"name": "Cta", "components": [{"type": "RectTransform", "anchoredPosition": [200, -100], "sizeDelta": [160, 60]},
                                     {"type": "Image"}, {"type": "Button"}]},
      {"name": "AdChoices", "components": [{"type": "RectTransform", "anchoredPosition": [250, 130], "sizeDelta": [90, 24]},
                                           {"type": "Image"}]},
      {"name": "Other", "components": [{"type": "RectTransform", "anchoredPosition": [-250, 130], "sizeDelta": [90, 24]},
                                       {"type": "Image"}, {"type": "Button"}]}
    ]}
  ]}
])";

// Owns the world and the temporary assets behind it. services_ points into the world, so it is
// valid only between SetUp and the reset in TearDown.
class NativeAdCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_.emplace("native-card");
    ASSERT_TRUE(assets_->loadOnlyScene(world_, "ui", "scenes/ui.scene.json", kPanel));
    services_ = &world_->system<Services>();
  }
  void TearDown() override {
    // The world is dropped while the assets it was loaded from still exist.
    world_.reset();
    assets_.reset();
  }

  // A loaded native ad of the sandbox registered with the panel as the game registers it.
  std::unique_ptr<AudienceNetworkSdk::NativeAd> loadedAd(bool buttonIsCallToAction) {
    auto ad = services_->audienceNetwork().createNativeAd("native-id");
    // The handlers hold the fixture's this pointer. The tests keep the ad in a local variable,
    // which is gone before TearDown runs.
    ad->onClicked = [this] { ++clicks_; };
    ad->onImpression = [this] { ++impressions_; };
    ad->registerOwner("Canvas/Panel");
    ad->loadAd();
    // The load result does not arrive inside loadAd(), so frames run first. The check after it is
    // an EXPECT because gtest's ASSERT macros need a function that returns void.
    world_->runFrames(40);
    EXPECT_TRUE(ad->isValid());
    // The two overloads differ in whether the button is among the touch areas of the ad; without
    // it, only the media view and the icon are.
    if (buttonIsCallToAction) ad->registerForInteraction("Canvas/Panel/Media", "Canvas/Panel/Cta", "Canvas/Panel/Icon");
    else ad->registerForInteraction("Canvas/Panel/Media", "Canvas/Panel/Icon");
    ad->setAdChoicesElement("Canvas/Panel/AdChoices");
    // One more frame lets the registration take effect, so callers find the impression already
    // counted.
    world_->runFrames(1);
    return ad;
  }
  TestAdOverlay& overlay() { return services_->testAds(); }
  SandboxAdNetwork& network() { return services_->sandboxNetwork("Audience Network"); }

  // An optional lets SetUp build the assets with a name and TearDown choose when they go.
  std::optional<testsupport::TempAssets> assets_;
  std::unique_ptr<World> world_;
  Services* services_ = nullptr;
  int clicks_ = 0, impressions_ = 0;
};

TEST_F(NativeAdCardTest, RegisteredAdShowsItsCardInThePanelWithTextsPicturesAndAdChoices) {
  auto ad = loadedAd(true);
  ASSERT_EQ(overlay().nativeCards().size(), 1u);
  const NativeAdCard& card = overlay().nativeCards()[0];
  EXPECT_EQ(card.owner, "Canvas/Panel");
  EXPECT_EQ(card.caption, "TEST AD \xC2\xB7 Audience Network native");
  EXPECT_EQ(card.advertiserName, ad->advertiserName());
  EXPECT_EQ(card.body, ad->body());
  EXPECT_EQ(card.socialContext, ad->socialContext());
  EXPECT_EQ(card.sponsoredLabel, "Sponsored");
  EXPECT_EQ(card.callToAction, "Install Now");
  EXPECT_EQ(card.adChoices, "Canvas/Panel/AdChoices");
  ASSERT_TRUE(card.mediaPicture && card.iconPicture);
  // Cross-multiplying checks a 16:9 shape without integer division; a 320 by 180 picture, for
  // instance, gives 2880 on both sides.
  EXPECT_EQ(card.mediaPicture->width() * 9, card.mediaPicture->height() * 16);
  EXPECT_EQ(card.iconPicture->width(), card.iconPicture->height());
  EXPECT_EQ(impressions_, 1);
  EXPECT_EQ(network().showCount(AdKind::Native), 1) << "the impression counts as the native ad's show";

  // Registering again (the game re-registers after a reload) keeps one card and one impression.
  ad->registerForInteraction("Canvas/Panel/Media", "Canvas/Panel/Cta", "Canvas/Panel/Icon");
  world_->runFrames(1);
  EXPECT_EQ(overlay().nativeCards().size(), 1u);
  EXPECT_EQ(impressions_, 1);

  ad->dispose();
  EXPECT_TRUE(overlay().nativeCards().empty()) << "a disposed ad leaves the panel";
  // This ad is destroyed without dispose(), so both ways of ending an ad are shown to clear the
  // card.
  auto second = loadedAd(true);
  second.reset();
  EXPECT_TRUE(overlay().nativeCards().empty()) << "so does a destroyed one";
}

TEST_F(NativeAdCardTest, TouchesOnRegisteredAreasReachTheNetworkOthersReachTheGame) {
  auto ad = loadedAd(true);
  Ui& ui = world_->system<Ui>();
  int gameClicks = 0;
  // The listener sits on the button itself, so a count of 0 shows that the touch was taken before
  // the game's own handler could run.
  ui.resolve("Canvas/Panel/Cta")->getComponent<Button>()->onClick.addListener([&] { ++gameClicks; });
  EXPECT_EQ(ui.clickPath("Canvas/Panel/Cta"), ClickResult::Clicked);
  // The media element has an Image but no Button; it can be pressed only because the ad registered
  // it.
  EXPECT_EQ(ui.clickPath("Canvas/Panel/Media"), ClickResult::Clicked) << "a plain picture takes the touch for the ad";
  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(gameClicks, 0) << "the SDK took the call-to-action's touch";
  EXPECT_EQ(network().clickCount(AdKind::Native), 2);
  // The neighbouring button was not registered, so its click leaves the ad's count at 2.
  EXPECT_EQ(ui.clickPath("Canvas/Panel/Other"), ClickResult::Clicked);
  EXPECT_EQ(clicks_, 2);

  // A pointer press in the window at the call-to-action's centre (the canvas is the screen here).
  Vector2 centre = ui.resolve("Canvas/Panel/Cta")->getComponent<RectTransform>()->canvasRect().center();
  // The rectangle is in canvas units and clickAt takes a window position, hence the scale factor.
  EXPECT_EQ(ui.clickAt(centre * ui.scaleFactor()), ClickResult::Clicked);
  EXPECT_EQ(clicks_, 3);

  // An unclickable call-to-action and a hidden card take no touch.
  ui.resolve("Canvas/Panel/Cta")->getComponent<Button>()->interactable = false;
  EXPECT_EQ(ui.clickPath("Canvas/Panel/Cta"), ClickResult::NotInteractable);
  ui.resolve("Canvas/Panel")->setActive(false);
  EXPECT_EQ(ui.clickPath("Canvas/Panel/Media"), ClickResult::Inactive);
  EXPECT_EQ(clicks_, 3);

  ad->dispose();
  // The panel is made active again so that the next result tells about the ended registration:
  // NotPressable, where a hidden panel would give Inactive.
  ui.resolve("Canvas/Panel")->setActive(true);
  EXPECT_EQ(ui.clickPath("Canvas/Panel/Media"), ClickResult::NotPressable) << "the area is the game's again";
  EXPECT_EQ(clicks_, 3);
}

TEST_F(NativeAdCardTest, WithoutTheButtonAsCallToActionOnlyMediaAndIconOpenTheAd) {
  auto ad = loadedAd(false);
  Ui& ui = world_->system<Ui>();
  int gameClicks = 0;
  ui.resolve("Canvas/Panel/Cta")->getComponent<Button>()->onClick.addListener([&] { ++gameClicks; });
  // The button is outside the registered areas here, so the click reaches the game's listener and
  // the ad counts nothing.
  ui.clickPath("Canvas/Panel/Cta");
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(gameClicks, 1);
  ui.clickPath("Canvas/Panel/Icon");
  EXPECT_EQ(clicks_, 1);
}

TEST_F(NativeAdCardTest, ANewAdInTheSamePanelReplacesTheOldCard) {
  auto first = loadedAd(true);
  // Both ads register the same owner path, so the second card takes the place of the first. They
  // also share clicks_, so a count of 1 after one touch shows that only one ad heard it.
  auto second = loadedAd(true);
  ASSERT_EQ(overlay().nativeCards().size(), 1u);
  world_->system<Ui>().clickPath("Canvas/Panel/Media");
  EXPECT_EQ(clicks_, 1);
  // Cleaning up the old ad must not go by the panel path alone, or it would remove the card that
  // now belongs to the second ad.
  first.reset();
  EXPECT_EQ(overlay().nativeCards().size(), 1u) << "the old ad's end leaves the new card alone";
}

}  // namespace
}  // namespace platform
