/*
 * Runs the dialog that gives a reward for watching an advert or for spending an ad ticket.
 * UpdateUI turns the window's context row into an AdOffer, and both buttons bring a copy of it to
 * Grant: the confirm button from the advert's reward callback, the ticket button at once. A letter
 * offer also needs an answer when it is declined, so `confirmed` and `toShop_` tell WindowHided
 * how the window came to close. They therefore have to be set before the window hides.
 */
#include "store/ad_dialog/ad_dialog_panel.hpp"

#include <chrono>

#include "bridge/kelm_manager.hpp"
#include "bridge/vexo_bridge.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/tips.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "floor/floor_links.hpp"
#include "floor/pickups/coin_thrower.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Employee groups that ReadAdOffer recognises; an employee of another group sets neither kind nor
// message.
constexpr int kDirector = 1000;
constexpr int kPostman = 800;
constexpr int kRewardedAdverts = 6;  // the main-task kind that counts rewarded adverts

template <class Row>
const Row* rowIn(const std::any& context) {
  // any_cast matches the exact type, and a pointer to const is a different type from a plain one,
  // so both are tried. A context of another type gives null.
  if (auto* r = std::any_cast<const Row*>(&context)) return *r;
  if (auto* r = std::any_cast<Row*>(&context)) return *r;
  return nullptr;
}

// "{0} s sooner!" rising over the middle of the salon.
void soonerText(World* world, int seconds) {
  const std::string text =
      Utils::FillPlaceholders(DataManager::Require().GetLanguageTxt("key_jiasutuixiao"), {std::to_string(seconds)});
  // The rising text needs both the thrower and a "Camera" object; without either, or without a
  // world, the same words appear as a tip.
  Engine::Object* camera = world ? world->find("Camera") : nullptr;
  if (CoinThrower::Instance && camera)
    CoinThrower::Instance->ShowTimeText(*camera, text);
  else
    Tips::ShowTips(text);
}

}  // namespace

// The context holds one row of one type, so at most one branch applies, and that type decides
// which pointer of the offer is filled. Grant relies on this: a Production offer comes with its
// adorn and a Letter offer with its letter.
AdOffer ReadAdOffer(const std::any& context) {
  AdOffer o;
  if (const Employee* e = rowIn<Employee>(context)) {
    o.employee = e;
    if (e->Group == kDirector) {
      o.kind = AdOffer::Kind::Director;
      o.message = "key_unlockfanfan";
    } else if (e->Group == kPostman) {
      o.kind = AdOffer::Kind::PostmanBack;
      o.message = "key_guanggaotuixiaojiasu";
    }
  } else if (const Adorn* a = rowIn<Adorn>(context)) {
    o.kind = AdOffer::Kind::Production;
    o.adorn = a;
    o.message = "key_guanggaoshengchanjiasu";
  } else if (const Letter* l = rowIn<Letter>(context)) {
    o.kind = AdOffer::Kind::Letter;
    o.letter = l;
    o.message = "key_buquancailiao";
  }
  return o;
}

void ADDialogPanel::Init() {
  Engine::Object* message = frameChild("MessageBg/MessageTxt");
  Engine::Object* ad = frameChild("Confirm");
  Engine::Object* ticket = frameChild("jumpAd");
  if (!message || !ad || !ticket)
    throw NotFoundError(object().path() + " lacks \"MessageBg/MessageTxt\", \"Confirm\" or \"jumpAd\"");
  Message = Handle<Multilingual>(&message->require<Multilingual>());
  confirm = Handle<Button>(&ad->require<Button>());
  jumpAd = Handle<Button>(&ticket->require<Button>());
  confirm->onClick.add([this] { OnConfirm(); }, this);
  jumpAd->onClick.add([this] { OnJumpAd(); }, this);
}

// Clears both flags for the new showing, or an earlier letter offer that was taken would make
// WindowHided ignore a later refusal. An offer without a message leaves the text unchanged.
void ADDialogPanel::UpdateUI() {
  confirmed = false;
  toShop_ = false;
  offer_ = ReadAdOffer(Object);
  if (!offer_.message.empty()) Message->SetKey(offer_.message);
}

void ADDialogPanel::OnConfirm() {
  const AdOffer offer = offer_;
  // Set at the request and not at the reward, because the close below may hide the window before
  // the advert ends, and WindowHided would then treat the letter as declined.
  if (offer.kind == AdOffer::Kind::Letter) confirmed = true;
  if (offer.kind != AdOffer::Kind::None) {
    VexoBridge* ads = VexoBridge::Instance;
    if (!ads) throw NullReferenceError("VexoBridge is NUll");
    const AdsPage page = offer.kind == AdOffer::Kind::Letter ? AdsPage::formula : AdsPage::hair_employee;
    // The callback captures the world and the offer but not the dialog, which may be closed by the
    // time it runs; Grant needs no instance.
    World* world = &this->world();
    // The offer is held by the request: the reward is for what was offered when the advert started.
    ads->TryPlayRewardAd(page,
                         [offer, world](const std::string&) {
                           Engine::Object* where = world ? world->find("Camera") : nullptr;
                           Grant(offer, where);
                         },
                         {});
  }
  close();
}

void ADDialogPanel::OnJumpAd() {
  const AdOffer offer = offer_;
  if (offer.kind == AdOffer::Kind::None) {
    close();
    return;
  }
  BeanManager& store = BeanManager::Require();
  // A player for whom IsCanRemoveAd holds skips the ticket check and pays nothing. Otherwise one
  // ticket is taken, and with none left the shop opens and nothing is granted.
  if (!store.IsCanRemoveAd()) {
    if (store.GetPlayerAdRoll() <= 0) {
      // Going to buy tickets is no decline: the dialog comes back when the shop closes.
      toShop_ = true;
      OpenShopOn(ShopItemEnum::AdRoll);
      return;
    }
    store.AddPlayerAdRoll(-1);
  }
  if (KelmManager* k = KelmManager::Instance) {
    if (offer.employee) k->Event_ticket_use("hair_employee", 1);
    if (offer.letter) k->Event_ticket_use("formula", 1);
  }
  // Has to precede close(), so that WindowHided does not send the postman off a second time with
  // an empty pocket.
  if (offer.letter) confirmed = true;
  Grant(offer, &object());
  close();
}

// Grants the offer the dialog holds at the time of the call, whereas the callback in OnConfirm
// carries its own copy.
void ADDialogPanel::EmployeeAdCompleteHandler(const std::string&) { Grant(offer_, &object()); }

// Takes one item from the bag for each group in a comma-separated list: "12,15" first takes one of
// group 12, then one of group 15. A group the bag does not hold is passed over.
void ADDialogPanel::TakeRecipe(BeanManager& store, const std::string& claim) {
  size_t from = 0;
  // The bound includes the size so that the last piece is still handled when it is empty; substr
  // at the very end gives an empty text, which atoi reads as 0.
  while (from <= claim.size()) {
    const size_t comma = claim.find(',', from);
    const int group =
        std::atoi(claim.substr(from, comma == std::string::npos ? std::string::npos : comma - from).c_str());
    // The lowest level held, as the pockets take it.
    const BagBean* lowest = nullptr;
    for (const BagBean* bean : store.GetBagBeans())
      if (bean->ItemGroup == group && (!lowest || bean->ItemLv < lowest->ItemLv)) lowest = bean;
    if (lowest) store.AddBagBeanNum(group, lowest->ItemLv, -1, 1);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
}

// Pays out one offer. `where` only supplies the world for the rising text, so a null still grants
// the reward.
void ADDialogPanel::Grant(const AdOffer& offer, Engine::Object* where) {
  BeanManager& store = BeanManager::Require();
  World* world = where ? &where->world() : nullptr;
  using std::chrono::seconds;
  switch (offer.kind) {
    case AdOffer::Kind::Director:
      store.AddMainTaskProgress(1, kRewardedAdverts);
      store.SetEmployeeADLock(kDirector, false);
      Tips::ShowTips("key_fanfanjiesuo");
      break;
    case AdOffer::Kind::PostmanBack:
      store.SetMailManBackADNum(store.GetMailManBackADNum() - 1);
      // The seconds taken off the stored time are the same constant the text shows, so the two
      // stay in step.
      store.SetPostManWorkTime(store.GetPostManWorkTime() - seconds(kPostmanSooner));
      soonerText(world, kPostmanSooner);
      break;
    case AdOffer::Kind::Production: {
      const int group = offer.adorn->Group;
      store.SetProductADNum(store.GetProductADNum() - 1);
      // The time belongs to this adorn's group, while the advert count lowered above is one number
      // for all groups.
      store.SetAdornProductTime(group, store.GetAdornProductTime(group) - seconds(kProductionSooner));
      soonerText(world, kProductionSooner);
      break;
    }
    case AdOffer::Kind::Letter:
      store.SetMailManADNum(store.GetMailManADNum() - 1);
      // The pockets gave their goods back at the confirm; what the bag holds of the recipe travels now.
      TakeRecipe(store, offer.letter->ProductClaim1);
      // The pocket is filled before the postman is set off, the same order as in WindowHided. With
      // no postman linked, the pocket and the count are still stored.
      store.SetPostManPocket(offer.letter->ProductClaim1);
      if (PostmanLink::TuiXiaoYuanStart)
        PostmanLink::TuiXiaoYuanStart();
      else
        Log::warning("no postman on the floor to set off with \"{}\"", offer.letter->ProductClaim1);
      break;
    case AdOffer::Kind::None:
      break;
  }
}

void ADDialogPanel::WindowHided() {
  // A letter offer closed without taking it: the postman leaves with an empty pocket.
  if (offer_.kind != AdOffer::Kind::Letter || confirmed) return;
  if (toShop_) {
    // Used up by one hiding: the next time the window closes without the offer being taken, it
    // counts as a refusal.
    toShop_ = false;
    return;
  }
  BeanManager& store = BeanManager::Require();
  store.SetPostManPocket("");
  if (PostmanLink::TuiXiaoYuanStart) PostmanLink::TuiXiaoYuanStart();
}

}  // namespace Lumen
