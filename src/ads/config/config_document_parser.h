#pragma once
// The reader of the ad configuration document (`ZorvikAds.getIDs`): walks the `IDs` elements of
// the document and fills the store by the rules of each document kind. The store, the kind
// and what the parser reaches outside (log, prefs, package test, analytics, random source) are
// the statics of AdIDs, ZorvikAds, AGameUtils, xmltype and ConfigContext.
//
// In the game the first error stops the parse. The maker's lint runs the same walk in
// collecting mode: every problem is recorded and the walk goes on, and every house-ad URL of
// every element is checked for a package id, whatever its kind reads.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MxtAdSdk {

struct ConfigIssue {
  enum class Kind { NotWellFormed, MissingRequired, BadValue, UnknownOrderKey, UrlWithoutPackage, NotAPackageId };
  Kind kind;
  int line = 0;           // 1-based line in the document; 0 when unknown
  std::string attribute;  // the attribute concerned, if any
  std::string text;       // what is wrong, e.g. "IDs element lacks the required attribute \"UR\""
  bool isError() const { return kind <= Kind::BadValue; }
  // "line 3: " + text (without the line part when the line is unknown).
  std::string message() const { return line > 0 ? "line " + std::to_string(line) + ": " + text : text; }
};

class ConfigDocumentParser {
 public:
  enum class Mode { StopAtFirstError, CollectAll };

  explicit ConfigDocumentParser(Mode mode = Mode::StopAtFirstError) : mode_(mode) {}

  // Parses the text; true when the whole document was read. issues() holds what was found
  // (in StopAtFirstError mode at most the one error that stopped the parse).
  bool parse(std::string_view text);
  const std::vector<ConfigIssue>& issues() const { return issues_; }
  // The message of the first error, if any.
  std::optional<std::string> firstError() const;

 private:
  Mode mode_;
  std::vector<ConfigIssue> issues_;
};

}  // namespace MxtAdSdk
