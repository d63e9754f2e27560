// The tip box's bubble over the consumption counter, in the real game at the salon's starting view: the counter
// stands at the view's left edge, under the HUD's left column (which grows by one tile once the main tasks are
// open), so the bubble must stand clear of it for the player to read the balance and tap it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "drive.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"
#include "probe.hpp"
#include "sample_saves.hpp"

using namespace Lumen;
using namespace Lumen::Drive;
namespace fs = std::filesystem;

namespace {

bool within(const Engine::Object* o, const Engine::Object& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

void collectGraphics(Engine::Object& o, std::vector<Engine::Object*>& out) {
  if (!Probe::visible(o)) return;
  if (o.get<Engine::Graphic>()) out.push_back(&o);
  for (Engine::Object* c : o.children()) collectGraphics(*c, out);
}

// Every tap on the bubble's body reaches it, and nothing the HUD draws lies over its amount.
void expectClearOfTheHud(Driver& driver, const std::string& salon) {
  Engine::World& world = driver.world();
  ASSERT_EQ(Driver::frontWindow(), nullptr) << salon << ": a window stands over the floor";
  Engine::Object* bubble = Probe::find(world, "YardUI/TipBubble/Bubble");
  ASSERT_NE(bubble, nullptr) << salon << ": no tip bubble";
  Engine::Object* amount = Probe::find(world, "TipBubble/Bubble/Amount");
  ASSERT_NE(amount, nullptr) << salon;
  const Engine::Rect box = *Probe::screenRect(*bubble);
  const Engine::Rect text = *Probe::screenRect(*amount);
  EXPECT_GE(box.x, 0) << salon;
  EXPECT_LE(box.x + box.w, 540) << salon;
  for (float fx : {0.2f, 0.5f, 0.8f})
    for (float fy : {0.15f, 0.4f, 0.6f}) {
      Engine::Vec2 at{box.x + box.w * fx, box.y + box.h * fy};
      Engine::Object* hit = Probe::targetAt(world, at);
      EXPECT_TRUE(within(hit, *bubble)) << salon << ": a tap at " << at.x << "," << at.y << " reaches "
                                        << (hit ? hit->path() : std::string("nothing"));
    }
  // Only its body takes taps: a piece of garbage by the counter, under the tail's corner, keeps its own.
  const Engine::Vec2 corner{box.x + box.w * 0.12f, box.y + box.h * 0.94f};
  EXPECT_FALSE(within(Probe::targetAt(world, corner), *bubble)) << salon << ": the tail's corner takes taps";
  Engine::Object* hud = Probe::find(world, "Canvas/MenuPanel");
  ASSERT_NE(hud, nullptr) << salon;
  std::vector<Engine::Object*> drawn;
  collectGraphics(*hud, drawn);
  for (Engine::Object* g : drawn) {
    const Engine::Rect r = *Probe::screenRect(*g);
    if (r.w >= 400 || r.h >= 400) continue;  // a backdrop, not a control
    const Engine::Rect over = r.intersect(text);
    EXPECT_FALSE(over.w > 0 && over.h > 0) << salon << ": " << g->path() << " lies over the amount";
  }
}

}  // namespace

TEST(TipBubbleView, ReadsWholeAtTheStartingViewInAYoungAndAFullyBuiltSalon) {
  char name[] = "/tmp/lumen-tipview-XXXXXX";
  const fs::path root = mkdtemp(name);
  DriveOptions options;
  options.scene = "Start";
  options.saveDir = root.string();
  std::ostringstream out;
  Driver driver(options, out);
  driver.run("set Guide 22");
  driver.run("set PrivacyState 1");
  driver.run("set PlayerPrestige 300");
  driver.run("set TipBalance 1750");
  // The chair and the tip box built, nothing else: the HUD's left column as a young salon has it.
  driver.run(
      R"(set Adorn "{\"100\":{\"AdornGroup\":100,\"AdornLevel\":3,\"UsedCount\":0,\"ProductTime\":\"01/01/0001 00:00:00\",\"ParyAdCount\":0,\"ParyFreeCd\":false,\"ParyTime\":\"01/01/0001 00:00:00\",\"AdVidwCount\":0,\"FirstAdShowCount\":0,\"FirstUse\":false},\"800\":{\"AdornGroup\":800,\"AdornLevel\":2,\"UsedCount\":0,\"ProductTime\":\"01/01/0001 00:00:00\",\"ParyAdCount\":0,\"ParyFreeCd\":false,\"ParyTime\":\"01/01/0001 00:00:00\",\"AdVidwCount\":0,\"FirstAdShowCount\":0,\"FirstUse\":false}}")");
  driver.run("until Floor/Tiles 120");
  // Every guest met: no announcement of a new one comes up over the floor.
  SampleSaves::MeetEveryVisitor();
  driver.restart(60);
  driver.run("until Floor/Tiles 120");
  driver.run("until YardUI/TipBubble/Bubble 10");
  driver.runFor(1);
  expectClearOfTheHud(driver, "young salon");

  SampleSaves::MidGame();
  SampleSaves::MeetEveryVisitor();
  SampleSaves::FullyBuilt();
  driver.restart(60);
  driver.run("until Floor/Tiles 120");
  driver.run("until YardUI/TipBubble/Bubble 10");
  driver.runFor(1);
  expectClearOfTheHud(driver, "fully built salon");
  EXPECT_TRUE(driver.takeErrors().empty());
  fs::remove_all(root);
}
