/*
 * Fixes the wait limit at construction, then lets each update block the calling thread on the
 * worker for at most that long.
 */
#include "platform/media/media_system.h"

#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace platform {

namespace {
constexpr double kDefaultSettleLimit = 2.0;
}

MediaSystem::MediaSystem(World& world) : WorldSystem(world) {
  // The limit stays 0 here, which makes afterUpdate() return at once.
  if (world.options().realClock) return;
  settleLimit_ = kDefaultSettleLimit;
  const nlohmann::json& settings = world.settings();
  auto media = settings.find("media");
  if (media == settings.end() || !media->is_object()) return;
  auto it = media->find("settle");
  if (it == media->end()) return;
  if (it->is_number() && it->get<double>() >= 0) {
    settleLimit_ = it->get<double>();
  } else {
    world.log().warning("setting \"media.settle\" must be a number of at least 0; keeping 2");
  }
}

void MediaSystem::afterUpdate() {
  if (settleLimit_ <= 0) return;
  // The cast drops fractions: 0.0015 s waits 1 ms. A timeout is ignored and the frame goes on.
  worker_.waitIdle(std::chrono::milliseconds(static_cast<long long>(settleLimit_ * 1000)));
}

}  // namespace platform
