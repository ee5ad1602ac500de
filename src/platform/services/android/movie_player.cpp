/*
 * Runs one movie at a time as a timer: playFullScreenMovie sets it up, advance adds time, and a
 * touch or the full length leaves through end, which reports the outcome.
 */
#include "platform/services/android/movie_player.h"

#include "platform/core/log.h"

namespace platform {

double MoviePlayer::lengthOf(const std::string& name) const {
  auto it = lengths_.find(name);
  return it == lengths_.end() ? kDefaultLength : it->second;
}

void MoviePlayer::playFullScreenMovie(const std::string& name, std::function<void(bool)> finished) {
  if (playing_) end(true);
  playing_ = true;
  movie_ = name;
  elapsed_ = 0;
  length_ = lengthOf(name);
  finished_ = std::move(finished);
  log_.info("Movie " + name + " playing");
}

bool MoviePlayer::touch() {
  if (!playing_) return false;
  end(true);
  return true;
}

void MoviePlayer::advance(double realSeconds) {
  if (!playing_) return;
  elapsed_ += realSeconds;
  if (elapsed_ + 1e-9 >= length_) end(false);
}

void MoviePlayer::end(bool cancelled) {
  playing_ = false;
  log_.info("Movie " + movie_ + (cancelled ? " cancelled" : " ended"));
  // The state is settled before the call, so a callback may start the next movie and its handler
  // is kept.
  auto cb = std::move(finished_);
  finished_ = nullptr;
  if (cb) cb(cancelled);
}

}  // namespace platform
