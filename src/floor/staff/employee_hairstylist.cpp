/*
 * Dresses, animates and gives sound to one stylist, acting through the avatar of his
 * AbstractCharacter. On start he takes the look stored in `monica`, and a routine then picks the
 * final one from his place in the station's list and the saved decorations. Both steps, like the
 * two public switches, go through `switchAvatar`, which swaps the rig data. The work and dance
 * methods play one-off clips and use the avatar's `autoSwitchIdleWalk` flag to hold back and
 * release its own idle and walk clips. Without an avatar they return without animating.
 */
#include "floor/staff/employee_hairstylist.hpp"

#include <algorithm>

#include "core/sound/sound_manager.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_looks.hpp"
#include "floor/stations/haircut_server.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/spine_character.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
// A clip the rig lacks is a warning: the stylist keeps what he plays.
bool has(Skeleton& s, const char* clip) {
  // `hasData` is asked first because `data()` is read only when a rig is loaded.
  if (s.hasData() && s.data().clip(clip)) return true;
  Log::warning("{} has no clip \"{}\"", s.object().path(), clip);
  return false;
}
}  // namespace

void EmployeeHairstylist::load(const Properties& p) {
  if (p.has("character")) p.reference("character", [this](Object& o) { character = &o.require<AbstractCharacter>(); });
  monica = p.flag("monica", monica);
}

void EmployeeHairstylist::awake() {
  if (!character) character = object().getInChildren<AbstractCharacter>(true);
}

void EmployeeHairstylist::start() {
  // Dresses him at once, so he is not left undressed during the frame `pickLook` waits for.
  switchAvatar(monica);
  startRoutine(pickLook());
}

AbstractCharacter& EmployeeHairstylist::walker() const {
  if (AbstractCharacter* c = character.get()) return *c;
  throw NotFoundError(object().path() + " has no AbstractCharacter to walk with");
}

SpineCharacter* EmployeeHairstylist::avatar() const {
  AbstractCharacter* c = character.get();
  return c ? c->avatar.get() : nullptr;
}

Routine EmployeeHairstylist::pickLook() {
  // The station lists him once the frame that made him is over.
  co_await EndOfFrame{};
  HaircutServer* station = HaircutServer::Instance;
  BeanManager* store = BeanManager::Instance;
  // An early return here or below leaves the look that `start` put on.
  if (!station || !store) co_return;
  auto& list = station->hairstylists;
  auto it = std::find_if(list.begin(), list.end(), [this](const Handle<EmployeeHairstylist>& h) { return h == this; });
  if (it == list.end()) co_return;
  // His place in the list chooses the decoration: the stylist at index 2 wears Monica when
  // decoration `kMonicaDecoration + 2` is selected.
  int index = static_cast<int>(it - list.begin());
  // Six decorations dress the first six stylists; those after them keep the everyday look.
  if (index < HaircutServer::kMonicaDecorations &&
      store->GetNewYearAdornSelected(HaircutServer::kMonicaDecoration + index))
    SwitchMonica();
  else
    SwitchTony();
}

void EmployeeHairstylist::PlayCutHair() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySound("Cut", false);
  SpineCharacter* a = avatar();
  if (!a || !a->skAnim) return;
  a->autoSwitchIdleWalk = false;
  a->ForceFlipX(1);
  Skeleton& s = *a->skAnim;
  if (has(s, startWork)) s.play(startWork, false);
  // Queued on track 0 behind the opening clip, so the loop begins when that one ends. If the rig
  // lacks the opening clip, the loop queues behind whatever is playing.
  if (has(s, working)) s.state().addAnimation(0, working, true);
}

void EmployeeHairstylist::StopWork() {
  SpineCharacter* a = avatar();
  if (!a) return;
  a->autoSwitchIdleWalk = true;
  if (!a->skAnim) return;
  Skeleton& s = *a->skAnim;
  if (has(s, dance)) s.play(dance, false);
  if (!has(s, idle)) return;
  TrackEntry& loop = s.state().addAnimation(0, idle, true);
  // The callback may run after the avatar is gone, so it holds a handle and looks the avatar up
  // again.
  Handle<SpineCharacter> body(a);
  loop.onComplete = [body](TrackEntry&) {
    if (SpineCharacter* b = body.get()) b->autoSwitchIdleWalk = true;
  };
}

void EmployeeHairstylist::Dance() {
  SpineCharacter* a = avatar();
  if (!a || !a->skAnim) return;
  Skeleton& s = *a->skAnim;
  if (!has(s, dance)) {
    // No clip means no completion callback, so the flag `PlayCutHair` may have cleared is set back
    // here.
    a->autoSwitchIdleWalk = true;
    return;
  }
  a->autoSwitchIdleWalk = false;
  TrackEntry& e = s.play(dance, false);
  Handle<SpineCharacter> body(a);
  e.onComplete = [body](TrackEntry&) {
    if (SpineCharacter* b = body.get()) b->autoSwitchIdleWalk = true;
  };
}

void EmployeeHairstylist::SwitchTony() { switchAvatar(false); }
void EmployeeHairstylist::SwitchMonica() { switchAvatar(true); }

void EmployeeHairstylist::switchAvatar(bool toMonica) {
  // Stored before the avatar check, so a look chosen while there is no avatar is still remembered,
  // and `start` reads it.
  monica = toMonica;
  SpineCharacter* a = avatar();
  if (!a || !a->skAnim) return;
  Skeleton& s = *a->skAnim;
  // The look is a rig of its own on the same bones: the figure is built again from it, standing idle.
  s.setData(StylistRig(toMonica));
  if (s.data().clip(idle)) s.play(idle, true);
}

}  // namespace Lumen
