/*
 * Registers a textured graphic so that scene files can set its picture and shown part.
 */
#include "platform/ui/raw_image.h"

#include "platform/core/type_registry.h"
#include "platform/ui/picture_codecs.h"

namespace platform {

REGISTER_COMPONENT(RawImage, Graphic) { t.field("texture", &RawImage::texture).field("uvRect", &RawImage::uvRect); }

}  // namespace platform
