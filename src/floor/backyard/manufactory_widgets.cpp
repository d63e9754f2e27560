/*
 * Keeps two labels hanging over buildings and turns a tap on the countdown into an offer to finish
 * early. Init ties a label to its target, and from then on each lateUpdate moves it to the
 * target's position plus the offset. A tap goes to the followed manufactory when there is one;
 * otherwise the offer is built from EndTime and FinishNow, and without both of them the tap does
 * nothing.
 */
#include "floor/backyard/manufactory_widgets.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/utils/utils.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/backyard/capsule_finish.hpp"
#include "floor/backyard/manufactory.hpp"
#include "floor/pickups/ui_placement.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr float kPopSeconds = 0.3f;

// The label keeps its own z and stays where it is when the target is gone. A target at (3, 1) with
// offset (0, 1.7) puts the label at (3, 2.7).
void follow(Object& label, const Handle<Object>& target, Vec2 offset) {
  if (Object* t = target.get()) {
    Vec3 at = t->position();
    PlaceUiAt(label, {at.x + offset.x, at.y + offset.y, label.position().z});
  }
}

}  // namespace

void ManuFactoryBuildBubble::load(const Properties& p) {
  if (p.has("image")) p.reference("image", [this](Object& o) { image = &o.require<Image>(); });
  ingredientSp = p.text("ingredientSp", ingredientSp);
}

void ManuFactoryBuildBubble::Init(Object& follow, Vec2) {
  followTran = &follow;
  offset = {0, kHeight};
  if (Image* i = image.get()) {
    if (!ingredientSp.empty()) i->setSprite(ingredientSp);
    i->setNativeSize();
  }
  // Placed before the pop, so the bubble grows at the building. kPopSeconds is both the wait and
  // the growth time, so full size comes after 0.6 seconds.
  FollowTarget();
  object().setLocalScale(0.f);
  world().system<Tweens>().scale(object(), 1.f, kPopSeconds).delay(kPopSeconds).ease(Ease::OutBack);
}

void ManuFactoryBuildBubble::SetProduct(const Sprite* sp) {
  Image* i = image.get();
  if (!i) throw NotFoundError(object().path() + " has no picture");
  i->setSprite(sp);
  i->setNativeSize();
}

void ManuFactoryBuildBubble::FollowTarget() { follow(object(), followTran, offset); }

void ManuFactoryCountDown::load(const Properties& p) {
  offset = p.vec2("offset", offset);
  if (p.has("timeText")) p.reference("timeText", [this](Object& o) { timeText = &o.require<Text>(); });
}

void ManuFactoryCountDown::Init(Object& target, Vec2 at) {
  followTran = &target;
  offset = at;
  if (target.name() != kGardenName) followFactory = target.get<manufactoryServerComponent>();
  // A second handler would make one tap offer twice. The flag is set last, so an Init that throws
  // for want of a button can be tried again.
  if (!bound_) {
    SelfBtn = object().get<Button>();
    if (!SelfBtn) throw NotFoundError(object().path() + " has no button");
    SelfBtn->onClick.add([this] { OnBtnClick(); }, this);
    bound_ = true;
  }
  FollowTarget();
}

void ManuFactoryCountDown::FollowTarget() { follow(object(), followTran, offset); }

void ManuFactoryCountDown::OnBtnClick() {
  if (manufactoryServerComponent* factory = followFactory.get()) {
    factory->OfferFinish(TakeCapsules);
    return;
  }
  Object* target = followTran.get();
  if (!target || !EndTime || !FinishNow) return;
  LocalTime now = BeanManager::Require().Now();
  CapsuleFinish offer;
  offer.needed = Utils::NeedTimeSpeed(EndTime() - now);
  offer.timeText = timeText ? timeText->text() : std::string();
  offer.adornName = target->name();
  // The offer's callbacks can outlive this label, so they hold a handle and test it. The capsule
  // count is captured, so the event reports the number that was offered.
  Handle<ManuFactoryCountDown> self(this);
  offer.running = [self] { return self && self->EndTime && BeanManager::Require().Now() < self->EndTime(); };
  offer.take = TakeCapsules;
  offer.finish = [self, n = offer.needed] {
    if (!self) return;
    if (self->FinishNow) self->FinishNow();
    if (KelmManager::Instance) KelmManager::Instance->Event_capsule_use(self->place, n);
  };
  OfferCapsuleFinish(std::move(offer));
}

}  // namespace Lumen
