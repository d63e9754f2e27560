/*
 * Shows one hairstyle with its fee, its price and its requirements, and sells its next level.
 * UpdateUI() copies the hairstyle it was opened with into Current, then sets the texts, the button
 * and the sheet's height from it and from the player's saved state. A purchase comes either from
 * the button through OnConfirm() or from the price offer through AdComplete(); both take the price
 * first and end in levelUp(), which saves the level, reports it and closes the window. Init() has
 * to bind the widgets before any of this.
 */
#include "hud/windows/hair/hair_info_panel.hpp"

#include <any>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "hud/window_parts/price_difference.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "hud/windows/hair/hair_common.hpp"
#include "hud/windows/hair/hair_mail_link.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;
using namespace HairWindows;

// Gems count as affordable whatever the player holds, because OnConfirm() sends a short purse to
// the gem shop instead of refusing. Type -1 is free and has no picture. Type 2 lands in the
// default case, and UpdateUI() switches its button on separately.
HairPriceRule HairPriceOf(int type, int64_t price, int64_t silver, int64_t gold) {
  switch (type) {
    case 0:
      return {"Silver", silver >= price};
    case 1:
      return {"Gold", gold >= price};
    case 3:
      return {"Gems", true};
    case -1:
      return {nullptr, true};
    default:
      return {nullptr, false};
  }
}

namespace {

// The sheet of a hairstyle at its top level: the picture, the name, the use time and the fee.
constexpr float kTopLevelHeight = 860;

// Without a KelmManager the event is dropped, so a purchase does not depend on reporting.
void send(const std::function<void(KelmManager&)>& event) {
  if (KelmManager::Instance) event(*KelmManager::Instance);
}

// The building a hairstyle asks for: group and level, or none for "-1".
bool buildingClaim(const std::string& claim, int& group, int& level) {
  if (claim.empty() || claim == "-1") return false;
  // "12,3" gives building 12 at level 3, and "12" alone asks for level 1. Text that is not a
  // number, or one too large for an int, ends in the NotFoundError below.
  size_t comma = claim.find(',');
  try {
    group = std::stoi(claim.substr(0, comma));
    level = comma == std::string::npos ? 1 : std::stoi(claim.substr(comma + 1));
  } catch (const std::exception&) {
    throw NotFoundError("the building claim \"" + claim + "\" names no building and level");
  }
  return true;
}

}  // namespace

void HairInfoPanel::load(const Properties& p) {
  BasicWindow::load(p);
  GreenColor = p.color("greenColor", GreenColor);
  GrayColor = p.color("grayColor", GrayColor);
}

void HairInfoPanel::Init() {
  goButton = Handle<Engine::Object>(&object().child("Button/Enable"));
  disableBtn = Handle<Engine::Object>(&object().child("Button/Disable"));
  buttonGroup = Handle<Engine::Object>(&object().child("Button"));
  unlockCostNum = object().requireAt<ImageText>("Button/ImgTxt");
  buttonTxt = object().requireAt<Text>("Button/MultilingualTxt");
  buttonTxtFull = object().requireAt<Text>("Button/MultilingualTxtFull");
  Icon = object().requireAt<Image>("ItemIcon/Icon");
  Name = object().requireAt<Text>("ItemName");
  Desc = object().requireAt<Text>("DescribeBg/ItemDescribe");
  TimeInfo = object().requireAt<Text>("Infotmation/Time/TimeBg/TimeTxt");
  CostInfo = object().requireAt<Text>("Infotmation/Cost/CostBg/CostTxt");
  NextInfo = object().requireAt<Text>("Infotmation/Next/NextBg/NextTxt");
  FacaiInfo = object().requireAt<Text>("Infotmation/Facai/FacaiBg/FacaiTxt");
  Time = Handle<Engine::Object>(&object().child("Infotmation/Time"));
  Cost = Handle<Engine::Object>(&object().child("Infotmation/Cost"));
  Next = Handle<Engine::Object>(&object().child("Infotmation/Next"));
  Facai = Handle<Engine::Object>(&object().child("Infotmation/Facai"));
  goToMailBox = Handle<Engine::Object>(&object().child("Infotmation/Facai/FacaiBg/GoToMailBox"));
  offer = Handle<PriceDifferenceOffer>(&object().require<PriceDifferenceOffer>());
  // The offer completes its purchase through AdComplete(), not through the button's OnConfirm().
  offer->Buy = [this] { AdComplete(); };
  goButton->require<Button>().onClick.add([this] { OnConfirm(); }, this);
  goToMailBox->require<Button>().onClick.add([this] { OnGoToMailBox(); }, this);
}

void HairInfoPanel::setButton(bool enabled) {
  disableBtn->setActive(!enabled);
  goButton->setActive(enabled);
  Color outline = enabled ? GreenColor : GrayColor;
  buttonTxt->style.outlineColor = outline;
  buttonTxtFull->style.outlineColor = outline;
}

void HairInfoPanel::UpdateUI() {
  // The opener may pass a pointer or a value. any_cast needs the exact type, so a pointer must be
  // stored as const Hair*; a null pointer ends in the error below. Copying the row means that
  // later steps do not depend on the opener's object.
  if (const Hair* const* row = std::any_cast<const Hair*>(&Object); row && *row)
    Current = **row;
  else if (const Hair* value = std::any_cast<Hair>(&Object))
    Current = *value;
  else
    throw NullReferenceError("HairInfoPanel opened without a hairstyle");
  BeanManager& store = BeanManager::Require();
  const int group = Current.Group;
  const int rows = LevelCount(group);
  const int level = store.GetHairLv(group);

  // Levels are row indexes: with 5 rows, level 3 still has row 4 ahead, and level 4 is the top.
  // There NextLv falls back to Current, so the texts below have a row to read.
  bool hasNext = level + 1 < rows;
  Facai->setActive(hasNext);
  Next->setActive(hasNext);
  NextLv = hasNext ? *DataManager::Require().GetHair(group, level + 1) : Current;

  Name->setText(Localise(Current.Name));
  bool researched = level >= 1;
  Desc->setText(Localise(researched ? Current.Description : "key_wtf"));
  // The button says what it does: research a new style, level up a known one.
  std::string action = Localise(researched ? "key_facai" : "key_yanjiu");
  buttonTxt->setText(action);
  buttonTxtFull->setText(action);
  Icon->setSprite(HairPicture(group, researched));
  Icon->setNativeSize();

  TimeInfo->setText(Utils::FillPlaceholders(Localise("key_jianfasj"), {std::to_string(Current.UseTime)}));
  CostInfo->setText(Utils::FillPlaceholders(Localise("key_jffy"), {std::to_string(Current.Output)}));
  NextInfo->setText(Utils::FillPlaceholders(Localise("key_jffy"), {std::to_string(NextLv.Output)}));

  const std::string prestigeText =
      Utils::FillPlaceholders(Localise("key_xyshengw"), {std::to_string(Current.PrestigeClaim)});
  FacaiInfo->setText(prestigeText);
  // Removes an offer left from an earlier update before the price check below decides whether to
  // test for a new one.
  offer->Hide();

  bool letterMet = true;
  std::string letterText;
  if (Current.LetterClaim >= 1) {
    letterText = Localise("key_xuyaoxinjian") + Localise(DataManager::Require().GetLetter(Current.LetterClaim).Name);
    FacaiInfo->setText(letterText);
    letterMet = store.GetHadLetter(Current.LetterClaim);
  }

  const int64_t price = Current.UnlockCost;
  HairPriceRule rule = HairPriceOf(Current.UnlockCostType, price, store.GetPlayerSilver(), store.GetPlayerGold());
  if (rule.sprite)
    unlockCostNum->SetInfo(Utils::BigNumberToString(price), CurrencySprite(rule.sprite), true);
  else
    unlockCostNum->SetInfo("", nullptr, false);

  bool prestigeMet = Current.PrestigeClaim < 1 || store.GetPlayerPrestige() >= Current.PrestigeClaim;

  bool buildingMet = true;
  std::string buildingText;
  int building = 0, buildingLevel = 0;
  if (buildingClaim(Current.AdornClaim, building, buildingLevel)) {
    const Adorn* row = DataManager::Require().GetAdorn(building, buildingLevel);
    if (!row) throw NotFoundError("no building " + Current.AdornClaim + " for hairstyle " + std::to_string(group));
    buildingText =
        Utils::FillPlaceholders(Localise("key_xyjanzhu"), {Localise(row->Name), std::to_string(buildingLevel)});
    // The requirement line is written in the order prestige, letter, building, each replacing the
    // one before. When all needs are met, the last one that the hairstyle asks for stays visible.
    FacaiInfo->setText(buildingText);
    buildingMet = store.GetAdornLv(building) >= buildingLevel;
  }

  bool needsMet = prestigeMet && letterMet && buildingMet;
  setButton(rule.affordable && needsMet);
  buttonTxtFull->object().setActive(true);

  Engine::Object& priceWidget = unlockCostNum->object();
  if (needsMet) {
    priceWidget.setActive(true);
    buttonTxt->object().setActive(false);
    FacaiInfo->color = Utils::HexToColor("#7C5246");
    // A price without a currency (free, or a type that is paid otherwise) shows no empty price line either.
    if (price == 0 || !rule.sprite) {
      priceWidget.setActive(false);
    }
    // Only a silver price that the player cannot meet, with a level still to gain, is put to the
    // offer. A non-zero price of type 2 gets its button back here, since HairPriceOf() reported it
    // as not affordable.
    if (price != 0 && Current.UnlockCostType == 0 && store.GetPlayerSilver() < price && hasNext)
      offer->Test(price, OfferCurrency::Silver);
    else if (price != 0 && Current.UnlockCostType == 2)
      setButton(true);
  } else {
    priceWidget.setActive(false);
    buttonTxt->object().setActive(false);
    FacaiInfo->color = Color{1, 0, 0, 1};
    // The last unmet need is the one named.
    if (!prestigeMet) FacaiInfo->setText(prestigeText);
    if (!letterMet) FacaiInfo->setText(letterText);
    if (!buildingMet) FacaiInfo->setText(buildingText);
  }
  // The mailbox button lies inside the requirement block, so it also needs Facai to be active,
  // which is settled below.
  goToMailBox->setActive(!letterMet);
  buttonGroup->setActive(Current.Level + 1 < rows);
  // A level that asks for nothing has no requirement line: "Needs 0 prestige" would read as a need.
  const bool asksSomething = Current.PrestigeClaim >= 1 || Current.LetterClaim >= 1 || !buildingText.empty();
  Facai->setActive(hasNext && asksSomething);
  // At the top level nothing is for sale: the sheet ends under the use time and the fee.
  RectTransform& sheet = RectTransform::of(object());
  // The full height is taken once, before the sheet is first shortened. Measured again after a
  // top-level style had set 860, it would leave the next style with that height too.
  if (fullHeight_ <= 0) fullHeight_ = sheet.sizeDelta.y;
  sheet.sizeDelta.y = buttonGroup->activeSelf() ? fullHeight_ : kTopLevelHeight;
}

void HairInfoPanel::WindowShowed() {
  GuideManager* g = GuideManager::Instance;
  if (g && g->RunGuide && g->GuideStep() == 12) g->DoGuide(goButton->get<Image>(), "key_guid_12", 0, 3, 3, {});
}

// The caller must have taken the price already. Current still holds the row before the raise, so
// going from level 0 to 1 is reported as "unlock" with 1, and from 2 to 3 as "upgrade" with 3.
void HairInfoPanel::levelUp() {
  const int group = Current.Group;
  const int next = Current.Level + 1;
  BeanManager::Require().SetHairLv(group, next);
  const std::string kind = Current.Level <= 0 ? "unlock" : "upgrade";
  send([&](KelmManager& k) { k.Event_unlock_up("hair", std::to_string(group), kind, next); });
  close();
}

// The balance is checked again at the press because it may have changed since the button was
// drawn; a short purse leaves everything as it was. Prestige, letter and building are judged in
// UpdateUI() alone, which hides this button while one of them is unmet.
void HairInfoPanel::OnConfirm() {
  BeanManager& store = BeanManager::Require();
  const int32_t price = Current.UnlockCost;
  switch (Current.UnlockCostType) {
    case 0:
      if (store.GetPlayerSilver() < price) return;
      store.AddPlayerSilver(-price);
      send([&](KelmManager& k) { k.Event_bill_use("hair_style", price); });
      break;
    case 1:
      if (store.GetPlayerGold() < price) return;
      store.AddPlayerGold(-price);
      send([&](KelmManager& k) { k.Event_coin_use("hair_style", price); });
      break;
    case 3:
      // Nothing is charged on this path, and the level stays the same until the player presses
      // again with enough gems.
      if (store.GetPlayerGems() < price) {
        if (!UIManagers) throw NullReferenceError("UIManagers is NUll");
        UIManagers->ShowWindow("HairInfoPanel", "ShopPanel", std::any(ShopItemEnum::Gems));
        return;
      }
      store.AddPlayerGems(-price);
      send([&](KelmManager& k) { k.Event_bill_use("hair_style", price); });
      break;
    // These two types take no currency here and go straight on to the level.
    case -1:
    case 2:
      break;
    default:
      // A price nobody can pay is never bought, whatever pressed the button.
      return;
  }
  levelUp();
  // The early returns above skip this, so the guide moves from step 12 to 13 only when the level
  // was really raised.
  GuideManager* g = GuideManager::Instance;
  if (g && g->GuideStep() == 12) {
    g->GuideStep(13);
    send([](KelmManager& k) { k.Event_guidance_click(13); });
  }
}

// Takes the full price, so the purse must already cover it when the offer calls this; otherwise
// nothing happens. Types other than 1 are charged in silver, which fits UpdateUI(), where only
// silver prices are offered.
void HairInfoPanel::AdComplete() {
  BeanManager& store = BeanManager::Require();
  const int32_t price = Current.UnlockCost;
  if (Current.UnlockCostType == 1) {
    if (store.GetPlayerGold() < price) return;
    store.AddPlayerGold(-price);
    send([&](KelmManager& k) { k.Event_coin_use("hair_style", price); });
  } else {
    if (store.GetPlayerSilver() < price) return;
    store.AddPlayerSilver(-price);
    send([&](KelmManager& k) { k.Event_bill_use("hair_style", price); });
  }
  levelUp();
}

// LetterClaim is at least 1 here, as the button shows only while a required letter is missing.
void HairInfoPanel::OnGoToMailBox() { GoToMailBox("HairInfoPanel", Current.LetterClaim); }

}  // namespace Lumen
