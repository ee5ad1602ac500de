// The configuration document parser fed with arbitrary text as each document kind.
// Input: one byte choosing the starting state (kind, platform, fetch counter), then the text.
// Properties:
//  - nothing is raised past the parser; it succeeds exactly when it reports no error;
//  - a document that is not well-formed changes nothing in the store;
//  - otherwise the store is explained by a prefix of the document: reading its IDs elements one
//    by one, each as a document of its own, gives the same store, and stops at the same element
//    with the same error;
//  - the order table holds lists 0 to 8 only, each numbered 0, 1, 2, ... in insertion order;
//  - "StartAppID" reaches the preferences exactly when the whole document was read;
//  - the store of a document in valid UTF-8 can be shown as JSON (the maker's inspect tool).
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ads/config/ad_ids.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/config_document_parser.h"
#include "ads/config/config_environment.h"
#include "ads/config/config_store_json.h"
#include "ads/config/zorvik_ads.h"
#include "fuzz_check.h"
#include "platform/core/log.h"
#include "platform/core/run_static.h"
#include "platform/prefs/prefs.h"

using namespace MxtAdSdk;

namespace {

struct Start {
  XML kind;
  bool android;
  int32_t loadCounter;
};

// A fresh store in the given state, reaching the given log and preferences.
void reset(const Start& start, platform::Log& log, platform::Prefs& prefs) {
  platform::RunStatics::resetAll();
  auto& env = ConfigContext::environment.get();
  env.log = &log;
  env.prefs = &prefs;
  env.android = start.android;
  env.seed = 11;
  env.isInstalled = [](std::string_view id) { return id.find('x') != std::string_view::npos; };
  xmltype = start.kind;
  ZorvikAds::isadIDS_loadcounter = start.loadCounter;
}

bool validUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<uint8_t>(s[i]);
    int len = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) return false;
    uint32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
      auto c = static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(len);
  }
  return true;
}

void checkOrderTable() {
  std::map<int32_t, int32_t> next;
  for (const auto& e : ZorvikAds::ni->idnetowrk.adnetwork) {
    FUZZ_CHECK(e.mp_id >= 0 && e.mp_id <= 8, "order entry outside lists 0 to 8");
    FUZZ_CHECK(e.netowrk_adorder == next[e.mp_id]++, "order list not numbered 0, 1, 2, ...");
  }
}

struct Outcome {
  bool ok;
  std::optional<ConfigIssue> error;
  nlohmann::ordered_json store;
};

Outcome parseOnce(std::string_view text) {
  ConfigDocumentParser parser;
  bool ok = FUZZ_NO_THROW("ConfigDocumentParser::parse", parser.parse(text));
  std::optional<ConfigIssue> error;
  for (const auto& i : parser.issues()) {
    if (i.isError()) {
      error = i;
      break;
    }
  }
  FUZZ_CHECK(ok == !error.has_value(), "parse result disagrees with the issues it reports");
  FUZZ_CHECK(ok == !parser.firstError().has_value(), "firstError disagrees with the result");
  checkOrderTable();
  return {ok, error, FUZZ_NO_THROW("ConfigStoreJson::dump", ConfigStoreJson::dump())};
}

bool sameError(const ConfigIssue& a, const ConfigIssue& b) {
  return a.kind == b.kind && a.attribute == b.attribute && a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Start start{static_cast<XML>(data[0] % 3), (data[0] & 4) != 0, (data[0] & 8) ? 2 : 0};
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  platform::Log log;
  platform::Prefs prefs;
  reset(start, log, prefs);
  const nlohmann::ordered_json before = ConfigStoreJson::dump();
  const Outcome full = parseOnce(text);

  FUZZ_CHECK(full.ok == prefs.hasKey("StartAppID"), "StartAppID written although the parse failed, or not written");
  if (full.ok) FUZZ_CHECK(prefs.getString("StartAppID") == AdIDs::StartAppID->str(), "StartAppID preference differs");
  if (validUtf8(text)) {
    FUZZ_NO_THROW("showing the store as JSON", full.store.dump(2));
  }
  if (full.error && full.error->kind == ConfigIssue::Kind::NotWellFormed) {
    FUZZ_CHECK(full.store == before, "a document that is not well-formed changed the store");
    return 0;
  }

  // Replay element by element from the same starting state.
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  std::vector<std::string> elements;
  for (auto node : doc.document_element().children("IDs")) {
    std::ostringstream out;
    out << "<R>";
    node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    out << "</R>";
    elements.push_back(out.str());
    if (elements.size() > 8) return 0;  // long documents: the full parse was checked above
  }
  platform::Log replayLog;
  platform::Prefs replayPrefs;
  reset(start, replayLog, replayPrefs);
  std::optional<ConfigIssue> replayError;
  for (const auto& e : elements) {
    Outcome one = parseOnce(e);
    FUZZ_CHECK(!one.error || one.error->kind != ConfigIssue::Kind::NotWellFormed,
               "an element of a well-formed document is not well-formed on its own");
    if (!one.ok) {
      replayError = one.error;
      break;
    }
  }
  FUZZ_CHECK(full.error.has_value() == replayError.has_value(), "element-wise reading disagrees on success");
  if (full.error) FUZZ_CHECK(sameError(*full.error, *replayError), "element-wise reading stops with another error");
  FUZZ_CHECK(ConfigStoreJson::dump() == full.store, "the store is not explained by a prefix of the document");
  platform::RunStatics::resetAll();
  return 0;
}
