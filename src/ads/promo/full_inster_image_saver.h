#pragma once
// Downloads every picture of the configuration's full-screen house-ad list into the persistent
// data folder, one after the other, in the background of the first scenes. One per run: it
// publishes itself in `instance` and survives scene loads. A download failure ends the fetch for
// this run; the next run continues from the cache.
#include <string>

#include "ads/promo/house_ad_cache_names.h"
#include "ads/promo/house_ad_picture_fetch.h"
#include "platform/core/component.h"
#include "platform/core/run_static.h"

namespace MxtAdSdk {

class FuLLInster_ImageSaver : public platform::Component {
 public:
  static inline platform::RunStatic<platform::Ref<FuLLInster_ImageSaver>> instance{};

  std::string fullinster_key{kFullInsterKey};
  std::string url, tempaddpackage;
  int iterateicon = 0;
  // The first entry's picture is cached: the house ad may be offered.
  bool is_firstAvailable = false;
  // Every entry has been fetched: any of them may be shown.
  bool is_iterationdone = false;

  // The running saver's is_firstAvailable; false without one.
  static bool firstAvailable();

  void awake() override;
  void start() override;
  void load_fullinsterimage();

 private:
  platform::Routine fetchEntry();
  HouseAdPicture picture_;
};

}  // namespace MxtAdSdk
