#pragma once
// Downloads a house-ad picture into the persistent data folder, safely, for everything that
// caches pictures from the configuration's addresses (the boot loader's icon cache, the house
// ads):
//   - only "http://" and "https://" addresses are fetched (no files, no other schemes);
//   - only bytes that decode as a PNG or JPEG picture are written, whole, with the durable write
//     of DataPaths (a crash leaves the old file or the new one, never half of one);
//   - the file name must be a single name inside the data folder (DataPaths::persistentFile):
//     a name taken from a document never leaves it.
// Usage inside a routine:
//   PictureDownload result;
//   co_await downloadPictureToDataFolder(world(), url, packageId + ".png", result);
//   if (!result.ok()) log(result.error);
#include <string>

#include "platform/core/routine.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

struct PictureDownload {
  bool finished = false;
  std::string error;  // empty once written
  bool ok() const { return finished && error.empty(); }
};

// Why `url` is not fetched for the picture cache (empty: it is an http or https address).
std::string checkPictureUrl(const std::string& url);

platform::Routine downloadPictureToDataFolder(platform::World& world, std::string url, std::string fileName,
                                              PictureDownload& result);

}  // namespace MxtAdSdk
