#pragma once
// A real HTTP(S) server on 127.0.0.1 with an ephemeral port, whose routes a test adds.
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "loopback_socket.h"

namespace testsupport {

// An HTTP server; routes are added before start(). With a certificate and key it serves HTTPS.
class LoopbackServer {
 public:
  LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
  LoopbackServer(X509* cert, EVP_PKEY* key)
      : server_(std::make_unique<httplib::SSLServer>(cert, key)), scheme_("https") {}
  ~LoopbackServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& routes() { return *server_; }
  void start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 500 && !server_->is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(server_->is_running());
  }
  std::string url(const std::string& path) const { return loopbackUrl(port_, path, scheme_); }
  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_ = "http";
  std::thread thread_;
  int port_ = 0;
};

}  // namespace testsupport
