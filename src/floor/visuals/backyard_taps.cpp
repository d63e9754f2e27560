/*
 * Turns taps on two backyard buildings into their windows. Both handlers go through builtTap,
 * which lets a tap pass only for a building that is built and sends an unbuilt one to its info
 * window. The pool opens ParyPanel with a callback, and a win comes back through OnWon to the
 * MakeAWish animation. The mail box takes its group from the Service on its object and opens
 * MailBoxPanel.
 */
#include "floor/visuals/backyard_taps.hpp"

#include "core/tables/data_manager.hpp"
#include "core/windows/pary_result.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "floor/stations/service.hpp"
#include "floor/visuals/building_tap.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
std::string shownWindow() {
  UIManagers* ui = UIManagers::Instance;
  Windows* shown = ui ? ui->GetShowedWindow() : nullptr;
  return shown ? shown->object().name() : "";
}

// A tap on a building: ignored during the tutorial, over a window or after a drag; the building window while it is
// not built; else true.
bool builtTap(const World& world, int group) {
  if (BuildingTap::Ignored(world) || BuildingTap::CentreLocked(group)) return false;
  // Noted before the level is read, so a tap on an unbuilt building counts as well.
  BuildingTap::Noted(group);
  // Level 1 and up lets the caller open its own window; at level 0 the info window opens and the
  // caller must stop.
  if (BeanManager::Require().GetAdornLv(group) > 0) return true;
  BuildingTap::OpenInfo(group, true);
  return false;
}
}  // namespace

void XuyuanchiServerComponent::load(const Properties& p) {
  groupId = p.integer("groupId", groupId);
  if (p.has("art")) p.reference("art", [this](Engine::Object& o) { art = Handle<Engine::Object>(&o); });
}

void XuyuanchiServerComponent::onTapped() {
  if (builtTap(world(), groupId)) OnTargetClick();
}

void XuyuanchiServerComponent::OnTargetClick() {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return;
  // The window may outlive this component, so its callback holds a handle and does nothing once
  // the building is gone.
  Handle<XuyuanchiServerComponent> self(this);
  ui->ShowWindow(shownWindow(), "ParyPanel", ParyResult{[self](const Product& won) {
                   if (self) self->OnWon(won);
                 }});
  if (GuideManager* guide = GuideManager::Instance) guide->HideDialog();
}

void XuyuanchiServerComponent::OnWon(const Product& won) {
  Log::info("{} {}", won.Level, won.Group);
  MakeAWish();
}

void XuyuanchiServerComponent::MakeAWish() {
  Engine::Object* pool = art.get();
  if (!pool) return;
  auto& tweens = world().system<Tweens>();
  // The old tweens are stopped before the scale is reset, as a running one would write over it.
  tweens.killTagged("pool_wish");
  pool->setLocalScale(1.f);
  // The water heaves twice as the wish sinks in, and the sparkles rise over it.
  tweens.sequence(pool)
      .append(tweens.scale(*pool, Vec3{1.06f, 0.95f, 1.f}, 0.18f))
      .append(tweens.scale(*pool, Vec3{0.97f, 1.04f, 1.f}, 0.18f))
      .append(tweens.scale(*pool, 1.f, 0.4f).ease(Ease::OutBack))
      .tag("pool_wish");
  if (Engine::Object* sparkles = pool->find("Sparkles"))
    for (int i = 0; i < sparkles->childCount(); ++i) {
      Engine::Object& s = sparkles->child(i);
      const Vec3 rest = s.localPosition();
      s.setActive(true);
      // Scale 0 keeps a sparkle unseen during its wait: the third one (i = 2) waits 0.24 s.
      s.setLocalScale(0.f);
      Handle<Engine::Object> spark(&s);
      tweens.sequence(&s)
          .appendInterval(0.12f * static_cast<float>(i))
          .append(tweens.scale(s, 1.f, 0.25f))
          .join(tweens.localMoveY(s, rest.y + 0.9f, 0.9f))
          .append(tweens.scale(s, 0.f, 0.25f))
          .appendCallback([spark, rest] {
            if (!spark) return;
            // The rise left the sparkle 0.9 higher, so it goes back to its rest position before it
            // is hidden.
            spark->setLocalPosition(rest);
            spark->setActive(false);
          })
          .tag("pool_wish");
    }
}

void MailBoxClickable::start() { mailbox = Handle<Service>(object().get<Service>()); }

void MailBoxClickable::onTapped() {
  // The building's service is made again when its level changes: the one there now counts.
  Service* service = object().get<Service>();
  if (!service) return;
  mailbox = Handle<Service>(service);
  const int group = BuildingTap::GroupOf(service->serviceId);
  // The negative group is tested first, so that a service without a building group never reaches
  // builtTap and is not noted.
  if (group < 0 || !builtTap(world(), group)) return;
  if (UIManagers* ui = UIManagers::Instance) ui->ShowWindow(shownWindow(), "MailBoxPanel", {});
}

}  // namespace Lumen
