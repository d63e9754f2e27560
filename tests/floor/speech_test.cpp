// Speech bubbles: lines picked by speaker, situation and chance; one bubble per speaker that follows him and
// goes back to the pool; the chatter of the queue and the chairs; and nearby guests who each roll for a line.
#include <gtest/gtest.h>

#include "coins_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/ui/text.hpp"
#include "floor/speech/dialog_box.hpp"
#include "floor/speech/dialog_manager.hpp"
#include "floor/stations/haircut_bubble.hpp"
#include "floor/walking/spine_character.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

class FakeNearby : public Engine::Component, public VicinalGuests {
 public:
  std::vector<Engine::Handle<Tourist>> guests;
  std::vector<Tourist*> FindVicinalTourist(Engine::Vec3, float, int amount) override {
    std::vector<Tourist*> out;
    for (auto& g : guests)
      if (g && static_cast<int>(out.size()) < amount) out.push_back(g.get());
    return out;
  }
};

constexpr const char* kGuestLines = R"([
  {"ID":1,"Group":-1,"Dialog":"key_always","Odds":0,"Probability":100},
  {"ID":2,"Group":-1,"Dialog":"key_rarely","Odds":1,"Probability":0},
  {"ID":3,"Group":-1,"Dialog":"key_half","Odds":2,"Probability":50},
  {"ID":4,"Group":300,"Dialog":"key_vip","Odds":0,"Probability":100},
  {"ID":5,"Group":-1,"Dialog":"key_thief","Odds":8,"Probability":100}])";

class FloorSpeech : public PickupsTest {
 protected:
  void SetUp() override {
    PickupsTest::SetUp();
    tables(kGuestLines);
  }
  void TearDown() override {
    PickupsTest::TearDown();
    DataManager::Instance = nullptr;
  }
  void tables(const std::string& guestLines) {
    retable({{"NPCBubble", guestLines},
             {"EmployeeBubble", R"([{"ID":1,"Group":300,"Dialog":"key_mop","Odds":3,"Probability":100,"CDTime":5}])"}});
    DataManager::Instance = data.get();
  }
  DialogManager& manager() {
    GameContext& ctx = floor();
    nearby = &ctx.guestManger->add<FakeNearby>();
    auto& m = world.create("Dialogs").add<DialogManager>();
    frame();
    return m;
  }
  // The bubbles on screen: who each follows and what it says.
  std::vector<std::string> bubbles(DialogManager& m) const {
    std::vector<std::string> out;
    for (auto& b : m.aliveDialogBox)
      if (b) out.push_back(b->follow->name() + ": " + b->dialogText->text());
    return out;
  }

  FakeNearby* nearby = nullptr;
};

}  // namespace

TEST_F(FloorSpeech, LinesArePickedBySpeakerSituationAndChance) {
  DialogManager& m = manager();
  std::map<std::string, int> said;
  const int tries = 4000;
  for (int i = 0; i < tries; ++i) {
    ++said["always " + m.TryGuestDialog(-1, 0)];
    ++said["rarely " + m.TryGuestDialog(-1, 1)];
    ++said["half " + m.TryGuestDialog(-1, 2)];
  }
  EXPECT_EQ(said["always key_always"], tries);
  EXPECT_GT(said["rarely key_rarely"], 10);  // only a roll of 0: one time in a hundred
  EXPECT_LT(said["rarely key_rarely"], 90);
  EXPECT_GT(said["half key_half"], tries * 46 / 100);  // rolls 0 to 50
  EXPECT_LT(said["half key_half"], tries * 56 / 100);
  EXPECT_EQ(m.TryGuestDialog(300, 0), "key_vip");
  EXPECT_EQ(m.TryGuestDialog(-1, 3), "");            // no row: none
  EXPECT_EQ(m.GetGuestDialog(-1, 1), "key_rarely");  // no roll
  EXPECT_EQ(m.TryEmployeeDialog(300, 3), "key_mop");
  EXPECT_EQ(m.TryEmployeeDialog(300, 1), "");
}

TEST_F(FloorSpeech, ABubbleFollowsItsSpeakerUntilItClosesAndANewLineReplacesIt) {
  DialogManager& m = manager();
  Tourist& g = guest("Ann", {1, 1});
  m.Create(g.object(), "key_first", 4);
  m.Create(g.object(), "A ready text", 1.5f);
  frame();
  EXPECT_EQ(bubbles(m), std::vector<std::string>{"Ann: A ready text"});
  EXPECT_EQ(pool->liveCount(m.dialogPrfab), 1u);
  g.object().setPosition({3, -2, 0});
  frame();
  Engine::Vec3 at = m.aliveDialogBox[0]->object().position();
  EXPECT_NEAR(at.x, 3, 1e-4);
  EXPECT_NEAR(at.y, 0, 1e-4);  // two units over his feet
  run(1.5f);
  EXPECT_TRUE(bubbles(m).empty());
  EXPECT_EQ(pool->liveCount(m.dialogPrfab), 0u);

  m.EmployeeDialogTrigger(g.object(), 300, DialogManager::kWorking);
  EXPECT_EQ(bubbles(m), std::vector<std::string>{"Ann: key_mop"});
  run(2);
  EXPECT_TRUE(bubbles(m).empty());

  // A line goes in front of the lines before it but behind the rest of the layer, such as a hairstyle bubble made
  // before or after it, which the player has to see to tap.
  Engine::Object& panel = *GameContext::Require().sceneUIPanel;
  Engine::Object& hair = world.create("HairBubble", &panel);
  hair.add<ChoosehairBubble>();
  m.Create(g.object(), "key_first", 4);
  Engine::Object& bar = world.create("Progress", &panel);
  Tourist& bob = guest("Bob", {2, 1});
  m.Create(bob.object(), "key_second", 4);
  ASSERT_EQ(m.aliveDialogBox.size(), 2u);
  EXPECT_LT(m.aliveDialogBox[0]->object().siblingIndex(), m.aliveDialogBox[1]->object().siblingIndex());
  EXPECT_LT(m.aliveDialogBox[1]->object().siblingIndex(), hair.siblingIndex());
  EXPECT_LT(m.aliveDialogBox[1]->object().siblingIndex(), bar.siblingIndex());
  m.Create(g.object(), "key_third", 4);  // Ann's first line goes, her new one stands in front of Bob's
  ASSERT_EQ(m.aliveDialogBox.size(), 2u);
  EXPECT_LT(m.aliveDialogBox[0]->object().siblingIndex(), m.aliveDialogBox[1]->object().siblingIndex());
  EXPECT_LT(m.aliveDialogBox[1]->object().siblingIndex(), hair.siblingIndex());
}

TEST_F(FloorSpeech, TheQueueAndTheWorkingChairsChatByThemselves) {
  DialogManager& m = manager();
  GuestQueue& q = queue("BarberQueue", {0, -3}, {0, -1}, 5, 1);
  Server& barber = station("Barber", ServiceType::Barber, {"200"}, &q);
  GameContext::ctx->barberServer = &barber;
  frame();
  Tourist& waiting = guest("Waiting", {0, -3});
  q.Enqueue(waiting);
  run(5.05f);
  EXPECT_EQ(bubbles(m), std::vector<std::string>{"Waiting: key_always"});

  // A chair at work: its customer chats (a line of chance 0, so only now and then).
  Tourist& seated = guest("Seated", {4, 3});
  Service& chair = *barber.services[0];
  chair.state = ServiceState::Work;
  chair.currentGuest = &seated;
  bool spoke = false;
  for (int s = 0; s < 600 && !spoke; ++s) {
    run(1);
    for (auto& line : bubbles(m)) spoke = spoke || line == "Seated: key_rarely";
  }
  EXPECT_TRUE(spoke);
}

TEST_F(FloorSpeech, WithoutLinesTheChatterStaysQuietAndGoesOn) {
  tables("[]");
  DialogManager& m = manager();
  GuestQueue& q = queue("BarberQueue", {0, -3}, {0, -1}, 5, 1);
  GameContext::ctx->barberServer = &station("Barber", ServiceType::Barber, {"200"}, &q);
  frame();
  q.Enqueue(guest("Waiting", {0, -3}));
  run(30);
  EXPECT_TRUE(bubbles(m).empty());
  EXPECT_EQ(world.routineCount(), 2u);  // both chatter routines still run
}

TEST_F(FloorSpeech, NearbyGuestsEachRollAndOnlyThoseWalkingFreelySpeak) {
  DialogManager& m = manager();
  Tourist& free1 = guest("Free");
  Tourist& held = guest("Held");
  held.object().add<SpineCharacter>().autoSwitchIdleWalk = false;
  Tourist& free2 = guest("Far");
  nearby->guests = {&free1, &held, &free2};
  m.UniversialVicinalDialogTrigger({0, 0, 0}, 2, 4, DialogManager::kThief);
  EXPECT_EQ(bubbles(m), (std::vector<std::string>{"Free: key_thief", "Far: key_thief"}));
  m.ExactDialogTrigger(held.object(), 1);  // an exact line has no roll and no mode test
  EXPECT_EQ(bubbles(m).back(), "Held: key_rarely");
}
