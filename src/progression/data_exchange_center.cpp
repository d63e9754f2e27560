#include "progression/data_exchange_center.hpp"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "core/game_manager.hpp"
#include "core/tables/rows.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "floor/guests/abstract_guest.hpp"
#include "floor/guests/tourist.hpp"

namespace Lumen {

using namespace Engine;

DataExchangeCenter* DataExchangeCenter::Instance = nullptr;

namespace {

// Bubble ids and the building groups the reactions name.
constexpr int kLowestBubbleGroup = 601;
constexpr int kFirstRoomGroup = 600;
constexpr int kQuietFrom = 3401, kQuietTo = 4000;
constexpr int kManufactories[] = {2700, 2800, 2900, 3000};
// The mail box's middle above the foot of its post, in world units.
constexpr float kMailBoxMiddle = 0.7f;
// The highlight round a visitor, in canvas units, and how far above its feet it sits (world units).
constexpr Vec2 kVisitorMark{92, 152};
constexpr float kVisitorRaise = 0.8f;
// The HUD's columns slide back in 0.2 s once the last window closes; a hint on one of them waits a little longer.
constexpr float kHudSlideIn = 0.3f;

// The scene object an event carries: an object, or a component of one (a visitor, a station, a piece of garbage).
Object* objectOf(const std::any& obj) {
  if (auto* o = std::any_cast<Object*>(&obj)) return *o;
  if (auto* t = std::any_cast<Tourist*>(&obj)) return *t ? &(*t)->object() : nullptr;
  if (auto* g = std::any_cast<AbstractGuest*>(&obj)) return *g ? &(*g)->object() : nullptr;
  if (auto* c = std::any_cast<Component*>(&obj)) return *c ? &(*c)->object() : nullptr;
  return nullptr;
}

// The customer group of the visitor an event carries; -1 when it carries none.
int groupOf(const std::any& obj) {
  if (auto* t = std::any_cast<Tourist*>(&obj)) return *t ? (*t)->groupId : -1;
  if (auto* g = std::any_cast<AbstractGuest*>(&obj)) return *g ? (*g)->groupId : -1;
  Object* o = objectOf(obj);
  if (AbstractGuest* guest = o ? o->get<AbstractGuest>() : nullptr) return guest->groupId;
  return -1;
}

template <class Row>
const Row* rowOf(const NotifyBody* body) {
  if (!body) return nullptr;
  if (auto* r = std::any_cast<const Row*>(&body->obj)) return *r;
  if (auto* r = std::any_cast<Row*>(&body->obj)) return *r;
  return nullptr;
}

int bubbleOf(int group) { return group < kLowestBubbleGroup ? kFirstRoomGroup : group; }
bool quiet(int group) { return group >= kQuietFrom && group <= kQuietTo; }

}  // namespace

void DataExchangeCenter::awake() { Instance = this; }

void DataExchangeCenter::start() {
  if (!GameManager::Instance) {
    Log::warning("no game manager: the gameplay events reach no progress");
    return;
  }
  listener_ = GameManager::Instance->NotifyHandle.add(
      [this](Notify n, const NotifyBody* body) {
        world().guarded(&object(), "gameplay event", [&] { DataNotify(n, body); });
      },
      this);
}

void DataExchangeCenter::onDestroy() {
  if (GameManager::Instance && listener_) GameManager::Instance->NotifyHandle.remove(listener_);
  listener_ = 0;
  if (Instance == this) Instance = nullptr;
}

void DataExchangeCenter::update() {
  if (!waitingControl_.empty()) {
    if (links.WindowShown && links.WindowShown())
      hudBackFor_ = 0;
    else if ((hudBackFor_ += world().time().delta) >= kHudSlideIn)
      hintOnControl(std::exchange(waitingControl_, {}));
  }
  if (!hintUp_ || !subjectTracked_) return;
  // The hint follows its subject only while the subject stays where it was shown: gone or walked on, it ends.
  if (!subject_ || subject_->destroyed() || !subject_->activeInHierarchy()) {
    endHint();
    return;
  }
  Vec3 now = subject_->position();
  if (std::hypot(now.x - subjectAt_.x, now.y - subjectAt_.y) > kSubjectDrift) endHint();
}

void DataExchangeCenter::DataNotify(Notify notify, const NotifyBody* body) {
  auto achieve = [&](const char* g) {
    if (links.UpdateAchieve) links.UpdateAchieve(g, 1);
  };
  auto daily = [&](int t, int customer = -1) {
    if (links.AddDailyTaskFinishValue) links.AddDailyTaskFinishValue(t, 1, customer);
  };
  auto main = [&](long long amount, int kind) {
    if (links.AddMainTaskProgress) links.AddMainTaskProgress(amount, kind);
  };
  auto bubble = [&](int id) {
    if (links.SpawnBubbleAdron) links.SpawnBubbleAdron(id);
  };
  auto sound = [&](const char* key) {
    if (links.PlaySound) links.PlaySound(key);
  };
  const std::any none;
  const std::any& obj = body ? body->obj : none;
  constexpr int A = 1, B = 2, D = 4, G = 7;

  switch (notify) {
    case Notify::Junk:
      sound("Rubbish");
      achieve("700");
      daily(1);
      subjectDone(objectOf(obj));
      break;
    case Notify::GetOutThief:
      daily(4);
      achieve("600");
      hintUp_ = true;  // the dialog goes whoever showed it
      endHint();
      break;
    case Notify::GetOutBully:
      daily(3);
      achieve("900");
      hintUp_ = true;
      endHint();
      break;
    case Notify::GetOutRich:
      achieve("800");
      subjectDone(objectOf(obj));
      break;
    case Notify::Thief:
      firstSighting(objectOf(obj), groupOf(obj), "key_guid_101", 2);
      break;
    case Notify::Bully:
      firstSighting(objectOf(obj), groupOf(obj), "key_guid_102", 3);
      break;
    case Notify::Rich:
      firstSighting(objectOf(obj), groupOf(obj), "key_guid_103", 4);
      break;
    case Notify::Invest:
      bubble(5);
      break;
    case Notify::MuchJunk:
      garbage(objectOf(obj));
      break;
    case Notify::Promoter:
      firstSighting(objectOf(obj), groupOf(obj), "key_guid_105", 7);
      break;
    case Notify::FinishPromo:
      bubble(8);
      break;
    case Notify::FullTips:
      bubble(10);
      break;
    case Notify::LookAD:
      achieve("1000");
      daily(2);
      break;
    case Notify::ClickAdvertise:
      daily(6);
      achieve("1100");
      break;
    case Notify::CutHairFinish:
      achieve("1200");
      daily(7);
      daily(8, groupOf(obj));
      break;
    case Notify::UnlockCustomer:
      achieve("400");
      break;
    case Notify::UnlockAdorn:
      adornUnlock(rowOf<Adorn>(body));
      break;
    case Notify::UpgradeAdorn: {
      main(0, A);
      const Adorn* row = rowOf<Adorn>(body);
      if (!row || quiet(row->Group)) break;
      bubble(bubbleOf(row->Group));
      achieve("300");
      break;
    }
    case Notify::UnlockEmpolyee:
      employeeUnlock(rowOf<Employee>(body));
      main(0, D);
      break;
    case Notify::UpgradeEmpolyee:
      main(0, D);
      break;
    case Notify::UnlockHair:
      main(0, B);
      achieve("500");
      bubble(29);
      invoke("ShowTips", 0.2f, [this] { ShowTips(); });
      break;
    case Notify::UpgradeHair:
      main(0, B);
      break;
    case Notify::TherapeuticCentre:
    case Notify::PerfumeResearchCentre:
      main(1, G);
      break;
    case Notify::TrainComing:
      achieve("1700");
      break;
    case Notify::HintSubjectDone:
      subjectDone(objectOf(obj));
      break;
    case Notify::Quintor:
    case Notify::CutHair:
    case Notify::Letter:
    case Notify::PostMan:
    case Notify::Serelle:
      break;
  }
}

void DataExchangeCenter::ShowTips() {
  if (links.ShowTips) links.ShowTips("key_faxingjiesuo");
}

Routine DataExchangeCenter::GarbageBubble() {
  while (true) {
    if (links.SpawnBubbleAdron) links.SpawnBubbleAdron(6);
    co_await Seconds{kGarbageBubbleEvery};
  }
}

void DataExchangeCenter::unasked(std::function<void()> show, std::function<bool()> stillWanted) {
  // The held pop-up may come after this listener has gone with its scene.
  auto wanted = [self = Handle<DataExchangeCenter>(this), still = std::move(stillWanted)] {
    return self && (!still || still());
  };
  if (links.ShowUnasked)
    links.ShowUnasked(std::move(show), std::move(wanted));
  else if (wanted())
    show();
}

void DataExchangeCenter::firstSighting(Object* visitor, int group, const std::string& key, int bubble) {
  const bool guideRuns = links.GuideRunning && links.GuideRunning();
  if (links.TherapeuticCentreUnlocked && links.TherapeuticCentreUnlocked() && guideRuns) {
    if (links.SetCustomerGuideFirst) links.SetCustomerGuideFirst(group, false);
    return;
  }
  if (visitor && links.GetCustomerGuideFirst && links.GetCustomerGuideFirst(group)) {
    unasked(
        [this, who = Handle<Object>(visitor), group, key] {
          if (links.HideAllWindow) links.HideAllWindow();
          // The flag is cleared at once: a visitor who walks off before the camera arrives is not introduced twice.
          if (links.SetCustomerGuideFirst) links.SetCustomerGuideFirst(group, false);
          std::function<void()> arrived = [this, who, key] {
            if (!who || who->destroyed()) return;
            if (links.HideAllWindow) links.HideAllWindow();
            if (links.SizeHighlight) links.SizeHighlight(kVisitorMark);
            Vec2 screen{};
            if (links.ScreenPoint && links.ScreenPoint(*who, {0, kVisitorRaise}, screen) && links.PlaceHighlight)
              links.PlaceHighlight(screen);
            // The camera has centred him and the finger points down at his head: the dialog goes below him.
            hintOnSubject(*who, key, 2, 1, 1, 0);
          };
          if (links.Focus)
            links.Focus(*who, std::move(arrived));
          else
            arrived();
        },
        // A visitor who left during the game is introduced at the next one's visit.
        [this, who = Handle<Object>(visitor), group] {
          return who && !who->destroyed() && who->activeInHierarchy() &&
                 (!links.GetCustomerGuideFirst || links.GetCustomerGuideFirst(group));
        });
  }
  if (links.SpawnBubbleAdron) links.SpawnBubbleAdron(bubble);
}

void DataExchangeCenter::garbage(Object* junk) {
  const bool guideRuns = links.GuideRunning && links.GuideRunning();
  if (links.TherapeuticCentreUnlocked && links.TherapeuticCentreUnlocked() && guideRuns) {
    if (links.SetFinishJunkGuide) links.SetFinishJunkGuide();
    return;
  }
  if (junk) {
    std::erase_if(garbage_, [](const Handle<Object>& h) { return !h || h->destroyed(); });
    if (std::none_of(garbage_.begin(), garbage_.end(), [&](const Handle<Object>& h) { return h.get() == junk; }))
      garbage_.emplace_back(junk);
  }
  if (links.FinishJunkGuide && links.FinishJunkGuide()) {
    if (GarbageCount() > 1) {
      if (!isRunning(garbageRoutine_)) garbageRoutine_ = startRoutine(GarbageBubble());
    } else if (isRunning(garbageRoutine_)) {
      stopRoutine(garbageRoutine_);
      garbageRoutine_ = {};
    }
    return;
  }
  if (!junk) return;
  unasked(
      [this, what = Handle<Object>(junk)] {
        if (links.HideAllWindow) links.HideAllWindow();
        if (links.SetFinishJunkGuide) links.SetFinishJunkGuide();
        std::function<void()> arrived = [this, what] {
          if (!what || what->destroyed()) return;
          if (links.HideAllWindow) links.HideAllWindow();
          if (links.SizeHighlightToSprite) links.SizeHighlightToSprite(*what, 0.5f);
          Vec2 screen{};
          bool placed = links.ScreenPoint && links.ScreenPoint(*what, {0, 0}, screen);
          if (placed && links.PlaceHighlight) links.PlaceHighlight(screen);
          const float half = links.ScreenSize ? links.ScreenSize().y / 2 : 0.f;
          // Screen points run downwards: above the middle the dialog goes below.
          hintOnSubject(*what, "key_guid_104", placed && screen.y < half ? 2 : 0, 1, 1, 0);
        };
        if (links.Focus)
          links.Focus(*what, std::move(arrived));
        else
          arrived();
      },
      // Garbage swept during the game, or a hint given meanwhile, leaves nothing to point at.
      [this, what = Handle<Object>(junk)] {
        return what && !what->destroyed() && what->activeInHierarchy() &&
               !(links.FinishJunkGuide && links.FinishJunkGuide());
      });
}

int DataExchangeCenter::GarbageCount() const {
  if (links.GarbageCount) return links.GarbageCount();
  return static_cast<int>(std::count_if(garbage_.begin(), garbage_.end(), [](const Handle<Object>& h) {
    return h && !h->destroyed() && h->activeInHierarchy();
  }));
}

void DataExchangeCenter::adornUnlock(const Adorn* row) {
  if (links.PlaySound) links.PlaySound("putup");
  if (links.UpdateAchieve) links.UpdateAchieve("300", 1);
  if (links.AddMainTaskProgress) links.AddMainTaskProgress(0, 1);
  if (!row) return;
  const int group = row->Group;
  auto scene = [&](const char* root, const char* path) -> Object* {
    Object* o = links.SceneObject ? links.SceneObject(root, path) : nullptr;
    if (!o) Log::warning("the hint for building {} points at \"{}/{}\", which the scene lacks", group, root, path);
    return o;
  };
  auto focus = [&](Object& o, std::function<void()> then) {
    if (links.Focus)
      links.Focus(o, std::move(then));
    else if (then)
      then();
  };
  switch (group) {
    case 200:
      hint(nullptr, "key_guid_106", 2, 0, 1, 0, [this] {
        if (links.ShowMainTaskButton) links.ShowMainTaskButton();
        hintOnControl("LeftMenu/MainTask");
      });
      break;
    case 300:
      hint(nullptr, "key_guid_107", 2, 0, 1, 0, [this] { hintOnControl("BottomMenu/Advertise"); });
      break;
    case 900:
      if (links.ShowTips) links.ShowTips("key_showsign");
      break;
    case 2500:
      if (Object* pool = scene("v2_backyard", "xuYuanChi_Server")) {
        Handle<Object> at(pool);
        focus(*pool, [this, at] {
          hint(nullptr, "key_guid_108", 2, 0, 1, 0, [this, at] {
            if (at) hintOnCollider(*at, "key_guid_109", 0, 0, 3);
          });
        });
      }
      break;
    case 2700:
    case 2800:
    case 2900:
    case 3000: {
      // Only the first of the four manufactories is introduced.
      for (int other : kManufactories)
        if (other != group && links.GetAdornLv && links.GetAdornLv(other) > 0) return finishAdornUnlock(group);
      const char* path = group == 2700   ? "shengFaYe_2700_Server"
                         : group == 2800 ? "jiaFaZhiZao_2800_Server"
                         : group == 2900 ? "zhiFaQi_2900_server"
                                         : "fangTuoFaYaoShui_3000_Server";
      if (Object* m = scene("v2_backyard", path)) {
        focus(*m, {});
        Handle<Object> at(m);
        hint(nullptr, "key_guid_114", 2, 1, 1, 0, [this, at] {
          if (at) hintOnCollider(*at, "key_guid_115", 2, 0, 1);
        });
      }
      break;
    }
    case 3100:
      if (Object* box = scene("v2_backyard", "youXiang_server/youxiang")) {
        Handle<Object> at(box);
        focus(*box, [this, at] {
          if (!at) return;
          // The box's drawing stands on the post's foot: the highlight covers what the tap reaches, its collider.
          if (links.SizeHighlightToCollider) links.SizeHighlightToCollider(*at, 1.f);
          Vec2 screen{};
          if (links.ScreenPoint && links.ScreenPoint(*at, {0, kMailBoxMiddle}, screen) && links.PlaceHighlight)
            links.PlaceHighlight(screen);
          hint(links.Highlight ? links.Highlight() : nullptr, "key_guid_111", 0, 2, 3, 3);
        });
      }
      break;
    case 4000:
      if (Object* bag = scene("v3_infrastructure", "FudaiServer/FuDaiService")) {
        focus(*bag, {});
        Handle<Object> at(bag);
        hint(nullptr, "key_guid_116", 2, 0, 1, 0, [this, at] {
          hint(nullptr, "key_guid_117", 2, 0, 1, 0, [this, at] {
            if (at) hintOnCollider(*at, "key_guid_118", 2, 0, 1, 1.f / 3);
          });
        });
      }
      break;
    case 800:
      if (links.SetSettingRedDot) links.SetSettingRedDot();
      break;
    case 3600:
      if (Object* garden = scene("v3_infrastructure", "xiangshuiManager/xiangliaoyuan")) {
        focus(*garden, {});
        Handle<Object> icon(links.CopySpiceIcon ? links.CopySpiceIcon(*garden) : nullptr);
        Handle<Object> at(garden);
        hint(nullptr, "key_guid_302", 2, 0, 1, 0, [this, icon, at] {
          auto next = [this, at] {
            if (links.AddOneSpices) links.AddOneSpices(0);
            hint(nullptr, "key_guid_303", 2, 1, 1, 0, [this, at] {
              Object* bubble = at ? at->find("shengchan_qipao") : nullptr;
              if (!bubble) {
                endHint();
                return;
              }
              if (links.SizeHighlightToSprite) links.SizeHighlightToSprite(*bubble, 1.f);
              Vec2 screen{};
              if (links.ScreenPoint && links.ScreenPoint(*bubble, {0, 0}, screen) && links.PlaceHighlight)
                links.PlaceHighlight(screen);
              hintOnSubject(*bubble, "", 2, 0, 0, 0);
            });
          };
          if (icon && links.FlyToBag)
            links.FlyToBag(*icon, next);
          else
            next();
        });
      }
      break;
    default:
      break;
  }
  finishAdornUnlock(group);
}

void DataExchangeCenter::finishAdornUnlock(int group) {
  if (quiet(group)) return;
  if (links.SpawnBubbleAdron) links.SpawnBubbleAdron(bubbleOf(group));
}

void DataExchangeCenter::employeeUnlock(const Employee* row) {
  if (!row) return;
  const int group = row->Group;
  auto arrived = [this, group] {
    if (group != 800) return;
    if (links.HideAllWindow) links.HideAllWindow();
    hint(nullptr, text("key_guid_200"), 2, 0, 1, 0, [this] {
      if (links.SetMailBoxGuid) links.SetMailBoxGuid(true);
      // The bubble over his seat is what the player taps to pack him off: the tap goes through the overlay and
      // ends the hint (the bubble raises the hint's end), as does the bubble going.
      Engine::Image* bubble = links.PostmanBubble ? links.PostmanBubble() : nullptr;
      if (!bubble) {
        hint(nullptr, text("key_guid_201"), 2, 0, 1, 1, {});
        return;
      }
      hint(bubble, text("key_guid_201"), 2, 0, 3, 1);
      subject_ = Handle<Object>(&bubble->object());
      subjectTracked_ = true;
      subjectAt_ = bubble->object().position();
    });
  };
  Object* worker = links.FindEmployee ? links.FindEmployee(group) : nullptr;
  if (worker && links.Focus)
    links.Focus(*worker, arrived);
  else
    arrived();
}

std::string DataExchangeCenter::text(const std::string& key) const {
  return links.GetLanguageTxt ? links.GetLanguageTxt(key) : key;
}

void DataExchangeCenter::hint(Engine::Image* target, const std::string& key, int dialogPos, int fingerStyle,
                              int showDialog, int dir, std::function<void()> then) {
  if (!links.ShowDialog) return;
  subject_ = {};
  subjectTracked_ = false;
  waitingControl_.clear();
  hintUp_ = true;
  // A hint with nothing after it ends on the dialog's tap, so that the overlay never stays over the screen. What
  // follows a hint comes on the next frame: the overlay runs the action held after a tap's own one in the same tap,
  // which would end or skip the next hint at once.
  std::function<void()> action;
  if (then) {
    action = [self = Handle<DataExchangeCenter>(this), then = std::move(then)] {
      if (!self) return;
      self->world().post([self, then] {
        if (self) then();
      });
    };
  } else {
    action = [this] { endHint(); };
  }
  links.ShowDialog(target, key, dialogPos, fingerStyle, showDialog, dir, std::move(action));
}

void DataExchangeCenter::hintOnSubject(Object& subject, const std::string& key, int dialogPos, int fingerStyle,
                                       int showDialog, int dir) {
  hint(links.Highlight ? links.Highlight() : nullptr, key, dialogPos, fingerStyle, showDialog, dir);
  subject_ = Handle<Object>(&subject);
  subjectTracked_ = true;
  subjectAt_ = subject.position();
}

void DataExchangeCenter::hintOnCollider(Object& o, const std::string& key, int dialogPos, int fingerStyle,
                                        int showDialog, float fraction) {
  if (links.SizeHighlightToCollider) links.SizeHighlightToCollider(o, fraction);
  Vec2 screen{};
  if (links.ScreenPoint && links.ScreenPoint(o, {0, 0}, screen) && links.PlaceHighlight) links.PlaceHighlight(screen);
  hint(links.Highlight ? links.Highlight() : nullptr, key, dialogPos, fingerStyle, showDialog, 0);
}

void DataExchangeCenter::hintOnControl(const std::string& hudPath) {
  // While a window shows, the HUD has slid away and the window's shade covers it: the highlight would mark a
  // control no tap reaches, and the overlay would take every other tap, the window's own buttons too. The hint
  // goes down so the window can be closed, and comes back once no window shows and the HUD has slid in again.
  if (links.WindowShown && links.WindowShown()) {
    endHint();
    waitingControl_ = hudPath;
    hudBackFor_ = 0;
    return;
  }
  Engine::Image* control = links.HudImage ? links.HudImage(hudPath) : nullptr;
  if (!control) {
    endHint();
    return;
  }
  hint(control, "", 2, 0, 0, 0);
  // The highlighted control is the only thing the overlay lets through: tapping it ends the hint.
  if (links.OnControlTap) links.OnControlTap(*control, [this] { endHint(); });
}

void DataExchangeCenter::endHint() {
  const bool wasUp = hintUp_;
  hintUp_ = false;
  subject_ = {};
  subjectTracked_ = false;
  if (wasUp && links.HideDialog) links.HideDialog();
}

void DataExchangeCenter::subjectDone(const Object* subject) {
  std::erase_if(garbage_, [&](const Handle<Object>& h) { return !h || h.get() == subject; });
  if (hintUp_ && subject && subject_.get() == subject) endHint();
}

}  // namespace Lumen
