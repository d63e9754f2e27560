#pragma once
// salon-drive's monkey: random play, drawn from a seed, that the game must survive. It plays a new salon (through the
// tutorial), a mid-game salon and a fully built one in turn, and after every action fails on a logged error or a
// negative balance or stock; every so often it proves that taps on close buttons or the shield lead back to the
// floor. Every half minute it prints how far it has got; at the end, what it did. A failure prints the seed, the
// action's number, the last actions, the screen's tree and a screenshot.
//
//   salon-drive --monkey 5000 --seed 7
#include <cstdint>
#include <iosfwd>

#include "drive.hpp"

namespace Lumen::Drive {

// Returns the process's exit code: 0 when the game survived every action.
int runMonkey(uint64_t actions, const DriveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Lumen::Drive
