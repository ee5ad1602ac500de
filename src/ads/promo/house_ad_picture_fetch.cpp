/*
 * Gets one picture in stages: the cached file, then the address and back-off checks, then the
 * download, each stage ending the routine when it settles the outcome. Decoding goes through the
 * same worker routine for cached and downloaded bytes. Results are written into the caller's
 * record as they arrive, so that record must outlive the routine. A fault found in the cached file
 * is carried along and put in front of any later error.
 */
#include "ads/promo/house_ad_picture_fetch.h"

#include <cctype>

#include "ads/promo/download_backoff.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/media/image_decoder.h"
#include "platform/media/media_system.h"
#include "platform/net/web_client.h"
#include "platform/services/android/url_opener.h"

namespace MxtAdSdk {

namespace {

// `prefix` must be in lower case, since only `text` is folded. The cast is needed because
// std::tolower is undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Decodes on the media worker, so that large pictures never stall a frame; the texture, or none
// and the reason in `error`.
platform::Routine decode(platform::World& world, std::vector<uint8_t> bytes,
                         std::shared_ptr<platform::Texture>& texture, std::string& error) {
  // The bytes are moved into the job, so the worker does not depend on the caller's buffer.
  // `texture` and `error` are references and must stay alive until the routine ends.
  auto work = [bytes = std::move(bytes)] { return platform::decodeImage(bytes); };
  platform::MediaJob<platform::RgbaImage> job =
      world.system<platform::MediaSystem>().worker().submit<platform::RgbaImage>(work);
  auto done = [&job] { return job.isDone(); };
  co_await platform::until(done);
  if (job.ok()) {
    texture = std::make_shared<platform::Texture>(job.value());
  } else {
    error = job.error();
  }
}

}  // namespace

bool isWebAddress(std::string_view url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

platform::Routine fetchHouseAdPicture(platform::World& world, std::string url, std::string fileName,
                                      HouseAdPicture& out) {
  // Clears what an earlier call left, so a reused record cannot show an old texture or error.
  out = HouseAdPicture();
  auto& paths = world.system<platform::DataPaths>();
  const std::string shownUrl = platform::UrlOpener::printable(url);
  platform::PathResult file = paths.persistentFile(fileName);
  if (!file.ok()) {
    out.error = "house-ad picture " + shownUrl + ": " + file.error;
    co_return;
  }

  std::string damaged;
  if (platform::DataPaths::fileExists(file.path)) {
    platform::FileReadResult cached = platform::DataPaths::readFile(file.path);
    // Holds the read error at first; if the file could be read, decode() puts its own reason here
    // instead.
    std::string why = cached.error;
    if (cached.ok()) {
      platform::Routine decoding = decode(world, std::move(cached.bytes), out.texture, why);
      co_await decoding;
    }
    if (out.texture) {
      out.fromCache = true;
      co_return;
    }
    damaged = "cached " + fileName + " is damaged (" + why + "); ";
  }

  if (!isWebAddress(url)) {
    out.error = damaged + "house-ad picture address " + shownUrl + " is not an http or https address";
    co_return;
  }
  DownloadBackoff& backoff = DownloadBackoff::run();
  const double now = world.time().realtimeSinceStartup();
  // The wait is handed out in `retryAfter`, so a caller can time its next attempt instead of
  // asking in vain.
  if (double wait = backoff.waitBeforeRetry(url, now); wait > 0) {
    out.retryAfter = wait;
    out.error = damaged + "download of " + shownUrl + " not retried yet (failed before)";
    co_return;
  }

  platform::WebRequest pending = world.system<platform::WebClient>().get(url);
  platform::WebRequest request = co_await pending;
  // The clock is read again because the download took time; the back-off of a failure counts from
  // its end, not from the request.
  const double after = world.time().realtimeSinceStartup();
  if (!request.succeeded()) {
    out.retryAfter = backoff.failed(url, after);
    out.error = damaged + "download of " + shownUrl + " failed: " + request.error();
    co_return;
  }
  std::string why;
  platform::Routine decoding = decode(world, request.bytes(), out.texture, why);
  co_await decoding;
  if (!out.texture) {
    // An answer that is no picture counts as a failed download too, so the same address is not
    // fetched again at once.
    out.retryAfter = backoff.failed(url, after);
    out.error = damaged + "download of " + shownUrl + " is not a picture: " + why;
    co_return;
  }
  // Recorded before the write, so a full or read-only folder does not count against the address.
  backoff.succeeded(url);
  out.downloaded = true;
  // A cached picture is decoded before it is used and fetched again when damaged.
  out.writeError = platform::DataPaths::writeFile(file.path, request.bytes(), platform::DataPaths::WriteKind::Cache);
}

}  // namespace MxtAdSdk
