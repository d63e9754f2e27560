/*
 * Turns taps on buildings, placeholders and plain targets into a message, a toast or the building
 * window. SpineService and DummyServiceTap filter through BuildingTap first, so an ignored tap, an
 * unreadable group or a locked centre ends the tap before any level is read. ClickObj keeps only
 * the first of these checks, and ClickAble just runs the event that load prepared.
 */
#include "floor/visuals/spine_service.hpp"

#include "core/widgets/tips.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/game_context.hpp"
#include "floor/stations/dummy_service.hpp"
#include "floor/visuals/building_tap.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// A building that must wait for another one: {building, needs, toast}.
struct Prerequisite {
  int group, needs;
  const char* toast;
};
// Read as a chain: 3600 comes before 3900, that before 4000, and that before 3700. A tap tests
// only the building's own entry, so an unbuilt 3700 with 4000 at level 0 shows key_BuChong_7
// whatever the level of 3900.
constexpr Prerequisite kPrerequisites[] = {
    {3700, 4000, "key_BuChong_7"}, {4000, 3900, "key_BuChong_6"}, {3900, 3600, "key_BuChong_5"}};

// The toast translates the key itself.
void toast(const std::string& key) { Tips::ShowTips(key); }

}  // namespace

void SpineService::load(const Properties& p) {
  Service::load(p);
  if (p.has("skAnimation")) p.reference("skAnimation", [this](Object& o) { skAnimation = &o.require<Skeleton>(); });
}

void SpineService::awake() {
  if (!skAnimation) skAnimation = object().getInChildren<Skeleton>(true);
}

void SpineService::SetLevel(int level) {
  // Stored before "Init" is sent, so that components answering the message can read the new level.
  currentLevel = level;
  if (Skeleton* s = skAnimation.get()) s->play("daiji" + std::to_string(level), true, 0);
  object().sendMessage("Init");
}

WorldRenderable* SpineService::EffectTarget() const { return skAnimation.get(); }

void SpineService::onTapped() {
  if (BuildingTap::Ignored(world())) return;
  int group = BuildingTap::GroupOf(serviceId);
  if (group < 0 || BuildingTap::CentreLocked(group)) return;
  BuildingTap::Noted(group);
  // CentreLocked has already thrown if there is no BeanManager, so the instance can be
  // dereferenced here.
  BeanManager& store = *BeanManager::Instance;
  if (store.GetAdornLv(group) > 0) {
    object().sendMessage("OnTargetClick");
    return;
  }
  for (const Prerequisite& p : kPrerequisites)
    if (p.group == group && store.GetAdornLv(p.needs) == 0) {
      toast(p.toast);
      return;
    }
  BuildingTap::OpenInfo(group, true);
}

void DummyServiceTap::onTapped() {
  if (BuildingTap::Ignored(world())) return;
  if (GameContext::ctx && GameContext::ctx->barberRush.BarBerBeginB) return;
  auto* dummy = object().get<DummyService>();
  if (!dummy) {
    Log::warning("{} taps for a placeholder but has none", object().path());
    return;
  }
  int group = BuildingTap::GroupOf(dummy->groupId);
  if (group < 0 || BuildingTap::CentreLocked(group)) return;
  BuildingTap::Noted(group);
  BeanManager& store = *BeanManager::Instance;
  // The level of 3800 is tested too, because this handler, unlike SpineService's, has no earlier
  // return for a built building.
  if (group == 3800 && store.GetAdornLv(3800) == 0 && store.GetAdornLv(3700) == 0) {
    toast("key_BuChong_8");
    return;
  }
  BuildingTap::OpenInfo(group, true);
}

void ClickObj::load(const Properties& p) { Group = p.integer("group", Group); }

void ClickObj::onTapped() {
  if (BuildingTap::Ignored(world())) return;
  BuildingTap::OpenInfo(Group, false);
  Log::info("------");
}

void ClickAble::load(const Properties& p) {
  if (!p.has("message")) return;
  std::string message = p.text("message");
  // The event outlives load and perhaps its target, so it keeps its own copy of the message and a
  // handle to check.
  auto send = [this, message](Object& target) {
    Handle<Object> to(&target);
    clickEvent = [to, message] {
      if (to) to->sendMessage(message);
    };
  };
  if (p.has("target"))
    p.reference("target", send);
  else
    send(p.object());
}

void ClickAble::onTapped() {
  if (clickEvent) world().guarded(&object(), "click event", clickEvent);
}

}  // namespace Lumen
