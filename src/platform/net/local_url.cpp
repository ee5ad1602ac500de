/*
 * Sorts an address into web, file or invalid by testing known prefixes first and falling back to a
 * plain path. Every route to Invalid fills in error and leaves kind at its default, and only File
 * results carry a path. The checks run on the raw text; nothing is opened or looked up.
 */
#include "platform/net/local_url.h"

#include <cctype>

namespace platform {
namespace {

// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

UrlTarget fileTarget(std::string_view url, std::string_view rest) {
  UrlTarget t;
  // Nine characters are "localhost" without its slash, which stays as the start of the path:
  // "localhost/a" becomes "/a".
  if (startsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
  if (rest.empty() || rest.front() != '/') {
    t.error = "file URL without an absolute path: " + std::string(url);
    return t;
  }
  // "file:///" + "/abs" gives "//abs": leading slashes collapse to one.
  while (rest.size() > 1 && rest[1] == '/') rest.remove_prefix(1);
  t.kind = UrlKind::File;
  t.path = std::string(rest);
  return t;
}

}  // namespace

UrlTarget classifyUrl(std::string_view url) {
  UrlTarget t;
  if (url.empty()) {
    t.error = "empty URL";
    return t;
  }
  if (url.find('\0') != std::string_view::npos) {
    t.error = "URL contains a NUL byte";
    return t;
  }
  if (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) {
    t.kind = UrlKind::Web;
    return t;
  }
  if (startsWithNoCase(url, "file://")) return fileTarget(url, url.substr(7));
  if (startsWithNoCase(url, "jar:file://")) return fileTarget(url, url.substr(11));

  std::size_t sep = url.find("://");
  if (sep != std::string_view::npos) {
    std::string_view scheme = url.substr(0, sep);
    bool isScheme = !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme[0]));
    for (char c : scheme) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
        isScheme = false;
      }
    }
    if (isScheme) {
      t.error = "unsupported URL scheme \"" + std::string(scheme) + "\" in " + std::string(url);
      return t;
    }
  }
  t.kind = UrlKind::File;  // a plain path, relative to the working folder unless absolute
  t.path = std::string(url);
  return t;
}

}  // namespace platform
