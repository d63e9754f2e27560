/*
 * Fills the detail window from the building row passed as its context and carries out the
 * purchase. UpdateUI sets CurrAdorn, the row whose price and claims apply, and NextAdorn, the row
 * whose name, picture and gains are shown, then runs fillAdditions and fillRequirements. A press
 * on the button or the offer's Buy goes through OnConfirmClick to Confirm, with buying_ blocking
 * repeats until a refusal, a refill or a new show clears it. Confirm charges first, then grants
 * prestige and level, hides the windows and moves the tutorial on.
 */
#include "hud/windows/adorn/adorn_info_panel.hpp"

#include <algorithm>

#include "bridge/kelm_manager.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/stations/service.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/window_parts/price_difference.hpp"
#include "hud/windows/adorn/adorn_icon.hpp"
#include "hud/windows/adorn/adorn_rules.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr const char* kName = "AdornInfoPanel";
// Written by the spice garden: 0 while it is idle, otherwise it grows or holds a harvest.
constexpr const char* kSpiceGardenState = "SpiceGardenState";
// Set once the rating request of the first lotion works purchase was made.
constexpr const char* kSecondRate = "SecondRate";
const Color kRequirementColour = Color::rgb(0x7C5246);
const Color kUnmetColour = Color::rgb(0xE0554A);

// Gives an empty name both when there is no window manager and when no window is shown.
std::string shownWindowName() {
  Windows* shown = UIManagers::Instance ? UIManagers::Instance->GetShowedWindow() : nullptr;
  return shown ? shown->object().name() : std::string();
}

// Opens a window that a later part of the game provides; until it is there the request is only noted.
bool openIfThere(const std::string& calling, const std::string& called, std::any context) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return false;
  // Asking for the window first keeps ShowWindow from being called with a name the manager does
  // not hold; the caller gets false instead.
  if (!ui->GetWindow(called)) {
    Log::info("{} is not part of this build yet", called);
    return false;
  }
  ui->ShowWindow(calling, called, std::move(context));
  return true;
}

// Takes the name from the group's level 1 row; a group without one, such as claim 0 if the table
// starts above it, gives an empty name.
std::string hairName(int group) {
  const Hair* hair = DataManager::Require().GetHair(group, 1);
  return hair ? Localise(hair->Name) : std::string();
}

// GetLetter reports a missing id by throwing, so the catch turns it into an empty name.
// fillRequirements relies on this, as it passes LetterClaim even when the building claims no
// letter.
std::string letterName(int id) {
  try {
    return Localise(DataManager::Require().GetLetter(id).Name);
  } catch (const NotFoundError&) {
    return {};
  }
}

}  // namespace

void AdornInfoPanel::load(const Properties& p) {
  BasicWindow::load(p);
  // The current value is handed in as the fallback, so a layout that leaves a colour out keeps the
  // one set in the class.
  GreenColor = p.color("green", GreenColor);
  GrayColor = p.color("gray", GrayColor);
}

Button* AdornInfoPanel::HideButton() { return object().child("Image/Close").get<Button>(); }

// The paths must match the layout's object names letter by letter, "Infotmation" included. The
// widgets are bound before the listeners are added, because the handlers use these handles without
// testing them.
void AdornInfoPanel::Init() {
  Engine::Object& o = object();
  Name = o.requireAt<Text>("Image/ItemName");
  Lv = o.requireAt<Text>("Image/ItemLv");
  Describe = o.requireAt<Text>("Image/DescribeBg/ItemDescribe");
  Icon = o.requireAt<Image>("Image/ItemIcon/Icon");
  ConfirmDisable = Handle<Engine::Object>(&o.child("Image/Button/Disable"));
  ConfirmEnable = o.requireAt<Button>("Image/Button/Enable");
  ConfirmTxt = o.requireAt<Text>("Image/Button/Text");
  ConfirmInfo = o.requireAt<ImageText>("Image/Button/ImgTxt");
  UnlockTxt = o.requireAt<ImageText>("Image/Infotmation/Unlock/Image/UnlockInfo");
  level = o.requireAt<Text>("Image/ItemIcon/Level/LevelTxt");
  Unlock = Handle<Engine::Object>(&o.child("Image/Infotmation/Unlock"));
  // Both handles point at the same object, so hiding one hides the other.
  UnlockInfo = Unlock;
  Engine::Object& rows = o.child("Image/Infotmation/Addition/AdditionPanel");
  // Stops at 13 rows, which also bounds the index fillAdditions uses into its lines; further
  // children are left as the layout has them.
  for (Engine::Object* row : rows.children())
    if (Addtion.size() < 13) Addtion.emplace_back(row);
  goToMailBox = o.requireAt<Button>("Image/Infotmation/Unlock/Image/GoToMailBox");

  offer = o.requireAt<PriceDifferenceOffer>("Image/Offer");
  offer->Hide();  // binds the offer before this window listens to it
  Engine::Object& offerRoot = offer->object();
  adViewBtn = Handle<Engine::Object>(&offerRoot.child("AdViewBtn"));
  adviewNum = offerRoot.requireAt<Text>("AdViewBtn/MultilingualTxt");
  chajia = Handle<Engine::Object>(&offerRoot.child("Chajia"));
  chajiaNum = offerRoot.requireAt<Text>("Chajia/Num");
  jumpAd = Handle<Engine::Object>(&offerRoot.child("jumpAd"));
  // The offer buys through the same handler as the button, so buying_ covers both and a tap on one
  // cannot add a purchase to a press on the other.
  offer->Buy = [this] { OnConfirmClick(); };
  // An ad ticket pays at once: the window closes with the purchase rather than after the press animation.
  offerRoot.require<AdvertChoice>().Granted.add(
      [this](AdvertOutcome how) {
        if (how != AdvertOutcome::Advert) HideWindow(kName);
      },
      this);

  ConfirmEnable->onClick.add([this] { OnConfirmClick(); }, this);
  goToMailBox->onClick.add([this] { OnGoToMailBox(); }, this);
}

// Runs on each fill of the window and expects the context in Object; the rows are kept as
// pointers, so they must outlive the window's use of them.
void AdornInfoPanel::UpdateUI() {
  const Adorn* row = nullptr;
  // std::any_cast matches the exact type, so a pointer to const and a plain pointer need a test
  // each. A null pointer of either type ends in the same error as a wrong context.
  if (auto* p = std::any_cast<const Adorn*>(&Object))
    row = *p;
  else if (auto* q = std::any_cast<Adorn*>(&Object))
    row = *q;
  if (!row) throw NotFoundError("AdornInfoPanel was opened without a building row");
  buying_ = false;
  DataManager& data = DataManager::Require();
  CurrAdorn = row;
  // At the top level there is no further row, so NextAdorn falls back to CurrAdorn. With a last
  // level of 5, asking for 6 finds nothing and both point at row 5; Confirm takes that equality as
  // "nothing to buy".
  const Adorn* next = data.GetAdorn(row->Group, row->Level + 1);
  NextAdorn = next ? next : row;
  const int language = LanguageTexts::Instance ? LanguageTexts::Instance->Language() : 10;
  // In simplified Chinese the badge counts levels as the list and the heading beside it do.
  const std::string current = std::to_string(CurrAdorn->Level);
  level->setText(language == kSimplifiedChinese ? current + "级" : "LV" + current);

  fillAdditions();

  BeanManager& s = BeanManager::Require();
  // The label follows the saved level, not the row in the context: saved level 0 reads as unlock,
  // 1 and above as upgrade.
  ConfirmTxt->setText(Localise(s.GetAdornLv(CurrAdorn->Group) < 1 ? "key_unlock" : "key_upgrade"));
  Name->setText("<color=#679ACA>" + Localise(NextAdorn->Name) + "</Color>");
  const std::string lv = std::to_string(NextAdorn->Level);
  if (language == kSimplifiedChinese)
    Lv->setText("<color=#F2877C>" + lv + "</color><color=#679ACA>级</color>");
  else
    Lv->setText("<color=#679ACA>Lv: </Color><color=#F2877C>" + lv + "</color>");
  Describe->setText(Localise(NextAdorn->Description));
  Icon->setSprite(AdornSprite(world(), AdornIcon(*NextAdorn, NextAdorn->Level)));
  // A missing drawing hides the image object, so no empty picture is drawn; a later fill that
  // finds one shows it again.
  Icon->object().setActive(Icon->sprite() != nullptr);

  fillRequirements();
}

// Without the language texts the rows stay as they are. Otherwise line i goes to row i, and a
// missing Text or Icon child is passed over.
void AdornInfoPanel::fillAdditions() {
  if (!LanguageTexts::Instance) return;
  const auto lines = AdornAdditionLines(*NextAdorn, DataManager::Require(), *LanguageTexts::Instance);
  const Sprite* prestige = Utils::GetResSprite(world(), "Prestige");
  for (size_t i = 0; i < Addtion.size(); ++i) {
    Engine::Object& row = *Addtion[i];
    // The row is switched on first because an earlier fill may have hidden it; an empty line hides
    // it again below.
    row.setActive(true);
    if (Engine::Object* t = row.find("Text"))
      if (auto* text = t->get<Text>()) text->setText(lines[i]);
    if (Engine::Object* ic = row.find("Icon"))
      if (auto* image = ic->get<Image>(); image && prestige) image->setSprite(prestige);
    if (lines[i].empty()) row.setActive(false);
  }
}

// Works in layers: price, then button state and offer, then the requirement line, and last the top
// level, which overrides what was set before. Moving the top level branch up would let the earlier
// steps show the button again.
void AdornInfoPanel::fillRequirements() {
  BeanManager& s = BeanManager::Require();
  offer->Hide();
  const std::vector<Adorn>* rows = DataManager::Require().GetAdorns(CurrAdorn->Group);
  const int count = rows ? static_cast<int>(rows->size()) : 0;
  // A claim below 1 means the building asks for no hairstyle or letter, so the store is not
  // queried for it.
  const int hairLevel = CurrAdorn->HairClaim >= 1 ? s.GetHairLv(CurrAdorn->HairClaim) : 0;
  const bool hadLetter = CurrAdorn->LetterClaim >= 1 && s.GetHadLetter(CurrAdorn->LetterClaim);
  const AdornNeeds needs = CheckAdorn(*CurrAdorn, count, AdornWallet::Of(s), hairLevel, hadLetter);

  if (needs.silverMet)
    ConfirmInfo->SetInfo(Utils::BigNumberToString(CurrAdorn->NormalUnlockCost), Utils::GetResSprite(world(), "Silver"),
                         false);
  // This comes after the silver price and overwrites it, so when both are met the label shows
  // gold.
  if (needs.goldMet)
    ConfirmInfo->SetInfo(Utils::BigNumberToString(CurrAdorn->UnlockCost), Utils::GetResSprite(world(), "Gold"), false);
  // With UnlockCost 50 and neither price met, the label shows 50 with the gold icon; with
  // UnlockCost 0 it shows the silver cost.
  if (!needs.silverMet && !needs.goldMet) {
    // Nothing affordable: the price still says what the level costs.
    if (CurrAdorn->UnlockCost > 0)
      ConfirmInfo->SetInfo(Utils::BigNumberToString(CurrAdorn->UnlockCost), Utils::GetResSprite(world(), "Gold"),
                           false);
    else
      ConfirmInfo->SetInfo(Utils::BigNumberToString(CurrAdorn->NormalUnlockCost),
                           Utils::GetResSprite(world(), "Silver"), false);
  }

  // One affordable currency is enough, but the other requirements must hold as well. Enabled
  // button, disabled button, outline colour and unlock line all follow this one flag, so they
  // cannot disagree.
  const bool buyable = needs.RequirementsMet() && (needs.silverMet || needs.goldMet);
  ConfirmEnable->object().setActive(buyable);
  ConfirmDisable->setActive(!buyable);
  ConfirmTxt->style.outlineColor = buyable ? GreenColor : GrayColor;
  Unlock->setActive(!buyable);
  // The offer was hidden at the start, so it can only appear when this test is reached: the level
  // is not buyable and the rules allow a silver top-up.
  if (!buyable && AdornOffersTopUp(*CurrAdorn, needs)) offer->Test(CurrAdorn->NormalUnlockCost, OfferCurrency::Silver);

  if (LanguageTexts::Instance) {
    AdornRequirement req = AdornRequirementLine(*CurrAdorn, needs, hairName(CurrAdorn->HairClaim),
                                                letterName(CurrAdorn->LetterClaim), *LanguageTexts::Instance);
    UnlockTxt->SetInfo(req.text, req.prestigeIcon ? Utils::GetResSprite(world(), "Prestige") : nullptr, false);
    UnlockTxt->SetColor(req.red ? kUnmetColour : kRequirementColour);
  }

  if (needs.top) {
    ConfirmEnable->object().setActive(false);
    ConfirmDisable->setActive(false);
    ConfirmTxt->object().setActive(false);
    ConfirmInfo->object().setActive(false);
    Unlock->setActive(false);
    // Hiding the offer here also makes Shown() decide the offer object's state at the end of the
    // method.
    offer->Hide();
  } else {
    ConfirmTxt->object().setActive(true);
    ConfirmInfo->object().setActive(true);
  }
  goToMailBox->object().setActive(!needs.letterMet);
  // The sheet grows with what it shows: an offer that is not made, or a button with nothing to buy, takes no room.
  if (Engine::Object* button = ConfirmEnable->object().parent()) button->setActive(!needs.top);
  offer->object().setActive(offer->Shown());
}

// Clears the purchase guard for this show. At tutorial step 2, which the building list sets, it
// points the guide at the confirm button and moves to step 3, the step Confirm waits for.
void AdornInfoPanel::WindowShowed() {
  ConfirmEnable->interactable = true;
  buying_ = false;
  GuideManager* guide = GuideManager::Instance;
  if (guide && guide->RunGuide && guide->GuideStep() == 2) {
    guide->DoGuide(ConfirmEnable->object().get<Image>(), "key_guid_3", 1, 3, 1, {});
    guide->GuideStep(3);
    if (KelmManager::Instance) KelmManager::Instance->Event_guidance_click(3);
  }
}

void AdornInfoPanel::OnConfirmClick() {
  // One purchase a show: a second tap during the press animation must not buy the level after.
  if (buying_) return;
  buying_ = true;
  Utils::ButtonClick(ConfirmEnable->object(), [this] { Confirm(); });
}

// The order matters: checks that can refuse come before the charge, and nothing is granted until
// the charge succeeds. Each refusal after the first test clears buying_ so the player can press
// again.
void AdornInfoPanel::Confirm() {
  if (!CurrAdorn || !NextAdorn || NextAdorn == CurrAdorn) return;
  BeanManager& s = BeanManager::Require();
  const int group = CurrAdorn->Group;
  // The spice garden cannot be upgraded while its saved state is anything but 0; without the game
  // services this check is skipped.
  if (group == AdornGroups::SpiceGarden) {
    auto* services = world().findSystem<GameServices>();
    if (services && services->prefs.getInt(kSpiceGardenState, 0) != 0) {
      Tips::ShowTips(Localise("key_BuChong_17"));
      buying_ = false;
      return;
    }
  }
  if (!ChargeAdornLevel(s, *CurrAdorn)) {
    buying_ = false;
    return;
  }
  // Prestige and level come from the next row, while the price was taken from the current one:
  // going from level 2 to 3 charges row 2 and grants row 3's PrestigeAddition.
  const Adorn& next = *NextAdorn;
  s.AddPlayerPrestige(next.PrestigeAddition);
  s.SetAdornLv(group, next.Level);
  const std::string area = AdornBuildArea(next.Type);
  if (!area.empty() && KelmManager::Instance)
    KelmManager::Instance->Event_build_up(area, next.Level, std::to_string(group));

  if (UIManagers) UIManagers->HideAllWindow();
  HideWindow(kName);

  GuideManager* guide = GuideManager::Instance;
  // The camera moves to the building only if the floor has a service named after the group, for
  // example "100", and no weak guide is running.
  if (GameContext* floor = GameContext::ctx)
    if (Service* service = floor->GetService(std::to_string(group));
        service && !(guide && guide->RunWeakGuide) && ZoomInZoomOut::Instance)
      ZoomInZoomOut::Instance->FocuseTransform(service->object(), {});
  if (CanvasM* canvas = CanvasM::Instance; canvas && canvas->Currency[2])
    canvas->FlyIcon(IconFlyControl::ResType::Prestige, ConfirmEnable->object().position(),
                    canvas->Currency[2]->position(), std::to_string(next.PrestigeAddition), 10);

  if (guide) {
    guide->HideFigner();
    // Continues from the step WindowShowed set; at any other step the purchase leaves the
    // tutorial's step alone.
    if (guide->RunGuide && guide->GuideStep() == 3) {
      guide->GuideStep(4);
      // The shade and its "Tap Unlock" arrow go while the first guest walks in, until the next step's dialog.
      guide->StopGuide();
      if (KelmManager::Instance) KelmManager::Instance->Event_guidance_click(4);
      if (TouristsManager::Instance) TouristsManager::Instance->TutorialCreateGuest();
    }
  }

  if (group == AdornGroups::LotionWorks)
    if (auto* services = world().findSystem<GameServices>(); services && services->prefs.getInt(kSecondRate, 0) == 0) {
      // The flag is stored and flushed before the panel is requested, so the request is made once
      // even if the panel is not there to open.
      services->prefs.setInt(kSecondRate, 1);
      services->prefs.flush();
      openIfThere(shownWindowName(), "PraisePanel", {});
    }
}

// The checks run in order: a claimed letter, a hired postman, a letter row in the tables. After
// them the letter's saved state picks between the postman panel and the mailbox.
void AdornInfoPanel::OnGoToMailBox() {
  if (!CurrAdorn || CurrAdorn->LetterClaim < 1) return;
  BeanManager& s = BeanManager::Require();
  if (s.GetEmployeeLv(AdornGroups::Postman) < 1) {
    const Employee* postman = DataManager::Require().GetEmployee(AdornGroups::Postman, 1);
    Tips::ShowTips(
        Utils::FillPlaceholders(Localise("key_ygjstj"), {postman ? Localise(postman->Name) : std::string()}));
    return;
  }
  const int id = CurrAdorn->LetterClaim;
  const Letter* letter = nullptr;
  try {
    letter = &DataManager::Require().GetLetter(id);
  } catch (const NotFoundError&) {
    Log::warning("building {} claims letter {}, which the tables do not hold", CurrAdorn->Group, id);
    return;
  }
  if (s.GetAllLetterBean(id).getteMiJi) {
    const LocalTime now = RedDotSystem::Instance ? RedDotSystem::Instance->Now() : LocalTime();
    // The comparison is strict: if the work time is 12:00:00, a tap at exactly 12:00:00 still gets
    // the tip.
    if (!(now > s.GetPostManWorkTime())) {
      Tips::ShowTips(Localise("key_tuixiaowork"));
      return;
    }
    if (UIManagers) {
      UIManagers->ShowPostManPanel(letter);
      UIManagers->HideAllWindow();
    }
    return;
  }
  // The context holds a const Letter*, the exact type the mailbox window has to cast to.
  openIfThere(kName, "MailBoxPanel", letter);
}

}  // namespace Lumen
