/*
 * Runs the window around the seven day tiles: it decides which buttons show and offers a claim to
 * the tiles, and the tile that accepts does the paying. The plain button and a finished advert
 * both end in GetAward, with a factor of 1 or 2, so the checks against a second claim sit in one
 * place. A claim that passes them closes the window.
 */
#include "hud/windows/signin/signin_panel.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/widgets/tips.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "hud/menu_panel.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/windows/signin/signin_item.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr const char* kNoDouble = "key_signinnodouble";

}  // namespace

void SigninPanel::Init() {
  Engine::Object& root = object();
  std::vector<SigninItem*> tiles;
  root.getAllInChildren<SigninItem>(tiles, true);
  for (SigninItem* tile : tiles) items.emplace_back(tile);
  // The tiles are appended above, so Init has to run once: a second run would count fourteen and
  // throw.
  if (items.size() != 7) throw NotFoundError(root.path() + ": the sign-in wants seven day tiles");
  getBtn = root.requireAt<Button>("GetBtn");
  doubleChoice = root.requireAt<AdvertChoice>("Double");
  noDouble = Handle<Engine::Object>(&root.child("Double/NoDouble"));
  geted = Handle<Engine::Object>(&root.child("Geted"));
  getBtn->onClick.add([this] { OnGetAward(); }, this);
  doubleChoice->BeforeAdvert = [] {
    if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_SIGNIN_VIDEO_AD_CLICK);
  };
  doubleChoice->Granted.add([this](AdvertOutcome) { AdComplete(); }, this);
  // On a decoration day both stand-ins only say that a decoration is not doubled; neither plays nor spends.
  for (const char* path : {"DGetBtn", "jumpAd"})
    noDouble->requireAt<Button>(path)->onClick.add([] { Tips::ShowTips(kNoDouble); }, this);
}

// The store's count of days taken serves as today's index, since days count from 0; a missing row
// counts as no decoration.
bool SigninPanel::DecorationDay() const {
  const Signin* today = DataManager::Require().GetSignin(BeanManager::Require().GetSigninDay());
  return today && today->DecorationsAward != -1;
}

void SigninPanel::UpdateUI() {
  BeanManager& store = BeanManager::Require();
  const bool taken = store.GetSigninToday() || store.GetSigninDay() >= 7;
  getBtn->object().setActive(!taken);
  // Asked only while today's gift is still open, because once it is taken the count has moved on
  // to the next day's row.
  const bool decoration = !taken && DecorationDay();
  doubleChoice->Show(!taken && !decoration);
  noDouble->setActive(decoration);
  geted->setActive(taken);
  for (auto& tile : items)
    if (tile) tile->SetState();
}

void SigninPanel::WindowShowed() {
  if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_SIGNIN_VIDEO_AD_IMP);
}

void SigninPanel::OnGetAward() { GetAward(1); }

void SigninPanel::OnGetDoubleAward() {
  if (DecorationDay()) {
    Tips::ShowTips(kNoDouble);
    return;
  }
  doubleChoice->OnAdvert();
}

void SigninPanel::AdComplete() { GetAward(2); }

void SigninPanel::GetAward(int odd) {
  BeanManager& store = BeanManager::Require();
  // An advert that completes after the day was taken (by the plain button, or in a window opened again) pays nothing.
  if (store.GetSigninToday() || store.GetSigninDay() >= 7) return;
  // A tile refuses unless it is today's. The one that pays moves the day count on, so the loop
  // stops there instead of offering the claim to the next day's tile.
  for (auto& tile : items)
    if (tile && tile->OnItemClick(odd)) break;
  if (MenuPanel::Instance && MenuPanel::Instance->signin) MenuPanel::Instance->signin->setActive(false);
  close();
}

}  // namespace Lumen
