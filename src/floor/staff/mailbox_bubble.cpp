/*
 * Drives the bubble between two states, each pairing a picture with a tap handler. ShowCargo makes
 * a tap run Collect, and ShowLetter makes it open the postman panel. Collect draws a letter for
 * the pocket held in the BeanManager, pays it out, empties the pocket and switches to the letter
 * state itself. The button wired in load calls whatever OnClick holds at the tap, after the hint
 * notice, so changing state never touches the button.
 */
#include "floor/staff/mailbox_bubble.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/notify.hpp"
#include "core/scenes/canvas_m.hpp"
#include "core/tables/data_manager.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void MailboxBubble::load(const Properties& p) {
  offset = p.vec2("offset", offset);
  cargo = p.text("cargo");
  letter = p.text("letter");
  if (p.has("followTran")) p.reference("followTran", [this](Engine::Object& o) { followTran = &o; });
  p.reference("image", [this](Engine::Object& o) {
    image = &o.require<Image>();
    o.require<Button>().onClick.add(
        [this, &o] {
          // A hint that lights the bubble ends with its tap.
          if (GameManager::Instance) {
            NotifyBody body("MailboxBubble", &o);
            GameManager::Instance->OnNotify(Notify::HintSubjectDone, &body);
          }
          if (OnClick) OnClick();
        },
        this);
  });
}

void MailboxBubble::picture(const std::string& sprite) {
  if (Image* i = image.get()) i->setSprite(&world().system<SpriteLibrary>().get(sprite));
}

void MailboxBubble::Init(Engine::Object* follow, Vec2 at) {
  followTran = Handle<Engine::Object>(follow);
  offset = at;
  picture(cargo);
  FollowTarget();
  // Starts at zero, waits 0.3 s, then grows over another 0.3 s to 0.01, the working scale of this
  // world-space canvas rather than 1.
  object().setLocalScale(0.f);
  world().system<Tweens>().scale(object(), 0.01f, 0.3f).delay(0.3f);
}

void MailboxBubble::onEnable() {
  // Each appearance pops in over his head.
  FollowTarget();
  object().setLocalScale(0.f);
  world().system<Tweens>().scale(object(), 0.01f, 0.3f).delay(0.3f);
}

void MailboxBubble::FollowTarget() {
  Engine::Object* t = followTran.get();
  if (!t) return;
  Vec3 p = t->position();
  // Only x and y follow the target; the bubble keeps its own z.
  object().setPosition({p.x + offset.x, p.y + offset.y, object().position().z});
}

void MailboxBubble::ShowLetter() {
  picture(letter);
  OnClick = [] {
    if (UIManagers* ui = UIManagers::Instance) ui->ShowPostManPanel(std::any());
  };
}

void MailboxBubble::ShowCargo() {
  picture(cargo);
  Handle<MailboxBubble> self(this);
  OnClick = [self] {
    if (self) self->Collect();
  };
}

void MailboxBubble::Collect() {
  BeanManager& store = BeanManager::Require();
  const Letter* drawn = store.RandomLetter(store.GetPostManPocket());
  if (!drawn) return;
  // Copied, so the steps below don't lean on the store's pointer while they change the store.
  const Letter row = *drawn;
  CanvasM* canvas = CanvasM::Instance;
  const Vec3 from = canvas ? canvas->FromScene(object().position()) : Vec3{};
  // Only the flying icons need the canvas; without it the rewards are still paid.
  auto fly = [canvas, from](IconFlyControl::ResType type, int64_t amount) {
    if (!canvas) return;
    Engine::Object* counter = canvas->Currency[static_cast<size_t>(type)].get();
    if (counter) canvas->FlyIcon(type, from, counter->position(), std::to_string(amount), kBubbleIcons);
  };
  if (row.AwardPrestige != 0) {
    store.AddPlayerPrestige(row.AwardPrestige);
    fly(IconFlyControl::ResType::Prestige, row.AwardPrestige);
  }
  if (row.AwardCurrency != 0) {
    // Type 1 is gold and any other value is silver: AwardCurrency 200 with CurrencyType 1 adds 200
    // gold and reports a coin event.
    const bool gold = row.CurrencyType == 1;
    if (gold)
      store.AddPlayerGold(row.AwardCurrency);
    else
      store.AddPlayerSilver(row.AwardCurrency);
    if (KelmManager* k = KelmManager::Instance) {
      if (gold)
        k->Event_coin_get("letter_reward", row.AwardCurrency);
      else
        k->Event_bill_get("letter_reward", row.AwardCurrency);
    }
    fly(gold ? IconFlyControl::ResType::Gold : IconFlyControl::ResType::Silver, row.AwardCurrency);
  }
  // A letter of type 0 only pays; it is neither recorded as had nor opened.
  if (row.Type != 0) {
    store.SetHadLetter(row.ID);
    if (UIManagers* ui = UIManagers::Instance)
      ui->ShowWindow("", "MailInfoPanel", &DataManager::Require().GetLetter(row.ID));
  }
  // Emptied last, because the draw above reads the pocket.
  store.ClearPostManPocket();
  ShowLetter();
}

}  // namespace Lumen
