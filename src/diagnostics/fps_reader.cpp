/*
 * Smooths the frame time in update(), takes a rounded sample of the rate each second in an endless
 * routine, and reports the average of ten samples as a named band. awake() keeps the first
 * instance across scene loads, and start() launches the routine only for that one. start() also
 * gives FPSec its ten slots, which sample() relies on when it writes by index.
 */
#include "diagnostics/fps_reader.h"

#include <array>
#include <string>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/services/analytics/analytics_event.h"

REGISTER_COMPONENT(FPSReader, platform::Component) {
  t.field("deltaTime", &FPSReader::deltaTime)
      .field("fps", &FPSReader::fps)
      .field("FPSec", &FPSReader::FPSec)
      .field("SecCount", &FPSReader::SecCount)
      .field("TotFps", &FPSReader::TotFps)
      .field("AvgFPS", &FPSReader::AvgFPS)
      .operation("GetRange", &FPSReader::GetRange);
}

namespace {

constexpr int kWindow = 10;
constexpr int kBands = 20;  // 1-5 ... 96-100

// "FPS (1-5)" ... "FPS (96-100)", built once.
const std::array<std::string, kBands>& bandNames() {
  static const std::array<std::string, kBands> names = [] {
    std::array<std::string, kBands> n;
    for (int i = 0; i < kBands; ++i) n[i] = "FPS (" + std::to_string(i * 5 + 1) + "-" + std::to_string(i * 5 + 5) + ")";
    return n;
  }();
  return names;
}

}  // namespace

void FPSReader::awake() {
  if (FPSReader* existing = _Instance->get(); existing && existing != this) {
    log(gameObject().name());
    world().destroy(gameObject());
    return;
  }
  _Instance = platform::Ref<FPSReader>(this);
  world().dontDestroyOnLoad(gameObject());
}

void FPSReader::start() {
  if (_Instance->get() != this) return;  // a duplicate on its way out
  FPSec.assign(kWindow, 0.0f);
  startRoutine(sample());
}

void FPSReader::update() {
  deltaTime += (static_cast<float>(world().time().deltaTime()) - deltaTime) * 0.1f;
  fps = 1.0f / deltaTime;
}

platform::Routine FPSReader::sample() {
  for (;;) {
    // The tenth sample goes into slot 9 and raises SecCount to 11, so the average is taken right
    // after it, before the next wait. Going back to 1 lets the next ten samples overwrite the old
    // ones.
    if (SecCount > kWindow) {
      for (float s : FPSec) TotFps += s;
      AvgFPS = platform::mathf::roundToInt(TotFps / kWindow);
      SecCount = 1;
      GetRange(AvgFPS);
      TotFps = 0;
    }
    co_await platform::seconds(1);
    FPSec[SecCount - 1] = platform::mathf::round(fps);
    ++SecCount;
  }
}

std::string_view FPSReader::bandName(int average) {
  // Static, like the table of bands, so the returned view stays valid after the call.
  static const std::string above = "FPS (100>>)";
  if (average < 1) return {};
  if (average > 100) return above;
  // Integer division picks the band: 56 to 60 give 11, the entry "FPS (56-60)", and 100 gives 19,
  // the last one.
  return bandNames()[(average - 1) / 5];
}

void FPSReader::GetRange(int average) {
  std::string_view name = bandName(average);
  if (name.empty()) {
    log("Garbage Values");
    return;
  }
  platform::analyticsEvent(world(), name);
  log(name);
}
