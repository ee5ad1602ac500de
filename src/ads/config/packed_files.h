#pragma once
// The packed files of the ad layer in the app's streaming-assets folder, each named with the
// text of the preference "GameId" in front (empty when unset): the local configuration document,
// the loading words, the privacy text and the pictures of the loading and consent screens.
// On Android the folder lies inside the app package and is read with a web request on its path;
// elsewhere pictures and the loading words are read with a "file:///" URL and the documents from
// the plain path. Every read goes through the web client, so a headless run sees it at a fixed
// frame.
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class Image;
class World;
}  // namespace platform

namespace MxtAdSdk {

struct PackedFiles {
  static std::string prefix(platform::World& world);
  // Where a document or text is read: streaming-assets path + "/" + prefix + name.
  static std::string documentPath(platform::World& world, std::string_view name);
  // Where a picture (or the loading words) is read: as documentPath on Android, else
  // "file:///" + the folder + "/" + prefix + name.
  static std::string pictureUrl(platform::World& world, std::string_view name);
};

// Loads the picture at `url` into a new 512 x 512 texture and shows it on `image` as a sprite of
// the whole texture (pivot in the centre, 128 pixels per unit), enabling the image; `shown` tells
// whether it worked. A read or decode that fails writes "filenotfound" + the error to the log and
// leaves the image as the scene made it.
platform::Routine showPackedPicture(platform::World& world, std::string url, platform::Ref<platform::Image> image,
                                    bool& shown);

// Reads the encrypted text at `url` and decrypts it with the build's pass phrase into `text`;
// false (and `error` set) when the file cannot be read. A text that does not decrypt gives empty
// text, as the cipher does.
platform::Routine readPackedText(platform::World& world, std::string url, std::string& text, std::string& error,
                                 bool& ok);

}  // namespace MxtAdSdk
