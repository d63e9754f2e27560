/*
 * Shows one advert buff and grants it once an advert has been watched or a ticket spent. UpdateUI
 * turns the opening context into a row and a callback, fills the texts and pictures, and keeps the
 * result as shown_. The AdvertChoice widget calls back twice: before an advert, when shown_ is
 * copied to requested_, and on success, when one of the two goes to grant. The grant records the
 * use in the store, pays the silver or marks the buff as running, saves, closes the window and
 * then runs the callback. Init has to run first, because the other steps use the handles it binds.
 */
#include "store/adverts/ad_panel.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <sstream>
#include <vector>

#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/notify.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/game_services.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/ui/button.hpp"
#include "floor/whole_number.hpp"
#include "floor/yard/tip_counter.hpp"
#include "hud/ad_icons/buff_offer.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// "2,3,5" gives three numbers. An empty list gives an empty vector, which callers have to check
// before they pick from it.
std::vector<int> wholeNumbers(const std::string& list, const char* what) {
  std::vector<int> out;
  std::stringstream s(list);
  for (std::string item; std::getline(s, item, ',');) out.push_back(WholeNumber(item, what));
  return out;
}

// The shown-button and requested-advert attribution events of groups 100 to 600.
AdjustToken shownToken(int group) {
  // The order must follow the groups, as the index is group / 100 - 1: 100 reads entry 0 and 600
  // entry 5. Ask hasOwnAdvert first, since 0 or 700 would index outside the array.
  static constexpr AdjustToken tokens[] = {
      AdjustToken::ADJUST_2_WEALTH_VIDEO_AD_IMP, AdjustToken::ADJUST_2_DISCOUNT_VIDEO_AD_IMP,
      AdjustToken::ADJUST_2_PRICE_VIDEO_AD_IMP,  AdjustToken::ADJUST_2_BEAUTY_VIDEO_AD_IMP,
      AdjustToken::ADJUST_2_RELAX_VIDEO_AD_IMP,  AdjustToken::ADJUST_2_CARE_VIDEO_AD_IMP};
  return tokens[group / 100 - 1];
}
AdjustToken requestedToken(int group) {
  static constexpr AdjustToken tokens[] = {
      AdjustToken::ADJUST_2_WEALTH_VIDEO_AD_CLICK, AdjustToken::ADJUST_2_DISCOUNT_VIDEO_AD_CLICK,
      AdjustToken::ADJUST_2_PRICE_VIDEO_AD_CLICK,  AdjustToken::ADJUST_2_BEAUTY_VIDEO_AD_CLICK,
      AdjustToken::ADJUST_2_RELAX_VIDEO_AD_CLICK,  AdjustToken::ADJUST_2_CARE_VIDEO_AD_CLICK};
  return tokens[group / 100 - 1];
}
// Round hundreds from 100 to 600 pass; 350 fails on the remainder and 700 on the upper bound.
bool hasOwnAdvert(int group) { return group >= 100 && group <= 600 && group % 100 == 0; }

std::string localise(const std::string& key) { return Localise(key); }

Multilingual* textAt(Engine::Object* o, const std::string& path) {
  if (!o) throw NotFoundError("the buff window lacks \"" + path + "\"");
  return &o->require<Multilingual>();
}

}  // namespace

AdsPage BuffAdvertPage(int group) {
  // The cast needs the six AdsPage placements to be numbered 1 to 6 in group order: group 300
  // becomes page 3.
  if (hasOwnAdvert(group)) return static_cast<AdsPage>(group / 100);
  return AdsPage::advertising;
}

std::string BuffTicketPlace(int group) {
  if (!hasOwnAdvert(group)) return {};
  return std::string(adsPageName(BuffAdvertPage(group)));
}

// With 40 tips a minute, a drawn rate of 3 and Percent "1,2,4", level 2 reads entry 1 and gives 40
// * 3 * 2 = 240. The percent entry is a plain factor, with no division by 100. The product is
// computed in 64 bits because its first operand is.
int64_t GreatWealthSilver(int64_t tipsPerMinute, const Advertising& row, int level, Random& random) {
  const std::vector<int> rates = wholeNumbers(row.Rate, "great wealth Rate");
  const std::vector<int> percents = wholeNumbers(row.Percent, "great wealth Percent");
  // Both lists need an entry: there would be nothing to draw from, and the clamp below would get
  // an upper bound of -1.
  if (rates.empty() || percents.empty()) return 0;
  const int rate = random.pick(rates);
  const int percent = percents[static_cast<size_t>(std::clamp(level - 1, 0, static_cast<int>(percents.size()) - 1))];
  return std::max<int64_t>(0, tipsPerMinute * rate * percent);
}

void ADPanel::Init() {
  auto text = [this](const std::string& path) { return Handle<Multilingual>(textAt(frameChild(path), path)); };
  title = text("TitleBG/Title");
  infoTxt = text("Info/InfoTxt");
  info2 = text("Info2");
  multiply = text("MessageBg_small/Multiply");
  number = text("MessageBg_small/Image_1/Number");
  tips = text("Tips");
  confirm = Handle<Engine::Object>(frameChild("ButtonGroup/Confirm"));
  cancel = Handle<Engine::Object>(frameChild("ButtonGroup/Cancel"));
  bigMessageBg = Handle<Engine::Object>(frameChild("MessageBg_big"));
  smallMessageBg = Handle<Engine::Object>(frameChild("MessageBg_small"));
  Engine::Object* group = frameChild("ButtonGroup");
  if (!confirm || !cancel || !bigMessageBg || !smallMessageBg || !group)
    throw NotFoundError(object().path() + " lacks its buttons or backgrounds");
  choice = Handle<AdvertChoice>(&group->require<AdvertChoice>());
  choice->BeforeAdvert = [this] {
    // Copied before the advert plays, silver and callback included, because opening the window
    // again overwrites shown_.
    requested_ = shown_;
    const int g = shown_.row ? shown_.row->Group : 0;
    if (hasOwnAdvert(g) && KelmManager::Instance) KelmManager::Instance->OnEvent("", "", requestedToken(g));
    if (g == 500 || g == 600) Log::info("buff advert {}", adsPageName(BuffAdvertPage(g)));
  };
  choice->Granted.add(
      [this](AdvertOutcome how) {
        // A ticket pays for the buff on screen; an advert for the one it was started for.
        grant(how == AdvertOutcome::Advert ? requested_ : shown_);
      },
      this);
  cancel->require<Button>().onClick.add([this] { close(); }, this);
  hidePictures();
}

void ADPanel::UpdateUI() {
  // The pointer form of any_cast gives null for another type instead of throwing. The type must
  // match exactly: a row passed as a non-const Advertising* matches neither form and ends in the
  // throw below.
  if (auto* offer = std::any_cast<BuffOffer>(&Object)) {
    advertising = offer->advertising;
    CallFunc = offer->CallFunc;
  } else if (auto* row = std::any_cast<const Advertising*>(&Object)) {
    advertising = *row;
    CallFunc = nullptr;
  } else {
    advertising = nullptr;
    CallFunc = nullptr;
  }
  if (!advertising) throw NotFoundError("the buff window was opened without a buff");
  const Advertising& row = *advertising;
  BeanManager& store = BeanManager::Require();
  const int level = store.GetAdvertisingLV(row.Group);
  if (row.Group == kGreatWealth) {
    // Used just when the world has no GameServices to draw from.
    Random fallback(0);
    auto* services = world().findSystem<GameServices>();
    TipsNum = GreatWealthSilver(XiaoFeiPanelController::GetTipEaringRate(), row, level,
                                services ? services->random : fallback);
  }
  // The silver is fixed here, so the grant pays the number on screen and draws no new one. Other
  // buffs carry 0, not the TipsNum left by an earlier opening.
  shown_ = Offer{advertising, CallFunc, row.Group == kGreatWealth ? TipsNum : 0};
  choice->page = BuffAdvertPage(row.Group);
  choice->ticketPlace = BuffTicketPlace(row.Group);
  choice->Show(true);

  title->SetKey(row.Name);
  // Whole minutes, rounded down: 90 seconds read as 1.
  const std::string minutes = std::to_string(row.WorkTime / 60);
  if (row.Group == 100 || row.Group == 200 || row.Group == 400) {
    infoTxt->SetKey(row.Description1);
    // "-1" in Description2 means that the buff has no second line.
    const bool second = row.Description2 != "-1";
    info2->object().setActive(second);
    if (second)
      info2->Language(Utils::FillPlaceholders(localise(row.Description2), {std::to_string(row.AddTime), minutes}));
  } else {
    infoTxt->Language(Utils::FillPlaceholders(localise(row.Description1), {row.Rate, minutes}));
    info2->object().setActive(false);
  }
  // Must come before the lines that switch things on: it hides both backgrounds and their direct
  // children, so the multiplier and the silver holder need to be shown again below.
  hidePictures();
  const bool big = row.Background == "MessageBg_big";
  bigMessageBg->setActive(big);
  smallMessageBg->setActive(!big);
  if (!big) {
    multiply->object().setActive(true);
    Engine::Object& holder = *number->object().parent();
    holder.setActive(row.Group == kGreatWealth);
    if (row.Group == kGreatWealth) {
      multiply->Language("X?");
      number->Language(Utils::BigNumberToString(TipsNum));
    } else {
      multiply->Language("X" + row.Rate);
    }
  }
  // With LvUpdate 5 and 3 uses counted, the text says 2 more.
  const int left = row.LvUpdate - store.GetAdvertisingClick(row.Group);
  tips->Language(Utils::FillPlaceholders(localise(row.Description3), {std::to_string(left)}));
  if (Engine::Object* picture = object().findDeep(row.Image))
    picture->setActive(true);
  else
    Log::warning("the buff window has no picture \"{}\"", row.Image);
}

void ADPanel::WindowShowed() {
  // Group 0 stands for no buff and, like the walking boost, reports nothing.
  const int g = advertising ? advertising->Group : 0;
  if (!hasOwnAdvert(g)) return;
  if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", shownToken(g));
  if (VexoBridge::Instance) VexoBridge::Instance->EventShowAdsButton(BuffAdvertPage(g));
}

void ADPanel::WindowHided() { hidePictures(); }

void ADPanel::hidePictures() {
  for (Engine::Object* bg : {bigMessageBg.get(), smallMessageBg.get()}) {
    if (!bg) continue;
    bg->setActive(false);
    for (int i = 0; i < bg->childCount(); ++i) bg->child(i).setActive(false);
  }
}

// Before a first advert requested_ has no row, and grant then returns without a change.
void ADPanel::OnRewardVideoCompleted(const std::string&) { grant(requested_); }

void ADPanel::grant(const Offer& offer) {
  if (!offer.row) return;
  const Advertising& row = *offer.row;
  BeanManager& store = BeanManager::Require();
  store.AddAdvertisingClick(row.Group, 1);
  // The end counts from now, so a grant during a running buff does not add to the time left. A
  // WorkTime of -1 leaves the end time alone.
  if (row.WorkTime != -1) store.SetShowTime(row.Group, store.Now() + std::chrono::seconds(row.WorkTime));
  if (row.Group == kGreatWealth) {
    store.AddPlayerSilver(offer.silver);
    // The event takes 32 bits, so 3000000000 is reported as 2147483647; the player still gets the
    // full amount above.
    if (KelmManager::Instance)
      KelmManager::Instance->Event_bill_get(
          "ads", static_cast<int32_t>(std::clamp<int64_t>(offer.silver, 0, std::numeric_limits<int32_t>::max())));
    // Only decoration: the silver is already in the store, so a missing canvas or counter costs
    // nothing.
    CanvasM* canvas = CanvasM::Instance;
    if (canvas && canvas->Currency[0])
      canvas->FlyIcon(IconFlyControl::ResType::Silver, confirm ? confirm->position() : object().position(),
                      canvas->Currency[0]->position(), Utils::BigNumberToString(offer.silver), kFlyingIcons);
  } else {
    store.SetAdvertisingShow(row.Group, true);
  }
  // The running flag and end time are saved with the buff's use, so a restart finds the buff still running.
  store.SaveAdvertisingBean();
  close();
  if (offer.callFunc) offer.callFunc();
  // Adverts and tickets both arrive here, so both count for the main task and the LookAD notice.
  // The notice body lives on the stack and is valid only during the call.
  store.AddMainTaskProgress(1, kRewardedAdverts);
  if (GameManager::Instance) {
    NotifyBody body("LookAD", 1);
    GameManager::Instance->OnNotify(Notify::LookAD, &body);
  }
}

}  // namespace Lumen
