#pragma once
// Full-screen movie playback: while a movie plays, a black full-screen overlay covers the game for
// the movie's length (real time); any touch cancels it. Lengths come from the run setting
// "movies" ({"loading.mp4": 4.0}); a movie not listed plays for kDefaultLength seconds.
#include <functional>
#include <map>
#include <string>

namespace platform {

class Log;

class MoviePlayer {
 public:
  static constexpr double kDefaultLength = 5.0;

  explicit MoviePlayer(Log& log, std::map<std::string, double, std::less<>> lengths = {})
      : log_(log), lengths_(std::move(lengths)) {}

  // Starts the movie (a movie already playing is stopped first, as cancelled). `finished` gets
  // true when the movie was cancelled by a touch, false when it played to its end.
  void playFullScreenMovie(const std::string& name, std::function<void(bool cancelled)> finished = {});

  bool isPlaying() const { return playing_; }
  const std::string& movie() const { return movie_; }
  double elapsed() const { return elapsed_; }
  double length() const { return length_; }
  double lengthOf(const std::string& name) const;

  // A touch anywhere; true when it cancelled a movie.
  bool touch();
  void advance(double realSeconds);

 private:
  void end(bool cancelled);

  Log& log_;
  std::map<std::string, double, std::less<>> lengths_;
  bool playing_ = false;
  std::string movie_;
  double elapsed_ = 0, length_ = 0;
  std::function<void(bool)> finished_;
};

}  // namespace platform
