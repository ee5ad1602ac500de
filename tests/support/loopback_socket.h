#pragma once
// Sockets on 127.0.0.1 with ephemeral ports (parallel test programs never share one): one that
// never answers, one whose accept queue is full, and a port with nothing listening.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

inline std::string loopbackUrl(int port, const std::string& path, const std::string& scheme = "http") {
  return scheme + "://127.0.0.1:" + std::to_string(port) + path;
}

// A TCP socket bound to 127.0.0.1 on an ephemeral port; listening with `backlog` unless it is
// negative. Returns the descriptor and writes the port.
inline int bindLoopback(int backlog, int& port, int flags = 0) {
  int fd = ::socket(AF_INET, SOCK_STREAM | flags, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  if (backlog >= 0) {
    EXPECT_EQ(::listen(fd, backlog), 0);
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// A listening socket that is never accepted from: connections stand, nothing is ever answered.
class SilentServer {
 public:
  SilentServer() : fd_(bindLoopback(16, port_)) {}
  ~SilentServer() { ::close(fd_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  std::string url(const std::string& path) const { return loopbackUrl(port_, path); }

 private:
  int port_ = 0;
  int fd_ = -1;
};

// A listening socket whose accept queue is full: new connections are never established, so a
// client's connect timeout runs out.
class FullBacklogServer {
 public:
  FullBacklogServer() : fd_(bindLoopback(0, port_)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    for (int i = 0; i < 4; ++i) {
      int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
      fillers_.push_back(c);
    }
  }
  ~FullBacklogServer() {
    for (int c : fillers_) ::close(c);
    ::close(fd_);
  }
  FullBacklogServer(const FullBacklogServer&) = delete;
  FullBacklogServer& operator=(const FullBacklogServer&) = delete;
  std::string url(const std::string& path) const { return loopbackUrl(port_, path); }

 private:
  int port_ = 0;
  int fd_ = -1;
  std::vector<int> fillers_;
};

// A loopback port with nothing listening on it.
inline int closedPort() {
  int port = 0;
  ::close(bindLoopback(-1, port));
  return port;
}

}  // namespace testsupport
