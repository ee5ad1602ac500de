/*
 * Runs one plain document through the configuration parser, prints the issues in the parser's
 * order and a summary line, and derives the exit status from the parser's verdict. The kind and
 * the account load counter are process-wide, so they are set after a reset and before the parse.
 */
#include "app/adcfg/lint_command.h"

#include <iostream>

#include "ads/config/config_document_parser.h"
#include "ads/config/config_environment.h"
#include "ads/config/zorvik_ads.h"
#include "app/adcfg/cipher_commands.h"
#include "platform/core/run_static.h"

namespace adcfg {

using namespace MxtAdSdk;

int lintCommand(const std::string& file, XML kind, std::ostream& out, std::ostream& err) {
  std::string text;
  if (!readFile(file, text)) {
    err << "adcfg lint: cannot read " << file << '\n';
    return 2;
  }
  platform::RunStatics::resetAll();
  ConfigContext::environment->seed = 0;
  xmltype = kind;
  // An account document read after a delivered fetch, as at start-up.
  if (kind == XML::AGlobal) ZorvikAds::isadIDS_loadcounter = 2;
  ConfigDocumentParser parser(ConfigDocumentParser::Mode::CollectAll);
  bool ok = parser.parse(text);
  int errors = 0, warnings = 0;
  for (const auto& issue : parser.issues()) {
    // An issue without a positive line number drops that part: "a.xml:12: error: ..." against
    // "a.xml: error: ...".
    out << file << ':' << (issue.line > 0 ? std::to_string(issue.line) + ":" : std::string()) << ' '
        << (issue.isError() ? "error: " : "warning: ") << issue.text << '\n';
    (issue.isError() ? errors : warnings)++;
  }
  out << file << ": " << errors << " error(s), " << warnings << " warning(s) as a"
      << (kind == XML::AGlobal ? "n " : " ")
      << (kind == XML::Local    ? "local"
          : kind == XML::Global ? "global"
                                : "account")
      << " document\n";
  // Resets again so that this run's parse state does not reach later work in the process.
  platform::RunStatics::resetAll();
  return ok ? 0 : 1;
}

}  // namespace adcfg
