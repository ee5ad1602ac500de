// HTTP through WebClient against real loopback servers: outcomes, limits, redirects, binary
// bodies, and that issuing never waits for the network.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "net_fixture.h"

using namespace platform;
using namespace nettest;

namespace {

// Drives WebClient through its outcomes against a loopback server whose routes each produce one
// situation: an error status, a delay, an oversized body, a redirect or a withheld answer. A test
// issues requests with get or fetch, waits for delivery, and then reads error, code and body from
// the request itself. Handlers run on server threads, so what they share with a test is either
// fixed before the server starts or synchronised. The HTTPS test brings its own server and World.
const std::vector<uint8_t> kPicture = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x12, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x60, 0x12, 0xcc, 0x00, 0x00, 0x2b, 0xe6,
    0x03, 0xfd, 0x12, 0xa7, 0x8e, 0xa0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Member order carries meaning. The folder exists before secret is written into it, and the gate's
// state outlives the server whose handlers use it. The World comes last but for the reference into
// it, so it is destroyed first, while the server is still there.
class WebClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& r = server.routes();
    r.Get("/text",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("hello transport", "text/plain"); });
    r.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    r.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    r.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      res.set_content("late but fine", "text/plain");
    });
    // Exactly at the cap, which is still accepted; /big is one byte over.
    r.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kCap, 'x'), "text/plain");
    });
    r.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kCap + 1, 'x'), "text/plain");
    });
    r.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // No length announced: the cap must hold while the body streams in.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        // The offset counts bytes already sent. Pieces of 250 bytes reach the cap of 1000 after
        // four, and the fifth passes it; a client that kept reading would get 4000 bytes before
        // the stream ends.
        if (offset >= 4 * kCap) {
          sink.done();
          return true;
        }
        std::string piece(kCap / 4, 'y');
        // A failed write returns false, which ends the stream once the client has hung up.
        return sink.write(piece.data(), piece.size());
      });
    });
    r.Get("/redirect",
          [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(server.url("/text")); });
    // Redirects to itself for ever, so only the client's own limit can end it.
    r.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    r.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(reinterpret_cast<const char*>(kPicture.data()), kPicture.size(), "image/png");
    });
    // Points from the web to a real local file, so following it would expose readable content.
    r.Get("/to-file",
          [this](const httplib::Request&, httplib::Response& res) { res.set_redirect("file://" + secret); });
    // Holds its answer until the test opens the gate (or 5 s pass).
    r.Get("/gate", [this](const httplib::Request&, httplib::Response& res) {
      // The time limit lets the handler thread finish even if a test never opens the gate, and the
      // flag records that this happened.
      if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) gateTimedOut = true;
      res.set_content("through", "text/plain");
    });
    server.start();
  }

  static constexpr size_t kCap = 1000;
  TempFolder folder;
  std::string secret = folder.write("secret.txt", "local secret");
  std::promise<void> gate;
  // A promise gives out its future only once; sharing it lets more than one handler call wait on
  // the same gate.
  std::shared_future<void> opened = gate.get_future().share();
  std::atomic<bool> gateTimedOut{false};
  LoopbackServer server;
  World world{testOptions()};
  WebClient& web = world.system<WebClient>();
};

TEST_F(WebClientTest, OutcomesOfConcurrentRequests) {
  struct Case {
    const char* path;
    const char* error;
    // The codes of requests cut off by the client are left open, since the error text is what
    // matters there.
    long code;  // -1: not checked
    std::string body;
  };
  const std::vector<Case> cases = {
      {"/text", "", 200, "hello transport"},
      {"/missing", "HTTP 404", 404, "not here"},  // error pages stay readable
      {"/broken", "HTTP 500", 500, "oops"},
      {"/slow", "", 200, "late but fine"},
      {"/exact", "", 200, std::string(kCap, 'x')},
      {"/big", "response larger than 1000 bytes", -1, ""},
      {"/big-chunked", "response larger than 1000 bytes", -1, ""},
      {"/redirect", "", 200, "hello transport"},
      {"/loop", "too many redirects (more than 5)", -1, ""},
  };
  WebRequestOptions options;
  options.maxBytes = kCap;
  // Far above the 200 ms of /slow, so no row fails through time.
  options.timeout = 5;
  // Several requests in flight at once, in batches of four: the test server's listen queue is
  // short, and a connection it drops would only cost a second of SYN retransmission.
  std::vector<WebRequest> requests;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Nine rows go out as 4 + 4 + 1. A batch starts at i = 0, 4 and 8, and by then the loop has
    // waited for every earlier request, so no more than four are open together.
    if (i % 4 == 0) {
      for (size_t j = i; j < std::min(i + 4, cases.size()); ++j) {
        requests.push_back(web.get(server.url(cases[j].path), options));
      }
    }
    const Case& c = cases[i];
    SCOPED_TRACE(c.path);
    // Stops the test on a timeout, since the checks below mean nothing for an undelivered request.
    ASSERT_TRUE(web.waitFor(requests[i], std::chrono::seconds(10)));
    EXPECT_EQ(requests[i].error(), c.error);
    if (c.code >= 0) {
      EXPECT_EQ(requests[i].responseCode(), c.code);
    }
    EXPECT_EQ(requests[i].text(), c.body);
    // The request keeps the address it was issued with, even after a redirect.
    EXPECT_EQ(requests[i].url(), server.url(c.path));
  }
  // Failed requests must leave the pending count as well as successful ones.
  EXPECT_EQ(web.pending(), 0u);
}

TEST_F(WebClientTest, BinaryPictureArrivesByteForByte) {
  WebRequest r = fetch(web, server.url("/picture.png"));
  EXPECT_EQ(r.error(), "");
  EXPECT_EQ(r.bytes(), kPicture);
  EXPECT_EQ(r.text().size(), kPicture.size());  // NUL bytes do not cut the text
}

TEST_F(WebClientTest, TimeoutsSayWhichLimitRanOut) {
  SilentServer silent;            // connects, never answers
  FullBacklogServer unreachable;  // never connects
  WebRequestOptions options;
  // The connect limit is the shorter one, so a server that never accepts runs into it first. The
  // silent server does accept, which leaves only the total limit of 0.4 s.
  options.connectTimeout = 0.3;
  options.timeout = 0.4;
  // Both are issued before either is waited for, so their time limits overlap.
  WebRequest total = web.get(silent.url("/config.xml"), options);
  WebRequest connect = web.get(unreachable.url("/config.xml"), options);
  ASSERT_TRUE(web.waitFor(total, std::chrono::seconds(10)));
  ASSERT_TRUE(web.waitFor(connect, std::chrono::seconds(10)));
  EXPECT_EQ(total.error(), "timeout after 0.4 s");
  // A timed-out request hands over no partial body.
  EXPECT_TRUE(total.bytes().empty());
  EXPECT_EQ(connect.error(), "connect timeout after 0.3 s");
}

TEST_F(WebClientTest, ConnectionErrors) {
  // Nothing listens on this port, so the system refuses at once and no HTTP status exists.
  WebRequest refused = fetch(web, "http://127.0.0.1:" + std::to_string(closedPort()) + "/x");
  EXPECT_EQ(refused.error(), "connection refused");
  EXPECT_EQ(refused.responseCode(), 0);

  // A bad address is not thrown from get(); it arrives as an error on a delivered request.
  WebRequest empty = fetch(web, "");
  EXPECT_EQ(empty.error(), "empty URL");
}

TEST_F(WebClientTest, RedirectNeverLeavesTheWeb) {
  WebRequest r = fetch(web, server.url("/to-file"));
  // The wording is left open; what counts is that the redirect fails and that the file's text does
  // not appear.
  EXPECT_NE(r.error(), "");
  EXPECT_EQ(r.text().find("local secret"), std::string::npos);
}

TEST_F(WebClientTest, RedirectsNotFollowedWhenDisabled) {
  WebRequestOptions options;
  // Zero means the redirect answer itself is the final response. Its status, 302, is not a
  // success, so it is also reported as an error.
  options.maxRedirects = 0;
  WebRequest r = fetch(web, server.url("/redirect"), options);
  EXPECT_EQ(r.responseCode(), 302);
  EXPECT_EQ(r.error(), "HTTP 302");
}

TEST_F(WebClientTest, IssuingDoesNotWaitForTheServer) {
  // The gate opens only after get() has returned; a get() that waited for the answer would
  // leave the gate to time out.
  WebRequest r = web.get(server.url("/gate"));
  EXPECT_FALSE(r.isDone());
  // Pumping delivers only what has finished, and the gate is still shut, so nothing may change.
  web.pump();
  EXPECT_FALSE(r.isDone());
  EXPECT_EQ(r.text(), "");  // nothing readable before delivery
  gate.set_value();
  ASSERT_TRUE(web.waitFor(r, std::chrono::seconds(10)));
  // Had get() blocked for the answer, the handler would have run out its 5 s and set this flag.
  EXPECT_FALSE(gateTimedOut);
  EXPECT_EQ(r.text(), "through");
}

TEST(WebClientHttps, CertificatesAreChecked) {
  TestCertificate certificate;
  LoopbackServer server(certificate.cert(), certificate.key());
  server.routes().Get("/config.xml", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("secure doc", "text/xml");
  });
  server.start();
  TempFolder folder;
  certificate.writePem(folder.file("ca.pem"));
  World world(testOptions());
  WebClient& web = world.system<WebClient>();

  // The certificate is self-signed and no caFile is given, so the connection must fail before any
  // document is read.
  WebRequest untrusted = fetch(web, server.url("/config.xml"));
  // Only the start is compared, because the reason after it comes from the TLS library.
  EXPECT_EQ(untrusted.error().rfind("certificate not trusted: ", 0), 0u) << untrusted.error();
  EXPECT_EQ(untrusted.text(), "");

  WebRequestOptions trusting;
  // The same server and client are used again; the one difference is this file, so the success is
  // due to it.
  trusting.caFile = folder.file("ca.pem");
  WebRequest trusted = fetch(web, server.url("/config.xml"), trusting);
  EXPECT_EQ(trusted.error(), "");
  EXPECT_EQ(trusted.text(), "secure doc");
}

TEST_F(WebClientTest, DefaultOptionsComeFromSettings) {
  // A second World beside the fixture's, since the defaults come from the settings a World is
  // built with.
  World configured(testOptions({{"web", {{"maxBytes", 10}, {"timeout", 4}}}}));
  WebClient& client = configured.system<WebClient>();
  EXPECT_EQ(client.defaultOptions().maxBytes, 10u);
  EXPECT_EQ(client.defaultOptions().timeout, 4.0);
  // Passing no options applies the defaults: "hello transport" has 15 bytes, over the limit of 10.
  WebRequest r = client.get(server.url("/text"));
  ASSERT_TRUE(client.waitFor(r, std::chrono::seconds(10)));
  EXPECT_EQ(r.error(), "response larger than 10 bytes");
}

}  // namespace
