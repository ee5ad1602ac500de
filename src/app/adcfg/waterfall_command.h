#pragma once
// adcfg waterfall [--requests N] [--seconds S] [--fill KEY[.KIND]=F]... [--json] [--assets DIR] FILE
// The waterfall report of a plain configuration document (see ads/mediation/waterfall_report.h).
#include <ostream>
#include <string>
#include <vector>

namespace adcfg {

int waterfallCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace adcfg
