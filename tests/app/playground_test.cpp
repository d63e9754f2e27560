// The engine playground run headless for a simulated minute: every figure walks, none ever stands inside the
// furniture, and nothing is logged as an error.
#include <gtest/gtest.h>

#include "app/assets.hpp"
#include "app/game.hpp"
#include "app/playground/wanderer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/path/path_finder.hpp"
#include "engine/platform/clock.hpp"

using namespace Lumen;
using namespace Lumen::Engine;

// Starts the playground scene with a fixed seed and steps it by hand, asking the path finder's own
// graph after each frame whether every figure stands on walkable ground. A minimum number of
// finished walks keeps figures that merely stand still from passing.
TEST(Playground, FiguresWalkRoundTheFurnitureForAMinute) {
  auto dir = std::filesystem::temp_directory_path() / ("lumen-playground-" + std::to_string(getpid()));
  SimulatedClock clock(*LocalTime::parse("2026-03-02 09:00:00"));
  // The error count belongs to the whole process, so it is compared with this starting value
  // rather than with zero.
  int errors = Log::errorCount();
  {
    GameSetup setup;
    setup.assets = findAssets();
    setup.saveDir = dir;
    setup.clock = &clock;
    setup.seed = 7;
    Game game(setup);
    game.start("Playground");
    auto& paths = game.world().system<PathFinder>();
    std::vector<Wanderer*> figures;
    for (Object* r : game.world().roots()) r->getAllInChildren<Wanderer>(figures);
    ASSERT_EQ(figures.size(), 4u);
    // 3600 frames of a sixtieth of a second make the minute.
    for (int frame = 0; frame < 60 * 60; ++frame) {
      game.frame(1 / 60.f, false);
      for (Wanderer* w : figures) {
        Vec3 p = w->object().position();
        ASSERT_TRUE(paths.graph().walkable({p.x, p.y}))
            << w->object().name() << " stands in furniture at " << p.x << "," << p.y << " in frame " << frame;
      }
    }
    for (Wanderer* w : figures) EXPECT_GE(w->walksDone(), 3) << w->object().name() << " hardly walked";
  }
  EXPECT_EQ(Log::errorCount(), errors);
  std::filesystem::remove_all(dir);
}
