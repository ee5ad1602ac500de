#pragma once
// The single live instance a component publishes in its static field: a handle, so that an
// instance that was destroyed (or belonged to an earlier run) reads as none.
#include "platform/core/object.h"
#include "platform/core/run_static.h"

namespace MxtAdSdk {

template <class T>
using LiveInstance = platform::RunStatic<platform::Ref<T>>;

// The instance, or null when there is none.
template <class T>
T* live(const LiveInstance<T>& published) {
  return published->get();
}

}  // namespace MxtAdSdk
