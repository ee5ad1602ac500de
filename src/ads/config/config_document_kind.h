#pragma once
// The kinds of configuration document and the kind being read now. The boot loader's
// `Zorviklocal.xmltype` is this value: the parser advances it at the end of each `IDs` element,
// which is how start-up learns which document to fetch next.
#include <string_view>

#include "platform/core/run_static.h"

namespace MxtAdSdk {

enum class XML { Local = 0, Global = 1, AGlobal = 2 };

inline platform::RunStatic<XML> xmltype{XML::Local};

inline std::string_view xmlKindName(XML kind) {
  switch (kind) {
    case XML::Local: return "Local";
    case XML::Global: return "Global";
    case XML::AGlobal: return "AGlobal";
  }
  return "Local";
}

}  // namespace MxtAdSdk
