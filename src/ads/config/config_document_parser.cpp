/*
 * Turns a configuration document into the run-wide settings of the ad layer. parse reads the XML
 * and takes the root's IDs children in order; Element gives access to their attributes and records
 * issues, while readElement writes AdIDs, ZorvikAds and AGameUtils and moves xmltype on. The value
 * of xmltype when an element begins, not anything in the text, decides which attributes are read.
 * Settings are written during reading, so a parse that fails part-way leaves the earlier ones
 * changed. The networks are initialized after the last element, when no error was found.
 */
#include "ads/config/config_document_parser.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "ads/config/a_game_utils.h"
#include "ads/config/ad_ids.h"
#include "ads/config/ad_network_keys.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/config_environment.h"
#include "ads/config/utils_mxt_sdk.h"
#include "ads/config/zorvik_ads.h"
#include "platform/xml/xml_document.h"

namespace MxtAdSdk {
namespace {

// Thrown by Element::error and caught in parse, so the reading functions need no check after each
// attribute. It carries no data because the issue is recorded before the throw.
struct StopParse {};

// Lines of the document text, for messages.
class LineIndex {
 public:
  // starts_ begins with 0 and then holds the offset after each line feed, so it is sorted and
  // never empty. Only a view of the text is kept, so the text has to outlive the index.
  explicit LineIndex(std::string_view text) : text_(text) {
    starts_.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') starts_.push_back(i + 1);
    }
  }
  int lineOf(size_t offset) const {
    auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return static_cast<int>(it - starts_.begin());
  }
  // Line of attribute `name` in the start tag beginning at `tagOffset`; the tag's line when
  // it is not there.
  int attributeLine(size_t tagOffset, std::string_view name) const {
    // Holds the quote character that opened the current value, or 0 outside one. Without it a ">"
    // or a name inside a value would be taken for the tag's own.
    char quote = 0;
    for (size_t i = tagOffset; i < text_.size(); ++i) {
      char c = text_[i];
      if (quote) {
        if (c == quote) quote = 0;
        continue;
      }
      if (c == '"' || c == '\'') {
        quote = c;
        continue;
      }
      if (c == '>') break;
      // The white space before the name and the "=" after it make the match a whole name: a search
      // for "AdmobInter" passes over "AdmobInter_High".
      bool boundary = i > tagOffset && std::isspace(static_cast<unsigned char>(text_[i - 1]));
      if (boundary && text_.substr(i, name.size()) == name) {
        size_t j = i + name.size();
        while (j < text_.size() && std::isspace(static_cast<unsigned char>(text_[j]))) ++j;
        if (j < text_.size() && text_[j] == '=') return lineOf(i);
      }
    }
    return lineOf(tagOffset);
  }

 private:
  std::string_view text_;
  std::vector<size_t> starts_;
};

bool containsAny(std::string_view v, char a, char b) {
  return v.find(a) != std::string_view::npos || v.find(b) != std::string_view::npos;
}

// Decimal integer as the documents' producer reads one: optional white space around an
// optional sign and at least one digit, within 32 bits.
std::optional<int32_t> parseInt32(std::string_view v) {
  auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!v.empty() && ws(v.front())) v.remove_prefix(1);
  while (!v.empty() && ws(v.back())) v.remove_suffix(1);
  bool negative = false;
  if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
    negative = v.front() == '-';
    v.remove_prefix(1);
  }
  // Catches empty or blank text and a sign with nothing after it. White space between the sign and
  // the digits fails in the loop below, so "- 5" gives no value.
  if (v.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Leaving here keeps a long run of digits from overflowing the 64-bit value. The limit is one
    // above INT32_MAX because 2147483648 is still valid after a minus sign.
    if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Refuses 2147483648 without a minus sign, which the loop let through.
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

// One `IDs` element: attribute access by the rules of the document.
class Element {
 public:
  // The element keeps references to the node, the line index and the issue list, and its index
  // points into the node's strings. All of them have to outlive it, and the node must not change
  // meanwhile.
  Element(const platform::XmlElement& node, const LineIndex& lines, ConfigDocumentParser::Mode mode,
          std::vector<ConfigIssue>& issues)
      : node_(node), lines_(lines), mode_(mode), issues_(issues) {
    // One sorted index per element: documents carry hundreds of attributes.
    for (const auto& a : node.attributes) index_.emplace_back(a.name, a.value.c_str());
    // The binary searches in opt and startingWith depend on this order.
    std::sort(index_.begin(), index_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  }

  // An attribute that is present but empty gives an empty string, not "no value", so defaults and
  // fallbacks apply only when the attribute is absent.
  std::optional<std::string> opt(std::string_view name) const {
    auto it = std::lower_bound(index_.begin(), index_.end(), name,
                               [](const auto& entry, std::string_view n) { return entry.first < n; });
    if (it == index_.end() || it->first != name) return std::nullopt;
    return std::string(it->second);
  }

  // The attributes whose names begin with `prefix`, as (name, value); names stay valid as long
  // as the element.
  std::vector<std::pair<std::string_view, std::string_view>> startingWith(std::string_view prefix) const {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    auto it = std::lower_bound(index_.begin(), index_.end(), prefix,
                               [](const auto& entry, std::string_view n) { return entry.first < n; });
    // Sorting puts names with a common prefix side by side, so the walk can stop at the first
    // other name. The order is by character: "NativeURL10" comes before "NativeURL2".
    for (; it != index_.end() && it->first.substr(0, prefix.size()) == prefix; ++it)
      out.emplace_back(it->first, it->second);
    return out;
  }

  // When all issues are collected, a missing attribute gives empty text and reading goes on, so
  // the caller's field is emptied. In the other mode the call does not return.
  std::string req(const char* name) {
    if (auto v = opt(name)) return *v;
    error(ConfigIssue::Kind::MissingRequired, name,
          std::string("IDs element lacks the required attribute \"") + name + "\"");
    return {};
  }
  // Attribute `a`, else the required attribute `b`.
  std::string fallback(const char* a, const char* b) {
    if (auto v = opt(a)) return *v;
    if (auto v = opt(b)) return *v;
    // The issue is filed under the fallback's name, since adding that one attribute is enough to
    // satisfy the rule.
    error(ConfigIssue::Kind::MissingRequired, b,
          std::string("IDs element lacks both \"") + a + "\" and its fallback, the required attribute \"" + b + "\"");
    return {};
  }
  // Flag rule: true when the value holds a "t" or "T"; `missing` when there is no attribute.
  bool flag(const char* name, bool missing = false) const {
    auto v = opt(name);
    // The default counts only for an absent attribute: with `missing` true, "no" or an empty value
    // still gives false. Values such as "on" and "yes" hold no "t" and are false too.
    return v ? containsAny(*v, 't', 'T') : missing;
  }
  // A count attribute: missing gives 0.
  int32_t count(const char* name) {
    auto v = opt(name);
    if (!v) return 0;
    auto n = parseInt32(*v);
    if (!n) {
      error(ConfigIssue::Kind::BadValue, name,
            std::string("\"") + name + "\" is not a decimal integer: \"" + *v + "\"");
      return 0;
    }
    return *n;
  }

  void error(ConfigIssue::Kind kind, const char* attribute, const std::string& what) {
    record(kind, attribute, what);
    if (mode_ == ConfigDocumentParser::Mode::StopAtFirstError) throw StopParse{};
  }
  void warn(ConfigIssue::Kind kind, const char* attribute, const std::string& what) {
    // Warnings are kept only when all issues are collected, and they never stop the parse.
    if (mode_ == ConfigDocumentParser::Mode::CollectAll) record(kind, attribute, what);
  }

 private:
  void record(ConfigIssue::Kind kind, const char* attribute, const std::string& what) {
    int line =
        lines_.attributeLine(node_.offset < 0 ? 0 : static_cast<size_t>(node_.offset), attribute ? attribute : "");
    // A missing attribute has no place in the text, so the line of its element's start tag is
    // reported.
    if (kind == ConfigIssue::Kind::MissingRequired) {
      line = lines_.lineOf(static_cast<size_t>(std::max<ptrdiff_t>(0, node_.offset)));
    }
    issues_.push_back({kind, line, attribute ? attribute : "", what});
  }

  const platform::XmlElement& node_;
  std::vector<std::pair<std::string_view, const char*>> index_;
  const LineIndex& lines_;
  ConfigDocumentParser::Mode mode_;
  std::vector<ConfigIssue>& issues_;
};

void sendEvent(std::string_view name) {
  // The callback is optional and the event is dropped without one, but the environment itself has
  // to be set before a parse.
  if (const auto& fn = ConfigContext::environment->analyticsEvent) fn(name);
}

// A popup list: "NativePopupCount" entries of "NativeGameName<i>" and "NativeURL<i>" (i in
// plain decimal), one entry picked at random; an entry the element lacks is unset. Only the
// picked entry is looked up, so a large count costs nothing.
void readPopupList(Element& e, platform::RunStatic<int32_t>& countField, platform::RunStatic<ConfigText>& name,
                   platform::RunStatic<ConfigText>& url) {
  int32_t count = e.count("NativePopupCount");
  // Stored before the checks, so the field shows the declared count even when it is negative. For
  // a negative or zero count the name and URL keep their earlier values.
  countField = count;
  if (count < 0) {
    e.error(ConfigIssue::Kind::BadValue, "NativePopupCount",
            "\"NativePopupCount\" is negative: " + std::to_string(count));
    return;
  }
  if (count == 0) return;
  // One pick serves both lookups, which keeps name and URL together: a pick of 1 reads
  // "NativeURL1" and "NativeGameName1".
  const std::string r = std::to_string(ConfigContext::random().pick(count));
  auto entry = [&e, &r](const char* prefix) {
    auto v = e.opt(prefix + r);
    return v ? ConfigText(std::move(*v)) : ConfigText();
  };
  url = entry("NativeURL");
  name = entry("NativeGameName");
}

// Appends the URLs of the attributes that are present and advertise a game not installed here.
void filterUrls(Element& e, std::initializer_list<const char*> attributes, std::vector<std::string>& out) {
  for (const char* a : attributes) {
    auto v = e.opt(a);
    if (!v) continue;
    auto id = ZorvikAds::GetProductName(*v);
    // Adds to what the list already holds, in the order of the attributes, so a caller that wants
    // a fresh list has to clear it first. URLs that occur twice stay twice.
    if (id && !ZorvikAds::isapppresent(*id)) out.push_back(*v);
  }
}

// The union of the attribute names that readHouseAds passes to filterUrls. A name added there
// needs an entry here as well, or its URL goes unchecked.
constexpr const char* kHouseAdUrls[] = {
    "PackageA",       "PackageB",       "PackageC",       "PackageD",       "PackageE",       "PackageF",
    "PackageG",       "PackageH",       "PackageI",       "PackageJ",       "GICONUR",        "GICONUR_A",
    "GICONUR_B",      "GICONUR_C",      "GICONUR_D",      "GICONUR_E",      "GICONUR_F",      "GICONUR_G",
    "GICONUR_H",      "GICONUR_I",      "FullInsterUR_A", "FullInsterUR_B", "FullInsterUR_C", "FullInsterUR_D",
    "FullInsterUR_E", "FullInsterUR_F", "FullInsterUR_G", "FullInsterUR_H", "FullInsterUR_I", "FullInsterUR_J"};

// Lint only: a house-ad URL from which no package id can be taken is silently left out by the
// game, which is rarely what the maker meant.
void checkHouseAdUrls(Element& e) {
  for (const char* a : kHouseAdUrls) {
    auto v = e.opt(a);
    if (v && !ZorvikAds::GetProductName(*v)) {
      e.warn(ConfigIssue::Kind::UrlWithoutPackage, a,
             std::string("\"") + a + "\" names no package id (expected .../<package id>.<extension>): \"" + *v + "\"");
    }
  }
}

// A package id as the store knows it: dot-separated names of letters, digits and underscores.
bool isPackageId(std::string_view v) {
  // A dot at either end, or two in a row, would mean an empty name. A single name without dots
  // passes. A whole link fails in the loop on its ":" or "/".
  if (v.empty() || v.front() == '.' || v.back() == '.') return false;
  for (char c : v) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (!ok) return false;
  }
  return v.find("..") == std::string_view::npos;
}

// Lint only: the new-game dialog builds its store links from "NativeURL<i>" by putting the value
// after "details?id=", so a whole link there makes a doubled, broken link.
void checkPopupPackageIds(Element& e) {
  // Looks at every entry, not only those below the declared count, and does not depend on the
  // random pick, so repeated checks of one document agree.
  for (const auto& [name, value] : e.startingWith("NativeURL")) {
    if (isPackageId(value)) continue;
    std::string what = "\"";
    what.append(name).append("\" is not a package id (expected a bare id such as com.maker.game; the store link is ");
    what.append("built from it): \"").append(value).append("\"");
    // name.data() is used as a C string. That works because startingWith returns whole names as
    // the node stores them, never a shortened view.
    e.warn(ConfigIssue::Kind::NotAPackageId, name.data(), what);
  }
}

void readOrderLists(Element& e) {
  for (const auto& list : AdNetworkKeys::lists()) {
    const char* attr = list.attribute.data();  // the table's names are literals
    auto v = e.opt(attr);
    std::string order = v ? *v : std::string(list.defaultOrder);
    // Called for every list, with the default order when the attribute is missing, so an order
    // from an earlier document does not live on. The text is stored whole; the split below serves
    // only the warnings.
    ZorvikAds::setdata_orderstring(list.mp_id, order);
    if (!v) continue;
    size_t start = 0;
    while (true) {
      // Pieces are not trimmed and empty ones count: "fb,, admob" gives "fb", "" and " admob", and
      // the last two are reported. The piece after the final comma is checked before the loop
      // ends.
      size_t comma = order.find(',', start);
      std::string piece = order.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (!AdNetworkKeys::isRecognised(list.mp_id, piece)) {
        e.warn(ConfigIssue::Kind::UnknownOrderKey, attr,
               std::string("\"") + attr + "\": network key \"" + piece +
                   "\" is not one the dispatcher recognises; it is skipped");
      }
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
}

// Runs for Local and Global documents, the later one writing over the earlier. A missing attribute
// has one of four effects, depending on the step: an error, a default, another attribute's value
// or no change.
void readIdentifiers(Element& e, XML kind) {
  // 1. Networks started by their own SDKs.
  if (auto v = e.opt("IronSource")) {
    AdIDs::IronSourceId = *v;
  } else {
    AdIDs::IronSourceId = ConfigText("");
    writeLog("!!!!!!!!  Here We Go !!!!!!!");
  }
  AdIDs::AppLovinId = e.opt("AppLovin").value_or("");
  // 2. Banners.
  AdIDs::AdmobBannerID = e.req("AdmobBanner");
  AdIDs::AdmobBigBannerID = e.opt("AdmobBigBanner").value_or("");
  // Falls back on the field assigned just above, so that assignment has to stay first. If the
  // document gives no big banner at all, this one becomes empty too.
  AdIDs::AdmobPanalBigBannerID = e.opt("AdmobPanalBigBanner").value_or(AdIDs::AdmobBigBannerID->str());
  AdIDs::AdmobLoadingBigBannerID = e.opt("AdmobLoadingBigBanner").value_or(AdIDs::AdmobBigBannerID->str());
  AdIDs::AdmobNormalBannerID = e.opt("AdmobNormalBanner").value_or("");
  // 3. Required identifiers.
  AdIDs::AdmobInterID = e.req("AdmobInter");
  AdIDs::LeadboltAppTrackerID = e.req("LeadboltAppTrackerID");
  AdIDs::HeyZapPublisherKey = e.req("HeyZapPublisherKey");
  AdIDs::FlurryID = e.req("FlurryID");
  AdIDs::GoogleAnalyticsID = e.req("GoogleAnalyticsID");
  AdIDs::UnityAdID = e.req("UnityAdID");
  AdIDs::StartAppID = e.req("StartApp");
  AdIDs::FBAnalyticID = e.req("FBAnalyticID");
  AdIDs::FBNativeID = e.req("FBNativeID");
  AdIDs::FBInterID = e.req("FBInterestialID");
  AdIDs::FBBannerID = e.req("FBBannerID");
  AdIDs::AdmobNative = e.req("ADmobnative");
  // 4. Optional identifiers that keep their value when missing.
  auto keep = [&e](platform::RunStatic<ConfigText>& field, const char* attr) {
    // Leaves the field alone when the attribute is missing, so a Global document can omit an
    // identifier that the Local one gave. Assigning a default here would erase it.
    if (auto v = e.opt(attr)) field = *v;
  };
  keep(AdIDs::AdmobVideoID, "AdmobVideo");
  keep(AdIDs::FBVideoID, "FBVideoID");
  keep(AdIDs::FBVideoID_All, "FBVideoID_AllID");
  keep(AdIDs::FBVideoID_Custom, "FBVideoID_CustomID");
  keep(AdIDs::FBNativeLoadingID, "FBNativeLoadingID");
  keep(AdIDs::FBNativeExitID, "FBNativeExitID");
  keep(AdIDs::FBNativeFailID, "FBNativeFailID");
  keep(AdIDs::FBNativePauseID, "FBNativePauseID");
  keep(AdIDs::FBNativeSucessID, "FBNativeSuccessID");
  keep(AdIDs::FBNativeFullScreenID, "FBNativeFullScreenID");
  AdIDs::ChartAppID = e.opt("CBAppID").value_or("");
  AdIDs::ChartSignID = e.opt("CBSignatureID").value_or("");
  // 5. Fallback pairs.
  AdIDs::FBNativeID_All = e.fallback("FBNative_AllID", "FBNativeID");
  // The fallback is the attribute, not the field that `keep` may have preserved. A document with
  // neither "FBNative_Loading_AllID" nor "FBNativeLoadingID" is therefore in error even when the
  // field still holds an earlier identifier.
  AdIDs::FBNativeLoadingID_All = e.fallback("FBNative_Loading_AllID", "FBNativeLoadingID");
  AdIDs::FBNativeExitID_All = e.fallback("FBNative_Exit_AllID", "FBNativeExitID");
  AdIDs::FBNativeFailID_All = e.fallback("FBNative_Fail_AllID", "FBNativeFailID");
  AdIDs::FBNativePauseID_All = e.fallback("FBNative_Pause_AllID", "FBNativePauseID");
  AdIDs::FBNativeSucessID_All = e.fallback("FBNative_Success_AllID", "FBNativeSuccessID");
  AdIDs::FBNativeID_Custom = e.fallback("FBNative_CustomID", "FBNativeID");
  AdIDs::FBNativeLoadingID_Custom = e.fallback("FBNative_Loading_CustomID", "FBNativeLoadingID");
  AdIDs::FBNativeExitID_Custom = e.fallback("FBNative_Exit_CustomID", "FBNativeExitID");
  AdIDs::FBNativeFailID_Custom = e.fallback("FBNative_Fail_CustomID", "FBNativeFailID");
  AdIDs::FBNativePauseID_Custom = e.fallback("FBNative_Pause_CustomID", "FBNativePauseID");
  AdIDs::FBNativeSucessID_Custom = e.fallback("FBNative_Success_CustomID", "FBNativeSuccessID");
  AdIDs::FBInter_CustomID = e.fallback("FBInterestial_CustomID", "FBInterestialID");
  AdIDs::FBInter_AllID = e.fallback("FBInterestial_AllID", "FBInterestialID");
  AdIDs::FBInterExitID = e.fallback("FBInterestial_ExitID", "FBInterestialID");
  AdIDs::FBInterExit_AllID = e.fallback("FBInterestial_Exit_AllID", "FBInterestialID");
  AdIDs::FBInterExit_CustomID = e.fallback("FBInterestial_Exit_CustomID", "FBInterestialID");
  AdIDs::FBInterPanelID = e.fallback("FBInterestial_PanelID", "FBInterestialID");
  AdIDs::FBInterPanel_AllID = e.fallback("FBInterestial_Panel_AllID", "FBInterestialID");
  AdIDs::FBInterPanel_CustomID = e.fallback("FBInterestial_Panel_CustomID", "FBInterestialID");
  AdIDs::AdmobInter_CustomID = e.fallback("AdmobInter_Custom", "AdmobInter");
  AdIDs::AdmobInter_HighID = e.fallback("AdmobInter_High", "AdmobInter");
  // 6. Switches.
  ZorvikAds::FBloadingFill = e.flag("FBLoadingFill");
  ZorvikAds::FBpanelFill = e.flag("FBPanelFill");
  ZorvikAds::FBSplashFill = e.flag("FBSplashFill");
  ZorvikAds::Ad_RoundRobin = e.flag("AD_RoundRobin");
  ZorvikAds::FbNativeRepeat = e.flag("FbNativeRepeat");
  ZorvikAds::AdmobBigBanner = e.flag("AD_BigBanner");
  // On when the attribute is missing, unlike AD_BigBanner above; a document has to give a value
  // without a "t" to switch it off.
  ZorvikAds::AdmobBigBannerSplash = e.flag("AD_BigBannerSplash", true);
  ZorvikAds::AdmobBigBannerLoading = e.flag("AD_BigBannerLoading", true);
  ZorvikAds::AdmobBigBannerPanel = e.flag("AD_BigBannerPanel", true);
  ZorvikAds::BannerAd_RoundRobin = e.flag("AD_BannerRoundRobin");
  ZorvikAds::AD_DailyRewardFlag = e.flag("AD_DailyReward");
  ZorvikAds::AD_FullScreenHomeFlag = e.flag("AD_FullScreenHome");
  ZorvikAds::AD_WellcomeRewardFlag = e.flag("AD_WelComeReward");
  ZorvikAds::AD_DisableStartApp = e.flag("DisableStartApp");
  // 7, 8. The new-game dialog's local list.
  if (kind == XML::Global) ZorvikAds::NativeLocalFlag = e.flag("LocalNativePopup", true);
  // Only a Global document sets this flag, so for a Local one the value from before the parse
  // decides whether the list is read.
  if (*ZorvikAds::NativeLocalFlag) {
    readPopupList(e, AdIDs::LocalNativePopupCount, AdIDs::LocalNativeGameName, AdIDs::LocalNativeURL);
  }
  // 9, 10.
  AdIDs::NativeTitle = e.opt("NativeTitle").value_or("New Game Available");
  AdIDs::NativeBodyText = e.opt("NativeBodyText").value_or("Do you want to download a new version ?");
  if (kind == XML::Global) {
    ZorvikAds::AD_NativePopupFlag = e.flag("AD_NativePopup");
    // Set from a Global document only; after a Local one alone the delay stays at its initial
    // value.
    AdIDs::AdDelayValue = e.opt("adDelay").value_or("1");
  }
  // 11.
  ZorvikAds::VideoAd_RoundRobin = e.flag("AD_VideoRoundRobin");
  ZorvikAds::RatePanelMainD = e.flag("RatePanelMainD");
  ZorvikAds::FBLevelFill = e.flag("FBLevelFill");
  ZorvikAds::FBPauseFill = e.flag("FBPauseFill");
  ZorvikAds::FBSucessFill = e.flag("FBSucessFill");
  ZorvikAds::FBFailFill = e.flag("FBFailFill");
  ZorvikAds::FBExitFill = e.flag("FBExitFill");
  ZorvikAds::FBClickFill = e.flag("FBClickFill");
  ZorvikAds::FBClickFillAdjustSplash = e.opt("FBClickFillAdjust").value_or("10");
  ZorvikAds::FBClickFillAdjustPanal = e.opt("FBClickFillAdjustPanal").value_or("10");
  ZorvikAds::FBClickFillAdjustLoading = e.opt("FBClickFillAdjustLoading").value_or("10");
  // 12. Network orders.
  readOrderLists(e);
  // 13, 14.
  ZorvikAds::FBDelayFill = e.flag("FBDelayFill", true);
  ZorvikAds::FBDelayLoadingFill = e.flag("FBDelayLoadingFill", true);
  ZorvikAds::FBDelayPanelFill = e.flag("FBDelayPanelFill", true);
  ZorvikAds::FBBtnInteractableFill = e.flag("FB_BtnInterActableFill", true);
  // A required switch: where flag would take a default, a missing attribute is an error here. It
  // is read last, so the settings above have already been written when it stops the parse.
  ZorvikAds::AdmobFill = containsAny(e.req("ADMobFill"), 't', 'T');
}

platform::RunStatic<ConfigText>* const kPackages[10] = {
    &ZorvikAds::PackageA, &ZorvikAds::PackageB, &ZorvikAds::PackageC, &ZorvikAds::PackageD, &ZorvikAds::PackageE,
    &ZorvikAds::PackageF, &ZorvikAds::PackageG, &ZorvikAds::PackageH, &ZorvikAds::PackageI, &ZorvikAds::PackageJ};
// Paired by index with kPackages, so both arrays have to keep the same order. The first five names
// also fix the order within the cross-promotion string.
const char* const kPackageNames[10] = {"PackageA", "PackageB", "PackageC", "PackageD", "PackageE",
                                       "PackageF", "PackageG", "PackageH", "PackageI", "PackageJ"};

void readHouseAds(Element& e) {
  readPopupList(e, AdIDs::NativePopupCount, AdIDs::NativeGameName, AdIDs::NativeURL);
  // With back-fill on, a Global or AGlobal document needs all ten packages, whereas readElement
  // asks for only the first five in any document.
  for (int i = 0; i < 10; ++i) *kPackages[i] = e.req(kPackageNames[i]);
  // filterUrls only appends, so without this the icons of an earlier document would stay in the
  // list.
  ZorvikAds::arlistgif->clear();
  filterUrls(e,
             {"GICONUR", "GICONUR_A", "GICONUR_B", "GICONUR_C", "GICONUR_D", "GICONUR_E", "GICONUR_F", "GICONUR_G",
              "GICONUR_H", "GICONUR_I"},
             ZorvikAds::arlistgif);
  ZorvikAds::arlistfullinster->clear();
  filterUrls(e,
             {"FullInsterUR_A", "FullInsterUR_B", "FullInsterUR_C", "FullInsterUR_D", "FullInsterUR_E",
              "FullInsterUR_F", "FullInsterUR_G", "FullInsterUR_H", "FullInsterUR_I", "FullInsterUR_J"},
             ZorvikAds::arlistfullinster);
  // On Android the list holds only URLs that pass the filter, so its length varies and a position
  // says nothing about the letter.
  if (ConfigContext::environment->android) {
    ZorvikAds::arlist->clear();
    filterUrls(e,
               {"PackageA", "PackageB", "PackageC", "PackageD", "PackageE", "PackageF", "PackageG", "PackageH",
                "PackageI", "PackageJ"},
               ZorvikAds::arlist);
  } else {
    // Here all ten values are copied unfiltered into fixed slots, PackageA at 0 to PackageJ at 9,
    // so installed games and empty texts are included.
    for (int i = 0; i < 10; ++i) (*ZorvikAds::arrpackages)[static_cast<size_t>(i)] = **kPackages[i];
  }
}

void readElement(Element& e) {
  // A copy, because xmltype is changed at the end of this function while the tests on the way have
  // to see the kind the element began with.
  const XML kind = *xmltype;
  if (kind == XML::Local || kind == XML::Global) readIdentifiers(e, kind);

  // 2. Back-fill switch.
  std::string backFill = e.req("BackFillEnabled");
  // "t" is tested first and wins over "n". A value with neither letter, such as "false", switches
  // back-fill off for Local and AGlobal but leaves the earlier setting for Global. House ads are
  // read only when this element itself says "t".
  const bool backFillOn = containsAny(backFill, 't', 'T');
  if (backFillOn) {
    ZorvikAds::isBackFilledEnabled = true;
  } else if (containsAny(backFill, 'n', 'N')) {
    ZorvikAds::isBackFilledEnabled = false;
  } else if (kind != XML::Global) {
    ZorvikAds::isBackFilledEnabled = false;
  }
  // 3. Cross-promotion string.
  std::string cross;
  // Joins PackageA to PackageE as "A*B*C*D*E". An empty value still takes its place between the
  // asterisks, so positions do not shift.
  for (int i = 0; i < 5; ++i) {
    if (i) cross += '*';
    cross += e.req(kPackageNames[i]);
  }
  ZorvikAds::CrossPromoPackages = cross;
  // 4. House ads.
  if ((kind == XML::Global || kind == XML::AGlobal) && backFillOn) readHouseAds(e);
  // 5. Addresses and names.
  if (kind == XML::Local || kind == XML::Global) {
    AGameUtils::MORE_APPS_DN = e.req("DN");
    // The same attribute also fills AdIDs::FlurryID, so a change to how it is read has to be made
    // in both places.
    AGameUtils::FLURRY_ID = e.req("FlurryID");
    // An AGlobal document does not touch the two addresses, so those of the last Local or Global
    // document stay in force.
    ZorvikAds::UR = e.req("UR");
    ZorvikAds::AUR = e.req("AUR");
  }
  // 6, 7. Document done: the kind advances.
  if (kind == XML::Global) {
    writeLog("Globalxml type complete");
    sendEvent("OnlineGame XML Available");
  }
  if (kind == XML::Local) {
    // Takes effect at once: a second IDs element in the same document would already be read as
    // AGlobal.
    xmltype = XML::AGlobal;
    writeLog("localadscomplete");
    sendEvent("InGame XML Available");
  } else if (kind == XML::AGlobal && *ZorvikAds::isadIDS_loadcounter != 0) {
    // An account document moves on to Global only while the load counter is not 0; otherwise the
    // kind stays AGlobal and no event is sent. The initialized flag is cleared before parse
    // reaches InitializeAllAdNetworks, since that call follows the last element.
    xmltype = XML::Global;
    ZorvikAds::isadIDS_loadcounter = 0;
    ZorvikAds::zorvikAdsSdk_initialized = false;
    writeLog("Acount type complete");
    sendEvent("Account XML Available");
  }
  // 8.
  UtilsMxtSdk::Log(ZorvikAds::CrossPromoPackages->str());
}

std::string_view banner(XML kind) {
  switch (kind) {
    case XML::Local: return "]]]]]]]]]]]]]]]]]]]]]]]]]]LLLOOOCCCAALLLL]]]]]]]]]]]]]]]]]]]]]]]]]]";
    case XML::Global: return "]]]]]]]]]]]]]]]]]]]]]]]]]]GGGLLLOOOBBBAAALLLL]]]]]]]]]]]]]]]]]]]]]]]]]]";
    case XML::AGlobal: return "]]]]]]]]]]]]]]]]]]]]]]]]]   AACCOOUUNNTT ]]]]]]]]]]]]]]]]]]]]]]]]]]";
  }
  return {};
}

}  // namespace

std::optional<std::string> ConfigDocumentParser::firstError() const {
  // Goes by the order of recording, not by line number, and passes over warnings.
  for (const auto& i : issues_) {
    if (i.isError()) return i.message();
  }
  return std::nullopt;
}

bool ConfigDocumentParser::parse(std::string_view text) {
  // Each call starts with an empty list, so issues of an earlier document have to be taken before
  // the next parse.
  issues_.clear();
  LineIndex lines(text);
  auto notWellFormed = [&](int line, const std::string& what) {
    issues_.push_back({ConfigIssue::Kind::NotWellFormed, line, "", what});
    return false;
  };

  platform::XmlDocument doc;
  if (!doc.read(text)) {
    using Fault = platform::XmlDocument::Fault;
    switch (doc.fault()) {
      case Fault::NotWellFormed: {
        int line = doc.faultOffset() >= 0 ? lines.lineOf(static_cast<size_t>(doc.faultOffset())) : 0;
        return notWellFormed(line, "not well-formed XML: " + doc.faultText());
      }
      case Fault::DocumentType:
        return notWellFormed(lines.lineOf(static_cast<size_t>(std::max<ptrdiff_t>(0, doc.faultOffset()))),
                             "document type declarations are not accepted");
      case Fault::RootCount: return notWellFormed(0, "not well-formed XML: more than one root element");
      case Fault::DuplicateAttribute:
        return notWellFormed(0,
                             "not well-formed XML: attribute \"" + doc.faultText() + "\" appears twice in one element");
      case Fault::None: break;
    }
  }

  // Logged before the loop because an element can advance xmltype; afterwards the banner could
  // name the next kind.
  writeLog(banner(*xmltype));
  try {
    for (const platform::XmlElement& node : doc.rootChildren()) {
      // Other children of the root are passed over, and IDs elements nested deeper are not looked
      // at. A well-formed document without any IDs element changes no setting, yet still
      // initializes the networks and returns true.
      if (node.name != "IDs") continue;
      Element e(node, lines, mode_, issues_);
      // The other mode would discard these warnings, so the checks are not run there. They come
      // before readElement, which puts their issues ahead of its own.
      if (mode_ == Mode::CollectAll) {
        checkHouseAdUrls(e);
        checkPopupPackageIds(e);
      }
      readElement(e);
    }
  } catch (const StopParse&) {
    // The issue is already in the list. What the element wrote before it stays written, and the
    // networks are not initialized.
    return false;
  }
  // Needed when all issues are collected, because errors do not throw then and the loop runs to
  // its end. Warnings alone do not fail the parse.
  if (firstError()) return false;
  // Called once for the whole document, after the last element, so it does not run on half-read
  // settings.
  ZorvikAds::InitializeAllAdNetworks();
  return true;
}

}  // namespace MxtAdSdk
