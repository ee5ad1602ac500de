#pragma once
// A house-ad picture (an icon or a full-screen picture) from the persistent data folder, or
// downloaded into it. The one way every house ad and the boot loader's icon cache fill the cache:
//  - a cached file that decodes is used as it is, without asking the network;
//  - otherwise only http and https addresses are fetched, and not while the address is in its
//    download back-off (DownloadBackoff);
//  - pictures are decoded on the media worker, never on the frame's own time;
//  - the downloaded bytes are decoded first and written, durably, only when they are a picture,
//    so an error page answered with status 200 or a cut-off file never enters the cache; a
//    damaged cached file is replaced by a good download;
//  - a picture that decoded but could not be written (a read-only or full folder) is still
//    handed out for this run, with the write error beside it.
// Nothing is logged here: the callers write their own lines.
//
//   HouseAdPicture picture;
//   co_await fetchHouseAdPicture(world, url, iconFileName(package), picture);
//   if (picture.ok()) show(picture.texture);
#include <memory>
#include <string>

#include "platform/core/routine.h"
#include "platform/media/texture.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

struct HouseAdPicture {
  std::shared_ptr<platform::Texture> texture;  // the decoded picture on success
  bool fromCache = false;                      // read from the data folder, no download
  bool downloaded = false;                     // fetched from the network in this call
  std::string error;                           // why there is no picture: names the address or file and the fault
  std::string writeError;                      // the picture is fine but could not be cached
  double retryAfter = 0;                       // seconds until the address may be asked again (after a failure)

  bool ok() const { return texture != nullptr; }
};

// Whether `url` is an http or https address (the only ones house ads download).
bool isWebAddress(std::string_view url);

platform::Routine fetchHouseAdPicture(platform::World& world, std::string url, std::string fileName,
                                      HouseAdPicture& out);

}  // namespace MxtAdSdk
