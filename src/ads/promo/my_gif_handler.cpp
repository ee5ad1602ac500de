/*
 * Each address of the list is reduced to a package name, which decides whether it is skipped, read
 * back or downloaded. The two loading flags work as locks: whoever starts a read-back or download
 * sets the flag first, and the started routine clears it on its way out. While a flag is taken,
 * the walk stays on the same address and looks again a frame later. Both routes end in AddGif
 * followed by added, which gives a GIF to a slot that asked too early.
 */
#include "ads/promo/my_gif_handler.h"

#include "ads/config/config_environment.h"
#include "ads/config/zorvik_ads.h"
#include "ads/promo/gif_cache.h"
#include "ads/promo/house_ad_picture_fetch.h"
#include "platform/core/data_paths.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/media/media_system.h"
#include "platform/net/web_client.h"
#include "platform/services/android/url_opener.h"

namespace MxtAdSdk {

bool MyGifHandler::anyGifLoaded() {
  MyGifHandler* handler = instance->get();
  return handler && !handler->IsEmpty();
}

void MyGifHandler::awake() {
  // The first handler stays the published one; a later copy, such as one from a reloaded scene,
  // destroys itself before it touches `instance`.
  if (MyGifHandler* other = instance->get(); other && other != this) {
    world().destroy(*this);
    return;
  }
  instance = platform::Ref<MyGifHandler>(this);
  world().dontDestroyOnLoad(gameObject());
}

void MyGifHandler::start() { LoadNSaveAll(*ZorvikAds::arlistgif); }

void MyGifHandler::LoadNSaveAll(std::vector<std::string> listOfAll) {
  startRoutine(LoadNSaveAllCoroutine(std::move(listOfAll)), "LoadNSaveAllCoroutine");
}

const std::string& MyGifHandler::folder() { return world().system<platform::DataPaths>().persistentDataPath(); }

std::shared_ptr<const MyGifManager> MyGifHandler::GetRandomGif() const {
  if (Gifs.allGifs.empty()) return nullptr;
  const int n = static_cast<int>(Gifs.allGifs.size());
  return Gifs.allGifs[static_cast<size_t>(ConfigContext::random().pick(n))];
}

std::shared_ptr<const MyGifManager> MyGifHandler::GetRandomGif(UniGifImage* uniGifCalled) {
  auto gif = GetRandomGif();
  // One slot is remembered at a time, so a later caller that also finds nothing replaces the
  // earlier one.
  if (!gif) LastGifCalledForDisplay = uniGifCalled;
  return gif;
}

bool MyGifHandler::ExistInArray(std::string_view PackageName) const { return Gifs.find(PackageName) != nullptr; }

// A yes here is provisional: the read-back can still fail, and SaveInListFromPersistantData then
// falls back to a download.
bool MyGifHandler::ExistInPersistantData(const std::string& PackageName) {
  return GifCache::looksCached(folder(), PackageName);
}

bool MyGifHandler::Exist(const std::string& packageName) {
  return ExistInArray(packageName) || ExistInPersistantData(packageName);
}

std::shared_ptr<const MyGifManager> MyGifHandler::GetFromArray(std::string_view PackageName) const {
  return Gifs.find(PackageName);
}

void MyGifHandler::serveWaitingSlot() {
  UniGifImage* slot = LastGifCalledForDisplay.get();
  // An inactive slot is not dropped: it stays remembered, and a later call serves it once it is
  // active.
  if (!slot || !slot->gameObject().activeInHierarchy() || IsEmpty()) return;
  // Cleared before display, so the slot is served once and a later load does not change its
  // picture.
  LastGifCalledForDisplay = nullptr;
  slot->display(GetRandomGif());
}

void MyGifHandler::added(const std::shared_ptr<const MyGifManager>&) { serveWaitingSlot(); }

platform::Routine MyGifHandler::LoadNSaveAllCoroutine(std::vector<std::string> listOfAll) {
  size_t index = 0;
  while (index < listOfAll.size()) {
    const std::string url = listOfAll[index];
    const std::string package = ZorvikAds::GetProductName(url).value_or("");
    // Also tried on each turn of the walk, because a waiting slot may have become active since the
    // last GIF was added.
    serveWaitingSlot();
    if (package.empty()) {
      log("GIF address " + platform::UrlOpener::printable(url) + " names no package");
      ++index;
    } else if (ExistInArray(package)) {
      co_await platform::nextFrame();
      ++index;
    } else if (ExistInPersistantData(package)) {
      if (IsLoadingAnyFromPersistance) {
        co_await platform::nextFrame();
        // The index stays put, so the address is judged afresh next frame; a package loaded in the
        // meantime is then caught by ExistInArray.
        continue;
      }
      // Set before the routine starts, so the next turn of this loop already finds the lock taken.
      // The walk does not wait for the routine, which lets a read-back and a download overlap.
      IsLoadingAnyFromPersistance = true;
      startRoutine(SaveInListFromPersistantData(package, url));
      ++index;
    } else {
      if (IsLoadingAnyFromOuterSpace) {
        co_await platform::nextFrame();
        continue;
      }
      log("get call from outer space");
      IsLoadingAnyFromOuterSpace = true;
      startRoutine(GetGifFromUrlCoroutine(url, package));
      ++index;
    }
  }
}

platform::Routine MyGifHandler::SaveInListFromPersistantData(std::string package, std::string url) {
  auto& worker = world().system<platform::MediaSystem>().worker();
  std::string from = folder();
  // The worker's job captures copies of the folder and package, so it never reaches into this
  // component from another thread.
  auto read = [from, package] { return GifCache::read(from, package); };
  platform::MediaJob<platform::GifAnimation> job = worker.submit<platform::GifAnimation>(read);
  // Capturing the job by reference works because it lives in the coroutine's frame, which is kept
  // while the routine is suspended.
  auto done = [&job] { return job.isDone(); };
  co_await platform::until(done);
  // Released before the result is examined, so a fallback download below does not hold up other
  // read-backs.
  IsLoadingAnyFromPersistance = false;
  if (job.ok()) {
    const platform::GifAnimation& gif = job.value();
    added(Gifs.AddGif(package, 0, gif.frames, static_cast<int>(gif.frames.size()), gif.width, gif.height));
    co_return;
  }
  // A cache that does not read back whole is no cache: the GIF is downloaded again.
  log("cached GIF " + package + " not read back: " + job.error());
  auto downloadFree = [this] { return !IsLoadingAnyFromOuterSpace; };
  if (IsLoadingAnyFromOuterSpace) co_await platform::until(downloadFree);
  // The download waited for may have been of this same package; without a second look it would be
  // fetched and listed twice.
  if (ExistInArray(package)) co_return;
  // GetGifFromUrlCoroutine expects its caller to have taken this flag and clears it on its exits.
  IsLoadingAnyFromOuterSpace = true;
  platform::Routine download = GetGifFromUrlCoroutine(url, package);
  co_await download;
}

platform::Routine MyGifHandler::GetGifFromUrlCoroutine(std::string url, std::string package) {
  if (url.empty()) {
    log("URL is nothing.");
    IsLoadingAnyFromOuterSpace = false;
    co_return;
  }
  if (!isWebAddress(url)) {
    // Only web addresses are fetched: any other text would be read as a file of the app.
    log("File load error.\nrefused GIF address " + platform::UrlOpener::printable(url) +
        ": not an http or https address");
    IsLoadingAnyFromOuterSpace = false;
    co_return;
  }
  platform::WebRequest pending = world().system<platform::WebClient>().get(url);
  platform::WebRequest request = co_await pending;
  // The walk has already moved past this address, so a failed download leaves the GIF out of this
  // run unless the list names its package again.
  if (!request.succeeded()) {
    log("File load error.\n" + request.error());
    IsLoadingAnyFromOuterSpace = false;
    co_return;
  }
  auto& worker = world().system<platform::MediaSystem>().worker();
  platform::GifDecodeOptions options;
  // Point filtering keeps pixel edges hard when the picture is scaled, and clamping stops opposite
  // borders from bleeding into each other.
  options.filterMode = platform::FilterMode::Point;
  options.wrapMode = platform::TextureWrapMode::Clamp;
  platform::MediaJob<platform::GifAnimation> decoding =
      platform::GifDecoder::decodeAsync(worker, request.bytes(), options);
  auto decoded = [&decoding] { return decoding.isDone(); };
  co_await platform::until(decoded);
  // No await lies between this release and the added call, so a walk waiting for the flag finds
  // the package in Gifs when it resumes. The cache write below happens outside the lock.
  IsLoadingAnyFromOuterSpace = false;
  if (!decoding.ok()) {
    log("Gif texture get error.");
    log("GIF " + platform::UrlOpener::printable(url) + ": " + decoding.error());
    co_return;
  }
  const platform::GifAnimation& gif = decoding.value();
  // Added before it is cached, so a waiting slot does not wait for the disk and a failed write
  // costs no more than the cache entry.
  added(Gifs.AddGif(package, 0, gif.frames, static_cast<int>(gif.frames.size()), gif.width, gif.height));

  std::string to = folder();
  platform::GifAnimation copy = gif;
  auto write = [to, package, copy] { return GifCache::write(to, package, copy); };
  platform::MediaJob<int> writing = worker.submit<int>(write);
  auto written = [&writing] { return writing.isDone(); };
  co_await platform::until(written);
  if (!writing.ok()) log("GIF " + package + " not cached: " + writing.error());
}

}  // namespace MxtAdSdk

using MxtAdSdk::MyGifHandler;
REGISTER_COMPONENT(MyGifHandler, platform::Component) {
  t.field("IsLoadingAnyFromPersistance", &MyGifHandler::IsLoadingAnyFromPersistance)
      .field("IsLoadingAnyFromOuterSpace", &MyGifHandler::IsLoadingAnyFromOuterSpace);
}
