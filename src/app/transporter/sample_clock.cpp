/*
 * Each operation does one small piece of work and most log a line stamped with game time, so the
 * log shows how scaled and real waits differ. WaitScaled and WaitWhilePaused start a routine that
 * logs again when its wait is over, and the paused one then sets the time scale to 1. The names
 * given to startRoutine and invoke match those in the registration at the end.
 */
#include "app/transporter/sample_clock.h"
#include "platform/core/type_registry.h"

#include <cstdio>

namespace app {

namespace {
// Game time with two decimals, so 2 seconds reads "2.00".
std::string at(platform::World& w) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", w.time().time());
  return buf;
}
}  // namespace

void SampleClock::Press() {
  ++presses;
  log("Pressed " + std::to_string(presses));
}

void SampleClock::LoadByName(std::string name) { world().sceneManager().loadScene(name); }
void SampleClock::LoadByIndex(int index) { world().sceneManager().loadScene(index); }

void SampleClock::WaitScaled() {
  log("Scaled wait from " + at(world()));
  startRoutine(ScaledWait(), "ScaledWait");
}

void SampleClock::WaitWhilePaused() {
  // The scale is 0 before the routine starts, so a scaled wait could not end here; RealtimeWait
  // counts real seconds instead.
  world().time().setTimeScale(0);
  log("Paused at " + at(world()));
  startRoutine(RealtimeWait(), "RealtimeWait");
}

void SampleClock::InvokeLater(float delay) { invoke("Invoked", delay); }

void SampleClock::Invoked() {
  ++invoked;
  log("Invoked at " + at(world()));
}

platform::Routine SampleClock::ScaledWait() {
  co_await platform::seconds(2);
  log("Scaled wait done at " + at(world()));
}

platform::Routine SampleClock::RealtimeWait() {
  co_await platform::realtimeSeconds(2);
  log("Real-time wait done, game time still " + at(world()));
  // The log line comes first, so it shows the time at which the game stood still.
  world().time().setTimeScale(1);
}

}  // namespace app

using app::SampleClock;
REGISTER_COMPONENT(SampleClock, platform::Component) {
  t.field("presses", &SampleClock::presses)
      .field("invoked", &SampleClock::invoked)
      .operation("Press", &SampleClock::Press)
      .operation("LoadByName", &SampleClock::LoadByName)
      .operation("LoadByIndex", &SampleClock::LoadByIndex)
      .operation("WaitScaled", &SampleClock::WaitScaled)
      .operation("WaitWhilePaused", &SampleClock::WaitWhilePaused)
      .operation("InvokeLater", &SampleClock::InvokeLater)
      .operation("Invoked", &SampleClock::Invoked)
      .routine("ScaledWait", &SampleClock::ScaledWait)
      .routine("RealtimeWait", &SampleClock::RealtimeWait);
}
