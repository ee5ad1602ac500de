/*
 * Fetches a picture, proves that it decodes and stores it in the persistent data folder. Each
 * failure ends up as text in result.error, and result must outlive the routine.
 */
#include "ads/config/picture_download.h"

#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/media/texture.h"
#include "platform/net/web_client.h"

namespace MxtAdSdk {

std::string checkPictureUrl(const std::string& url) {
  if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) return {};
  return "not an http or https address: " + (url.empty() ? std::string("(empty)") : url);
}

platform::Routine downloadPictureToDataFolder(platform::World& world, std::string url, std::string fileName,
                                              PictureDownload& result) {
  result = PictureDownload();
  auto& paths = world.system<platform::DataPaths>();
  // Address and file name are both checked before the request, so a refusal causes no network
  // traffic.
  if (std::string refused = checkPictureUrl(url); !refused.empty()) {
    result.error = refused;
  } else if (platform::PathResult target = paths.persistentFile(fileName); !target.ok()) {
    result.error = target.error;
  } else {
    platform::WebRequest request = world.system<platform::WebClient>().get(url);
    platform::WebRequest done = co_await request;
    if (!done.error().empty()) {
      result.error = done.error();
    } else {
      // The texture serves only as a test; the downloaded bytes are what gets written.
      platform::Texture check;
      platform::MediaStatus decoded = check.loadImage(done.bytes());
      result.error = decoded ? paths.writePersistentFile(fileName, done.bytes()) : url + " is not a picture: " + decoded.error();
    }
  }
  // Reached on success and on failure alike, so ok() then depends on error alone.
  result.finished = true;
}

}  // namespace MxtAdSdk
