/*
 * Registers the two test components under the names that scene files, bindings and reflection use,
 * and defines the Recorder members that need a body here.
 */
#include "test_components.h"
#include "platform/core/type_registry.h"

namespace coretest {

// Built on the first call and kept for the whole process, so entries carry over between tests
// until someone clears them.
std::vector<std::string>& Recorder::journal() {
  static std::vector<std::string> j;
  return j;
}

// Counts only after the scaled wait; stopped earlier, it leaves counter alone.
platform::Routine Recorder::Wait(float s) {
  co_await platform::seconds(s);
  ++counter;
}

}  // namespace coretest

using coretest::Plain;
using coretest::Recorder;

REGISTER_COMPONENT(Recorder, platform::Component) {
  t.field("label", &Recorder::label)
      .field("counter", &Recorder::counter)
      .field("speed", &Recorder::speed)
      .field("flag", &Recorder::flag)
      .field("offset", &Recorder::offset)
      .field("target", &Recorder::target)
      .field("items", &Recorder::items)
      .field("onClick", &Recorder::onClick)
      .operation("Bump", &Recorder::Bump)
      .operation("Add", &Recorder::Add)
      .routine("Wait", &Recorder::Wait);
}

REGISTER_COMPONENT(Plain, platform::Component) { t.field("value", &Plain::value); }
