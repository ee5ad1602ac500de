/*
 * Builds the addresses of packed files and reads them as pictures or as decrypted text. Both
 * routines await a web request and answer through reference parameters, so the caller must keep
 * those alive until the routine ends. The success flag is cleared first and set last, so an early
 * exit leaves it false.
 */
#include "ads/config/packed_files.h"

#include "ads/config/a_game_utils.h"
#include "ads/config/config_environment.h"
#include "ads/config/string_cipher.h"
#include "ads/config/zorvik_ads.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/media/sprite.h"
#include "platform/media/texture.h"
#include "platform/net/web_client.h"
#include "platform/ui/image.h"

namespace MxtAdSdk {

namespace {
// 512 pixels at 128 per unit make a sprite 4 units on each side.
constexpr int kPictureSize = 512;
constexpr float kPixelsPerUnit = 128;
}  // namespace

std::string PackedFiles::prefix(platform::World& world) { return world.prefs().getString("GameId"); }

// Nothing separates prefix and name: "g1_" and "a.txt" give a path ending in "/g1_a.txt".
std::string PackedFiles::documentPath(platform::World& world, std::string_view name) {
  return world.system<platform::DataPaths>().streamingAssetsPath() + "/" + prefix(world) + std::string(name);
}

std::string PackedFiles::pictureUrl(platform::World& world, std::string_view name) {
  auto& paths = world.system<platform::DataPaths>();
  if (paths.isAndroid()) return documentPath(world, name);
  return "file:///" + paths.streamingAssetsFolder() + "/" + prefix(world) + std::string(name);
}

platform::Routine showPackedPicture(platform::World& world, std::string url, platform::Ref<platform::Image> image,
                                    bool& shown) {
  shown = false;
  platform::WebRequest request = world.system<platform::WebClient>().get(url);
  platform::WebRequest done = co_await request;
  std::string error = done.error();
  auto texture = std::make_shared<platform::Texture>();
  // Bytes are decoded only after a good read; both kinds of error share one string and one log
  // line.
  if (error.empty()) {
    platform::MediaStatus decoded = texture->loadImage(done.bytes(), kPictureSize, kPictureSize);
    if (!decoded) error = url + ": " + decoded.error();
  }
  if (!error.empty()) {
    world.log().info("filenotfound" + error);
    co_return;
  }
  // Resolved after the wait, since the image may have gone meanwhile; that case ends without a log
  // line.
  platform::Image* target = image.get();
  if (!target) co_return;
  auto sprite = platform::Sprite::create(texture, {0, 0, kPictureSize, kPictureSize}, {0.5f, 0.5f}, kPixelsPerUnit);
  if (!sprite) {
    world.log().info("filenotfound" + sprite.error());
    co_return;
  }
  target->sprite = sprite.value();
  target->setEnabled(true);
  shown = true;
}

platform::Routine readPackedText(platform::World& world, std::string url, std::string& text, std::string& error,
                                 bool& ok) {
  ok = false;
  // Decrypting needs the pass phrase, and attach loads it if none is set.
  if (ConfigContext::environment->world != &world) ZorvikAds::attach(world);  // the pass phrase
  platform::WebRequest request = world.system<platform::WebClient>().get(url);
  platform::WebRequest done = co_await request;
  if (!done.error().empty()) {
    error = done.error();
    co_return;
  }
  text = StringCipher::Decrypt(done.text(), AGameUtils::Cipher_Passwords());
  // Reports the read alone: text that fails to decrypt also ends here, with text empty.
  ok = true;
}

}  // namespace MxtAdSdk
