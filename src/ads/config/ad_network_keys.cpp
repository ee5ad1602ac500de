/*
 * Holds the fixed table of order lists and answers whether a network key counts for one of them.
 * The parser walks lists() for the attribute names and default orders, then asks isRecognised
 * about the pieces of an order that a document gives.
 */
#include "ads/config/ad_network_keys.h"

#include <algorithm>

namespace MxtAdSdk {
namespace {

using K = std::string_view;
// The table's spans point into these arrays, so they need static lifetime.
constexpr K kInterstitial[] = {"admob", "fb", "unityad", "chartboost", "ironsource", "applovin", "startapp", "homead"};
constexpr K kSplash[] = {"admob", "fb", "unityad", "chartboost", "ironsource", "applovin", "startapp"};
constexpr K kRewarded[] = {"admob", "fb", "unityad", "chartboost", "ironsource", "applovin"};
constexpr K kBanner[] = {"admob", "fb", "applovin"};
constexpr K kNative[] = {"admob", "fb"};

constexpr K kInterOrder = "fb,admob,unityad,chartboost,ironsource,applovin,startapp,homead";
// A row's position has to equal its mp_id, since isRecognised uses the id as the index.
const OrderList kLists[AdNetworkKeys::kListCount] = {
    {0, "SelectionAdOrder", kInterOrder, kInterstitial},
    {1, "GpAdOrder", kInterOrder, kInterstitial},
    {2, "ExitAdOrder", "fb,unityad,chartboost,ironsource,applovin,startapp,homead", kInterstitial},
    {3, "BannerAdOrder", "admob,fb,applovin,unity", kBanner},
    {4, "RewardVideoAdOrder", "admob,fb,unityad,chartboost,ironsource,applovin", kRewarded},
    {5, "NativeAdOrderLoading", "fb,admob", kNative},
    {6, "NativeAdOrder", "fb,admob", kNative},
    {7, "NativeAdOrderPanal", "fb,admob", kNative},
    {8, "SplashAdOrder", "startapp,fb,admob,unityad,chartboost,ironsource,applovin", kSplash},
};

}  // namespace

std::span<const OrderList> AdNetworkKeys::lists() { return kLists; }

bool AdNetworkKeys::isRecognised(int mp_id, std::string_view key) {
  if (mp_id < 0 || mp_id >= kListCount) return false;
  // The comparison is exact: "FB" or " fb" does not match "fb".
  auto keys = kLists[mp_id].recognisedKeys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace MxtAdSdk
