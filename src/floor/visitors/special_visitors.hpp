#pragma once
// The special visitors' schedule, one in the main scene beside the customer manager: every 5 s it checks the
// player's prestige (and the treatment centre) against each visitor kind's threshold and, once a kind is reached,
// schedules its first visit; each visitor schedules its next one when it leaves, a random number of minutes later
// (the kind's customer row). It creates the visitors at the entrance, keeps the one of each kind on the floor, and
// walks them out. Nothing of it is saved: each scene starts the checks again.
//
//   <SpecialVisitors spawnArea="/Floor/Street/Spawn" sceneUI="/Canvas (1)" hpBarPrefab="Prefabs/Floor/Visitors/HpBar"
//     gangsterPrefab="Prefabs/Floor/Visitors/Gangster" thiefPrefab="Prefabs/Floor/Visitors/Thief"
//     borrinPositionTran="/Floor/Hall/VisitorStand" gangsterWayPoints="/Floor/Hall/Loop1 /Floor/Hall/Loop2"/>
//
// A kind plugs in by its template (`thiefPrefab` ... `serellePrefab`, see special_visitor.hpp); `Create(kind)` makes
// it, and `ScheduleNext(kind)` is what its departure calls.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "floor/staff/staff_links.hpp"

namespace Lumen {

class CharacterGangster;
class CharacterThief;
class HpBar;
class SpecialVisitor;
class WatchArea;

class SpecialVisitors : public Engine::Component {
 public:
  enum Kind : int {
    Billionaire = 200,
    Gangster = 300,
    Thief = 400,
    HairMaster = 500,
    Investor = 600,
    FilmCharacter = 700,
    Celebrity = 800,
  };
  static constexpr float kCheckPeriod = 5;
  static constexpr float kSpawnZ = -2;

  static SpecialVisitors* Instance;

  Engine::Handle<WatchArea> spawnArea;
  // The world-space UI panel that holds the health bars; none: the scene context's.
  Engine::Handle<Engine::Object> sceneUI;
  std::string hpBarPrefab = "Prefabs/Floor/Visitors/HpBar";
  // The templates of the kinds; an empty one: that kind does not come to this scene.
  std::string thiefPrefab, billionairePrefab, gangsterPrefab, hairMasterPrefab, entrepreneurPrefab, QuintorPrefab,
      serellePrefab;
  // The visitor of each kind on the floor (thief, billionaire, gangster, hair master, investor, film character,
  // celebrity); empty when none. Read them through `Current`.
  Engine::Handle<SpecialVisitor> thief, dorvik, gangster, vantrel, borrin, Quintor, serelle;
  std::vector<Engine::Handle<Engine::Object>> billionaireWayPoints, gangsterWayPoints;
  Engine::Handle<Engine::Object> borrinPositionTran, hairMasterPositionTran, quintorPositionTran,
      miniGameGirlPositiontran;

  // Set once per scene, never cleared.
  bool isBorrinScheduled = false, isDorvikScheduled = false, isVantrelScheduled = false, isBadGuyScheduled = false,
       isQuintorScheduled = false, isSerelleScheduled = false;

  // The visitor of the kind on the floor, or nullptr (a destroyed one counts as none).
  SpecialVisitor* Current(int kind) const;

  void Schedule_Dorvik() { ScheduleVisit(Billionaire); }
  void Schedule_Vantrel() { ScheduleVisit(HairMaster); }
  void Schedule_Quintor() { ScheduleVisit(FilmCharacter); }
  void Schedule_Serelle() { ScheduleVisit(Celebrity); }
  void Schedule_Borrin(bool isFirstShow);
  // The thief below the gangster's threshold; above it the gangster on odd draws of 0..9.
  void Schedule_BadGuy();
  // The schedule a departure of the kind starts: each kind its own, the thief and the gangster the bad guys'.
  void ScheduleNext(int kind);
  // A delayed creation of the kind after a random visit interval of it (or `seconds` when given).
  void ScheduleVisit(int kind);
  void ScheduleVisit(int kind, float seconds);
  // The pending creations of the kind (tests and the play scripts look at them).
  bool IsScheduled(int kind) const;

  // Creates the kind unless one is on the floor and not leaving (then it schedules the kind again); the bad guys
  // make no such test. Returns the new visitor or nullptr.
  SpecialVisitor* Create(int kind);
  SpecialVisitor* CreateBillionaire() { return Create(Billionaire); }
  SpecialVisitor* CreateHairMaster() { return Create(HairMaster); }
  SpecialVisitor* CreateBorrin() { return Create(Investor); }
  SpecialVisitor* CreateQuintor() { return Create(FilmCharacter); }
  SpecialVisitor* CreateSerelle() { return Create(Celebrity); }
  CharacterThief* CreatThief();
  CharacterGangster* CreateGangster();
  // A health bar over the visitor, under the scene's UI panel.
  HpBar& CreateHpBar(SpecialVisitor& follow);

  // The payouts of the investor's and the film character's offers, collected at their stands: those kinds set
  // them; unset, the offer windows' payouts only warn.
  std::function<void()> borrinReward;
  std::function<void(int gold)> quintorReward;
  void BorrinReward();
  void QuintorReward(int gold);

  // Marks the visitor leaving, frees its kind's place and walks it to the entrance, where it is destroyed.
  void CharacterLeave(SpecialVisitor& visitor);

  // The current bad guy when he has been sighted and is not leaving; the guard sees them through `BadGuys`
  // (staff_links.hpp), which the schedule answers while it exists.
  CharacterThief* FindThief() const;
  CharacterGangster* FindGangster() const;

  // One pass of the 5-s check; false once every schedule is set.
  bool CheckSchedules();

  void awake() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  // The bad guys as the guard sees them.
  class GuardView final : public BadGuys {
   public:
    explicit GuardView(SpecialVisitors& s) : schedule_(s) {}
    AbstractCharacter* FindThief() override;
    AbstractCharacter* FindGangster() override;
    void Hurt(AbstractCharacter& target, float damage) override;

   private:
    SpecialVisitors& schedule_;
  };

  Engine::Routine scheduleSpecialGuestRoutine();
  GuardView guardView_{*this};
  SpecialVisitor& spawn(int kind);
  static constexpr int kKinds[] = {Billionaire, Gangster, Thief, HairMaster, Investor, FilmCharacter, Celebrity};
  // The layout attribute naming a kind's template.
  static constexpr const char* kPrefabAttribute(int kind) {
    switch (kind) {
      case Billionaire:
        return "billionairePrefab";
      case Gangster:
        return "gangsterPrefab";
      case Thief:
        return "thiefPrefab";
      case HairMaster:
        return "hairMasterPrefab";
      case Investor:
        return "entrepreneurPrefab";
      case FilmCharacter:
        return "QuintorPrefab";
      default:
        return "serellePrefab";
    }
  }
  std::string& prefabOf(int kind);
  Engine::Handle<SpecialVisitor>& currentOf(int kind);
  std::map<int, int> pending_;
};

}  // namespace Lumen
