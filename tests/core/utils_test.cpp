// The shared helpers: short amounts, the capsule cost of a wait, hex colours, enumeration names, child lookup,
// random picks and shuffles from the game's generator, and the resource holder's sprite families.
#include "core/utils/utils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <vector>

#include "core/res/res.hpp"
#include "core/scenes/scene_name.hpp"
#include "core/utils/collection_extensions.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

using namespace Lumen;
using namespace Lumen::Engine;
using namespace std::chrono_literals;

namespace {

// Up to five characters, the minus sign included, the amounts here stay whole: 99999 and -9999 do,
// while 100000 and -12345 are shortened. Rounding to two decimals does not move an amount on to
// the next unit, so 999999 is 1000.00K and not 1.00M. The small q stands at 10^15 and the capital
// Q at 10^18. INT64_MIN is tried because its positive counterpart does not fit in int64_t.
TEST(Utils, BigNumberToString) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {99999, "99999"},
      {-9999, "-9999"},
      {100000, "100.00K"},
      {999999, "1000.00K"},
      {-12345, "-12.35K"},
      {1234567, "1.23M"},
      {999999999, "1000.00M"},
      {1000000000, "1.00B"},
      {1000000000000, "1.00T"},
      {2500000000000000, "2.50q"},
      {1000000000000000000, "1.00Q"},
      {INT64_MAX, "9.22Q"},
      {INT64_MIN, "-9.22Q"},
  };
  for (auto [amount, shown] : cases) EXPECT_EQ(Utils::BigNumberToString(amount), shown) << amount;
}

// The number in the braces picks the value, wherever it stands in the text. With three values the
// indexes run from 0 to 2, so {3} is left as it is. A filled-in value is not searched again: the
// value "{0}" appears literally, where a repeated search would never end.
TEST(Utils, PlaceholdersAreFilledInOrderAndOthersKept) {
  EXPECT_EQ(Utils::FillPlaceholders("Makes {1} Lv.{0} ({2} uses) {3}", {"2", "Wig", "5"}),
            "Makes Wig Lv.2 (5 uses) {3}");
  EXPECT_EQ(Utils::FillPlaceholders("{0}{0}", {"{0}"}), "{0}{0}");
}

// Each upper bound belongs to the cheaper step: 15 minutes cost 1 and one second more costs 2. The
// cost is 2 up to 30 minutes, 3 up to an hour, 5 up to two hours and 10 in the longer waits tried.
// A wait of zero or one already past still costs 1.
TEST(Utils, NeedTimeSpeed) {
  const std::pair<std::chrono::duration<double>, int> cases[] = {
      {-5min, 1}, {0s, 1},    {15min, 1}, {15min + 1s, 2}, {30min, 2}, {31min, 3},
      {1h, 3},    {61min, 5}, {2h, 5},    {2h + 1s, 10},   {3h, 10},
  };
  for (auto [wait, capsules] : cases) EXPECT_EQ(Utils::NeedTimeSpeed(wait), capsules) << wait.count() << " s";
}

// Six digits give a full alpha of 1, and with eight the last two are the alpha. The three-digit
// short form and digits that are not hexadecimal throw instead of giving some default colour.
TEST(Utils, HexToColor) {
  EXPECT_EQ(Utils::HexToColor("#FFFFFF"), (Color{1, 1, 1, 1}));
  Color c = Utils::HexToColor("#7c5245");
  EXPECT_FLOAT_EQ(c.r, 0x7c / 255.f);
  EXPECT_FLOAT_EQ(c.g, 0x52 / 255.f);
  EXPECT_FLOAT_EQ(c.b, 0x45 / 255.f);
  EXPECT_FLOAT_EQ(c.a, 1);
  EXPECT_FLOAT_EQ(Utils::HexToColor("#00000080").a, 0x80 / 255.f);
  EXPECT_THROW(Utils::HexToColor("#FFF"), std::invalid_argument);
  EXPECT_THROW(Utils::HexToColor("#GG0000"), std::invalid_argument);
}

TEST(Utils, EnumNamesAndChildLookup) {
  EXPECT_EQ(Utils::GetNameFromEnum(SceneName::Main), "Main");
  // A value without a name gives no text at all, not its number.
  EXPECT_EQ(Utils::GetNameFromEnum(static_cast<SceneName>(7)), std::nullopt);
  EXPECT_EQ(Utils::GetNameFromEnum(Bean::PlayerSilver), "PlayerSilver");

  World world;
  Object& root = world.create("Root");
  Object& label = world.create("Label", &world.create("Info", &root));
  Text& text = label.add<Text>();
  // Without a path the search looks on the given object itself. A child without the component, a
  // path that leads nowhere and a null root all give null, so callers need one check for the
  // three.
  EXPECT_EQ(Utils::Find<Text>(&root, "Info/Label"), &text);
  EXPECT_EQ(Utils::Find<Text>(&label), &text);
  EXPECT_EQ(Utils::Find<Text>(&root, "Info"), nullptr);
  EXPECT_EQ(Utils::Find<Text>(&root, "Nowhere"), nullptr);
  EXPECT_EQ(Utils::Find<Text>(nullptr, "Info/Label"), nullptr);
}

TEST(CollectionExtensions, PicksAndShufflesComeFromTheGivenGenerator) {
  Random a(5), b(5);
  std::vector<int> none;
  // An empty list and a null one both give the element type's default, which for int is 0 and
  // cannot be told from a picked 0.
  EXPECT_EQ(CollectionExtensions::Random(none, a), 0);
  EXPECT_EQ(CollectionExtensions::Random(static_cast<const std::vector<int>*>(nullptr), a), 0);
  std::vector<std::string> names = {"Ana", "Bo", "Cleo"};
  std::set<std::string> picked;
  // With even picks, the chance that 60 draws miss one of three names is below one in a billion,
  // and the fixed seed makes each run the same.
  for (int i = 0; i < 60; ++i) picked.insert(CollectionExtensions::Random(names, a));
  EXPECT_EQ(picked.size(), 3u);

  // The same seed gives the same order; every order of three turns up; a single element stays.
  std::vector<int> x = {1, 2, 3, 4, 5, 6, 7, 8}, y = x;
  // Nothing has been drawn from b before this, so it stands where the new c will start. A draw
  // from b further up would break the comparison.
  CollectionExtensions::Shuffle(x, b);
  Random c(5);
  CollectionExtensions::Shuffle(y, c);
  EXPECT_EQ(x, y);
  std::vector<int> sorted = x;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Three elements have six orders, so an even shuffle gives each about 100 of the 600. The bound
  // of 60 leaves room for chance but catches a shuffle that clearly favours some orders.
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 600; ++i) {
    std::vector<int> three = {1, 2, 3};
    ++orders[CollectionExtensions::ShuffleEx(three, a)];
  }
  EXPECT_EQ(orders.size(), 6u);
  for (auto& [order, n] : orders) EXPECT_GT(n, 60);
  std::vector<int> one = {9};
  CollectionExtensions::Shuffle(one, a);
  EXPECT_EQ(one, std::vector<int>{9});
}

// A name that is not found gives null, while a family that a lookup does not serve and an index
// outside the list throw, each with its own exception type. The name is compared strictly enough
// that "100" does not find "hairs/100".
TEST(Res, FamiliesSearchedByNameAndByIndex) {
  World world;
  Res& res = world.create("Resources").add<Res>();
  res.Hairs = {"hairs/lock", "hairs/100"};
  res.Custom = {"people/face"};
  res.HairQuality = {"frames/green", "frames/blue", "frames/purple", "frames/gold"};
  EXPECT_EQ(res.GetSpriteByName("100", Res::RESTYPE::Hairs), nullptr);
  EXPECT_EQ(res.GetSpriteByName("BGM", Res::RESTYPE::AudioClips), nullptr);
  EXPECT_EQ(res.GetSpriteByName("nobody", Res::RESTYPE::Custom), nullptr);
  EXPECT_EQ(res.GetSpriteByIdx(0, Res::RESTYPE::Products), nullptr);
  // These families have no lookup by index. The exception must carry the parameter's name and the
  // rejected number, and 11 is tried as a cast value.
  for (Res::RESTYPE rejected :
       {Res::RESTYPE::Custom, Res::RESTYPE::NewYearAdorn, Res::RESTYPE::Help, static_cast<Res::RESTYPE>(11)}) {
    try {
      res.GetSpriteByIdx(0, rejected);
      ADD_FAILURE() << "family " << static_cast<int>(rejected) << " was not rejected";
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "_type");
      EXPECT_EQ(e.ActualValue(), static_cast<int>(rejected));
    }
  }
  EXPECT_THROW(res.GetSpriteByName("x", static_cast<Res::RESTYPE>(12)), ArgumentOutOfRangeException);
  // Four frames have the indexes 0 to 3, so 4 is the first one past the end.
  EXPECT_THROW(res.GetSpriteByIdx(4, Res::RESTYPE::HairQuality), std::out_of_range);
  EXPECT_THROW(res.GetSpriteByIdx(-1, Res::RESTYPE::Perfume), std::out_of_range);
}

}  // namespace
