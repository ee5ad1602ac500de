#pragma once
// Opens a store or web address, as the system would. Every address is recorded and logged.
// Accepted: http and https addresses, which go to the desktop opener when that is enabled (the
// window build), and "market://" store links, which are recorded only. Anything else (another
// scheme, control characters, an empty address) is refused with a log line saying why.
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
  bool desktopEnabled() const { return desktopEnabled_; }

  // Starts argv without a shell and without waiting for it (posix_spawnp; the child is reaped
  // in the background). False if it could not be started.
  static bool spawnDetached(const std::vector<std::string>& argv);

 private:
  Log& log_;
  bool desktopEnabled_;
  Launcher launcher_;
  std::vector<Opened> opened_;
};

}  // namespace platform
