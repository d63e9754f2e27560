/*
 * Turns the command line into an Options value and supplies the usage text and the default save
 * folder. Parsing neither prints nor exits: the first bad argument ends it with a message in the
 * result, and the caller decides what to do.
 */
#include "app/options.hpp"

#include <cstdio>
#include <cstdlib>

namespace Lumen {

std::string usage() {
  return "Usage: lumen-salon [options]\n"
         "  --save-dir DIR   keep the save in DIR (default: $XDG_DATA_HOME/lumen-salon)\n"
         "  --size WxH       open the window at this size, e.g. 540x960\n"
         "  --developer      turn developer mode on\n"
         "  --version        print the version and exit\n"
         "  --help           print this text and exit\n";
}

std::string defaultSaveDir() {
  // A variable that is set but empty counts as unset. With neither variable usable, the folder is
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lumen-salon";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lumen-salon";
  return "lumen-salon";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves the index past it, so the loop does not read the value as
    // an option of its own.
    auto value = [&]() -> const std::string* {
      if (i + 1 < args.size()) return &args[++i];
      out.error = a + " needs a value";
      return nullptr;
    };
    if (a == "--help" || a == "-h") {
      out.options.help = true;
    } else if (a == "--version") {
      out.options.version = true;
    } else if (a == "--developer") {
      out.options.developer = true;
    } else if (a == "--save-dir") {
      if (auto v = value()) out.options.saveDir = *v;
    } else if (a == "--size") {
      if (auto v = value()) {
        int w = 0, h = 0;
        char extra = 0;
        // The extra %c catches trailing text: "540x960" converts two items and passes, "540x960p"
        // converts three and "540" one, and both are refused.
        if (std::sscanf(v->c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 200 || h < 200 || w > 8000 || h > 8000)
          out.error = "--size wants WIDTHxHEIGHT, each from 200 to 8000, not \"" + *v + "\"";
        else
          out.options.width = w, out.options.height = h;
      }
    } else {
      out.error = "unknown option \"" + a + "\"";
    }
    if (!out.error.empty()) break;
  }
  return out;
}

}  // namespace Lumen
