// Station visuals and building taps: an animated building's look by level and its "Init", what a tap on a built
// or unbuilt building does (and when it does nothing), and the build effect's size and delayed play.
#include <gtest/gtest.h>

#include "coins_fixture.hpp"
#include "core/tables/data_manager.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_data.hpp"
#include "engine/render/camera.hpp"
#include "floor/camera/zoom_in_zoom_out.hpp"
#include "floor/visuals/scaled_spine_effect.hpp"
#include "floor/visuals/spine_service.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

// A rig one quad of the given width, with the clips the building and the effect play.
std::shared_ptr<const Engine::SkeletonData> rig(int width) {
  std::string clips;
  for (const char* c : {"daiji0", "daiji1", "daiji3", "animation"})
    clips += std::string("<clip name=\"") + c + "\" duration=\"1\"><bone name=\"root\"><rotate><key time=\"0\" " +
             "value=\"0\"/></rotate></bone></clip>";
  return Engine::SkeletonData::parse(
      "<skeleton scale=\"0.01\"><bone name=\"root\"/><slot name=\"body\" bone=\"root\" attachment=\"body\"/>"
      "<skin name=\"default\"><attachment slot=\"body\" name=\"body\" sprite=\"test/square\" width=\"" +
          std::to_string(width) + "\" height=\"100\"/></skin>" + clips + "</skeleton>",
      "rig.xml");
}

// Records the messages a building's facilities hear.
class Facility : public Engine::Component {
 public:
  std::vector<std::string> heard;
  void awake() override {
    onMessage("Init", [this] { heard.push_back("Init"); });
    onMessage("OnTargetClick", [this] { heard.push_back("OnTargetClick"); });
  }
};

class FloorVisuals : public PickupsTest {
 protected:
  void SetUp() override {
    PickupsTest::SetUp();
    std::string adorn = floorTables();
    adorn.pop_back();
    adorn += R"(,{"ID":90,"Group":2500,"Level":0},{"ID":91,"Group":2500,"Level":1},{"ID":92,"Group":3900,"Level":0},
      {"ID":93,"Group":3900,"Level":1},{"ID":94,"Group":4000,"Level":0},{"ID":95,"Group":4000,"Level":1}])";
    retable({{"Adorn", adorn}});
    DataManager::Instance = data.get();
    auto& skeletons = world.system<Engine::Skeletons>();
    skeletons.put("test/narrow", rig(100));
    skeletons.put("test/wide", rig(400));
    skeletons.put("test/effect", rig(200));
    floor();
  }
  void TearDown() override {
    PickupsTest::TearDown();
    DataManager::Instance = nullptr;
    ZoomInZoomOut::Instance = nullptr;
  }
  // An animated building of a group, at its saved level once a frame has run.
  SpineService& building(const std::string& group, const char* look = "test/narrow") {
    Engine::Object& o = world.create("Building" + group);
    o.add<Engine::Skeleton>().setData(look);
    auto& s = o.add<SpineService>();
    s.serviceId = group;
    facility = &o.add<Facility>();
    auto& server = world.create("Server" + group).add<Server>();
    server.services.emplace_back(&s);
    return s;
  }
  Facility* facility = nullptr;
};

}  // namespace

TEST_F(FloorVisuals, AnAnimatedBuildingPlaysItsLevelAndTellsItsFacilities) {
  store->SetAdornLv(3900, 3);
  SpineService& s = building("3900");
  frame();
  EXPECT_EQ(s.GetMeshRenderer()->currentName(), "daiji3");
  EXPECT_EQ(facility->heard, std::vector<std::string>{"Init"});
  s.SetLevel(0);
  EXPECT_EQ(s.GetMeshRenderer()->currentName(), "daiji0");
  EXPECT_EQ(s.currentLevel, 0);
  EXPECT_EQ(s.EffectTarget(), s.GetMeshRenderer());
}

TEST_F(FloorVisuals, ATapReachesABuiltBuildingButNotDuringTheGuideADragOrALockedCentre) {
  store->SetAdornLv(1000, 1);
  SpineService& s = building("1000");
  frame();
  facility->heard.clear();
  s.onTapped();
  EXPECT_EQ(facility->heard, std::vector<std::string>{"OnTargetClick"});

  facility->heard.clear();
  {
    FakeGuide guide;
    s.onTapped();
  }
  auto& zoom = world.create("CameraRig").add<ZoomInZoomOut>();
  zoom.VirtualCamera = &world.create("Virtual").add<Engine::VirtualCamera>();
  frame();
  zoom.cameraMoved = true;
  s.onTapped();
  zoom.cameraMoved = false;
  EXPECT_TRUE(facility->heard.empty());

  store->SetAdornLv(2500, 1);  // built, but the back yard is still locked
  SpineService& yard = building("2500");
  frame();
  facility->heard.clear();
  yard.onTapped();
  EXPECT_TRUE(facility->heard.empty());
}

TEST_F(FloorVisuals, AnUnbuiltBuildingAsksForItsWindowWhichMayNotBeThereYet) {
  store->SetUnlockTherapeuticCentre(true);
  store->SetUnlockPerfumeResearchCentre(true);
  store->SetAdornLv(3900, 1);
  SpineService& s = building("4000");
  frame();
  facility->heard.clear();
  std::vector<std::string> warnings;
  int sink = Engine::Log::addSink([&](Engine::LogLevel level, const std::string& line) {
    if (level == Engine::LogLevel::Warning) warnings.push_back(line);
  });
  UIManagers windows;
  UIManagers::Instance = &windows;
  s.onTapped();  // no building window in this game yet: a warning, and nothing breaks
  UIManagers::Instance = nullptr;
  s.onTapped();
  Engine::Log::removeSink(sink);
  EXPECT_EQ(facility->heard, std::vector<std::string>{});
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("AdornInfoPanel"), std::string::npos);
}

TEST_F(FloorVisuals, TheBuildEffectIsSizedToItsBuildingAndPlaysAfterItsDelay) {
  for (auto [target, own, scale] :
       std::vector<std::tuple<float, float, float>>{{4, 2, 1}, {0.5f, 2, 0.5f}, {1.4f, 2, 0.7f}, {1, 0, 1}})
    EXPECT_FLOAT_EQ(ScaledSpineEffect::ScaleFor(target, own), scale) << target << " over " << own;

  Engine::Object& fx = world.create("UnlockEffect");
  Engine::Object& anim = world.create("Anim", &fx);
  anim.add<Engine::Skeleton>().setData("test/effect");
  anim.setActive(false);
  auto& effect = fx.add<ScaledSpineEffect>();
  SpineService& narrow = building("3900", "test/narrow");
  SpineService& wide = building("4000", "test/wide");
  narrow.object().setPosition({-3, 1, 0});
  wide.object().setPosition({5, 2, 0});
  frame();
  effect.DelayPlay(narrow.EffectTarget(), 0.5f);
  run(0.2f);
  effect.DelayPlay(wide.EffectTarget(), 0.5f);  // a second call within the delay moves it
  run(0.45f);
  EXPECT_FALSE(anim.activeSelf());
  run(0.1f);
  EXPECT_TRUE(anim.activeSelf());
  EXPECT_NEAR(fx.position().x, 5, 1e-4);
  EXPECT_NEAR(fx.position().y, 2, 1e-4);
  EXPECT_FLOAT_EQ(fx.localScale().x, 1);  // four units wide under an effect of two
  run(1.05f);
  EXPECT_FALSE(anim.activeSelf());  // hidden after its first pass

  effect.Play(*narrow.EffectTarget());
  EXPECT_FLOAT_EQ(fx.localScale().x, 0.5f);
}
