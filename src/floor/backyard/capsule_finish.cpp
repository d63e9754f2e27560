#include "floor/backyard/capsule_finish.hpp"

#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/windows/dialogs.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/ui/text.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

int CapsulesHeld() { return BeanManager::Require().GetBagBeanNum(kCapsuleGroup, kCapsuleLevel); }

bool TakeCapsules(int n) {
  if (n <= 0) return true;
  if (CapsulesHeld() < n) return false;
  return BeanManager::Require().AddBagBeanNum(kCapsuleGroup, kCapsuleLevel, -n, 1);
}

void OfferCapsuleFinish(CapsuleFinish offer) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return;
  int held = CapsulesHeld();
  if (held < offer.needed) {
    int missing = offer.needed - held;
    ui->ShowWindow("", "Dialog2Panel",
                   Utils::FillPlaceholders(DataManager::Require().GetLanguageTxt("key_qsjn"),
                                           {std::to_string(missing), std::to_string(missing * 10)}));
    return;
  }
  if (Dialog3Panel* dialog = Dialog3Panel::Instance) {
    dialog->AdornName = offer.adornName;
    if (dialog->time) dialog->time->setText(offer.timeText);
  }
  Dialog3Panel::TimeSpeedCount(offer.needed);
  ui->ShowWindow("", "Dialog3Panel", WindowAction([offer] {
                   if (offer.running && !offer.running()) return;
                   if (!offer.take || !offer.take(offer.needed)) return;
                   if (offer.finish) offer.finish();
                 }));
}

}  // namespace Lumen
