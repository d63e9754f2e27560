#pragma once
// salon-drive's player bot: a new game played as a player who sits down three times a day for a quarter of an hour,
// buys nothing with money and watches at most ten adverts a day. It plays by taps on what it sees, as such a player
// chooses: what the tutorial points at, coins, litter and bubbles on the floor, the goal's "Go" and "Claim", the
// next building, hairstyle or employee it can afford, its rewards; it closes what it has no use for, and drags the
// floor back to its guests when none is in sight. Two of its ten adverts a day wait for the promotion by advert,
// which goals ask for. Between sittings the game is quit and the clock moves on, so that the time away is paid as it
// would be.
//
//   salon-drive --bot 18 --seed 2
//
// It prints a line when it reaches each step of the pacing (the tutorial, the second and third chair, the daily
// tasks, the staff button and the first employee, a second kind of station, litter, the first visitor, the back
// yard, the perfume quarter, the last goal) with the play time and the day, and the longest wait in the first quarter
// of an hour with nothing bought or claimed. It fails on a logged error, a window no tap leaves, a tutorial that takes
// no tap, a guest who stands still for good and a goal that no play brings nearer.
#include <cstdint>
#include <iosfwd>

#include "drive.hpp"

namespace Lumen::Drive {

// Returns the process's exit code: 0 when the days were played without a fault. With `goals` it also prints a line
// each time the main task moves on, with the play time, the day and the balances then.
int runBot(int days, bool goals, const DriveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Lumen::Drive
