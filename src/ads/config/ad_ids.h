/*
 * Keeps the identifiers as static fields, so the parser writes them in place and the ad layer
 * reads them without an instance. Texts start empty and counts at 0, apart from the delay. A
 * Global document read after a Local one overwrites most fields, but those the parser treats as
 * "keep when missing" hold their earlier value.
 */
#pragma once
// The identifier record of the ad configuration: ad unit identifiers of every network, the texts
// of the new-game dialog and the interstitial delay. Filled only by the document parser; starts
// over with every run.
#include <cstdint>

#include "ads/config/config_text.h"
#include "platform/core/run_static.h"

namespace MxtAdSdk {

struct AdIDs {
  // Wraps each field so that it starts over with a run; a plain static would carry one run's
  // identifiers into the next.
  template <class T>
  using Field = platform::RunStatic<T>;

  static inline Field<ConfigText> AdmobBannerID{ConfigText()};
  static inline Field<ConfigText> AdmobNormalBannerID{ConfigText()};
  static inline Field<ConfigText> AdmobBigBannerID{ConfigText()};
  // Without an attribute of its own this takes AdmobBigBannerID, as does AdmobLoadingBigBannerID,
  // so the parser has to fill that field first.
  static inline Field<ConfigText> AdmobPanalBigBannerID{ConfigText()};
  static inline Field<ConfigText> AdmobLoadingBigBannerID{ConfigText()};
  static inline Field<ConfigText> AdmobInterID{ConfigText()};
  // This and AdmobInter_HighID take the value of the "AdmobInter" attribute when their own is
  // missing.
  static inline Field<ConfigText> AdmobInter_CustomID{ConfigText()};
  static inline Field<ConfigText> AdmobInter_HighID{ConfigText()};
  static inline Field<ConfigText> AdmobVideoID{ConfigText()};
  static inline Field<ConfigText> AdmobNative{ConfigText()};
  static inline Field<ConfigText> LeadboltAppTrackerID{ConfigText()};
  static inline Field<ConfigText> HeyZapPublisherKey{ConfigText()};
  static inline Field<ConfigText> GoogleAnalyticsID{ConfigText()};
  static inline Field<ConfigText> FlurryID{ConfigText()};
  static inline Field<ConfigText> UnityAdID{ConfigText()};
  static inline Field<ConfigText> StartAppID{ConfigText()};
  static inline Field<ConfigText> FBAnalyticID{ConfigText()};
  static inline Field<ConfigText> FBBannerID{ConfigText()};
  static inline Field<ConfigText> FBInterID{ConfigText()};
  // The interstitial variants from here to FBInterExit_AllID fall back on the "FBInterestialID"
  // attribute, so one identifier in the document can serve them all.
  static inline Field<ConfigText> FBInter_CustomID{ConfigText()};
  static inline Field<ConfigText> FBInter_AllID{ConfigText()};
  static inline Field<ConfigText> FBInterPanelID{ConfigText()};
  static inline Field<ConfigText> FBInterPanel_CustomID{ConfigText()};
  static inline Field<ConfigText> FBInterPanel_AllID{ConfigText()};
  static inline Field<ConfigText> FBInterExitID{ConfigText()};
  static inline Field<ConfigText> FBInterExit_CustomID{ConfigText()};
  static inline Field<ConfigText> FBInterExit_AllID{ConfigText()};
  static inline Field<ConfigText> FBVideoID{ConfigText()};
  static inline Field<ConfigText> FBVideoID_Custom{ConfigText()};
  static inline Field<ConfigText> FBVideoID_All{ConfigText()};
  static inline Field<ConfigText> FBNativeID{ConfigText()};
  // The placement identifiers from here to FBNativeFullScreenID keep their earlier value when a
  // document lacks them.
  static inline Field<ConfigText> FBNativeLoadingID{ConfigText()};
  static inline Field<ConfigText> FBNativeExitID{ConfigText()};
  static inline Field<ConfigText> FBNativePauseID{ConfigText()};
  static inline Field<ConfigText> FBNativeSucessID{ConfigText()};
  static inline Field<ConfigText> FBNativeFailID{ConfigText()};
  static inline Field<ConfigText> FBNativeFullScreenID{ConfigText()};
  // The _Custom and _All variants fall back on the attribute of the same placement, not on the
  // field above, so an earlier value kept there does not help them.
  static inline Field<ConfigText> FBNativeID_Custom{ConfigText()};
  static inline Field<ConfigText> FBNativeLoadingID_Custom{ConfigText()};
  static inline Field<ConfigText> FBNativeExitID_Custom{ConfigText()};
  static inline Field<ConfigText> FBNativePauseID_Custom{ConfigText()};
  static inline Field<ConfigText> FBNativeSucessID_Custom{ConfigText()};
  static inline Field<ConfigText> FBNativeFailID_Custom{ConfigText()};
  static inline Field<ConfigText> FBNativeID_All{ConfigText()};
  static inline Field<ConfigText> FBNativeLoadingID_All{ConfigText()};
  static inline Field<ConfigText> FBNativeExitID_All{ConfigText()};
  static inline Field<ConfigText> FBNativePauseID_All{ConfigText()};
  static inline Field<ConfigText> FBNativeSucessID_All{ConfigText()};
  static inline Field<ConfigText> FBNativeFailID_All{ConfigText()};
  // Emptied when the document lacks it, unlike the video identifiers, which keep their value.
  static inline Field<ConfigText> ChartAppID{ConfigText()};
  static inline Field<ConfigText> ChartSignID{ConfigText()};
  static inline Field<ConfigText> IronSourceId{ConfigText()};
  static inline Field<ConfigText> AppLovinId{ConfigText()};
  static inline Field<ConfigText> NativeTitle{ConfigText()};
  static inline Field<ConfigText> NativeBodyText{ConfigText()};
  // The number of entries the document declares, not the index of the picked one. At 0 the name
  // and URL below keep what they held, so a reader has to look at the count first.
  static inline Field<int32_t> NativePopupCount{0};
  static inline Field<ConfigText> NativeGameName{ConfigText()};
  static inline Field<ConfigText> NativeURL{ConfigText()};
  // Read from the same attributes as the list above but with a pick of its own, so the two games
  // can differ.
  static inline Field<int32_t> LocalNativePopupCount{0};
  static inline Field<ConfigText> LocalNativeGameName{ConfigText()};
  static inline Field<ConfigText> LocalNativeURL{ConfigText()};
  // Seconds before an interstitial, as text; read as a decimal number.
  static inline Field<ConfigText> AdDelayValue{ConfigText("1")};
  // From the start-up call, not from the document.
  static inline Field<ConfigText> AppName{ConfigText()};
  static inline Field<ConfigText> AppBundleID{ConfigText()};
};

}  // namespace MxtAdSdk
