// The maker's tool as its users run it: the real executable, real files, standard streams and
// exit status.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <nlohmann/json.hpp>
#include "../../ads/config/foreign_cipher_text.h"

#include "ads/config/string_cipher.h"

#include "../../support/temp_folder.h"

// Starts the adcfg executable as a child process and judges it by its exit status, its output and
// the files it leaves. Inputs are written to the test's temp folder, and run() gives the child
// files as standard streams, waits for it and hands back a Result. StringCipher, linked into the
// test itself, makes inputs and checks outputs independently of the tool. The serve tests cannot
// wait for an exit at once: they start the child, poll its log for the address, send requests,
// then signal it and collect its status.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using MxtAdSdk::StringCipher;

// Tests also search the tool's output for this phrase to show that it was not printed, so it has
// to be a text that would not turn up there by chance.
constexpr const char* kPass = "Tool5Test6Pass7X";

// The status stays -1 when the child could not be started or was ended by a signal. An exit status
// lies in 0 to 255, so -1 never passes for one.
struct Result {
  int status = -1;
  std::string out, err;
};

class AdcfgTest : public ::testing::Test {
 protected:
  // The file ends in a newline while kPass does not. The tests decrypt with the bare kPass, so
  // they pass only if the tool drops that newline.
  void SetUp() override { passFile = write("pass.txt", std::string(kPass) + "\n"); }

  // Binary mode keeps the bytes as given. The stream is a temporary, closed at the end of the
  // statement, so the content is in the file before a child opens it. Folders in the name must
  // exist already.
  std::string write(const std::string& name, const std::string& content) {
    std::ofstream(dir / name, std::ios::binary) << content;
    return (dir / name).string();
  }
  // A file that cannot be opened reads as an empty string, not as a failure.
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs adcfg in the temp folder with `input` on standard input; ADCFG_PASS set when `envPass`
  // is given.
  Result run(const std::vector<std::string>& args, const std::string& input = "", const char* envPass = nullptr) {
    // Standard input is a file, so the child meets end of file after the last byte and nothing has
    // to feed it while it runs.
    std::string in = write("stdin.txt", input);
    std::string outPath = (dir / "stdout.txt").string(), errPath = (dir / "stderr.txt").string();
    // The child carries out these opens before the program starts. With files instead of pipes,
    // long output cannot fill a pipe and block the child while this process sits in waitpid.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // argStore owns the characters and argv only points into them, so argStore must be complete
    // before the pointers are taken and must outlive the spawn.
    std::vector<std::string> argStore = {ADCFG_PATH};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    // posix_spawn finds the end of the list by this null pointer, and likewise for envp.
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
      // A phrase set in the environment of whoever runs the tests is dropped; otherwise the case
      // that expects "no pass phrase" would find one. rfind with position 0 matches only at the
      // start of the entry.
      if (std::string_view(*e).rfind("ADCFG_PASS=", 0) != 0) envStore.emplace_back(*e);
    }
    if (envPass) envStore.push_back(std::string("ADCFG_PASS=") + envPass);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    Result r;
    // posix_spawn returns the error number itself, so zero means that the child was started.
    int rc = posix_spawn(&pid, ADCFG_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(rc, 0) << "cannot start " << ADCFG_PATH;
    // Without a child there is nothing to wait for, and the result keeps its status of -1.
    if (rc != 0) return r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit. A crash becomes -1 and so fails each
    // comparison with an expected status.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read(outPath);
    r.err = read(errPath);
    // The stream files go once they are read, so a listing of the folder shows only what the test
    // and the tool put there.
    fs::remove(in);
    fs::remove(outPath);
    fs::remove(errPath);
    return r;
  }

  // A local document that parses, with `extra` attributes appended to its IDs element.
  static std::string localDocument(const std::string& extra = "") {
    // The extra text follows the closing quote of AUR directly, so it has to begin with a space,
    // as in ' adDelay="4.5"'.
    return "<Root>\n  <IDs AdmobBanner=\"b\" AdmobInter=\"i\" LeadboltAppTrackerID=\"l\" HeyZapPublisherKey=\"h\"\n"
           "    FlurryID=\"f\" GoogleAnalyticsID=\"g\" UnityAdID=\"u\" StartApp=\"s\" FBAnalyticID=\"fa\"\n"
           "    FBNativeID=\"n\" FBInterestialID=\"fi\" FBBannerID=\"fb\" ADmobnative=\"an\" FBNativeLoadingID=\"n1\"\n"
           "    FBNativeExitID=\"n2\" FBNativeFailID=\"n3\" FBNativePauseID=\"n4\" FBNativeSuccessID=\"n5\"\n"
           "    ADMobFill=\"true\" BackFillEnabled=\"false\" PackageA=\"http://h/com.a.png\" "
           "PackageB=\"http://h/com.b.png\"\n"
           "    PackageC=\"http://h/com.c.png\" PackageD=\"http://h/com.d.png\" PackageE=\"http://h/com.e.png\"\n"
           "    DN=\"Maker\" UR=\"http://127.0.0.1:1/g.txt\" AUR=\"http://127.0.0.1:1/a.txt\"" +
           extra + " />\n</Root>\n";
  }
  static std::string accountDocument() {
    std::string s = "<Root><IDs BackFillEnabled=\"true\"";
    for (char c = 'A'; c <= 'J'; ++c) s += std::string(" Package") + c + "=\"http://h/img/com.pkg." + c + ".png\"";
    return s + " GICONUR=\"http://h/gif/com.g.gif\" /></Root>\n";
  }

  // The folder must be declared before dir, which refers to its path: members are initialised in
  // the order of declaration.
  testsupport::TempFolder folder{"adcfg-test"};
  const fs::path& dir = folder.path();
  std::string passFile;
};

TEST_F(AdcfgTest, EncryptAndDecryptBetweenStandardStreams) {
  // Multi-byte letters, quotes and line ends show whether the text passes through both streams
  // byte for byte.
  const std::string text = "Zeile eins: über Straßen\n<IDs a=\"1\"/>\n";
  Result enc = run({"--pass-file", passFile, "encrypt"}, text);
  ASSERT_EQ(enc.status, 0) << enc.err;
  EXPECT_EQ(enc.err, "");
  // Decrypting with the library instead of the tool keeps a mistake shared by the tool's two
  // commands from cancelling itself out.
  EXPECT_EQ(StringCipher::Decrypt(enc.out, kPass), text);
  // The same through the environment variable, back to the exact bytes.
  Result dec = run({"decrypt"}, enc.out, kPass);
  ASSERT_EQ(dec.status, 0) << dec.err;
  EXPECT_EQ(dec.out, text);
  // An empty plain text is a valid result, not a failure.
  Result empty = run({"decrypt"}, StringCipher::Encrypt("", kPass), kPass);
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
}

TEST_F(AdcfgTest, BadInputGivesOneMessageNoOutputAndStatusTwo) {
  const std::string other = cipherTextRefusedUnder(kPass, "secret text");
  // A null envPass runs the tool without a phrase in its environment. errorPart is both the text
  // expected in the message and the label of a failed row.
  struct Case {
    std::vector<std::string> args;
    std::string input;
    const char* envPass;
    std::string errorPart;
  };
  // Empty input is refused here because it is no cipher text at all, whereas the cipher text of an
  // empty string decrypts well in the test above. The row with "--pass" expects the option to be
  // taken for an unknown command, so a phrase is not accepted as an argument.
  const Case cases[] = {
      {{"decrypt"}, "%%% not base64 %%%", kPass, "does not decrypt"},
      {{"decrypt"}, other, kPass, "does not decrypt"},
      {{"decrypt"}, "", kPass, "does not decrypt"},
      {{"encrypt"}, "text", nullptr, "no pass phrase"},
      {{"--pass-file", "missing-pass.txt", "decrypt"}, other, nullptr, "missing-pass.txt"},
      {{"--pass", kPass, "encrypt"}, "text", nullptr, "unknown command"},
      {{"decrypt", "extra"}, "", kPass, "takes no arguments"},
      {{"inspect"}, "", kPass, "inspect needs LOCAL"},
      {{"inspect", "--seed", "-1", "x"}, "", kPass, "--seed"},
      {{"lint", "--kind", "remote", "x"}, "", nullptr, "--kind"},
  };
  for (const auto& c : cases) {
    Result r = run(c.args, c.input, c.envPass);
    EXPECT_EQ(r.status, 2) << c.errorPart;
    // Standard output stays empty on failure, so a program reading it cannot take an error message
    // for data.
    EXPECT_EQ(r.out, "") << c.errorPart;
    EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
    // This matters most for the "--pass" row, where the phrase is one of the arguments and a
    // message quoting them all would reveal it.
    EXPECT_EQ(r.err.find(kPass), std::string::npos) << "the pass phrase was printed";
    EXPECT_EQ(r.err.rfind("adcfg", 0), 0u) << r.err;
  }
}

TEST_F(AdcfgTest, InspectRunsTheStartUpSequenceOverTheGivenDocuments) {
  std::string local = write("local.txt", StringCipher::Encrypt(localDocument(), kPass));
  std::string account = write("account.txt", StringCipher::Encrypt(accountDocument(), kPass));
  // It differs from the local document only by adDelay, so the value 4.5 below can have come only
  // from this third document.
  std::string global = write("global.txt", StringCipher::Encrypt(localDocument(" adDelay=\"4.5\""), kPass));
  Result r = run({"--pass-file", passFile, "inspect", "--seed", "3", local, account, global});
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["xmltype"], "Global");
  // The count is two although three documents are given; in the expected log, too, the "Here We
  // Go" line stands only in the local and global steps.
  EXPECT_EQ(j["isadIDS_loadcounter"], 2);
  EXPECT_EQ(j["isDataRead"], true);
  EXPECT_EQ(j["AdIDs"]["AdDelayValue"], "4.5");
  EXPECT_EQ(j["AdIDs"]["AdmobVideoID"], nullptr);
  EXPECT_EQ(j["AGameUtils"]["MORE_APPS_DN"], "Maker");
  // contains() is needed to test for absence: operator[] on a json that is not const would add the
  // missing key as null.
  EXPECT_FALSE(j["AGameUtils"].contains("Cipher_Passwords"));
  EXPECT_EQ(j["ZorvikAds"]["PackageJ"], "http://h/img/com.pkg.J.png");
  EXPECT_EQ(j["ZorvikAds"]["arrpackages"][9], "http://h/img/com.pkg.J.png");  // not Android
  EXPECT_EQ(j["orders"][0], nlohmann::json::array({0, "fb", 0}));
  EXPECT_EQ(j["prefs"]["StartAppID"], "s");
  EXPECT_FALSE(j.contains("error"));
  // The whole list is compared, so a step that is missing, repeated or out of order fails as well
  // as a changed text.
  const std::vector<std::string> expectedLog = {
      "]]]]]]]]]]]]]]]]]]]]]]]]]]LLLOOOCCCAALLLL]]]]]]]]]]]]]]]]]]]]]]]]]]",
      "!!!!!!!!  Here We Go !!!!!!!",
      "localadscomplete",
      "]]]]]]]]]]]]]]]]]]]]]]]]]   AACCOOUUNNTT ]]]]]]]]]]]]]]]]]]]]]]]]]]",
      "Acount type complete",
      "]]]]]]]]]]]]]]]]]]]]]]]]]]GGGLLLOOOBBBAAALLLL]]]]]]]]]]]]]]]]]]]]]]]]]]",
      "!!!!!!!!  Here We Go !!!!!!!",
      "Globalxml type complete"};
  EXPECT_EQ(j["log"].get<std::vector<std::string>>(), expectedLog);
  EXPECT_EQ(r.out.find(kPass), std::string::npos);
}

TEST_F(AdcfgTest, InspectReportsDocumentsThatDoNotDecryptOrParseAsPartOfTheResult) {
  std::string local = write("local.xml", localDocument());
  // The element is never closed, so this document fails to parse after the local one has been
  // read. The banner ID "b" expected below shows that the values of the first document stay.
  std::string broken = write("account.xml", "<Root><IDs BackFillEnabled=\"true\" PackageA=\"x\"");
  Result r = run({"inspect", "--plain", local, broken});
  // A document that cannot be parsed is a finding and leaves the status at 0; only a file that
  // cannot be read gives 2, as at the end of this test.
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["xmltype"], "AGlobal");
  EXPECT_EQ(j["AdIDs"]["AdmobBannerID"], "b");
  // Checked first because j["error"] would otherwise create the key and then fail on a null that
  // is not a string.
  ASSERT_TRUE(j.contains("error"));
  EXPECT_NE(j["error"].get<std::string>().find("account.xml: line 1: not well-formed XML"), std::string::npos)
      << j["error"];
  EXPECT_NE(j["log"].back().get<std::string>().find("not well-formed XML"), std::string::npos);

  // Encrypted with another phrase: the store stays at its defaults.
  std::string other = write("other.txt", cipherTextRefusedUnder(kPass, localDocument()));
  // Without --plain the document has to be decrypted first, here with the phrase from the
  // environment.
  r = run({"inspect", other}, "", kPass);
  ASSERT_EQ(r.status, 0) << r.err;
  j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["xmltype"], "Local");
  EXPECT_EQ(j["AdIDs"]["AdmobBannerID"], nullptr);
  EXPECT_NE(j["error"].get<std::string>().find("does not decrypt"), std::string::npos);

  // An unreadable file is a usage error; nothing is written to the working folder.
  r = run({"inspect", "--plain", (dir / "absent.xml").string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  // A directory iterator gives entries in no fixed order, so they are sorted before the
  // comparison.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"account.xml", "local.xml", "other.txt", "pass.txt"}));
}

TEST_F(AdcfgTest, LintReportsEveryProblemWithItsLine) {
  std::string doc =
      "<Root>\n"
      "  <IDs AdmobBanner=\"b\"\n"
      "       BannerAdOrder=\"admob,unity,fb\"\n"
      "       BackFillEnabled=\"true\" PackageA=\"http://h/a.png\" PackageB=\"http://h/noext\"\n"
      "       NativeURL0=\"market://details?id=com.maker.racer\" NativeURL1=\"com.maker.truck\" />\n"
      "</Root>\n";
  Result r = run({"lint", write("doc.xml", doc)});
  // Status 1 means that the document has errors; 2 is kept for a tool that was called wrongly.
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("doc.xml:2: error: IDs element lacks the required attribute \"AdmobInter\""), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("doc.xml:2: error: IDs element lacks the required attribute \"UR\""), std::string::npos);
  EXPECT_NE(r.out.find("doc.xml:3: warning: \"BannerAdOrder\": network key \"unity\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("doc.xml:4: warning: \"PackageB\" names no package id"), std::string::npos) << r.out;
  // PackageA shares its line with the faulty PackageB, as NativeURL1 does with NativeURL0. That
  // neither is named shows that the warnings look at each value.
  EXPECT_EQ(r.out.find("\"PackageA\" names"), std::string::npos);
  EXPECT_NE(r.out.find("doc.xml:5: warning: \"NativeURL0\" is not a package id"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("\"NativeURL1\" is not"), std::string::npos) << r.out;

  // This document has no AdmobInter, which the run above reports as required, so it passes only
  // because of the account kind.
  Result ok = run({"lint", "--kind", "account", write("account.xml", accountDocument())});
  EXPECT_EQ(ok.status, 0) << ok.out;
  EXPECT_NE(ok.out.find("0 error(s), 0 warning(s) as an account document"), std::string::npos) << ok.out;

  Result bad = run({"lint", write("bad.xml", "<!DOCTYPE r [<!ENTITY e \"x\">]><r/>")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("document type declarations are not accepted"), std::string::npos) << bad.out;
}

TEST_F(AdcfgTest, InteractiveConsole) {
  // No arguments start the console. The phrase line ends in CR LF, yet the result must decrypt
  // with the phrase alone, so the CR may not become part of it. The last, empty line answers the
  // closing prompt.
  Result r = run({}, "Console7Pass8Abc\r\nGrüße aus dem Depot\n\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  std::stringstream s(r.out);
  for (std::string l; std::getline(s, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 10u) << r.out;
  EXPECT_EQ(lines[0], "Please enter a password to use:");
  EXPECT_EQ(lines[1], "Please enter a string to encrypt:");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Your encrypted string is:");
  // The cipher text is decrypted instead of compared, so the test does not rely on its exact
  // characters.
  EXPECT_EQ(StringCipher::Decrypt(lines[4], "Console7Pass8Abc"), "Grüße aus dem Depot");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "Your decrypted string is:");
  EXPECT_EQ(lines[7], "Grüße aus dem Depot");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "Press any key to exit...");
}

TEST_F(AdcfgTest, PackRewritesOnlyWhenTheSourceChanged) {
  std::string source = write("LoadText.txt", "one\ntwo\n");
  std::string target = (dir / "packed.txt").string();
  ASSERT_EQ(run({"--pass-file", passFile, "pack", source, target}).status, 0);
  std::string first = read(target);
  EXPECT_EQ(StringCipher::Decrypt(first, kPass), "one\ntwo\n");
  ASSERT_EQ(run({"--pass-file", passFile, "pack", source, target}).status, 0);
  // The packed bytes are compared, not the decrypted text, so a second encryption that gave other
  // bytes would show.
  EXPECT_EQ(read(target), first);
  write("LoadText.txt", "one\ntwo\nthree\n");
  ASSERT_EQ(run({"--pass-file", passFile, "pack", source, target}).status, 0);
  EXPECT_EQ(StringCipher::Decrypt(read(target), kPass), "one\ntwo\nthree\n");
}

TEST_F(AdcfgTest, ShippedFilesMatchTheirSourcesAndTheLocalDocumentParses) {
  const fs::path assets = fs::path(TRANSPORTER_SOURCE_DIR) / "assets";
  const std::string pass = assets / "config-pass.txt";
  // The plain sources leave the configuration server's address open; the build fills in the
  // local server of the desktop runs.
  auto build = nlohmann::json::parse(read(assets / "build.json"));
  std::string server = "http://127.0.0.1:" + std::to_string(build["configServerPort"].get<int>());
  auto withServer = [&](std::string text) {
    // The 8 is the length of "{server}". Searching again from the same place ends, since the
    // inserted address holds no placeholder.
    for (size_t at = text.find("{server}"); at != std::string::npos; at = text.find("{server}", at))
      text.replace(at, 8, server);
    return text;
  };
  // Two of the packed files, TransporterLoadText.txt and LoadText.txt, come from one source, so a
  // change to it makes both stale.
  const std::pair<fs::path, fs::path> shipped[] = {
      {"StreamingAssets/TransporterUserDetails.xml", "config-src/TransporterUserDetails.xml"},
      {"StreamingAssets/TransporterLoadText.txt", "config-src/TransporterLoadText.txt"},
      {"StreamingAssets/LoadText.txt", "config-src/TransporterLoadText.txt"},
      {"StreamingAssets/TransporterUserContent.txt", "config-src/TransporterUserContent.txt"},
      {"config-server/config/account.xml", "config-src/server/config/account.xml"},
      {"config-server/config/global.xml", "config-src/server/config/global.xml"},
  };
  for (const auto& [packed, source] : shipped) {
    Result r = run({"--pass-file", pass, "decrypt"}, read(assets / packed));
    ASSERT_EQ(r.status, 0) << packed << ": " << r.err;
    EXPECT_EQ(r.out, withServer(read(assets / source))) << packed << " is stale: rebuild config_assets";
  }
  const std::pair<const char*, fs::path> documents[] = {{"local", "config-src/TransporterUserDetails.xml"},
                                                        {"account", "config-src/server/config/account.xml"},
                                                        {"global", "config-src/server/config/global.xml"}};
  for (const auto& [kind, source] : documents) {
    // The sources are linted as they stand, with {server} not filled in, and must still give no
    // warning.
    Result lint = run({"lint", "--kind", kind, (assets / source).string()});
    EXPECT_EQ(lint.status, 0) << lint.out;
    EXPECT_NE(lint.out.find("0 error(s), 0 warning(s)"), std::string::npos) << lint.out;
  }
  // The three documents in the order of a start: local, account, global.
  Result r = run({"--pass-file", pass, "inspect", (assets / "StreamingAssets" / "TransporterUserDetails.xml").string(),
                  (assets / "config-server/config/account.xml").string(),
                  (assets / "config-server/config/global.xml").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_FALSE(j.contains("error")) << j["error"];
  EXPECT_EQ(j["xmltype"], "Global");
  EXPECT_EQ(j["ZorvikAds"]["UR"], server + "/config/global.xml");
  EXPECT_EQ(j["ZorvikAds"]["AUR"], server + "/config/account.xml");
  // Every icon the documents advertise is on the server.
  for (const auto& url : j["ZorvikAds"]["arrpackages"]) {
    // Cuts off the scheme, host and port and leaves a path such as /img/x.png; each address must
    // therefore begin with the server text.
    std::string path = url.get<std::string>().substr(server.size());
    // The leading slash has to go: joining a path with an absolute one would discard the assets
    // folder on the left.
    EXPECT_TRUE(fs::is_regular_file(assets / "config-server" / path.substr(1))) << url;
  }
}

}  // namespace

namespace {

// adcfg serve as scripts/play runs it: a real process on a free loopback port, stopped by SIGTERM.
class ServeTest : public AdcfgTest {
 protected:
  // Returns while the server is still running, so the caller has to send a signal and wait for the
  // process. Both output streams go to one log, which waitForAddress reads.
  pid_t start(const std::vector<std::string>& args) {
    logPath = (dir / "serve.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::vector<std::string> argStore = {ADCFG_PATH, "serve"};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, ADCFG_PATH, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  // The address from the first line ("... at http://127.0.0.1:PORT/ ..."), once it is printed.
  std::string waitForAddress() {
    // Up to 500 looks, 10 ms apart, give the server about five seconds; after that the result is
    // empty.
    for (int i = 0; i < 500; ++i) {
      std::string text = read(logPath);
      auto at = text.find("http://");
      auto end = text.find("/ ", at);
      if (at != std::string::npos && end != std::string::npos) return text.substr(at, end - at);
      ::usleep(10000);
    }
    return {};
  }
  std::string logPath;
};

TEST_F(ServeTest, ServesTheFolderLogsEveryRequestAndRefusesPathsOutsideIt) {
  fs::create_directories(dir / "site" / "config");
  write("site/config/account.xml", "encrypted account document");
  write("site/index.html", "<p>maker</p>");
  write("secret.txt", "outside the folder");
  // The link's own path lies inside the served folder and only its target is outside, so comparing
  // the text of the path would not be enough to refuse it.
  fs::create_symlink(dir / "secret.txt", dir / "site" / "link.txt");
  // Port 0 lets the system choose a free port, so test runs side by side do not collide; the log
  // tells which one it was.
  pid_t pid = start({(dir / "site").string(), "--port", "0"});
  std::string base = waitForAddress();
  ASSERT_FALSE(base.empty()) << read(logPath);
  httplib::Client client(base);
  struct Case {
    std::string path;
    int status;
    std::string body;
  };
  // An empty body means that the content is not compared. The three refused rows leave the folder
  // in different ways: plain dots, dots written as %2e that appear only after decoding, and a
  // symbolic link.
  const Case cases[] = {
      {"/config/account.xml", 200, "encrypted account document"},
      {"/", 200, "<p>maker</p>"},
      {"/config/missing.xml", 404, ""},
      {"/../secret.txt", 403, ""},
      {"/config/%2e%2e/%2e%2e/secret.txt", 403, ""},
      {"/link.txt", 403, ""},
  };
  for (const auto& c : cases) {
    auto res = client.Get(c.path);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
    if (!c.body.empty()) {
      EXPECT_EQ(res->body, c.body) << c.path;
    }
    EXPECT_EQ(res->body.find("outside the folder"), std::string::npos) << c.path;
  }
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Being killed by the signal would make WIFEXITED false, so the server has to catch SIGTERM and
  // exit by itself with 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Read only after the process has ended, when its last line has been written too.
  std::string log = read(logPath);
  int lines = 0;
  for (size_t at = log.find("127.0.0.1 \"GET "); at != std::string::npos; at = log.find("127.0.0.1 \"GET ", at + 1))
    ++lines;
  // One line for each row of cases, the refused and missing paths included; a new row changes this
  // number.
  EXPECT_EQ(lines, 6) << log;
  // 26 is the length in bytes of "encrypted account document", so the log gives the status and
  // then the size of the body.
  EXPECT_NE(log.find("\"GET /config/account.xml\" 200 26"), std::string::npos) << log;
  EXPECT_NE(log.find("adcfg serve: stopped"), std::string::npos) << log;
}

TEST_F(ServeTest, BadArgumentsAndATakenPortAreReported) {
  // run() waits for the child to exit, so each serve call made through it must be one that gives
  // up instead of listening.
  EXPECT_EQ(run({"serve"}).status, 2);
  Result missing = run({"serve", (dir / "none").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("is not a folder"), std::string::npos) << missing.err;
  // A port number has 16 bits and ends at 65535.
  EXPECT_EQ(run({"serve", dir.string(), "--port", "70000"}).status, 2);
  pid_t pid = start({dir.string(), "--port", "0"});
  std::string base = waitForAddress();
  ASSERT_FALSE(base.empty());
  // The address has no slash at the end, so what follows the last colon is the port alone.
  std::string port = base.substr(base.rfind(':') + 1);
  Result taken = run({"serve", dir.string(), "--port", port});
  EXPECT_EQ(taken.status, 2);
  EXPECT_NE(taken.err.find("cannot listen on 127.0.0.1:" + port), std::string::npos) << taken.err;
  ::kill(pid, SIGINT);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // SIGINT, as sent by Ctrl+C, has to end the server as orderly as SIGTERM does in the test above.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
