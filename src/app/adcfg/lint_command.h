#pragma once
// adcfg lint: reads a plain configuration document as the given kind and reports every missing
// required attribute, every order key that no dispatcher recognises and every house-ad URL
// without a package id, with line numbers.
#include <iosfwd>
#include <string>

#include "ads/config/config_document_kind.h"

namespace adcfg {

// Exit status: 0 the document parses (warnings may be printed), 1 it would fail to parse,
// 2 the file cannot be read.
int lintCommand(const std::string& file, MxtAdSdk::XML kind, std::ostream& out, std::ostream& err);

}  // namespace adcfg
