#pragma once
// salon-drive's gallery: every registered window and sheet shown with sample content and saved as WindowName.png,
// to look at the whole UI without playing to it.
#include <iosfwd>
#include <string>

#include "drive.hpp"

namespace Lumen::Drive {

// Returns the process's exit code: 0 when every picture was written and nothing logged an error.
int runGallery(const std::string& dir, const DriveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Lumen::Drive
