// The developer panel from its layout over the small game of the window tests: its rows change the player's state
// only with what the tables hold, open their windows by name (stand-ins here) and read their fields as typed.
#include "store/developer/debug_panel.hpp"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "../../hud/window_game_fixture.hpp"
#include "core/windows/pary_result.hpp"
#include "engine/ui/input_field.hpp"
#include "floor/backyard/produce_context.hpp"
#include "store/developer/debug_item.hpp"
#include "store/register_store_types.hpp"

namespace Lumen::Testing {

class DebugPanelTest : public WindowGameTest {
 protected:
  void SetUp() override {
    auto adorn = std::string(tableRows["Adorn"]);
    adorn.insert(adorn.rfind(']'),
                 R"(,{"ID":7,"Group":2800,"Level":0},{"ID":8,"Group":2800,"Level":1},
                     {"ID":9,"Group":3500,"Level":0},{"ID":10,"Group":3500,"Level":1})");
    tableRows["Adorn"] = adorn;
    tableRows["Letter"] =
        R"([{"ID":1,"Type":0,"ProductClaim1":"-1","ProductClaim2":"-1","Odd1":100},
            {"ID":2,"Type":1,"Name":"key_letter_2","ProductClaim1":"-1","ProductClaim2":"-1","Odd1":100},
            {"ID":3,"Type":2,"Name":"key_letter_3","ProductClaim1":"1,2,3","ProductClaim2":"-1","Odd1":100}])";
    WindowGameTest::SetUp();
    startGame(false, false);
    registerStoreTypes(*ui.layouts);
    GameManager::Instance->IsDebug = true;
    for (const char* name : {"ParyPanel", "ProducePanel", "AwheelPanel", "BarBerPanel", "GrowingPackagePanel",
                             "NewFuncPanel", "NewYearAdornPanel"})
      addStandIn(name);
    UIManagers::Instance->MiniBigSheet = [this](BagPick pick) { smallBags.push_back(bool(pick)); };
    UIManagers::Instance->PostManSheet = [this](std::any) { ++postman; };
    panel = &addWindow("Prefabs/UI/Debug/DebugPanel");
    UIManagers::Instance->ShowWindow("MenuPanel", "DebugPanel", {});
    ui.run(0.5f);
  }

  DebugItem& row(const char* name) { return panel->findDeep(name)->require<DebugItem>(); }
  // Types into a field of a row as the player does: the text, then the end of the edit.
  void type(const char* rowName, const char* field, const std::string& text) {
    auto& f = panel->findDeep(rowName)->findDeep(field)->require<InputField>();
    f.setText(text);
    f.onEndEdit.emit(f.object(), text);
  }
  // The row's button, as a tap on it raises it (most rows lie outside the list's view here).
  void press(const char* rowName) {
    Button& b = *row(rowName).btn;
    b.onClick.emit(b.object());
    ui.frame();
  }
  std::string saved(const char* key) { return prefs->getText(key, ""); }

  Object* panel = nullptr;
  std::vector<bool> smallBags;
  int postman = 0;
};

TEST_F(DebugPanelTest, CurrencyGivesEachFilledFieldAndReadsOnlyWholeNumbers) {
  const int64_t silver = store->GetPlayerSilver(), gold = store->GetPlayerGold();
  const int64_t prestige = store->GetPlayerPrestige(), gems = store->GetPlayerGems();
  type("Currency", "ItemInputVal", "1000");
  type("Currency", "ItemInputGem", " 5 ");
  press("Currency");
  EXPECT_EQ(store->GetPlayerSilver(), silver + 1000);
  EXPECT_EQ(store->GetPlayerGems(), gems + 5);
  EXPECT_EQ(store->GetPlayerGold(), gold);
  EXPECT_EQ(store->GetPlayerPrestige(), prestige);

  // A text that is no whole number counts as 0 and says so; the value field keeps it as its text.
  type("Currency", "ItemInputVal", "12x");
  EXPECT_EQ(row("Currency").inputValI, 0);
  EXPECT_EQ(row("Currency").inputStr, "12x");
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("12x"), std::string::npos);
  // The value field is 64 bits wide.
  type("Currency", "ItemInputVal", "5000000000");
  EXPECT_EQ(row("Currency").inputValI, 5'000'000'000);
}

// Each single-item row refuses what the tables lack, with a log line, and leaves the save as it was; what the
// tables hold goes through.
TEST_F(DebugPanelTest, AGroupLevelOrIdTheTablesLackNeverReachesTheSave) {
  struct Case {
    const char* row;
    const char* group;  // typed into the group field, or none
    const char* id;     // typed into the id (level) field
    const char* key;    // the saved key the row writes
  };
  const Case refused[] = {
      {"Adron", "100", "7", "Adorn"},        {"Adron", "150", "1", "Adorn"},       {"Hair", "300", "3", "Hair"},
      {"Employee", "1100", "1", "Employee"}, {"Employee", "900", "0", "Employee"}, {"Item", "1", "2", "Bag"},
      {"Item", "2000", "1", "Bag"},          {"Letter", nullptr, "9", "Letter"},   {"Spices", nullptr, "4", "Spices"},
      {"Perfume", nullptr, "2", "Perfume"},
  };
  for (const Case& c : refused) {
    if (c.key == std::string("Bag") || c.key == std::string("Spices") || c.key == std::string("Perfume"))
      type(c.row, "ItemInputVal", "3");
    if (c.group) type(c.row, "ItemInputGroup", c.group);
    type(c.row, "ItemInputID", c.id);
    const std::string before = saved(c.key);
    logged.clear();
    press(c.row);
    EXPECT_EQ(saved(c.key), before) << c.row << " " << (c.group ? c.group : "") << " " << c.id;
    EXPECT_EQ(logged.size(), 1u) << c.row << " " << c.id;
  }

  type("Adron", "ItemInputGroup", "100");
  type("Adron", "ItemInputID", "2");
  press("Adron");
  EXPECT_EQ(store->GetAdornLv(100), 2);
  type("Item", "ItemInputGroup", "1005");
  type("Item", "ItemInputID", "0");  // a special item is at level -1 whatever is typed
  type("Item", "ItemInputVal", "4");
  press("Item");
  EXPECT_EQ(store->GetBagBeanNum(1005, -1), 4);
  type("Spices", "ItemInputID", "7");
  type("Spices", "ItemInputVal", "2");
  press("Spices");
  EXPECT_EQ(store->GetSpicesNum(7), 2);
  type("Letter", "ItemInputID", "2");
  press("Letter");
  EXPECT_TRUE(store->GetHadLetter(2));
}

// The letter draw reads the value field as text and shows what it drew, or nothing.
TEST_F(DebugPanelTest, ALetterDrawShowsTheLetterForTheTypedProducts) {
  type("RandomLetter", "ItemInputVal", "1,2,3");
  press("RandomLetter");
  EXPECT_EQ(text(*panel, "List/Viewport/Content/RandomLetter/Fields/MultilingualTxt"), "key_letter_3 - 1,2,3 - -1");
  type("RandomLetter", "ItemInputVal", "4,5,6");
  press("RandomLetter");
  EXPECT_EQ(text(*panel, "List/Viewport/Content/RandomLetter/Fields/MultilingualTxt"), "");
  // Every letter of a kind other than 0 is marked received.
  press("AllLetter");
  EXPECT_FALSE(store->GetHadLetter(1));
  EXPECT_TRUE(store->GetHadLetter(2));
  EXPECT_TRUE(store->GetHadLetter(3));
}

TEST_F(DebugPanelTest, EveryBuildingUpGoesToItsTableLevel) {
  struct Case {
    int group;
    std::optional<int> level;
  };
  const Case cases[] = {{50, {}},  {100, 9},   {699, 9},   {700, 6},   {1000, 8},  {1050, {}},
                        {1600, 8}, {1650, {}}, {1700, 8},  {2400, 7},  {2450, {}}, {2800, 4},
                        {3100, 7}, {3150, {}}, {3500, 25}, {3550, {}}, {4000, 6},  {4001, {}}};
  for (const Case& c : cases) EXPECT_EQ(AllAdronUpLevel(c.group), c.level) << c.group;

  // Over the small tables only the levels they hold are set; the rest is refused with a line each.
  press("AllAdronUp");
  EXPECT_EQ(store->GetAdornLv(100), 0);
  EXPECT_EQ(store->GetAdornLv(3500), 0);
  const int reception = store->GetAdornLv(200);
  press("AllAdron");
  EXPECT_EQ(store->GetAdornLv(100), 1);
  EXPECT_EQ(store->GetAdornLv(2800), 1);
  EXPECT_EQ(store->GetAdornLv(200), reception);  // its table has no level 1
}

TEST_F(DebugPanelTest, TheWindowRowsOpenTheirWindowsByName) {
  // The first manufactory: nothing before it is built (its level 0 makes nothing), its production window while it
  // is idle, only the small bag while it works.
  logged.clear();
  press("Produce");
  EXPECT_FALSE(isShown("ProducePanel"));
  EXPECT_EQ(logged.size(), 1u);
  store->SetAdornLv(2800, 1);
  press("Produce");
  ASSERT_TRUE(isShown("ProducePanel"));
  const auto& context = std::any_cast<const ProduceContext&>(UIManagers::Instance->GetWindow("ProducePanel")->Object);
  ASSERT_NE(context.adorn, nullptr);
  EXPECT_EQ(context.adorn->Group, 2800);
  EXPECT_EQ(context.adorn->Level, 1);
  UIManagers::Instance->GetWindow("ProducePanel")->HideWindow("ProducePanel");
  ui.run(0.5f);
  store->SetAdornProductTime(2800, clock.now());
  press("Produce");
  EXPECT_FALSE(isShown("ProducePanel"));
  EXPECT_EQ(smallBags, std::vector<bool>{false});
  press("MiniBig");
  EXPECT_EQ(smallBags, (std::vector<bool>{false, true}));
  press("PostMan");
  EXPECT_EQ(postman, 1);

  // The wishing pool is built first when it is not.
  press("Pary");
  EXPECT_EQ(store->GetAdornLv(2500), 1);
  ASSERT_TRUE(isShown("ParyPanel"));
  EXPECT_TRUE(std::any_cast<ParyResult>(&UIManagers::Instance->GetWindow("ParyPanel")->Object));
  UIManagers::Instance->GetWindow("ParyPanel")->HideWindow("ParyPanel");
  ui.run(0.5f);
  EXPECT_TRUE(isShown("DebugPanel"));

  // The rush closes the panel first.
  press("Test");
  ui.run(0.5f);
  EXPECT_TRUE(isShown("BarBerPanel"));
  EXPECT_FALSE(isShown("DebugPanel"));
}

TEST_F(DebugPanelTest, TheConsoleGivesItsFixedAmounts) {
  Object& console = *panel->findDeep("Console");
  EXPECT_TRUE(console.activeSelf());
  const int64_t silver = store->GetPlayerSilver(), prestige = store->GetPlayerPrestige();
  ui.tap(console.child("Silver"));
  ui.tap(console.child("Prestige"));
  ui.frame();
  EXPECT_EQ(store->GetPlayerSilver(), silver + DebugConsole::kSilver);
  EXPECT_EQ(store->GetPlayerPrestige(), prestige + DebugConsole::kPrestige);
}

}  // namespace Lumen::Testing
