/*
 * Gives the network tests their shared ground: a throwaway certificate, World options that do not
 * depend on a build list, and a fetch that blocks until the result is delivered. A test builds a
 * World from testOptions, takes its WebClient and passes it to fetch, which returns the finished
 * request for checking. The server helpers come from the shared test support and are only brought
 * into this namespace.
 */
#pragma once
// Real servers on loopback for the web tests, and small helpers around a test World.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/net/web_client.h"

#include "../../support/loopback_server.h"
#include "../../support/temp_folder.h"

namespace nettest {

// A self-signed certificate for 127.0.0.1, made in memory.
class TestCertificate {
 public:
  // The order matters: the issuer copies the finished subject name, the extensions refer to the
  // certificate, and the signature comes last because it covers everything set before it.
  TestCertificate() {
    key_ = EVP_RSA_gen(2048);
    cert_ = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    // Validity runs from a minute ago to an hour ahead, in seconds relative to now.
    X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    // This pointer belongs to the certificate: adding to it edits the subject in place, and it
    // must not be freed.
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert_, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Subject and issuer are the same certificate, which makes it self-signed.
    X509V3_set_ctx(&ctx, cert_, cert_, nullptr, nullptr, 0);
    // The address is given as an IP alternative name, which is what clients match for a numeric
    // host. The CA flag lets the same certificate serve as the trusted root.
    for (auto [nid, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      X509_add_ext(cert_, ext, -1);
      // X509_add_ext stores a copy, so the original is freed here.
      X509_EXTENSION_free(ext);
    }
    X509_sign(cert_, key_, EVP_sha256());
  }
  ~TestCertificate() {
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  // Both getters lend their pointers; the object keeps ownership and must outlive their use.
  X509* cert() const { return cert_; }
  EVP_PKEY* key() const { return key_; }
  void writePem(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "w");
    // ASSERT_NE returns from the function on failure, which is why this one returns void.
    ASSERT_NE(f, nullptr);
    PEM_write_X509(f, cert_);
    std::fclose(f);
  }

 private:
  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
};

using testsupport::closedPort;
using testsupport::FullBacklogServer;
using testsupport::LoopbackServer;
using testsupport::SilentServer;
using TempFolder = testsupport::TempFolder;

inline platform::WorldOptions testOptions(nlohmann::json settings = nlohmann::json::object()) {
  platform::WorldOptions o;
  o.readBuildList = false;
  o.settings = std::move(settings);
  return o;
}

// Issues a request and waits for its delivery (short timeouts keep failures quick).
inline platform::WebRequest fetch(platform::WebClient& web, const std::string& url,
                                  platform::WebRequestOptions options = {}) {
  platform::WebRequest r = web.get(url, options);
  // A timeout is recorded but does not end the test, so the caller still receives the undelivered
  // request.
  EXPECT_TRUE(web.waitFor(r, std::chrono::seconds(10))) << url;
  return r;
}

// A file that cannot be opened reads as an empty string.
inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace nettest
