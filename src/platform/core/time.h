#pragma once
// Game time: scaled, unscaled, fixed, time scale. The player loop advances it from a clock.
#include <chrono>
#include <cstdint>

namespace platform {

class Time {
 public:
  // Inside fixedUpdate and the physics step these read the fixed step's values.
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double realtimeSinceStartup() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  double fixedDeltaTime() const { return fixedDeltaTime_; }
  double timeScale() const { return timeScale_; }
  double maximumDeltaTime() const { return maximumDeltaTime_; }
  int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
  void setFixedDeltaTime(double dt) { fixedDeltaTime_ = dt; }
  void setMaximumDeltaTime(double dt) { maximumDeltaTime_ = dt; }

  // For log stamps.
  const int64_t* frameCountPtr() const { return &frameCount_; }
  const double* timePtr() const { return &time_; }

 private:
  friend class World;
  double time_ = 0, deltaTime_ = 0;
  double unscaledTime_ = 0, unscaledDeltaTime_ = 0;
  double fixedTime_ = 0, fixedDeltaTime_ = 0.02, fixedAccumulator_ = 0;
  double timeScale_ = 1, maximumDeltaTime_ = 1.0 / 3.0;
  int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

// Where a frame's duration comes from.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double frameDelta() = 0;  // seconds since the previous frame
};

// Advances a fixed frame time per frame, as fast as the CPU allows: deterministic.
class SimulatedClock final : public Clock {
 public:
  explicit SimulatedClock(double frameTime = 1.0 / 60.0) : frameTime_(frameTime) {}
  double frameDelta() override { return frameTime_; }
  void setFrameTime(double t) { frameTime_ = t; }
  double frameTime() const { return frameTime_; }

 private:
  double frameTime_;
};

// Wall-clock time for the window.
class RealClock final : public Clock {
 public:
  RealClock() : last_(std::chrono::steady_clock::now()) {}
  double frameDelta() override {
    auto now = std::chrono::steady_clock::now();
    double d = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return d;
  }

 private:
  std::chrono::steady_clock::time_point last_;
};

}  // namespace platform
