#pragma once
// The maker's configuration server on loopback: serves the files of one folder (the encrypted
// account and global documents, the house-ad pictures) over plain HTTP, prints one access-log
// line per request and refuses every path that would leave the folder. `adcfg serve` runs it for
// the played game; the scenario runner runs one per scenario, on a free port, with files, status
// codes, stalls and delays of its own. Delays count game seconds: the server holds such a
// response (ServerHolds) until advanceGameTime() has moved past its due time.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace configserver {

struct ServerOptions {
  std::string root;  // folder served; empty: only the files given with setFile()
  std::string host = "127.0.0.1";
  int port = 0;  // 0: a free port
  // Receives each access-log line (from the server's threads, one call per request).
  std::function<void(const std::string&)> accessLog;
};

class ConfigServer {
 public:
  explicit ConfigServer(ServerOptions options);
  ~ConfigServer();
  ConfigServer(const ConfigServer&) = delete;
  ConfigServer& operator=(const ConfigServer&) = delete;

  // Binds and starts serving; the error text (empty on success) says what went wrong.
  std::string start();
  void stop();
  int port() const { return port_; }
  std::string baseUrl() const;

  // Served in place of (or beside) the folder's files; URL paths start with "/".
  void setFile(const std::string& urlPath, std::string body);
  void setStatus(const std::string& urlPath, int status);
  void setDelay(const std::string& urlPath, double gameSeconds);
  // Sends the headers and the first bytes of the body, then nothing more until the server stops.
  void setStall(const std::string& urlPath);

  // How often a URL path was asked for since the server started.
  int requestCount(const std::string& urlPath) const;
  // Game time as the run has it now (main thread): releases the delayed responses that are due.
  void advanceGameTime(double seconds);

  // Why a URL path is refused (empty: it names a file under the root, which may not exist).
  static std::string checkUrlPath(const std::string& urlPath);

 private:
  struct Hold {
    double due = 0;
    bool released = false;
  };
  void handle(const httplib::Request& request, httplib::Response& response);
  void holdFor(double delay);
  void logAccess(const httplib::Request& request, int status, std::size_t bytes);

  ServerOptions options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> statuses_;
  std::map<std::string, double> delays_;
  std::map<std::string, bool> stalls_;
  std::map<std::string, int> counts_;
  std::vector<Hold*> holds_;
  double gameTime_ = 0;
  bool stopping_ = false;
};

}  // namespace configserver
