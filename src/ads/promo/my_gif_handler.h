#pragma once
// The one loader of GIF house ads per run: walks the configuration's GIF list once, reading back
// the GIFs cached in the persistent data folder and downloading the others, which are decoded by
// the platform's GIF decoder and cached as numbered PNG frames with their index file (written
// last). At most one read-back and one download run at a time; decoding, reading back and
// writing the cache happen on the media worker. The loaded GIFs stay in memory for the run.
// Publishes itself in `instance` and survives scene loads.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/promo/my_gifs.h"
#include "ads/promo/uni_gif_image.h"
#include "platform/core/component.h"
#include "platform/core/run_static.h"

namespace MxtAdSdk {

class MyGifHandler : public platform::Component {
 public:
  static inline platform::RunStatic<platform::Ref<MyGifHandler>> instance{};

  MyGifs Gifs;
  bool IsLoadingAnyFromPersistance = false;
  bool IsLoadingAnyFromOuterSpace = false;
  // A slot that asked while no GIF was loaded; served with the first GIF that is.
  platform::Ref<UniGifImage> LastGifCalledForDisplay;

  // The running handler holds at least one GIF.
  static bool anyGifLoaded();

  void awake() override;
  void start() override;

  void LoadNSaveAll(std::vector<std::string> listOfAll);
  std::shared_ptr<const MyGifManager> GetRandomGif(UniGifImage* uniGifCalled);
  std::shared_ptr<const MyGifManager> GetRandomGif() const;
  bool IsEmpty() const { return Gifs.allGifs.empty(); }
  bool ExistInArray(std::string_view PackageName) const;
  bool ExistInPersistantData(const std::string& PackageName);
  bool Exist(const std::string& packageName);
  std::shared_ptr<const MyGifManager> GetFromArray(std::string_view PackageName) const;

 private:
  platform::Routine LoadNSaveAllCoroutine(std::vector<std::string> listOfAll);
  platform::Routine SaveInListFromPersistantData(std::string package, std::string url);
  platform::Routine GetGifFromUrlCoroutine(std::string url, std::string package);
  void added(const std::shared_ptr<const MyGifManager>& gif);
  void serveWaitingSlot();
  const std::string& folder();
};

}  // namespace MxtAdSdk
