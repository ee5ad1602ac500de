/*
 * Creates interstitial, banner, rewarded and native ads that share one sandbox network. The
 * factory methods build the ad objects; each object owns a SandboxAdHandle and is itself the
 * handle's listener, so a load goes down through the handle and its result comes back as adLoaded
 * or adFailed, which pass the matching callback to fire(). Releasing the handle in dispose() ends
 * an ad: loading and showing are refused from then on. Native ads add a card on the network's
 * overlay and count their own shows and clicks. Work posted to the network checks the ad's id
 * before it touches the object.
 */
#include "platform/services/ad_networks/sandbox_audience_network.h"

#include <algorithm>

#include "platform/services/ad_networks/sandbox_ad_handle.h"
#include "platform/services/ad_networks/sandbox_native_pictures.h"

namespace platform {

namespace {

// The part every Audience Network ad object shares.
template <class Base>
class SandboxFanAd : public Base, protected SandboxAdNetwork::Listener {
 public:
  // Hands itself to the handle as listener, which routes the network's events to the overrides
  // below.
  SandboxFanAd(std::shared_ptr<SandboxAdNetwork> net, AdKind kind, const std::string& placement)
      : ad_(std::move(net), kind, placement, this) {}
  const std::string& placementId() const override { return ad_.adUnit(); }
  void registerOwner(const std::string& objectName) override { owner_ = objectName; }
  // A request after dispose() is silently ignored, and no failure is reported.
  void loadAd() override {
    if (!ad_.released()) ad_.load();
  }
  bool isValid() const override { return !ad_.released() && ad_.isLoaded(); }
  void dispose() override { ad_.release(); }

  // The explicit this-> is required: the callbacks come from the template parameter Base, where
  // plain name lookup would not find them.
  void adLoaded() override { fire(this->onLoaded); }
  void adFailed(const std::string& e) override { fire(this->onFailed, e); }
  void adClicked() override { fire(this->onClicked); }

 protected:
  SandboxAdHandle ad_;
  std::string owner_;
};

class FanInterstitial final : public SandboxFanAd<AudienceNetworkSdk::InterstitialAd> {
 public:
  using SandboxFanAd::SandboxFanAd;
  bool show() override { return !ad_.released() && ad_.show(); }
  void adOpened() override { fire(onImpression); }
  // The flag is dropped, so onClosed fires the same way for either value.
  void adClosed(bool) override { fire(onClosed); }
};

class FanAdView final : public SandboxFanAd<AudienceNetworkSdk::AdView> {
 public:
  FanAdView(std::shared_ptr<SandboxAdNetwork> net, const std::string& placement, int height)
      : SandboxFanAd(std::move(net), AdKind::Banner, placement), height_(height) {
    // The width is fixed and the height doubled: a requested height of 50 gives 1280 by 100, while
    // height() still answers 50.
    ad_.network().setBannerSize(ad_.id(), 1280, 2.0f * static_cast<float>(height));
  }
  int height() const override { return height_; }
  bool show(double y) override {
    if (ad_.released() || !ad_.isLoaded()) return false;
    char text[40];
    // The position travels as text, for example "y=180.5". %g keeps six significant digits, so the
    // result fits well inside 40 characters.
    std::snprintf(text, sizeof text, "y=%g", y);
    bool shown = ad_.show(text);
    if (shown)
      ad_.network().post([this, id = ad_.id(), net = &ad_.network()] {
        // The view may be destroyed before this runs. The id and network pointer are captured
        // separately so the test needs no member of the view.
        if (net->exists(id)) fire(onImpression);
      });
    return shown;
  }

 private:
  int height_;
};

class FanRewardedVideo final : public SandboxFanAd<AudienceNetworkSdk::RewardedVideoAd> {
 public:
  using SandboxFanAd::SandboxFanAd;
  bool show() override { return !ad_.released() && ad_.show(); }
  void adOpened() override { fire(onImpression); }
  // Completion is an event of its own; onClosed does not tell whether the video ran to its end.
  void adCompleted() override { fire(onCompleted); }
  void adClosed(bool) override { fire(onClosed); }
};

// A native ad is displayed by registering it, not by a show() call. Registration stores the
// touchable areas and puts a card on the overlay; touches on the card and calls to click() both
// end in reportClick(). At most one card per ad object is tracked, through cardId_.
class FanNative final : public SandboxFanAd<AudienceNetworkSdk::NativeAd> {
 public:
  FanNative(std::shared_ptr<SandboxAdNetwork> net, const std::string& placement, std::string adChoices)
      : SandboxFanAd(std::move(net), AdKind::Native, placement), adChoices_(std::move(adChoices)) {}
  // The overlay's card must not outlive the ad it was made from.
  ~FanNative() override { takeCardOff(); }
  std::string advertiserName() const override { return text("Test Advertiser"); }
  std::string socialContext() const override { return text("Sandbox network"); }
  std::string body() const override { return text(TestAdOverlay::caption(ad_.network().name(), AdKind::Native)); }
  std::string callToAction() const override { return text("Install Now"); }
  std::string sponsoredLabel() const override { return text("Sponsored"); }
  std::string adChoicesLinkUrl() const override { return text(adChoices_); }
  // The card comes off before the handle is released, so none stays up for a disposed ad.
  void dispose() override {
    takeCardOff();
    SandboxFanAd::dispose();
  }
  void registerForInteraction(const std::string& mediaView, const std::string& callToAction,
                              const std::string& icon) override {
    // An ad that is not loaded keeps its previous areas and card unchanged.
    if (!isValid()) return;
    // Replaces the earlier list. Areas "media" and "cta" with an empty icon give two entries; an
    // icon name adds a third.
    areas_ = {mediaView, callToAction};
    if (!icon.empty()) areas_.push_back(icon);
    putCardOn(mediaView, callToAction, icon);
    // Registering again renews the card and areas but counts no second impression. The flag is set
    // before posting, so two quick registrations also post once, and nothing resets it on a
    // reload.
    if (impressed_) return;
    impressed_ = true;
    ad_.network().post([this, id = ad_.id(), net = &ad_.network()] {
      if (!net->exists(id)) return;
      // Native ads never go through ad_.show() here, so the show is recorded by hand.
      net->recordShow(AdKind::Native);
      fire(onImpression);
    });
  }

  void setAdChoicesElement(const std::string& element) override {
    adChoicesElement_ = element;
    // Updates a card already on display. Without one the name is just stored, and putCardOn() uses
    // it for the next card.
    if (NativeAdCard* card = cardId_ ? overlay_->nativeCard(cardId_) : nullptr) card->adChoices = element;
  }

  bool click(const std::string& area) {
    // The name must match a registered area exactly; otherwise the result is false and no click is
    // reported.
    if (!isValid() || std::find(areas_.begin(), areas_.end(), area) == areas_.end()) return false;
    reportClick();
    return true;
  }
  const std::vector<std::string>& areas() const { return areas_; }

 private:
  // The test card goes into the panel the ad was registered with.
  void putCardOn(const std::string& mediaView, const std::string& callToAction, const std::string& icon) {
    // Drops the old card first, because cardId_ can remember just one.
    takeCardOff();
    NativeAdCard card;
    card.network = ad_.network().name();
    card.caption = TestAdOverlay::caption(card.network, AdKind::Native);
    // The texts are copied now, while the caller has checked that the ad is loaded; text() would
    // give empty strings later.
    card.advertiserName = advertiserName();
    card.body = body();
    card.socialContext = socialContext();
    card.sponsoredLabel = sponsoredLabel();
    // The parameter callToAction hides the method of that name, hence this->.
    card.callToAction = this->callToAction();
    card.adChoicesUrl = adChoices_;
    card.owner = owner_;
    card.mediaView = mediaView;
    card.callToActionArea = callToAction;
    card.icon = icon;
    card.adChoices = adChoicesElement_;
    card.mediaPicture = sandboxNativeMediaPicture();
    card.iconPicture = sandboxNativeIconPicture();
    // The ad object may be gone by the time the player touches the card: its id tells.
    card.clicked = [this, id = ad_.id(), net = &ad_.network()] {
      // The id test must stay first: isValid() reads members of an object that may be gone.
      if (net->exists(id) && isValid()) reportClick();
    };
    overlay_ = &ad_.network().overlay();
    cardId_ = overlay_->showNative(std::move(card));
  }
  // Records the click with the network as well as firing the callback, whereas adClicked() in the
  // base just fires it.
  void reportClick() {
    ad_.network().recordClick(AdKind::Native);
    fire(onClicked);
  }
  void takeCardOff() {
    if (cardId_ && overlay_) overlay_->removeNative(cardId_);
    // Zero means no card, so a repeated call does nothing.
    cardId_ = 0;
  }

  // Texts exist only while the ad is loaded.
  std::string text(std::string s) const { return isValid() ? s : std::string(); }
  std::string adChoices_;
  std::string adChoicesElement_;
  std::vector<std::string> areas_;
  TestAdOverlay* overlay_ = nullptr;
  TestAdOverlay::Id cardId_ = 0;
  // Belongs to the ad object, not to a single load.
  bool impressed_ = false;
};

}  // namespace

SandboxAudienceNetwork::SandboxAudienceNetwork(std::shared_ptr<SandboxAdNetwork> network, double screenHeight,
                                               std::string adChoicesUrl)
    : network_(std::move(network)), screenHeight_(screenHeight), adChoicesUrl_(std::move(adChoicesUrl)) {}

std::unique_ptr<AudienceNetworkSdk::InterstitialAd> SandboxAudienceNetwork::createInterstitialAd(
    const std::string& placementId) {
  return std::make_unique<FanInterstitial>(network_, AdKind::Interstitial, placementId);
}

std::unique_ptr<AudienceNetworkSdk::AdView> SandboxAudienceNetwork::createAdView(const std::string& placementId,
                                                                                 int height) {
  return std::make_unique<FanAdView>(network_, placementId, height);
}

std::unique_ptr<AudienceNetworkSdk::RewardedVideoAd> SandboxAudienceNetwork::createRewardedVideoAd(
    const std::string& placementId) {
  return std::make_unique<FanRewardedVideo>(network_, AdKind::Rewarded, placementId);
}

std::unique_ptr<AudienceNetworkSdk::NativeAd> SandboxAudienceNetwork::createNativeAd(const std::string& placementId) {
  return std::make_unique<FanNative>(network_, placementId, adChoicesUrl_);
}

bool SandboxAudienceNetwork::clickNative(NativeAd& ad, const std::string& area) {
  // FanNative is local to this file, so callers hold the interface type and the cast happens here.
  // An ad of another implementation gives null and counts as not clicked.
  auto* native = dynamic_cast<FanNative*>(&ad);
  return native && native->click(area);
}

std::vector<std::string> SandboxAudienceNetwork::registeredAreas(const NativeAd& ad) {
  auto* native = dynamic_cast<const FanNative*>(&ad);
  // The list is also empty for an ad never registered. It is not cleared by dispose(), so it can
  // still be read afterwards.
  return native ? native->areas() : std::vector<std::string>{};
}

}  // namespace platform
