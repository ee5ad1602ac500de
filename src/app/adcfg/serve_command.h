#pragma once
// adcfg serve DIR [--port N] [--host ADDR]: the configuration server on loopback (see
// app/config_server), printing one access-log line per request until SIGINT or SIGTERM.
#include <iosfwd>
#include <string>
#include <vector>

namespace adcfg {

// The port the shipped documents name (assets/build.json, "configServerPort").
inline constexpr int kDefaultServePort = 8765;

// Exit status: 0 stopped by a signal, 2 bad arguments or the port cannot be had.
int serveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace adcfg
