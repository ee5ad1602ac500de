#pragma once
// Maps places in a JSON text back to line numbers, so that errors in hand-written files can name
// the line: a byte offset reported by the parser, or the member reached by a path of keys.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// 1-based line of the byte at `offset` (offsets past the end give the last line).
int lineAtOffset(std::string_view text, size_t offset);

// 1-based line of the member named by `path` (object keys from the root; array elements are
// passed through without a key), or 0 when the text holds no such member.
int lineOfKey(std::string_view text, const std::vector<std::string>& path);

}  // namespace platform
