/*
 * Shows one house-ad icon and, when the element has a child, keeps replacing it with icons of
 * other games. onGUI() drives the first choice and the frames of a slide, while timers start the
 * later choices and slides. A slide needs both a loaded incoming picture (`isNicon`) and an
 * elapsed slide timer (`isTransicon` when the timer came first); whichever arrives second starts
 * it. When the slide ends, the incoming game becomes the current one and the next is chosen.
 */
#include "ads/promo/mini_add_icon_script.h"

#include <algorithm>

#include "ads/config/zorvik_ads.h"
#include "ads/promo/house_ad_cache_names.h"
#include "ads/promo/house_ad_links.h"
#include "ads/promo/house_ad_lists.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace MxtAdSdk {

namespace {
// Least wait before an incoming icon that failed to load is drawn again.
constexpr double kMinRetryWait = 2.0;
}  // namespace

platform::Image* MiniADdIcon_script::image() const { return getComponent<platform::Image>(); }
platform::MeshRenderer* MiniADdIcon_script::mesh() const { return getComponent<platform::MeshRenderer>(); }
platform::Image* MiniADdIcon_script::childImage() const {
  platform::GameObject* c = child.get();
  return c ? c->getComponent<platform::Image>() : nullptr;
}

// Resets the state and measures the slide. `tempurl` is left as it is, so an address already set
// there is used instead of a random draw.
void MiniADdIcon_script::start() {
  checktransition = false;
  recursivecalls = 0;
  platform::GameObject* first = gameObject().children().empty() ? nullptr : gameObject().children().front().get();
  if (!first) {
    // Without a child there is nothing to bring in, so the rotation is switched off and a single
    // icon stays.
    switchadicon = false;
  } else {
    child = first;
    startMarker = transform().localPosition();
    float width = transform().localScale().x;
    if (auto* rect = getComponent<platform::RectTransform>()) width = rect->size().x;
    // The slide ends one width left of the local origin. With a start at x = 10 and a width of 100
    // it ends at x = -100, a journey of 110.
    endMarker = {-width, startMarker.y, startMarker.z};
  }
  checkurl = false;
  checkshowadd = true;
  url.clear();
  miniicon_url.clear();
  tempaddpackage.clear();
  switchtempaddpackage.clear();
  if (auto* img = image()) img->setEnabled(false);
  // With neither an image nor a mesh nothing can be displayed, so chooseAndShow() only fills the
  // cache.
  if (!image() && !mesh()) checkshowadd = false;
  if (!HouseAdLists::iconsAvailable(world())) hide();
}

void MiniADdIcon_script::onEnable() {
  if (!HouseAdLists::iconsAvailable(world())) {
    hide();
    return;
  }
  // No address has been taken up yet, so the next onGUI() makes the first choice anyway.
  if (!checkurl) return;
  // An incoming icon was already loaded, so it slides in now instead of a new one being drawn.
  if (isNicon) {
    switchicontransitionmanager();
    return;
  }
  if (auto* img = image()) img->setEnabled(false);
  // Clearing both makes onGUI() draw afresh; with `tempurl` kept, the same icon would come back.
  checkurl = false;
  tempurl.clear();
}

void MiniADdIcon_script::onGUI() {
  if (!checkurl) chooseAndShow();
  if (checktransition) do_transition();
}

// Works in two passes. The first draws an address into `tempurl` and leaves `checkurl` false, so
// the next onGUI() comes here again, takes the address up and starts the load.
void MiniADdIcon_script::chooseAndShow() {
  const bool backfill = *ZorvikAds::isBackFilledEnabled;
  if (!tempurl.empty()) {
    url = tempurl;
    tempaddpackage = iconProductName(url);
    checkurl = true;
    miniicon_url = storeLink(tempaddpackage);
    if (checkshowadd && backfill) {
      startRoutine(displayLoad(), "displayLoad");
    } else if (backfill) {
      log("this run2");
      startRoutine(cacheOnlyLoad(), "cacheOnlyLoad");
    } else {
      log("this run");
      hide();
    }
    return;
  }
  const bool android = HouseAdLists::onAndroid(world());
  if (android) log("Count-" + std::to_string(ZorvikAds::arlist->size()));
  std::optional<std::string> drawn = HouseAdLists::drawIcon(world());
  if (!drawn) {
    // A later document emptied the list: nothing to draw from, as at start-up.
    if (android) hide();
    return;
  }
  tempurl = *drawn;
  // The next icon is chosen after 2 seconds and may slide in after 4, which gives its load about 2
  // seconds before the slide is due.
  if (switchadicon && backfill) startTimers(2, 4);
}

void MiniADdIcon_script::startTimers(double chooseAfter, double slideAfterSeconds) {
  // A negative `chooseAfter` sets only the slide timer, for a caller that makes the choice itself.
  if (chooseAfter >= 0) startRoutine(chooseNextAfter(chooseAfter), "ManageswitchController");
  startRoutine(slideAfter(slideAfterSeconds), "switchicontransitionmanager");
}

void MiniADdIcon_script::hide() { gameObject().setActive(false); }

// The sprite covers the whole texture with its pivot in the middle; null when it cannot be
// created.
std::shared_ptr<platform::Sprite> MiniADdIcon_script::spriteOf(const std::shared_ptr<platform::Texture>& texture) {
  auto sprite = platform::Sprite::create(
      texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f},
      kPixelsPerUnit);
  return sprite ? sprite.value() : nullptr;
}

void MiniADdIcon_script::show(const std::shared_ptr<platform::Texture>& texture) {
  // A mesh takes precedence: with one present the image is not touched and no sprite is made.
  if (auto* m = mesh()) {
    m->primitive = quadmesh;
    m->texture = texture;
    return;
  }
  if (auto* img = image()) {
    img->setEnabled(true);
    tempaddsprite = spriteOf(texture);
    img->sprite = tempaddsprite;
  }
}

void MiniADdIcon_script::logFailure(const HouseAdPicture& picture) {
  if (!picture.error.empty()) log(picture.error);
  if (!picture.writeError.empty()) log("house-ad icon not cached: " + picture.writeError);
}

// A first icon that cannot be had hides the whole element, unlike a failed incoming icon, which
// leaves the current one up and is drawn again.
platform::Routine MiniADdIcon_script::displayLoad() {
  co_await fetchHouseAdPicture(world(), url, iconFileName(tempaddpackage), shownPicture_);
  logFailure(shownPicture_);
  if (!shownPicture_.ok()) {
    log("this run");
    hide();
    co_return;
  }
  show(shownPicture_.texture);
}

platform::Routine MiniADdIcon_script::cacheOnlyLoad() {
  co_await fetchHouseAdPicture(world(), url, iconFileName(tempaddpackage), shownPicture_);
  logFailure(shownPicture_);
  if (!shownPicture_.ok()) log("Internet not connected-- couldnot find icon");
  shownPicture_.texture = nullptr;  // nothing is shown
}

// Looks for a game other than the current one. With the counter starting at 0, twelve draws of the
// current package are rejected and the thirteenth is accepted, so a list with a single game still
// moves on and the loop cannot end without a result.
void MiniADdIcon_script::ManageswitchController() {
  // A loaded icon is still waiting for its slide; another load would overwrite its package and
  // picture.
  if (isNicon || !switchadicon) return;
  for (int draw = 0; draw < 13; ++draw) {
    std::optional<std::string> drawn = HouseAdLists::drawIcon(world());
    if (!drawn) {
      if (HouseAdLists::onAndroid(world())) hide();
      return;
    }
    switchurl = *drawn;
    ++recursivecalls;
    const std::string package = iconProductName(switchurl);
    if (package != tempaddpackage || recursivecalls > 12) {
      recursivecalls = 0;
      switchtempaddpackage = package;
      startRoutine(incomingLoad(), "incomingLoad");
      return;
    }
  }
}

platform::Routine MiniADdIcon_script::incomingLoad() {
  co_await fetchHouseAdPicture(world(), switchurl, iconFileName(switchtempaddpackage), incomingPicture_);
  logFailure(incomingPicture_);
  if (!incomingPicture_.ok()) {
    // Another game is drawn, but not before the failed address's back-off allows a retry.
    co_await platform::realtimeSeconds(std::max(kMinRetryWait, incomingPicture_.retryAfter));
    ManageswitchController();
    co_return;
  }
  if (image()) {
    switchtempaddsprite = spriteOf(incomingPicture_.texture);
    // The child waits beside the element, hidden until the slide brings it in.
    if (platform::Image* img = childImage()) img->sprite = switchtempaddsprite;
  }
  isNicon = true;
  // The slide timer ran out during the load, so the slide it asked for starts now.
  if (isTransicon) switchicontransitionmanager();
}

platform::Routine MiniADdIcon_script::chooseNextAfter(double seconds) {
  co_await platform::realtimeSeconds(seconds);
  ManageswitchController();
}

platform::Routine MiniADdIcon_script::slideAfter(double seconds) {
  co_await platform::realtimeSeconds(seconds);
  switchicontransitionmanager();
}

// Starts the slide if the incoming icon is ready, otherwise notes that it is due so that
// incomingLoad() can start it.
void MiniADdIcon_script::switchicontransitionmanager() {
  if (!switchadicon) return;
  if (isNicon) {
    if (platform::Image* img = childImage()) img->setEnabled(true);
    checktransition = true;
    // Unscaled time keeps the slide moving while the game's time scale is 0; do_transition() must
    // read the same clock.
    startTime = world().time().unscaledTime();
    isTransicon = false;
    journeyLength = (endMarker - startMarker).magnitude();
  } else {
    isTransicon = true;
  }
}

// With a speed of 50 and a journey of 100, one second gives a fraction of 0.5, the halfway point.
// The slide finishes on the first call past 1, so `speed` must be positive for it to end.
void MiniADdIcon_script::do_transition() {
  const double elapsed = world().time().unscaledTime() - startTime;
  // A journey of length 0 would divide by zero; 2.0 finishes the slide at once.
  const double fraction = journeyLength > 0 ? elapsed * speed / journeyLength : 2.0;
  const float t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
  transform().setLocalPosition(startMarker + (endMarker - startMarker) * t);
  if (fraction <= 1) return;
  checktransition = false;
  // The element jumps back to its start and takes over the child's sprite in the same call, so the
  // new icon appears to stay where the slide brought it.
  transform().setLocalPosition(startMarker);
  if (platform::Image* incoming = childImage()) {
    if (auto* img = image()) {
      img->sprite = incoming->sprite;
      tempaddsprite = incoming->sprite;
    }
    incoming->setEnabled(false);
  }
  rearrangethings();
}

void MiniADdIcon_script::rearrangethings() {
  // The package and store link change only after the slide, so a tap during it still opens the
  // outgoing game.
  tempaddpackage = switchtempaddpackage;
  miniicon_url = storeLink(tempaddpackage);
  // Must be cleared before ManageswitchController(), which returns at once while it is set.
  isNicon = false;
  if (!*ZorvikAds::isBackFilledEnabled) {
    ManageswitchController();
    return;
  }
  const int count = HouseAdLists::countContaining(world(), tempaddpackage);
  // An icon stays 2 seconds for each list entry containing its package: three entries give 6
  // seconds until the next slide is due. The -1 leaves out the choice timer because the choice
  // follows directly.
  startTimers(-1, 2.0 * count);
  ManageswitchController();
}

void MiniADdIcon_script::OnMiniaddicon() { world().system<platform::Services>().urlOpener().openUrl(miniicon_url); }

void MiniADdIcon_script::OnCrossbtn() {
  // Ignores a further press while the icon is hidden, so a second return is not scheduled.
  if (!gameObject().activeSelf()) return;
  hide();
  // The method is named by text, so renaming it means changing this string and the registration
  // too.
  invoke("OnthisObject", kCrossHideSeconds);
}

void MiniADdIcon_script::OnthisObject() { gameObject().setActive(true); }

}  // namespace MxtAdSdk

using MxtAdSdk::MiniADdIcon_script;
REGISTER_COMPONENT(MiniADdIcon_script, platform::Component) {
  t.field("switchadicon", &MiniADdIcon_script::switchadicon)
      .field("quadmesh", &MiniADdIcon_script::quadmesh)
      .field("speed", &MiniADdIcon_script::speed)
      .field("url", &MiniADdIcon_script::url)
      .field("tempurl", &MiniADdIcon_script::tempurl)
      .field("tempaddpackage", &MiniADdIcon_script::tempaddpackage)
      .field("miniicon_url", &MiniADdIcon_script::miniicon_url)
      .field("switchurl", &MiniADdIcon_script::switchurl)
      .field("switchtempaddpackage", &MiniADdIcon_script::switchtempaddpackage)
      .field("checkurl", &MiniADdIcon_script::checkurl)
      .field("checkshowadd", &MiniADdIcon_script::checkshowadd)
      .field("isNicon", &MiniADdIcon_script::isNicon)
      .field("isTransicon", &MiniADdIcon_script::isTransicon)
      .field("checktransition", &MiniADdIcon_script::checktransition)
      .field("recursivecalls", &MiniADdIcon_script::recursivecalls)
      .operation("OnMiniaddicon", &MiniADdIcon_script::OnMiniaddicon)
      .operation("OnCrossbtn", &MiniADdIcon_script::OnCrossbtn)
      .operation("OnthisObject", &MiniADdIcon_script::OnthisObject)
      .operation("ManageswitchController", &MiniADdIcon_script::ManageswitchController)
      .operation("switchicontransitionmanager", &MiniADdIcon_script::switchicontransitionmanager);
}
