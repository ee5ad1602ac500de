#pragma once
// A loopback HTTP server that misbehaves on purpose, one way per server: it resets the
// connection, stalls in the middle of the body, answers 200 with a cut-off body (with or
// without a Content-Length that promises more), sends 50 MB, or redirects to itself forever;
// or, as the control case, answers 200 with `body` whole.
// It answers a bounded number of connections and stops by itself when its owner goes away.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "../support/loopback_socket.h"

namespace hardening {

enum class Fault {
  Reset,             // reads the request, then closes with a TCP reset
  StallMidBody,      // promises 4096 bytes, sends 100, then sends nothing more
  ShortBody,         // promises 4096 bytes, sends 100 and closes
  CutWithoutLength,  // no Content-Length: sends the first part of `body` and closes
  Huge,              // 50 MB of "x"
  RedirectLoop,      // 302 to its own address, every time
  Whole,             // 200 with all of `body` and its length: a server that works
};

inline const char* faultName(Fault f) {
  switch (f) {
    case Fault::Reset: return "connection reset";
    case Fault::StallMidBody: return "stall mid-body";
    case Fault::ShortBody: return "200 with a body shorter than its length";
    case Fault::CutWithoutLength: return "200 with a cut-off body and no length";
    case Fault::Huge: return "50 MB body";
    case Fault::RedirectLoop: return "redirect loop";
    case Fault::Whole: return "whole body";
  }
  return "?";
}

class FaultServer {
 public:
  static constexpr int kMaxConnections = 32;
  static constexpr size_t kHugeBytes = size_t{50} * 1024 * 1024;

  // `body`: what CutWithoutLength cuts (it sends half of it) and Whole sends.
  explicit FaultServer(Fault fault, std::string body = std::string(4096, 'x')) : fault_(fault), body_(std::move(body)) {
    fd_ = testsupport::bindLoopback(16, port_, SOCK_CLOEXEC);
    thread_ = std::thread([this] { serve(); });
  }
  ~FaultServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  FaultServer(const FaultServer&) = delete;
  FaultServer& operator=(const FaultServer&) = delete;

  std::string url(const std::string& path = "/file") const { return testsupport::loopbackUrl(port_, path); }
  int connections() const { return connections_; }

 private:
  // Waits up to `ms` for fd to become ready; false when the server is stopping or time ran out.
  bool wait(int fd, short events, int ms) {
    for (int waited = 0; waited < ms && !stop_; waited += 20) {
      pollfd p{fd, events, 0};
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }
  bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
      if (!wait(fd, POLLOUT, 5000)) return false;
      ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
      if (n <= 0) return false;
      data += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }
  bool sendText(int fd, const std::string& s) { return sendAll(fd, s.data(), s.size()); }

  void serve() {
    while (!stop_ && connections_ < kMaxConnections) {
      if (!wait(fd_, POLLIN, 60000)) return;
      int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      ++connections_;
      answer(c);
      ::close(c);
    }
  }

  void answer(int c) {
    // The request head.
    std::string head;
    char buf[2048];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
      if (!wait(c, POLLIN, 5000)) return;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      head.append(buf, static_cast<size_t>(n));
    }
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    switch (fault_) {
      case Fault::Reset: {
        linger l{1, 0};
        ::setsockopt(c, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        return;
      }
      case Fault::StallMidBody:
        if (sendText(c, ok + "Content-Length: 4096\r\n\r\n" + std::string(100, 'x'))) {
          // Nothing more until the client gives up (or the test ends).
          while (!stop_) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0 && ::recv(c, buf, sizeof buf, 0) <= 0) return;
          }
        }
        return;
      case Fault::ShortBody: sendText(c, ok + "Content-Length: 4096\r\n\r\n" + std::string(100, 'x')); return;
      case Fault::CutWithoutLength: sendText(c, ok + "\r\n" + body_.substr(0, body_.size() / 2)); return;
      case Fault::Huge: {
        if (!sendText(c, ok + "Content-Length: " + std::to_string(kHugeBytes) + "\r\n\r\n")) return;
        const std::string chunk(64 * 1024, 'x');
        for (size_t sent = 0; sent < kHugeBytes; sent += chunk.size()) {
          if (!sendText(c, chunk)) return;  // the client stopped reading
        }
        return;
      }
      case Fault::RedirectLoop:
        sendText(c, "HTTP/1.1 302 Found\r\nLocation: " + url() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
      case Fault::Whole:
        sendText(c, ok + "Content-Length: " + std::to_string(body_.size()) + "\r\n\r\n" + body_);
        return;
    }
  }

  Fault fault_;
  std::string body_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

}  // namespace hardening
