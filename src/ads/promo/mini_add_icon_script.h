#pragma once
// An icon of another game of the maker on a screen element (a UI image, or a mesh): a random game
// of the configuration's icon list, its picture from the house-ad cache (downloaded once), its
// store page on a tap; where the element has a child image it slides to another random game
// every few seconds. The cross button hides it for 11 s of game time.
//
// The slide moves the element from its place to minus its width, bringing the child (laid out
// one width to its right, hidden except while sliding) into view, then puts the element back
// with the child's picture.
#include <memory>
#include <string>

#include "ads/promo/house_ad_picture_fetch.h"
#include "platform/core/component.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "platform/media/sprite.h"

namespace platform {
class Image;
}

namespace MxtAdSdk {

class MiniADdIcon_script : public platform::Component {
 public:
  static constexpr double kCrossHideSeconds = 11.0;
  static constexpr float kPixelsPerUnit = 128.0f;

  bool switchadicon = false;
  platform::Ref<platform::GameObject> child;
  platform::PrimitiveType quadmesh = platform::PrimitiveType::Quad;
  std::string url, tempurl, tempaddpackage, miniicon_url;
  std::string switchurl, switchtempaddpackage;
  std::shared_ptr<platform::Sprite> tempaddsprite, switchtempaddsprite;
  bool checkurl = false;
  bool checkshowadd = true;
  bool isNicon = false;
  bool isTransicon = false;
  bool checktransition = false;
  platform::Vector3 startMarker, endMarker;
  float speed = 200;
  double startTime = 0;
  float journeyLength = 0;
  int recursivecalls = 0;

  void start() override;
  void onEnable() override;
  void onGUI() override;

  void OnMiniaddicon();
  void OnCrossbtn();
  void OnthisObject();

  void ManageswitchController();
  void switchicontransitionmanager();
  void do_transition();
  void rearrangethings();

 private:
  platform::Image* image() const;
  platform::MeshRenderer* mesh() const;
  platform::Image* childImage() const;
  void chooseAndShow();
  void hide();  // deactivates the element
  void show(const std::shared_ptr<platform::Texture>& texture);
  // Sprite of a whole picture, pivot at its centre.
  static std::shared_ptr<platform::Sprite> spriteOf(const std::shared_ptr<platform::Texture>& texture);
  void logFailure(const HouseAdPicture& picture);
  void startTimers(double chooseAfter, double slideAfter);

  platform::Routine displayLoad();
  platform::Routine cacheOnlyLoad();
  platform::Routine incomingLoad();
  platform::Routine chooseNextAfter(double seconds);
  platform::Routine slideAfter(double seconds);

  HouseAdPicture shownPicture_, incomingPicture_;
};

}  // namespace MxtAdSdk
