// Local files through WebClient: how addresses map to disk, and reading them on the worker.
#include <gtest/gtest.h>

#include "net_fixture.h"
#include "platform/net/local_url.h"

using namespace platform;
using namespace nettest;

namespace {

// Checks how an address becomes a disk path, first through classifyUrl alone and then by fetching
// real files through a WebClient. classifyUrl sorts an address into web, file or invalid and fills
// in a path or an error to match. The fetch tests then show that the accepted file forms reach the
// same bytes, and that a failed read comes back as an error on the request.
TEST(LocalUrl, Classification) {
  struct Case {
    const char* url;
    UrlKind kind;
    const char* pathOrError;
  };
  // The scheme is matched without regard to case, as "HTTPS" shows. An address without a scheme is
  // a file path, absolute or relative. The only host accepted in a file URL here is localhost.
  const Case cases[] = {
      {"http://127.0.0.1/a", UrlKind::Web, ""},
      {"HTTPS://example.invalid/a", UrlKind::Web, ""},
      {"file:///data/a.txt", UrlKind::File, "/data/a.txt"},
      {"file:////data/a.txt", UrlKind::File, "/data/a.txt"},  // "file:///" + absolute path
      {"file://localhost/data/a.txt", UrlKind::File, "/data/a.txt"},
      {"jar:file:///pkg/assets/a.txt", UrlKind::File, "/pkg/assets/a.txt"},
      {"/data/pkg%fullinster.png", UrlKind::File, "/data/pkg%fullinster.png"},  // no unescaping
      {"relative/a.gif", UrlKind::File, "relative/a.gif"},
      {"", UrlKind::Invalid, "empty URL"},
      {"ftp://host/a", UrlKind::Invalid, "unsupported URL scheme \"ftp\" in ftp://host/a"},
      {"file://otherhost/a", UrlKind::Invalid, "file URL without an absolute path: file://otherhost/a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    UrlTarget t = classifyUrl(c.url);
    EXPECT_EQ(t.kind, c.kind);
    // The last column is read by kind: an error for invalid addresses, otherwise the path, which
    // stays empty for web ones.
    EXPECT_EQ(c.kind == UrlKind::Invalid ? t.error : t.path, c.pathOrError);
  }
}

TEST(FileRequests, EveryFormOfAddressReadsTheFile) {
  TempFolder folder;
  // The length, 8 + 1 + 4 + 1 + 3 = 17, keeps the NUL byte and what follows it.
  std::string content("line one\nline\0two", 17);
  std::string path = folder.write("LoadText.txt", content);
  World world(testOptions());
  WebClient& web = world.system<WebClient>();
  for (const std::string& url : {path, "file://" + path, "file:///" + path, "jar:file://" + path}) {
    SCOPED_TRACE(url);
    WebRequest r = fetch(web, url);
    EXPECT_EQ(r.error(), "");
    EXPECT_EQ(r.text(), content);
    // Files have no HTTP status, so success shows in the empty error and not in the code.
    EXPECT_EQ(r.responseCode(), 0);
  }
}

TEST(FileRequests, FailuresNameTheFile) {
  TempFolder folder;
  std::string big = folder.write("big.bin", std::string(64, 'b'));
  World world(testOptions());
  WebClient& web = world.system<WebClient>();

  WebRequest missing = fetch(web, "file://" + folder.file("UserDetails.xml"));
  EXPECT_EQ(missing.error(), "cannot read file " + folder.file("UserDetails.xml") + ": No such file or directory");

  WebRequest dir = fetch(web, folder.pathString());
  EXPECT_EQ(dir.error(), "cannot read file " + folder.pathString() + ": is a folder");

  WebRequestOptions small;
  // One byte below the file's 64, so an off-by-one in the limit would show.
  small.maxBytes = 63;
  WebRequest tooBig = fetch(web, big, small);
  EXPECT_EQ(tooBig.error(), "file " + big + " is larger than 63 bytes");
  // An oversized file leaves no partial content behind.
  EXPECT_TRUE(tooBig.bytes().empty());
}

}  // namespace
