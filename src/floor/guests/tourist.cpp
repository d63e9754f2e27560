/*
 * Runs one customer's visit on a pooled figure: Init wipes the last visit, the station calls sit
 * him down, style him or fade him into a treatment, and TouristLeave lets him walk normally again.
 * Walking goes through the character and posing through its avatar and skeleton; a missing
 * character is an error for walking, while posing is skipped. PlaySPA pairs with FinishSPA and
 * PlayMeiRong with FinishMeiRong, the second call bringing him back out. Fades share one routine
 * and one alpha.
 */
#include "floor/guests/tourist.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "core/game_manager.hpp"
#include "core/notify.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/game_services.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_looks.hpp"
#include "floor/guests/tourists_manager.hpp"
#include "floor/stations/haircut_bubble.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/walking/path_agent.hpp"
#include "floor/walking/spine_character.hpp"
#include "floor/whole_number.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Plays a clip the rig has; a clip it lacks is a warning, so a figure drawn without it stands still, not broken.
bool hasClip(Skeleton& s, const std::string& clip) {
  if (s.data().clip(clip)) return true;
  Log::warning("{} has no clip \"{}\"", s.object().path(), clip);
  return false;
}
}  // namespace

void Tourist::load(const Properties& p) {
  AbstractGuest::load(p);
  workTime = p.number("workTime", workTime);
  if (p.has("character")) p.reference("character", [this](Object& o) { character = &o.require<AbstractCharacter>(); });
  if (p.has("hairEffect")) p.reference("hairEffect", [this](Object& o) { hairEffect = &o.require<Skeleton>(); });
}

void Tourist::awake() {
  if (!character) character = object().getInChildren<AbstractCharacter>(true);
}

void Tourist::start() { HideEffect(); }

AbstractCharacter& Tourist::walker() const {
  if (AbstractCharacter* c = character.get()) return *c;
  throw NotFoundError(object().path() + " has no AbstractCharacter to walk with");
}

SpineCharacter* Tourist::avatar() const {
  AbstractCharacter* c = character.get();
  return c ? c->avatar.get() : nullptr;
}

Skeleton* Tourist::body() const {
  SpineCharacter* a = avatar();
  return a ? a->skAnim.get() : nullptr;
}

bool Tourist::HasCompleted(ServiceType type) const {
  return std::find(completedServices.begin(), completedServices.end(), type) != completedServices.end();
}

void Tourist::OnEnqueue(GuestQueue& queue) { currentQueue = &queue; }

void Tourist::SetQueuePosition(Vec2 pos) { walker().SetDestination(pos, nullptr); }

bool Tourist::IsInPosition(Vec2 pos) const {
  Vec3 p = object().position();
  return glm::length(Vec2{p.x, p.y} - pos) < kInPositionDistance;
}

void Tourist::OnDequeue() { currentQueue.reset(); }

// ---- A visit.

void Tourist::onSpawn() { Init(); }

void Tourist::onDespawn() {
  HideFingerTip();
  Bubble.reset();
}

void Tourist::onDisable() {
  if (SpineCharacter* a = avatar()) a->ResetAvatar();
}

// Runs from onSpawn and again from the manager's CreateGuest once groupId is set, because dress()
// picks the look by groupId. Whatever is reset here must therefore bear being reset twice.
void Tourist::Init() {
  CurrentState = State::None;
  newHair_.clear();
  completedServices.clear();
  // A pooled copy carries nothing from its last visit.
  HairData = nullptr;
  BarBerBegin = false;
  workTime = kRushWorkTime;
  currentQueue.reset();
  Bubble.reset();
  HideFingerTip();
  // Delayed sparkle calls and a running fade from the last visit would otherwise act on the new
  // customer; fading_ is emptied because the routine it named is stopped.
  cancelInvoke();
  stopAllRoutines();
  fading_ = {};
  alpha_ = 1;
  object().setRotation(0);
  if (AbstractCharacter* c = character.get()) {
    c->IsLeaving = false;
    if (PathAgent* a = c->navAgent.get()) {
      a->onReachedCallback = nullptr;
      a->Pause(false);
      // The first visit learns the template's pace; every later one starts at it again.
      if (normalSpeed_ < 0) normalSpeed_ = a->speed;
    }
  }
  // Only the hurry factor goes back to 1; walkBoost_ stays, and the manager sets it afresh right
  // after Init.
  hurry_ = 1;
  if (SpineCharacter* a = avatar()) {
    a->ResetAvatar();
    a->autoSwitchIdleWalk = true;
  }
  applyPace();
  if (Skeleton* s = body()) {
    s->alpha = 1;
    s->visibleInsideMask = false;
  }
  dress();
  HideEffect();
}

void Tourist::SetWalkBoost(float boost) {
  walkBoost_ = boost;
  applyPace();
}

void Tourist::Hurry() {
  hurry_ = 2;
  applyPace();
}

// Multiplies the learned template speed, not the agent's present speed, so repeated calls do not
// pile up: 1.5 with boost 2 and hurry 2 gives 6, and back at boost 1 it gives 3. Until Init has
// learned a speed, the agent's own is left alone.
void Tourist::applyPace() {
  const float pace = walkBoost_ * hurry_;
  if (AbstractCharacter* c = character.get())
    if (PathAgent* a = c->navAgent.get(); a && normalSpeed_ > 0) a->speed = normalSpeed_ * pace;
  if (SpineCharacter* a = avatar(); a && a->skAnim) a->SetAnimPlaySpeed(pace);
}

void Tourist::dress() {
  Skeleton* s = body();
  if (!s || !s->hasData()) return;
  const TouristsManager* manager = TouristsManager::Instance;
  PersonLook look = manager ? manager->looks.Of(groupId) : CustomerLooks().Of(groupId);
  // The new hairstyle in front of the kind's own clothes and hair.
  if (!newHair_.empty()) look.skins.insert(look.skins.begin(), newHair_);
  Dress(*s, look);
  if (Skeleton* e = hairEffect.get(); e && e->hasData())
    for (auto& slot : look.colors)
      if (slot.first == "hair") e->setColors({slot});
}

// A missing clip is passed over and the others still play in order. Just the last of `then` may
// loop: {"lifazhong", "zuozhe_xin"} plays the first once and repeats the second. With `then`
// empty, `clip` itself loops.
void Tourist::pose(const std::string& clip, std::vector<std::string> then, bool lastLoops) {
  Skeleton* s = body();
  if (!s || !s->hasData()) return;
  if (hasClip(*s, clip)) s->play(clip, then.empty() && lastLoops);
  for (size_t i = 0; i < then.size(); ++i)
    if (hasClip(*s, then[i])) s->state().addAnimation(0, then[i], lastLoops && i + 1 == then.size());
}

void Tourist::PlaySitDown() {
  // The rush flag is copied onto him as he sits, so SetHair can still tell a rush customer when
  // the rush ends before his haircut does.
  if (GameContext* ctx = GameContext::ctx; ctx && ctx->barberRush.BarBerBeginB) {
    BarBerBegin = true;
    workTime = kRushWorkTime;
  }
  SpineCharacter* a = avatar();
  if (!a) return;
  a->autoSwitchIdleWalk = false;
  a->ForceFlipX(1);
  a->SetNoHair();
  pose("zuoxia", {"zuozhe"});
}

void Tourist::PlayCutHair() {
  walker().Stand();
  if (SpineCharacter* a = avatar()) {
    a->autoSwitchIdleWalk = false;
    a->ForceFlipX(1);
    a->SetNoHair();
  }
  pose("zuoxia", {"lifazhong", "zuozhe_xin"});
  invoke("ShowWorkEffect", kWorkEffectDelay, [this] { ShowWorkEffect(); });
}

void Tourist::ShowWorkEffect() {
  if (Skeleton* e = hairEffect.get()) {
    e->object().setActive(true);
    if (e->hasData() && hasClip(*e, "lifa")) e->play("lifa", true);
  }
}

void Tourist::ShowFinishEffect() {
  if (Skeleton* e = hairEffect.get()) {
    e->object().setActive(true);
    if (e->hasData() && hasClip(*e, "zhanshi")) e->play("zhanshi", true);
  }
}

void Tourist::HideEffect() {
  if (Skeleton* e = hairEffect.get()) e->object().setActive(false);
}

// Order matters: newHair_ is set before dress(), which reads it, and the notification goes out
// while BarBerBegin still holds. For a rush customer a chosen row of group 200 shows "hair_2"
// whatever `look` says.
void Tourist::SetHair(const std::string& look) {
  std::string shown = look;
  // A rush customer wears what the player gave him; one given nothing keeps the look he was handed.
  if (BarBerBegin && HairData) shown = HairSkinOf(HairData->Group);
  newHair_ = shown;
  dress();
  ShowFinishEffect();
  invoke("HideEffect", kFinishEffectTime, [this] { HideEffect(); });
  if (SoundManager::Instance) SoundManager::Instance->PlaySound("Haircutcompleted", false);
  if (GameManager::Instance) {
    NotifyBody body("CutHairFinish", this);
    GameManager::Instance->OnNotify(Notify::CutHairFinish, &body);
  }
  GameContext* ctx = GameContext::ctx;
  // While the rush still runs he stays marked as a rush customer; TouristLeave or Init clears the
  // mark then.
  if (!ctx || !ctx->barberRush.BarBerBeginB) BarBerBegin = false;
}

void Tourist::TouristLeave() {
  if (ChoosehairBubble* b = Bubble.get()) b->Release();
  Bubble.reset();
  if (SpineCharacter* a = avatar()) a->ResetAvatar();
  AutoIdlWalk();
  BarBerBegin = false;
}

void Tourist::AutoIdlWalk() {
  if (SpineCharacter* a = avatar()) a->autoSwitchIdleWalk = true;
  object().setRotation(0);
}

void Tourist::PlayNailArt() {
  SpineCharacter* a = avatar();
  if (!a) return;
  a->autoSwitchIdleWalk = false;
  a->ForceFlipX(1);
  if (!newHair_.empty())
    pose("zuoxia_xin", {"zuozhe_xin"});
  else
    pose("zuoxia", {"zuozhe"});
}

void Tourist::PlayZuliao() {
  SpineCharacter* a = avatar();
  if (!a) return;
  a->autoSwitchIdleWalk = false;
  a->ForceFlipX(1);
  pose("zuoxia_xin", {"zuozhe_xin"});
  // The tilt stays until a later call, such as AutoIdlWalk or Init, sets the rotation to 0.
  object().setRotation(30);
}

// Starts from the present alpha_, so a fade that replaces another carries on without a jump: from
// 0.4 to 1 over 0.7 seconds it stands at 0.7 after 0.35.
Routine Tourist::fade(float to, float duration, std::function<void()> done) {
  float from = alpha_;
  for (float t = 0; t < duration; t += world().time().delta) {
    alpha_ = from + (to - from) * (duration > 0 ? t / duration : 1);
    if (Skeleton* s = body()) s->alpha = alpha_;
    co_await NextFrame{};
  }
  // The loop stops short of the end value, so it is set here; a duration of 0 skips the loop and
  // comes straight to this line.
  alpha_ = to;
  if (Skeleton* s = body()) s->alpha = alpha_;
  if (done) world().guarded(&object(), "fade", done);
}

void Tourist::FadeOut(std::function<void()> OnOut, float duration) {
  // One fade at a time: two would write alpha_ in turn. The replaced fade never reaches its
  // `done`, so a move waiting in that callback is dropped with it.
  if (fading_) stopRoutine(fading_);
  fading_ = startRoutine(fade(0, duration, std::move(OnOut)));
}

void Tourist::FadeIn(std::function<void()> OnIn, float duration) {
  if (fading_) stopRoutine(fading_);
  fading_ = startRoutine(fade(1, duration, std::move(OnIn)));
}

void Tourist::PlaySPA(Vec3 InPos) {
  SpineCharacter* a = avatar();
  if (a) a->autoSwitchIdleWalk = false;
  walker().Stand();
  if (a) {
    a->PlayLoopAnimIfNotPlaying(a->idle);
    a->ForceFlipX(-1);
  }
  FadeOut(
      [this, InPos] {
        Vec3 p = object().position();
        // He is moved at alpha 0, so the jump is not seen; z keeps its value.
        object().setPosition({InPos.x, InPos.y, p.z});
        if (SpineCharacter* b = avatar()) {
          b->SetMaskEnable(true);
          b->ForceFlipX(1);
        }
        FadeIn(nullptr, kFadeTime);
      },
      kFadeTime);
}

void Tourist::FinishSPA(Vec3 OutPos) {
  SpineCharacter* a = avatar();
  if (a) a->autoSwitchIdleWalk = true;
  Vec3 p = object().position();
  object().setPosition({OutPos.x, OutPos.y, p.z});
  if (a) a->SetMaskEnable(false);
  // alpha_ and the skeleton's alpha are zeroed together, because the fade starts from alpha_ and
  // would otherwise begin at the old value.
  alpha_ = 0;
  if (Skeleton* s = body()) s->alpha = 0;
  FadeIn([this] { walker().CarryOn(); }, kFadeTime);
}

void Tourist::PlayMeiRong(Vec3 InPos) {
  SpineCharacter* a = avatar();
  if (a) a->autoSwitchIdleWalk = false;
  walker().Stand();
  if (a) {
    a->ForceFlipX(-1);
    a->PlayLoopAnimIfNotPlaying("zuozhe_xin");
  }
  FadeOut(
      [this, InPos] {
        Vec3 p = object().position();
        object().setPosition({InPos.x, InPos.y, p.z});
        if (SpineCharacter* b = avatar()) b->ForceFlipX(1);
        // The turn and the sorting order are set while he is invisible; FinishMeiRong sets them to
        // 0 and 1.
        object().setRotation(240);
        if (Skeleton* s = body()) s->sortingOrder = 2;
        FadeIn(nullptr, kFadeTime);
      },
      kFadeTime);
}

void Tourist::FinishMeiRong(Vec3 OutPos) {
  if (SpineCharacter* a = avatar()) a->autoSwitchIdleWalk = true;
  Vec3 p = object().position();
  object().setPosition({OutPos.x, OutPos.y, p.z});
  alpha_ = 0;
  object().setRotation(0);
  if (Skeleton* s = body()) {
    s->alpha = 0;
    s->sortingOrder = 1;
  }
  FadeIn([this] { walker().CarryOn(); }, kFadeTime);
}

// ---- Skills.

int Tourist::GetSkillType() const {
  DataManager* data = DataManager::Instance;
  if (!data) throw NullReferenceError("customer skills are read from the tables, and none are loaded");
  return data->GetCustomer(groupId).SkillTpye;
}

// The roll may equal the chance: "30,5" gives 5 for a roll of 30 and 0 for 31.
int Tourist::SkillResult(const std::string& skillVal, int roll) {
  size_t comma = skillVal.find(',');
  if (comma == std::string::npos) throw std::invalid_argument("\"" + skillVal + "\" is not a chance and a value");
  int chance = WholeNumber(std::string_view(skillVal).substr(0, comma));
  int value = WholeNumber(std::string_view(skillVal).substr(comma + 1));
  return chance < roll ? 0 : value;
}

// A standard exception on the way, from missing tables to a malformed SkillVal, ends in the log
// and a 0, so the caller goes on without the bonus. `what` is a format text with {0} for the kind
// and {1} for the error.
int Tourist::skill(const char* what) {
  try {
    DataManager* data = DataManager::Instance;
    if (!data) throw NullReferenceError("no tables are loaded");
    const Customer& row = data->GetCustomer(groupId);
    int roll = static_cast<int>(world().system<GameServices>().random.range(0, 100));
    return SkillResult(row.SkillVal, roll);
  } catch (const std::exception& e) {
    Log::error("{}", fmt::format(fmt::runtime(what), groupId, e.what()));
    return 0;
  }
}

// Both skill calls read the same SkillVal and neither looks at the skill type, so choosing the
// right one is up to the caller.
int Tourist::Skill2_ExtraPrestige() { return skill("顾客{0}额外给予声望技能错误，忽略技能效果,exception:{1}"); }

int Tourist::Skill3_ExtraRareCurrency() { return skill("顾客{0}额外给稀有货币技能错误，忽略技能效果,exception:{1}"); }

}  // namespace Lumen
