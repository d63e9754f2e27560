/*
 * Checks the capsule count, offers or performs the early finish of a timer, and does the bag
 * bookkeeping for it. Both entry points first compare the cost with the bag, then end in the same
 * helper, which takes payment before it ends the timer.
 */
#include "floor/backyard/capsule_finish.hpp"

#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/windows/dialogs.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/ui/text.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

int CapsulesHeld() { return BeanManager::Require().GetBagBeanNum(kCapsuleGroup, kCapsuleLevel); }

bool TakeCapsules(int n) {
  // A zero or negative cost succeeds without touching the bag; a negative n would otherwise turn
  // into an addition below.
  if (n <= 0) return true;
  if (CapsulesHeld() < n) return false;
  return BeanManager::Require().AddBagBeanNum(kCapsuleGroup, kCapsuleLevel, -n, 1);
}

namespace {

// Tells of the missing capsules when fewer than `needed` are held; true then.
bool ShortOfCapsules(int needed, const std::string& calling) {
  int held = CapsulesHeld();
  if (held >= needed) return false;
  if (UIManagers* ui = UIManagers::Instance) {
    // Needing 5 with 2 held gives missing 3, and the text is filled with 3 and 30.
    int missing = needed - held;
    ui->ShowWindow(
        calling, "Dialog2Panel",
        Utils::FillPlaceholders(Localise("key_qsjn"), {std::to_string(missing), std::to_string(missing * 10)}));
  }
  return true;
}

bool Finish(const CapsuleFinish& offer) {
  // Asked again here because the dialog may be confirmed long after it opened, when the timer has
  // already ended.
  if (offer.running && !offer.running()) return false;
  if (!offer.take || !offer.take(offer.needed)) return false;
  if (offer.finish) offer.finish();
  return true;
}

}  // namespace

void OfferCapsuleFinish(CapsuleFinish offer) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui || ShortOfCapsules(offer.needed, offer.calling)) return;
  if (Dialog3Panel* dialog = Dialog3Panel::Instance) {
    dialog->AdornName = offer.adornName;
    if (dialog->time) dialog->time->setText(offer.timeText);
  }
  Dialog3Panel::TimeSpeedCount(offer.needed);
  // Copied first, since the lambda's capture moves offer away within the same call.
  std::string calling = offer.calling;
  ui->ShowWindow(calling, "Dialog3Panel", WindowAction([offer = std::move(offer)] { Finish(offer); }));
}

bool FinishWithCapsules(const CapsuleFinish& offer) {
  if (offer.running && !offer.running()) return false;
  if (ShortOfCapsules(offer.needed, offer.calling)) return false;
  return Finish(offer);
}

}  // namespace Lumen
