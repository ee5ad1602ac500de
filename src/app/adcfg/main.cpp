// adcfg: the maker's tool for the ad configuration.
//   adcfg                                   interactive console: encrypt a typed text
//   adcfg encrypt | decrypt                 standard input to standard output
//   adcfg inspect [--plain] [--seed N] [--android] LOCAL [ACCOUNT [GLOBAL]]
//   adcfg lint [--kind local|account|global] FILE
//   adcfg pack [--server URL] SOURCE TARGET (the build's step for shipped encrypted files)
//   adcfg serve DIR [--port N] [--host ADDR] (the configuration server, loopback by default)
//   adcfg waterfall [--requests N] [--seconds S] [--fill KEY[.KIND]=F]... [--json] [--assets DIR] FILE
//                                           the waterfall report of a plain document on the sandbox
// The pass phrase comes from --pass-file FILE or the environment variable ADCFG_PASS.
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/adcfg/cipher_commands.h"
#include "app/adcfg/console_session.h"
#include "app/adcfg/inspect_command.h"
#include "app/adcfg/lint_command.h"
#include "app/adcfg/pass_phrase_source.h"
#include "app/adcfg/serve_command.h"
#include "app/adcfg/waterfall_command.h"

namespace {

// Shared by --help, which prints it to standard output with status 0, and usage(), which prints it
// to standard error.
constexpr const char* kUsage =
    "usage: adcfg                                  (interactive console)\n"
    "       adcfg [--pass-file FILE] encrypt|decrypt   (standard input to standard output)\n"
    "       adcfg [--pass-file FILE] inspect [--plain] [--seed N] [--android] LOCAL [ACCOUNT [GLOBAL]]\n"
    "       adcfg lint [--kind local|account|global] FILE\n"
    "       adcfg [--pass-file FILE] pack [--server URL] SOURCE TARGET\n"
    "       adcfg serve DIR [--port N] [--host ADDR]   (default port 8765, host 127.0.0.1)\n"
    "       adcfg waterfall [--requests N] [--seconds S] [--fill KEY[.KIND]=F]... [--json] [--assets DIR] FILE\n"
    "         plays N requests (default 100) of each placement, the banner and the rewarded video through\n"
    "         the mediation on the sandbox networks; KEY is an order key (admob, fb, unityad, chartboost,\n"
    "         startapp, ironsource, applovin), KIND interstitial, banner, rewarded, native or splash\n"
    "The pass phrase is read from --pass-file FILE or the environment variable ADCFG_PASS.\n";

// Returns the status 2 itself, so that a caller reports bad arguments and leaves main in one step
// with return usage(...).
int usage(const std::string& problem) {
  std::cerr << "adcfg: " << problem << '\n' << kUsage;
  return 2;
}

// Accepts decimal digits only. The digit test comes first because strtoull would also take leading
// spaces and a sign, turning "-1" into 18446744073709551615. A number larger than that sets ERANGE
// and is refused, and seed keeps its old value on every failure.
bool parseSeed(const std::string& text, uint64_t& seed) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (errno == ERANGE || *end != '\0') return false;
  seed = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to run before the first stream input or output; afterwards C stdio and the C++ streams no
  // longer keep a common order on the same standard stream.
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return adcfg::consoleSession(std::cin, std::cout);

  adcfg::PassPhraseSource passSource;
  std::string command;
  std::vector<std::string> rest;
  // Takes the options that hold for every command out of the list wherever they stand; the first
  // word left is the command and the others go to rest in their order. So "inspect --pass-file p
  // a.xml" gives command inspect and rest {a.xml}. The loop does not know the commands' own
  // options, so -h or --pass-file is taken here even right behind one that expects a value.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pass-file") {
      if (i + 1 >= args.size()) return usage("--pass-file needs a file");
      passSource.passFile = args[++i];
    } else if (args[i] == "--help" || args[i] == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (command.empty()) {
      command = args[i];
    } else {
      rest.push_back(args[i]);
    }
  }
  if (command.empty()) return usage("no command");

  // Called only by the branches that need a phrase, after their argument checks, so lint, serve,
  // waterfall and inspect --plain run without one. On false the message is printed already and the
  // caller just returns 2.
  auto pass = [&passSource](std::string& phrase) {
    std::string error;
    auto p = passSource.read(error);
    if (!p) {
      std::cerr << "adcfg: " << error << '\n';
      return false;
    }
    phrase = std::move(*p);
    return true;
  };

  if (command == "encrypt" || command == "decrypt") {
    if (!rest.empty()) return usage(command + " takes no arguments (it reads standard input)");
    std::string phrase;
    if (!pass(phrase)) return 2;
    return command == "encrypt" ? adcfg::encryptCommand(std::cin, std::cout, std::cerr, phrase)
                                : adcfg::decryptCommand(std::cin, std::cout, std::cerr, phrase);
  }
  if (command == "pack") {
    // Stays empty without --server and is passed on so.
    std::string server;
    std::vector<std::string> files;
    for (size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == "--server") {
        if (i + 1 >= rest.size()) return usage("--server needs a URL");
        server = rest[++i];
      } else {
        files.push_back(rest[i]);
      }
    }
    if (files.size() != 2) return usage("pack needs SOURCE and TARGET");
    std::string phrase;
    if (!pass(phrase)) return 2;
    return adcfg::packCommand(files[0], files[1], std::cerr, phrase, server);
  }
  if (command == "serve") return adcfg::serveCommand(rest, std::cout, std::cerr);
  if (command == "inspect") {
    adcfg::InspectOptions options;
    for (size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == "--plain") {
        options.plain = true;
      } else if (rest[i] == "--android") {
        options.android = true;
      } else if (rest[i] == "--seed") {
        // Parsed into a local first, so options.seed is set only by a valid number. The bounds
        // test stands before parseSeed because rest[i + 1] must exist to be read.
        uint64_t seed = 0;
        if (i + 1 >= rest.size() || !parseSeed(rest[i + 1], seed)) {
          return usage("--seed needs a non-negative integer");
        }
        options.seed = seed;
        ++i;
      } else if (rest[i].rfind("--", 0) == 0) {
        // rfind with start 0 can match only at the beginning, so this is a prefix test: "--x" is
        // refused while "a--x" is a file name.
        return usage("unknown option " + rest[i]);
      } else {
        options.files.push_back(rest[i]);
      }
    }
    // The files count by position: the first is the local document, the second the account one,
    // the third the global one.
    if (options.files.empty() || options.files.size() > 3) return usage("inspect needs LOCAL [ACCOUNT [GLOBAL]]");
    std::string phrase;
    if (!options.plain && !pass(phrase)) return 2;
    return adcfg::inspectCommand(options, phrase, std::cout, std::cerr);
  }
  if (command == "waterfall") return adcfg::waterfallCommand(rest, std::cout, std::cerr);
  if (command == "lint") {
    // Used when no --kind is given; with several, the last one wins.
    MxtAdSdk::XML kind = MxtAdSdk::XML::Local;
    std::vector<std::string> files;
    for (size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == "--kind") {
        if (i + 1 >= rest.size()) return usage("--kind needs local, account or global");
        const std::string& k = rest[++i];
        if (k == "local") kind = MxtAdSdk::XML::Local;
        else if (k == "account") kind = MxtAdSdk::XML::AGlobal;
        else if (k == "global") kind = MxtAdSdk::XML::Global;
        else return usage("--kind needs local, account or global, not '" + k + "'");
      } else if (rest[i].rfind("--", 0) == 0) {
        return usage("unknown option " + rest[i]);
      } else {
        files.push_back(rest[i]);
      }
    }
    if (files.size() != 1) return usage("lint needs exactly one FILE");
    return adcfg::lintCommand(files[0], kind, std::cout, std::cerr);
  }
  return usage("unknown command '" + command + "'");
}
