// BENCH_MODULES: ads_mediation
// The mediation controller: one interstitial request through a 10-entry order with every
// network unready (three passes, the load requests of the unready networks, and the fallback
// chain), and one idle frame of a run holding the ad manager with every adapter (all ads loaded,
// nothing asked), beside an idle frame of a run without it. Heap allocations per idle frame are
// reported as a counter.
#include <benchmark/benchmark.h>

#include "heap_allocation_counter.h"

#include "ads/config/config_document_kind.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/sandbox_ad_overrides.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/services/services.h"

namespace {

using MxtAdSdk::AdsMainManagerController;

const char* kDocument = R"(<Root><IDs AdmobBanner="b" AdmobInter="i" LeadboltAppTrackerID="l" HeyZapPublisherKey="h"
  FlurryID="f" GoogleAnalyticsID="g" UnityAdID="u" StartApp="s" FBAnalyticID="fa" FBNativeID="fn" FBInterestialID="fi"
  FBBannerID="fb" ADmobnative="an" ADMobFill="true" BackFillEnabled="false" PackageA="" PackageB="" PackageC=""
  PackageD="" PackageE="" DN="d" UR="" AUR=""
  GpAdOrder="admob,fb,unityad,chartboost,ironsource,applovin,startapp,homead,fb,admob"/></Root>)";

nlohmann::json fills(double fill) {
  nlohmann::json j;
  for (const char* key : {"admob", "fb", "unityad", "chartboost", "startapp", "ironsource", "applovin"})
    for (const char* kind : {"interstitial", "rewarded"}) j[key][kind]["fill"] = fill;
  for (const char* key : {"admob", "fb", "applovin"}) j[key]["banner"]["fill"] = fill;
  return j;
}

struct AdManagerRun {
  explicit AdManagerRun(double fill, bool adManager = true) : world(options()) {
    MxtAdSdk::applySandboxAdOverrides(world.system<platform::Services>(), fills(fill));
    MxtAdSdk::ZorvikAds::attach(world);
    MxtAdSdk::xmltype = MxtAdSdk::XML::Local;
    MxtAdSdk::ZorvikAds::temp_parsingxml(kDocument);
    if (adManager) world.instantiate(platform::PrefabRef{"ad_manager"});
    world.runSeconds(5);  // every start-up load has finished
  }
  static platform::WorldOptions options() {
    platform::WorldOptions o;
    o.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
    o.readBuildList = false;
    return o;
  }
  platform::World world;
};

void BM_InterstitialRequestAllUnready(benchmark::State& state) {
  AdManagerRun run(0.0);
  auto& controller = *MxtAdSdk::live(AdsMainManagerController::instance);
  int n = 0;
  for (auto _ : state) {
    controller.Load_Instertitial_GP_Ad();
    if (++n % 64 == 0) {
      state.PauseTiming();
      run.world.frame();  // replaced ad objects are freed, failed loads come back
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_InterstitialRequestAllUnready)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void idleFrame(benchmark::State& state, bool adManager) {
  AdManagerRun run(1.0, adManager);
  for (int i = 0; i < 60; ++i) run.world.frame();
  long before = bench::heapAllocations();
  for (auto _ : state) run.world.frame();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::heapAllocations() - before) /
                                                      static_cast<double>(state.iterations()));
}

void BM_IdleFrameWithAdManager(benchmark::State& state) { idleFrame(state, true); }
void BM_IdleFrameWithoutAdManager(benchmark::State& state) { idleFrame(state, false); }
BENCHMARK(BM_IdleFrameWithAdManager)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameWithoutAdManager)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
