/*
 * Registers the text element so that scene files can set its wording and layout by field name.
 */
#include "platform/ui/text.h"

#include "platform/core/type_registry.h"

namespace platform {

REGISTER_COMPONENT(Text, Graphic) {
  t.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("fontStyle", &Text::fontStyle)
      .field("alignment", &Text::alignment)
      .field("richText", &Text::richText);
}

}  // namespace platform
