#pragma once
// The common PNG kinds read straight into 8-bit RGBA: colour-table pictures (looked up through
// their table), 8-bit RGB and RGBA, not interlaced, with no gamma or sRGB's own. These need no
// colour conversion. The picture data is inflated in one call and unfiltered here: libpng inflates
// row by row, and rows shorter than 258 bytes (a 240-pixel colour-table frame) keep zlib off its
// fast path, so the general reader spends several times what inflating costs.
//
// Anything else, or anything unusual in the file (a checksum that does not match, chunks out of
// order, a colour index past the table, damaged compressed data), is left to the general reader,
// whose verdict is the one given: the result is then nullopt.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/media/rgba_image.h"

namespace platform {

std::optional<RgbaImage> readPngDirect(std::span<const uint8_t> bytes);

}  // namespace platform
