#pragma once
// The engine shared by every sandbox ad network: ads of a kind are loaded with the configured
// latency (real time) and filled at the configured rate by a seeded random draw; a shown
// full-screen ad goes to the test-ad overlay until the player closes it; banners sit in the
// overlay while shown. Outcomes reach the network's SDK objects through a Listener, always from
// advance() or from the overlay (the main thread), never from inside the call that asked.
//
// In manual mode loads stay pending until a test completes them with completeLoad().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/services/ad_networks/ad_kind.h"
#include "platform/services/ad_networks/sandbox_ad_config.h"
#include "platform/services/ad_networks/test_ad_overlay.h"

namespace platform {

class SandboxAdNetwork : public std::enable_shared_from_this<SandboxAdNetwork> {
 public:
  using AdId = int;

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void adLoaded() {}
    virtual void adFailed(const std::string& error) {}
    virtual void adOpened() {}
    virtual void adCompleted() {}             // watched to the end
    virtual void adClosed(bool completed) {}  // closed by the player
    virtual void adClicked() {}
  };

  struct LoadRecord {
    AdKind kind;
    std::string adUnit;
  };

  SandboxAdNetwork(std::string name, SandboxNetworkSettings settings, std::shared_ptr<TestAdOverlay> overlay);

  const std::string& name() const { return name_; }
  TestAdOverlay& overlay() { return *overlay_; }

  AdId create(AdKind kind, std::string adUnit, Listener* listener);
  // Drops the ad: its pending load and its banner go; a full-screen ad on screen stays until
  // the player closes it, and its events reach no listener any more.
  void release(AdId id);
  bool exists(AdId id) const { return ads_.count(id) > 0; }

  // Starts a load (a second request while one is pending is ignored); the outcome comes later.
  void load(AdId id);
  bool isLoaded(AdId id) const;
  bool isLoading(AdId id) const;
  // A loaded full-screen ad goes on screen (and is used up); a loaded banner becomes visible.
  // False when nothing is loaded.
  bool show(AdId id, std::string placement = {});
  void hide(AdId id);  // banners
  // A banner's size on the 1280x720 reference screen.
  void setBannerSize(AdId id, float width, float height);
  TestAdOverlay::Id overlayId(AdId id) const;

  // Runs a callback from the next advance(), like an SDK event arriving on the main thread.
  void post(std::function<void()> event);
  // Runs a callback from the first advance() at which `realSeconds` more have passed (an SDK's
  // own timer, such as its retry after a failed load).
  void postAfter(double realSeconds, std::function<void()> event);
  void advance(double realSeconds);
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // Settings may change at run time (tests switch a network's fill).
  const SandboxAdSettings& settings(AdKind kind) const;
  void setSettings(AdKind kind, const SandboxAdSettings& settings);
  void setFill(AdKind kind, double fill);
  bool manual() const { return settings_.manual; }
  void setManual(bool manual) { settings_.manual = manual; }

  // Hand driving: completes the oldest pending load of that kind at once; an empty error means
  // the configured one. False when no load of that kind is pending.
  bool completeLoad(AdKind kind, bool filled, std::string error = {});
  int pendingLoads(AdKind kind) const;

  // What the network was asked for.
  const std::vector<LoadRecord>& loadRequests() const { return loads_; }
  int loadCount(AdKind kind) const;
  int showCount(AdKind kind) const;
  int clickCount(AdKind kind) const;
  // Ads that the SDK lays into the game's own elements (native ads) report their impressions
  // and clicks here; they count as shows and clicks of their kind.
  void recordShow(AdKind kind) { ++shows_[kind]; }
  void recordClick(AdKind kind) { ++clicks_[kind]; }

 private:
  struct Ad {
    AdKind kind;
    std::string adUnit;
    Listener* listener;
    bool loaded = false;
    bool loading = false;
    double remaining = 0;
    uint64_t serial = 0;
    TestAdOverlay::Id shown = 0;  // full-screen ad on screen
    bool openPending = false;
    TestAdOverlay::Id banner = 0;  // banner slot in the overlay
  };

  bool draw(AdKind kind);
  void finish(AdId id, bool filled, const std::string& error);

  std::string name_;
  SandboxNetworkSettings settings_;
  std::shared_ptr<TestAdOverlay> overlay_;
  std::map<AdId, Ad> ads_;
  std::map<AdKind, std::mt19937_64> random_;
  std::vector<std::function<void()>> posted_;
  struct Timer {
    double remaining;
    std::function<void()> event;
  };
  std::vector<Timer> timers_;
  std::vector<LoadRecord> loads_;
  std::map<AdKind, int> shows_;
  std::map<AdKind, int> clicks_;
  AdId nextId_ = 1;
  uint64_t nextSerial_ = 1;
  bool paused_ = false;
};

}  // namespace platform
