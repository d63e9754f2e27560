/*
 * Fills the announcement of a customer kind from the row it was opened with and pays that kind's
 * reward when its button is tapped. Init looks the widgets up, then UpdateUI reads the row and
 * keeps a pointer to it, which the analytics report in WindowShowed and the claim in
 * OnGetRewardClick rely on. Whether a reward is open depends on the player state, keyed by the
 * row's Group.
 */
#include "hud/windows/custom/custom_show_panel.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "hud/windows/custom/customer_card.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void CustomShowPanel::Init() {
  auto text = [this](const char* path) { return Handle<Multilingual>(&object().child(path).require<Multilingual>()); };
  customName = text("ItemNameBg/ItemNameTxt");
  desc = text("ItemDescribe");
  rewardTxt = text("Image/MultilingualTxt");
  icon = Handle<Image>(&object().child("Icon").require<Image>());
  rewardIcon = Handle<Image>(&object().child("Image/Image").require<Image>());
  getRewardEnable = Handle<Button>(&object().child("GetReward/Enable").require<Button>());
  rewardGo = Handle<Engine::Object>(&object().child("GetReward"));
  rewardShowGo = Handle<Engine::Object>(&object().child("Image"));
  getRewardEnable->onClick.add([this] { OnGetRewardClick(); }, this);
}

void CustomShowPanel::UpdateUI() {
  if (!BeanManager::Instance) throw NullReferenceError("customer announcement without a player state");
  const Customer& row = CustomerFromContext(Object);
  // A context that holds the row by value yields a reference into Object itself, so this pointer
  // is good only while Object keeps that context.
  CurrCustomer = &row;
  customName->SetKey(row.Name);
  desc->SetKey(row.Description);
  rewardTxt->SetKey(std::to_string(row.reward));
  if (const Sprite* sprite = RewardSprite(world(), row.type)) rewardIcon->setSprite(sprite);
  BeanManager& store = *BeanManager::Instance;
  bool claimable = !store.GetCustomerGetedReward(row.Group) && store.GetCustomerAttended(row.Group);
  // A reward of -1 hides both the claim button and the reward picture, even for an attended,
  // unclaimed kind.
  if (row.reward == -1) claimable = false;
  // A reward already claimed shows no claim button: it would pay nothing.
  rewardGo->setActive(claimable);
  rewardShowGo->setActive(claimable);
  ShowCustomerPicture(*icon, row.Icon);
}

void CustomShowPanel::WindowShowed() {
  if (CurrCustomer && KelmManager::Instance)
    KelmManager::Instance->Event_unlock_up("customer", std::to_string(CurrCustomer->Group), "unlock", 1);
  if (!object().activeSelf()) Utils::PopShowWindow(object(), {});
}

void CustomShowPanel::OnGetRewardClick() {
  if (!CurrCustomer || !BeanManager::Instance) return;
  const Customer& row = *CurrCustomer;
  // An empty result means that no currency was paid, so nothing flies; the window closes either
  // way.
  if (auto fly = ClaimCustomerReward(row, *BeanManager::Instance))
    FlyCustomerReward(*fly, row, getRewardEnable->object());
  close();
}

}  // namespace Lumen
