// The tutorial played by taps, as tests/play/tutorial.drive plays it, with more seeds: where the guests come from and
// what they ask for changes with the seed, the path through the tutorial must not.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/assets.hpp"
#include "drive.hpp"
#include "script.hpp"

namespace {

TEST(Tutorial, EverySeedFinishesTheTutorialByTaps) {
  std::ifstream file(Lumen::findAssets().parent_path() / "tests" / "play" / "tutorial.drive");
  ASSERT_TRUE(file) << "tests/play/tutorial.drive";
  std::stringstream text;
  text << file.rdbuf();
  const auto lines = Lumen::Drive::parseScript(text.str());
  for (uint64_t seed : {2, 3, 5, 8}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Lumen::Drive::DriveOptions options;
    options.scene = "Start";
    options.seed = seed;
    std::ostringstream out, err;
    EXPECT_EQ(Lumen::Drive::runScript(lines, options, out, err), 0) << err.str();
  }
}

}  // namespace
