/*
 * Checks the serve arguments, runs a ConfigServer on the given folder and blocks the calling
 * thread until SIGINT or SIGTERM. The server's threads write the access log through a callback
 * while this function prints its own lines, so both take outMutex. The signal mask must be set
 * before start(), and outMutex must be free when stop() waits for the server's threads.
 */
#include "app/adcfg/serve_command.h"

#include <pthread.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <ostream>

#include "app/config_server/config_server.h"

namespace adcfg {

namespace {

// At most five digits reach atoi, so it cannot overflow: 99999 is the largest value, and the range
// test then refuses everything above 65535. port is overwritten even when the range test fails.
bool parsePort(const std::string& text, int& port) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  port = std::atoi(text.c_str());
  return port >= 0 && port <= 65535;
}

}  // namespace

int serveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  configserver::ServerOptions options;
  options.port = kDefaultServePort;
  std::string dir;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--port") {
      if (i + 1 >= args.size() || !parsePort(args[i + 1], options.port)) {
        err << "adcfg serve: --port needs a port number from 0 (a free one) to 65535\n";
        return 2;
      }
      ++i;
    } else if (args[i] == "--host") {
      if (i + 1 >= args.size()) {
        err << "adcfg serve: --host needs an address\n";
        return 2;
      }
      options.host = args[++i];
    } else if (args[i].rfind("--", 0) == 0) {
      err << "adcfg serve: unknown option " << args[i] << '\n';
      return 2;
    } else if (dir.empty()) {
      dir = args[i];
    } else {
      err << "adcfg serve: one folder only (got " << dir << " and " << args[i] << ")\n";
      return 2;
    }
  }
  std::error_code ec;
  if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
    err << "adcfg serve: " << (dir.empty() ? std::string("no folder given") : dir + " is not a folder") << '\n';
    return 2;
  }
  options.root = dir;
  std::mutex outMutex;
  options.accessLog = [&](const std::string& line) {
    std::lock_guard lock(outMutex);
    out << line << std::endl;
  };

  // The signals are taken by this thread alone: block them before the server's threads start.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask. A signal that arrives before sigwait stays pending, so a Ctrl-C
  // during start-up still ends the run in order.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  configserver::ConfigServer server(options);
  if (std::string error = server.start(); !error.empty()) {
    err << "adcfg serve: " << error << '\n';
    return 2;
  }
  {
    std::lock_guard lock(outMutex);
    out << "adcfg serve: serving " << dir << " at " << server.baseUrl() << "/ (stop with Ctrl-C)" << std::endl;
  }
  int received = 0;
  sigwait(&stopSignals, &received);
  server.stop();
  std::lock_guard lock(outMutex);
  out << "adcfg serve: stopped" << std::endl;
  return 0;
}

}  // namespace adcfg
