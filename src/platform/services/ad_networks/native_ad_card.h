#pragma once
// A native ad on screen: the sandbox network's test card, laid into the element rectangles that
// the game registered with the ad. The game fills the texts of its own card; the network draws
// the media picture and the icon into the registered media view and icon, the ad-choices mark
// and the "TEST AD" caption in the panel's rectangle, and takes touches on the registered areas
// (media view, the area acting as call-to-action, the icon) as clicks on the ad.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture;

struct NativeAdCard {
  int id = 0;
  std::string network;
  std::string caption;  // "TEST AD · Audience Network native"
  // The ad's texts, as the game shows them in its own elements.
  std::string advertiserName, body, socialContext, sponsoredLabel, callToAction;
  std::string adChoicesUrl;
  // Element paths ("Canvas/Paused/NativePanel/Media"): the panel that owns the ad and the
  // areas registered for interaction (any may be empty).
  std::string owner, mediaView, callToActionArea, icon;
  std::string adChoices;  // the element showing the ad-choices mark
  std::shared_ptr<Texture> mediaPicture, iconPicture;
  // A touch on a registered area; the network reports the click to the ad.
  std::function<void()> clicked;

  // True when `path` is one of the registered areas.
  bool hasArea(const std::string& path) const {
    return !path.empty() && (path == mediaView || path == callToActionArea || path == icon);
  }
};

}  // namespace platform
