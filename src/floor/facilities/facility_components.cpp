/*
 * Turns level changes and taps into what a few buildings of the quarter show and open. ServiceTap
 * filters a tap through BuildingTap and passes it on as the message OnTargetClick, which the
 * component beside it registers for in load. Levels come from the store, except in
 * ServiceTap::Init, which reads the level its Service holds.
 */
#include "floor/facilities/facility_components.hpp"

#include "core/utils/tools.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/stations/service.hpp"
#include "floor/visuals/building_tap.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Without a store the level reads 0, so callers treat the building as not built.
int levelOf(int group) { return BeanManager::Instance ? BeanManager::Instance->GetAdornLv(group) : 0; }

// Hands the manager the name of the window now shown, or an empty name when there is none.
void open(const char* window) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui) return;
  Windows* shown = ui->GetShowedWindow();
  ui->ShowWindow(shown ? shown->object().name() : "", window, {});
}

}  // namespace

void ServiceTap::load(const Properties&) {
  onMessage("Init", [this] { Init(); });
}

void ServiceTap::Init() {
  Service* service = object().get<Service>();
  Collider* area = object().get<Collider>();
  if (service && area) area->setEnabled(service->currentLevel > 0);
}

void ServiceTap::onTapped() {
  if (BuildingTap::Ignored(world())) return;
  Service* service = object().get<Service>();
  if (!service) return;
  int group = BuildingTap::GroupOf(service->serviceId);
  if (group < 0 || BuildingTap::CentreLocked(group)) return;
  // Noted before the level is looked at, so a tap on an unbuilt building counts here too.
  BuildingTap::Noted(group);
  if (levelOf(group) > 0) object().sendMessage("OnTargetClick");
}

void FuDaiComponent::load(const Properties& p) {
  groupId = p.integer("groupId", groupId);
  onMessage("OnTargetClick", [this] { OnTargetClick(); });
}

void FuDaiComponent::OnTargetClick() {
  if (Tools::IsPointerOverUI(world()) || ZoomInZoomOut::IsCameraMoved()) return;
  open(kWindow);
  if (GuideManager::Instance) GuideManager::Instance->HideDialog();
}

void XiangShuiZhiZaoComponent::load(const Properties& p) {
  groupId = p.integer("groupId", groupId);
  p.reference("xiaofanSpineAnimation", [this](Object& o) { xiaofanSpineAnimation = &o; });
  p.reference("bubble", [this](Object& o) { bubble = &o; });
  onMessage("Init", [this] { Init(); });
  onMessage("OnTargetClick", [this] { OnTargetClick(); });
}

// Runs at start as well as on each Init message, so the figures match the stored level before any
// level change.
void XiangShuiZhiZaoComponent::Init() {
  bool built = levelOf(groupId) > 0;
  if (xiaofanSpineAnimation) xiaofanSpineAnimation->setActive(built);
  if (bubble) bubble->setActive(built);
}

void XiangShuiZhiZaoComponent::OnTargetClick() {
  if (levelOf(groupId) > 0) open(kWindow);
}

}  // namespace Lumen
