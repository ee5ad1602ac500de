#pragma once
// The world's media worker: one background decoding thread for the whole run, reached as
// `world.system<MediaSystem>().worker()`. Jobs still queued when the world ends are answered
// with an error.
#include "platform/core/world_system.h"
#include "platform/media/media_worker.h"

namespace platform {

class MediaSystem final : public WorldSystem {
 public:
  explicit MediaSystem(World& world) : WorldSystem(world) {}
  MediaWorker& worker() { return worker_; }

 private:
  MediaWorker worker_;
};

}  // namespace platform
