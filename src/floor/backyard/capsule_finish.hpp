#pragma once
// Finishing a running timer at once for time capsules (a manufactory's production, the spice garden's growth): the
// player sees the time left and the capsules it costs, and confirms (or, from a window's own speed-up button, the
// finish happens at the tap); with too few capsules he is told how many are missing and offered the shop instead.
//
//   CapsuleFinish offer;
//   offer.needed = Utils::NeedTimeSpeed(end - now);
//   offer.timeText = "00:12:05";
//   offer.running = [&] { return store.Now() < end; };
//   offer.take = TakeCapsules;
//   offer.finish = [&] { store.SetAdornProductTime(2700, store.Now()); };
//   OfferCapsuleFinish(std::move(offer));
#include <functional>
#include <string>

namespace Lumen {

// Time capsules are this bag item.
inline constexpr int kCapsuleGroup = 1005;
inline constexpr int kCapsuleLevel = -1;

struct CapsuleFinish {
  // Capsules the finish costs, fixed when the offer is made.
  int needed = 1;
  // The time left as the timer shows it, and the building whose timer it is (the capsule dialog's `AdornName`).
  std::string timeText, adornName;
  // The window shown when the offer is made, handed on to the dialogs as their calling window.
  std::string calling;
  // False once the timer has run out by itself: a confirm then takes nothing.
  std::function<bool()> running;
  // Takes that many capsules; false when they could not be taken, and nothing is finished then.
  std::function<bool(int)> take;
  // Ends the timer now; run only after the capsules are taken.
  std::function<void()> finish;
};

// The capsules held in the bag.
int CapsulesHeld();
// Takes `n` capsules out of the bag; false (and nothing taken) when fewer are held.
bool TakeCapsules(int n);
// Opens the capsule dialog with the offer when enough capsules are held, else the shop offer naming the missing
// count (and ten gems for each).
void OfferCapsuleFinish(CapsuleFinish offer);
// The same finish with no confirmation: done at once when enough capsules are held, else the shop offer. False
// when nothing was finished.
bool FinishWithCapsules(const CapsuleFinish& offer);

}  // namespace Lumen
