#include "floor/visitors/celebrity.hpp"

#include "core/notify.hpp"
#include "core/utils/tools.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/world.hpp"
#include "floor/visitors/investor.hpp"
#include "floor/visitors/special_visitors.hpp"
#include "floor/walking/abstract_character.hpp"
#include "tutorial/finger_follower.hpp"

namespace Lumen {

using namespace Engine;

void characterSerelle::Init(SpecialVisitors& schedule) { posTran = schedule.miniGameGirlPositiontran; }

void characterSerelle::start() {
  Npc("npc_exposure");
  Object* stand = posTran.get();
  if (!stand) throw NotFoundError(object().path() + " has no stand to walk to");
  Vec3 p = stand->position();
  walker().SetDestination({p.x, p.y}, [this] { OnArrived(); });
}

void characterSerelle::OnArrived() {
  Notify(Notify::Serelle);
  ShowFingerTip(FingerStyle::Bang, [h = Handle<characterSerelle>(this)] {
    if (characterSerelle* self = h.get()) self->OnFingerClick();
  });
  IsExposed(true);
}

void characterSerelle::onTap() {
  Npc("npc_click");
  if (Tools::IsPointerOverUI(world()) || IsLeaving() || !IsExposed()) return;
  open();
}

void characterSerelle::OnFingerClick() {
  Npc("npc_click");
  // The finger is itself on the interface: a press on it is never a tap meant for a window under it.
  if (IsLeaving() || !IsExposed()) return;
  open();
}

void characterSerelle::open() {
  HideFingerTip();
  UIManagers* ui = UIManagers::Instance;
  Windows* shown = ui ? ui->GetShowedWindow() : nullptr;
  ShowVisitorWindow(shown ? shown->object().name() : "", kWindow, static_cast<SpecialVisitor*>(this));
}

void characterSerelle::Leave() {
  if (exited_ || IsLeaving()) return;
  walker().IsLeaving = true;
  cancelInvoke();
  invoke("Exit", kLeaveDelay, [this] { Exit(); });
}

void characterSerelle::Exit() {
  if (exited_) return;
  exited_ = true;
  cancelInvoke();
  HideFingerTip();
  LeaveFloor();
  // Her own next visit: one more of the film character's would leave her coming once a scene.
  if (SpecialVisitors* s = SpecialVisitors::Instance) s->Schedule_Serelle();
}

}  // namespace Lumen
