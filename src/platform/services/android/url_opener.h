#pragma once
// Opens a store or web address, as the system would. Every address is recorded and logged.
// Accepted: http and https addresses, which go to the desktop opener when that is enabled (the
// window build), and "market://" store links, which are recorded only. Anything else (another
// scheme, control characters, an empty address) is refused with a log line saying why. A store
// link that names no app or developer (nothing after "id=" or "pub:") is refused too.
//
// The desktop opener is started directly with the address as one argument, never through a
// shell, so no address can change what is run.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

class UrlOpener {
 public:
  enum class Outcome { HandedToDesktop, Recorded, Rejected };

  struct Opened {
    std::string url;
    Outcome outcome;
    std::string reason;  // why it was refused
  };

  // Starts a program with these arguments (argv[0] is the program); false if it could not start.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  explicit UrlOpener(Log& log, bool desktopEnabled = false, Launcher launcher = {});

  Outcome openUrl(std::string_view url);

  // Why `url` may not be opened; empty when it may.
  static std::string checkUrl(std::string_view url);
  // The address as it may appear in a log line: control characters shown as \xNN.
  static std::string printable(std::string_view url);

  const std::vector<Opened>& opened() const { return opened_; }
  bool wasOpened(std::string_view url) const;
  void setDesktopEnabled(bool enabled) { desktopEnabled_ = enabled; }
  // On a platform without the store app: "market://" links open the store's web page of the same
  // app or developer on `host` ("https://store.example"); empty keeps them as store links.
  void setStoreWebHost(std::string host) { storeWebHost_ = std::move(host); }
  // The web page of a "market://details?id=" or "market://search?q=pub:" link on `host`, with
  // the id percent-encoded; empty for any other address.
  static std::string storeWebPage(std::string_view marketUrl, std::string_view host);
  bool desktopEnabled() const { return desktopEnabled_; }

  // Starts argv without a shell and without waiting for it (posix_spawnp; the child is reaped
  // in the background). False if it could not be started.
  static bool spawnDetached(const std::vector<std::string>& argv);

 private:
  Log& log_;
  bool desktopEnabled_;
  std::string storeWebHost_;
  Launcher launcher_;
  std::vector<Opened> opened_;
};

}  // namespace platform
