#pragma once
// The world's media worker: one background decoding thread for the whole run, reached as
// `world.system<MediaSystem>().worker()`. Jobs still queued when the world ends are answered
// with an error.
#include "platform/core/world_system.h"
#include "platform/media/media_worker.h"

namespace platform {

//
// On the simulated clock a headless run stays deterministic: in step 4 of every frame (before
// routines resume) the world waits until the jobs submitted so far are done, bounded by the
// setting "media": {"settle": S} (real seconds, default 2; 0 turns the wait off, as on the real
// clock of the window, which never waits). A job is then seen done in the frame it was submitted.
class MediaSystem final : public WorldSystem {
 public:
  explicit MediaSystem(World& world);
  MediaWorker& worker() { return worker_; }
  void afterUpdate() override;
  double settleLimit() const { return settleLimit_; }

 private:
  double settleLimit_ = 0;
  MediaWorker worker_;
};

}  // namespace platform
