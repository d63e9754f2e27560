/*
 * Decides whether the player can afford an area, draws that decision and carries out the purchase.
 * A constant record chosen by the constructor lets one class serve both windows. UpdateUI passes
 * the table row and the purse through ReadCentreOffer, whose result drives the button, its cover
 * and the price. OnConfirm reads the row again, and only a successful payment leads on to the
 * unlock, the fence and the dialog. The building comes last.
 */
#include "hud/windows/centres/centre_unlock_panel.hpp"

#include <sstream>
#include <vector>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/floor_links.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Filled by position in CentreKind's order: here row 0, building 2500, a coloured price outline
// and no gold report. The base class keeps only a reference, so these records must outlive the
// windows.
const CentreKind kTreatment{0, "NewFuncPanel", "key_finishtfzlzx", 2500, true, false};
const CentreKind kPerfume{1, "NewFuncPanel_2", "key_guid_301", 3600, false, true};

// An empty text gives no parts, "a,,b" gives three with an empty middle one, and a comma at the
// very end adds nothing.
std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(part);
  return out;
}

// A whole number; text that is not one reads as a need nobody meets.
bool readInt(const std::string& text, int64_t& value) {
  // stoll stops at the first character it can't use, so "12a" gives used = 2 of 3 and is turned
  // down; text without a number, or too large for one, throws.
  try {
    size_t used = 0;
    value = std::stoll(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

template <class T>
Handle<T> part(const BasicWindow& w, Engine::Object* o, const std::string& path) {
  if (!o) throw NotFoundError(w.object().path() + " has no \"" + path + "\"");
  return Handle<T>(&o->require<T>());
}

}  // namespace

// With types "0,0", values "100,300" and prestige 200 the second need fails, so the offer is not
// payable, though `need` still holds "100". A type without a value at its position is unmet; a row
// without types asks only for the price.
CentreOffer ReadCentreOffer(const UnlockFunc& row, int64_t prestige, int64_t silver, int64_t gold) {
  CentreOffer offer;
  const std::vector<std::string> types = splitCommas(row.UnlockClaimType), values = splitCommas(row.UnlockClaim);
  bool met = true;
  for (size_t i = 0; i < types.size(); ++i) {
    int64_t need = 0;
    const bool prestigeNeed = types[i] == "0" && i < values.size() && readInt(values[i], need);
    if (!prestigeNeed || prestige < need) met = false;
  }
  offer.need = values.empty() ? std::string() : values.front();
  offer.price = Utils::BigNumberToString(row.UnlockCost);
  offer.gold = row.UnlockCostType != 0;
  offer.payable = met && (offer.gold ? gold : silver) >= row.UnlockCost;
  return offer;
}

NewFuncPanel::NewFuncPanel() : CentreUnlockPanel(kTreatment) {}
NewFuncPanel_2::NewFuncPanel_2() : CentreUnlockPanel(kPerfume) {}

void CentreUnlockPanel::load(const Properties& p) {
  BasicWindow::load(p);
  GreenColor = p.color("greenColor", GreenColor);
  GrayColor = p.color("grayColor", GrayColor);
}

void CentreUnlockPanel::Init() {
  confirm = part<Button>(*this, frameChild("Confirm"), "Confirm");
  confirmTxt = part<Multilingual>(*this, frameChild("Confirm/GameObject/AdTxt"), "Confirm/GameObject/AdTxt");
  confirmImg = part<Image>(*this, frameChild("Confirm/GameObject/Image"), "Confirm/GameObject/Image");
  Engine::Object* cover = frameChild("Confirm/Image");
  Engine::Object* need = frameChild("UnlockNeed");
  if (!cover || !need) throw NotFoundError(object().path() + " has no \"Confirm/Image\" or \"UnlockNeed\"");
  confirmDisable = Handle<Engine::Object>(cover);
  unlockNeed = Handle<Engine::Object>(need);
  unlockNeedNum = part<Multilingual>(*this, frameChild("UnlockNeed/NeedOther"), "UnlockNeed/NeedOther");
  confirm->onClick.add([this] { OnConfirm(); }, this);
}

void CentreUnlockPanel::UpdateUI() {
  backYardLock = nullptr;
  // The pointer form of any_cast gives null on another type instead of throwing. It matches
  // AreaLock* exactly, so a pointer to a derived class has to be cast before it is passed in.
  if (auto* lock = std::any_cast<AreaLock*>(&Object)) backYardLock = *lock;
  const UnlockFunc& row = DataManager::Require().GetUnlockFunc(kind_.unlockId);
  BeanManager& store = BeanManager::Require();
  const CentreOffer offer =
      ReadCentreOffer(row, store.GetPlayerPrestige(), store.GetPlayerSilver(), store.GetPlayerGold());
  unlockNeedNum->Language(offer.need);
  confirmTxt->Language(offer.price);
  confirmImg->setSprite(std::string(offer.gold ? "ui/icon_gold" : "ui/icon_silver"));
  // The cover and the need both appear when prestige is enough and only the currency is short,
  // too.
  confirmDisable->setActive(!offer.payable);
  unlockNeed->setActive(!offer.payable);
  confirm->interactable = offer.payable;
  if (kind_.colourPrice)
    if (auto* text = confirmTxt->object().get<Text>())
      text->style.outlineColor = offer.payable ? GreenColor : GrayColor;
  if (GuideManager::Instance) GuideManager::Instance->HideFigner();
}

void CentreUnlockPanel::OnConfirm() {
  const UnlockFunc& row = DataManager::Require().GetUnlockFunc(kind_.unlockId);
  BeanManager& store = BeanManager::Require();
  // Payment comes first: when it is refused nothing is recorded or opened and the window stays.
  if (!store.AddPlayerCurrency(row.UnlockCostType, -static_cast<int64_t>(row.UnlockCost))) return;
  if (kind_.reportGold && row.UnlockCostType == 1 && KelmManager::Instance)
    KelmManager::Instance->Event_coin_use("perfume_unlock", row.UnlockCost);
  if (kind_.unlockId == NewFuncPanel::BALDNESS)
    store.SetUnlockTherapeuticCentre(true);
  else
    store.SetUnlockPerfumeResearchCentre(true);
  // A window opened without a fence, or a fence with no callback set, still completes the
  // purchase.
  if (backYardLock && backYardLock->CanUnlock) backYardLock->CanUnlock(true);
  HideWindow(kind_.window);
  GuideManager* guide = GuideManager::Instance;
  if (!guide || !guide->GuidePanel) {
    Log::warning("no guide panel for the closing dialog \"{}\"; the first building is given at once", kind_.dialogKey);
    GiveFirstBuilding();
    return;
  }
  // The window is hidden by now and may be gone when the dialog is tapped, so the actions hold a
  // handle and test it both at the tap and a frame later.
  Handle<CentreUnlockPanel> self(this);
  guide->ShowDialog(nullptr, kind_.dialogKey, 2, 0, 1, 0, [self] {
    if (GuideManager::Instance) GuideManager::Instance->HideDialog();
    // The gift's own hints come up on the next frame, so that this tap does not also run and skip them.
    if (self)
      self->world().post([self] {
        if (self) self->GiveFirstBuilding();
      });
  });
}

void CentreUnlockPanel::GiveFirstBuilding() {
  BeanManager& store = BeanManager::Require();
  // Given once: a second run of the dialog's action, or a building already there, changes nothing.
  if (store.GetAdornLv(kind_.firstBuilding) >= 1) return;
  store.SetAdornLv(kind_.firstBuilding, 1);
}

}  // namespace Lumen
