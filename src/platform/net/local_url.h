#pragma once
// What a request address points at: a web resource (http, https), a file on disk (a "file://"
// URL, the "jar:file://" URL of the packed files on the Android platform, or a plain path), or
// nothing usable. File URLs are taken literally, as the game builds them by concatenation:
// "file:///" + "/folder/x" names /folder/x, and no percent escapes are decoded (cached names
// such as "pkg%fullinster.png" contain a literal '%').
#include <string>
#include <string_view>

namespace platform {

enum class UrlKind { Web, File, Invalid };

struct UrlTarget {
  UrlKind kind = UrlKind::Invalid;
  std::string path;   // File: the path on disk
  std::string error;  // Invalid: why
};

UrlTarget classifyUrl(std::string_view url);

}  // namespace platform
