/*
 * Turns the ad configuration statics into JSON and writes single values back. Three tables pair
 * field names with the addresses of their statics, and both directions walk the same tables, so
 * one row makes a field both dumped and settable. dump() reads each value through toJson(); set()
 * finds the row by name and writes through fromJson(). The network order table has no row and is
 * handled apart in both. No copy of the store is held here, so a call works on the statics as they
 * are at that moment.
 */
#include "ads/config/config_store_json.h"

#include <array>
#include <variant>
#include <vector>

#include "ads/config/a_game_utils.h"
#include "ads/config/ad_ids.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/zorvik_ads.h"

namespace MxtAdSdk {
namespace {

// Pointers to the statics, one alternative per value type. A field of another type needs an
// alternative here and a look at the last branches of toJson() and fromJson(), which take every
// type not named before them.
template <class T>
using F = platform::RunStatic<T>*;
using FieldPtr =
    std::variant<F<bool>, F<int32_t>, F<ConfigText>, F<std::array<ConfigText, 10>>, F<std::vector<std::string>>>;
struct Field {
  const char* name;
  FieldPtr ptr;
};

using Out = nlohmann::ordered_json;

// Keeps unset and empty apart: an unset text gives null, a text set to "" gives "".
Out textJson(const ConfigText& t) { return t.isSet() ? Out(t.str()) : Out(); }

// std::visit picks the pointer type held; the first * reaches the static, the second its value,
// whose type chooses the branch at compile time.
Out toJson(const FieldPtr& p) {
  return std::visit(
      [](auto* f) -> Out {
        using T = std::decay_t<decltype(**f)>;
        if constexpr (std::is_same_v<T, ConfigText>) {
          return textJson(**f);
        } else if constexpr (std::is_same_v<T, std::array<ConfigText, 10>>) {
          // Ten entries come out, unset ones as null, so positions are kept and fromJson() accepts
          // the result.
          auto a = Out::array();
          for (const auto& t : **f) a.push_back(textJson(t));
          return a;
        } else {
          return Out(**f);
        }
      },
      p);
}

// Returns nullopt on success, otherwise the reason without the field's name, which set() puts in
// front. For texts, null makes the field unset again, the reverse of textJson().
std::optional<std::string> fromJson(const FieldPtr& p, const nlohmann::json& v) {
  return std::visit(
      [&v](auto* f) -> std::optional<std::string> {
        using T = std::decay_t<decltype(**f)>;
        // get() throws on a wrong type, such as a number given for a text. The exception becomes a
        // message here, so set() has one form of failure to handle.
        try {
          if constexpr (std::is_same_v<T, ConfigText>) {
            *f = v.is_null() ? ConfigText() : ConfigText(v.get<std::string>());
          } else if constexpr (std::is_same_v<T, std::array<ConfigText, 10>>) {
            // The size is checked before the loop because operator[] on a const JSON array does no
            // bounds check; nine entries would be read past the end.
            if (!v.is_array() || v.size() != 10) return "expected an array of 10 texts";
            for (size_t i = 0; i < 10; ++i) {
              (**f)[i] = v[i].is_null() ? ConfigText() : ConfigText(v[i].get<std::string>());
            }
          } else if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return "expected true or false";
            *f = v.get<bool>();
          } else if constexpr (std::is_same_v<T, int32_t>) {
            // get<int32_t>() also takes floating-point numbers and would cut 2.7 to 2, so they are
            // turned away first.
            if (!v.is_number_integer()) return "expected an integer";
            *f = v.get<int32_t>();
          } else {
            *f = v.get<T>();
          }
        } catch (const nlohmann::json::exception& e) {
          return std::string("wrong type: ") + e.what();
        }
        return std::nullopt;
      },
      p);
}

// Built on the first call and kept. The strings are the keys in the dump and the part after the
// dot in set(), so changing one breaks input that uses the old name. Row order is output order, as
// ordered_json keeps insertion order.
const std::vector<Field>& adIdsFields() {
  static const std::vector<Field> fields = {
      {"AdmobBannerID", &AdIDs::AdmobBannerID},
      {"AdmobNormalBannerID", &AdIDs::AdmobNormalBannerID},
      {"AdmobBigBannerID", &AdIDs::AdmobBigBannerID},
      {"AdmobPanalBigBannerID", &AdIDs::AdmobPanalBigBannerID},
      {"AdmobLoadingBigBannerID", &AdIDs::AdmobLoadingBigBannerID},
      {"AdmobInterID", &AdIDs::AdmobInterID},
      {"AdmobInter_CustomID", &AdIDs::AdmobInter_CustomID},
      {"AdmobInter_HighID", &AdIDs::AdmobInter_HighID},
      {"AdmobVideoID", &AdIDs::AdmobVideoID},
      {"AdmobNative", &AdIDs::AdmobNative},
      {"LeadboltAppTrackerID", &AdIDs::LeadboltAppTrackerID},
      {"HeyZapPublisherKey", &AdIDs::HeyZapPublisherKey},
      {"GoogleAnalyticsID", &AdIDs::GoogleAnalyticsID},
      {"FlurryID", &AdIDs::FlurryID},
      {"UnityAdID", &AdIDs::UnityAdID},
      {"StartAppID", &AdIDs::StartAppID},
      {"FBAnalyticID", &AdIDs::FBAnalyticID},
      {"FBBannerID", &AdIDs::FBBannerID},
      {"FBInterID", &AdIDs::FBInterID},
      {"FBInter_CustomID", &AdIDs::FBInter_CustomID},
      {"FBInter_AllID", &AdIDs::FBInter_AllID},
      {"FBInterPanelID", &AdIDs::FBInterPanelID},
      {"FBInterPanel_CustomID", &AdIDs::FBInterPanel_CustomID},
      {"FBInterPanel_AllID", &AdIDs::FBInterPanel_AllID},
      {"FBInterExitID", &AdIDs::FBInterExitID},
      {"FBInterExit_CustomID", &AdIDs::FBInterExit_CustomID},
      {"FBInterExit_AllID", &AdIDs::FBInterExit_AllID},
      {"FBVideoID", &AdIDs::FBVideoID},
      {"FBVideoID_Custom", &AdIDs::FBVideoID_Custom},
      {"FBVideoID_All", &AdIDs::FBVideoID_All},
      {"FBNativeID", &AdIDs::FBNativeID},
      {"FBNativeLoadingID", &AdIDs::FBNativeLoadingID},
      {"FBNativeExitID", &AdIDs::FBNativeExitID},
      {"FBNativePauseID", &AdIDs::FBNativePauseID},
      {"FBNativeSucessID", &AdIDs::FBNativeSucessID},
      {"FBNativeFailID", &AdIDs::FBNativeFailID},
      {"FBNativeFullScreenID", &AdIDs::FBNativeFullScreenID},
      {"FBNativeID_Custom", &AdIDs::FBNativeID_Custom},
      {"FBNativeLoadingID_Custom", &AdIDs::FBNativeLoadingID_Custom},
      {"FBNativeExitID_Custom", &AdIDs::FBNativeExitID_Custom},
      {"FBNativePauseID_Custom", &AdIDs::FBNativePauseID_Custom},
      {"FBNativeSucessID_Custom", &AdIDs::FBNativeSucessID_Custom},
      {"FBNativeFailID_Custom", &AdIDs::FBNativeFailID_Custom},
      {"FBNativeID_All", &AdIDs::FBNativeID_All},
      {"FBNativeLoadingID_All", &AdIDs::FBNativeLoadingID_All},
      {"FBNativeExitID_All", &AdIDs::FBNativeExitID_All},
      {"FBNativePauseID_All", &AdIDs::FBNativePauseID_All},
      {"FBNativeSucessID_All", &AdIDs::FBNativeSucessID_All},
      {"FBNativeFailID_All", &AdIDs::FBNativeFailID_All},
      {"ChartAppID", &AdIDs::ChartAppID},
      {"ChartSignID", &AdIDs::ChartSignID},
      {"IronSourceId", &AdIDs::IronSourceId},
      {"AppLovinId", &AdIDs::AppLovinId},
      {"NativeTitle", &AdIDs::NativeTitle},
      {"NativeBodyText", &AdIDs::NativeBodyText},
      {"NativePopupCount", &AdIDs::NativePopupCount},
      {"NativeGameName", &AdIDs::NativeGameName},
      {"NativeURL", &AdIDs::NativeURL},
      {"LocalNativePopupCount", &AdIDs::LocalNativePopupCount},
      {"LocalNativeGameName", &AdIDs::LocalNativeGameName},
      {"LocalNativeURL", &AdIDs::LocalNativeURL},
      {"AdDelayValue", &AdIDs::AdDelayValue},
      {"AppName", &AdIDs::AppName},
      {"AppBundleID", &AdIDs::AppBundleID},
  };
  return fields;
}

// Makes the key from the member's own name: Z(UR) becomes { "UR", &ZorvikAds::UR }. Renaming a
// member therefore renames its JSON key too.
#define Z(name) \
  { #name, &ZorvikAds::name }
const std::vector<Field>& zorvikFields() {
  static const std::vector<Field> fields = {
      Z(Ad_RoundRobin),
      Z(BannerAd_RoundRobin),
      Z(VideoAd_RoundRobin),
      Z(AdmobFill),
      Z(AdmobBigBanner),
      Z(AdmobBigBannerSplash),
      Z(AdmobBigBannerLoading),
      Z(AdmobBigBannerPanel),
      Z(FBloadingFill),
      Z(FBpanelFill),
      Z(FBSplashFill),
      Z(FBLevelFill),
      Z(FBPauseFill),
      Z(FBSucessFill),
      Z(FBFailFill),
      Z(FBExitFill),
      Z(FBClickFill),
      Z(FBClickFillAdjustSplash),
      Z(FBClickFillAdjustPanal),
      Z(FBClickFillAdjustLoading),
      Z(FBDelayFill),
      Z(FBDelayLoadingFill),
      Z(FBDelayPanelFill),
      Z(FBBtnInteractableFill),
      Z(FbNativeRepeat),
      Z(AD_DailyRewardFlag),
      Z(RatePanelMainD),
      Z(AD_WellcomeRewardFlag),
      Z(AD_FullScreenHomeFlag),
      Z(AD_NativePopupFlag),
      Z(NativeLocalFlag),
      Z(AD_DisableStartApp),
      Z(isBackFilledEnabled),
      Z(PackageA),
      Z(PackageB),
      Z(PackageC),
      Z(PackageD),
      Z(PackageE),
      Z(PackageF),
      Z(PackageG),
      Z(PackageH),
      Z(PackageI),
      Z(PackageJ),
      Z(arrpackages),
      Z(arlist),
      Z(arlistgif),
      Z(arlistfullinster),
      Z(CrossPromoPackages),
      Z(UR),
      Z(AUR),
      Z(isadIDS_loadcounter),
      Z(zorvikAdsSdk_initialized),
      Z(HaltEverything),
      Z(packageName),
      Z(dataObj),
      Z(isDataRead),
      Z(Current_ScreenOrientation),
  };
  return fields;
}
#undef Z

const std::vector<Field>& gameUtilsFields() {
  static const std::vector<Field> fields = {
      {"MORE_APPS_DN", &AGameUtils::MORE_APPS_DN},
      {"FLURRY_ID", &AGameUtils::FLURRY_ID},
      {"PACKAGE_NAME", &AGameUtils::PACKAGE_NAME},
      {"PRODUCT_NAME", &AGameUtils::PRODUCT_NAME},
  };
  return fields;
}

// Holds the function rather than the table, so kRecords can be constexpr while each table is built
// when first asked for.
struct Record {
  const char* name;
  const std::vector<Field>& (*fields)();
};
constexpr Record kRecords[] = {{"AdIDs", adIdsFields}, {"ZorvikAds", zorvikFields}, {"AGameUtils", gameUtilsFields}};

}  // namespace

nlohmann::ordered_json ConfigStoreJson::dump() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& r : kRecords) {
    nlohmann::ordered_json rec = nlohmann::ordered_json::object();
    for (const auto& f : r.fields()) rec[f.name] = toJson(f.ptr);
    // The version has no table row, so it is added by hand and set() reports it as an unknown
    // field.
    if (std::string_view(r.name) == "ZorvikAds") rec["MXT_SDK_Version"] = ZorvikAds::MXT_SDK_Version;
    out[r.name] = std::move(rec);
  }
  auto orders = nlohmann::ordered_json::array();
  // Entries keep insertion order and are not sorted by their order number; {2, "x", 1} comes out
  // as [2, "x", 1].
  for (const auto& n : ZorvikAds::ni->idnetowrk.adnetwork) {
    orders.push_back(nlohmann::ordered_json::array({n.mp_id, n.network_adname, n.netowrk_adorder}));
  }
  out["orders"] = std::move(orders);
  out["xmltype"] = std::string(xmlKindName(*xmltype));
  // This counter and isDataRead repeat values already under "ZorvikAds". They can be set only by
  // the dotted name there.
  out["isadIDS_loadcounter"] = *ZorvikAds::isadIDS_loadcounter;
  out["isDataRead"] = *ZorvikAds::isDataRead;
  return out;
}

// Returns nullopt on success. "orders" is the one name accepted without a dot, and it replaces the
// whole table.
std::optional<std::string> ConfigStoreJson::set(std::string_view dottedName, const nlohmann::json& value) {
  if (dottedName == "orders") {
    // The network order table, as dump() shows it: [[mp_id, name, order], ...].
    NativeInsterAdOrder table;
    if (!value.is_array()) return std::string("\"orders\": expected a list of [list, network, order]");
    for (size_t i = 0; i < value.size(); ++i) {
      const auto& e = value[i];
      // Checking shape and types first means the get() calls below meet no wrong type.
      if (!e.is_array() || e.size() != 3 || !e[0].is_number_integer() || !e[1].is_string() || !e[2].is_number_integer())
        return "\"orders\"[" + std::to_string(i) + "]: expected [list, network, order]";
      table.addata(e[0].get<int32_t>(), e[1].get<std::string>(), e[2].get<int32_t>());
    }
    // The new table was filled aside, so a bad entry leaves the current one untouched. An empty
    // list clears it.
    ZorvikAds::ni = std::move(table);
    return std::nullopt;
  }
  size_t dot = dottedName.find('.');
  // "ZorvikAds.UR" has its dot at 9 and splits into "ZorvikAds" and "UR". Without a dot the record
  // is the whole name and the field is empty, which matches no row. Only the first dot splits, so
  // later ones stay in the field.
  std::string_view record = dottedName.substr(0, dot);
  std::string_view field = dot == std::string_view::npos ? std::string_view() : dottedName.substr(dot + 1);
  for (const auto& r : kRecords) {
    if (record != r.name) continue;
    for (const auto& f : r.fields()) {
      if (field != f.name) continue;
      if (auto error = fromJson(f.ptr, value))
        return "configuration field \"" + std::string(dottedName) + "\": " + *error;
      return std::nullopt;
    }
  }
  // Reached for an unknown record, an unknown field and a name without a dot alike; nothing has
  // been written then.
  return "no configuration field \"" + std::string(dottedName) + "\"";
}

}  // namespace MxtAdSdk
