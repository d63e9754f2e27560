#pragma once
// The salons salon-drive's tools start from besides a new one, written into the running game's player state (and
// saved): a salon half way up and one fully built. A restart then shows the floor as such a player finds it.
//
//   SampleSaves::MeetEveryVisitor();
//   SampleSaves::MidGame();
//   driver.restart(60);

namespace Lumen::Drive::SampleSaves {

// Every visitor has been met once, so that none is introduced.
void MeetEveryVisitor();
// Half way: every building at about half its height, both centres open, staff at level 5 and every hairstyle on,
// a full bag, spices and perfumes, every letter come and half the recipe books open, and the wishing pool's and mail
// box's first-time guides done.
void MidGame();
// Every building at its top level.
void FullyBuilt();
// Every employee hired at the top level of the staff table.
void FullyStaffed();

}  // namespace Lumen::Drive::SampleSaves
