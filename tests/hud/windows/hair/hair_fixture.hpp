/*
 * Supplies the hairstyle tests with table rows, English texts and windows, plus short ways to
 * reach the catalogue, a single row of it and the detail window. The data comes first: rows go
 * into tableRows, the base fixture sets itself up, and then the layout types and texts are
 * registered. A test then brings up the game and changes the shared store, and opening the detail
 * window picks the table row that matches the level held there.
 */
#pragma once
// The hairstyle windows from their layouts over the small game of the window tests, with stand-ins for the shop and
// the mail box.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>

#include "../../window_game_fixture.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "hud/menu_icon.hpp"
#include "hud/menu_panel.hpp"
#include "hud/windows/barber/barber_hair_item.hpp"
#include "hud/windows/hair/hair_info_panel.hpp"
#include "hud/windows/hair/hair_item.hpp"
#include "hud/windows/hair/hair_panel.hpp"
#include "hud/windows/hair/hair_windows.hpp"

namespace Lumen::Testing {

// Setup alone adds no windows. Call start() before catalogue(), item(), info() or openInfo(): they
// look windows up by name and use the result without checking it.
class HairWindowsTest : public WindowGameTest {
 protected:
  void SetUp() override {
    // Comes ahead of the base setup so that the rows are already in tableRows when it runs.
    // Registration has to wait until after it, as it needs ui.layouts.
    writeSalon();
    WindowGameTest::SetUp();
    registerHairWindowTypes(*ui.layouts);
    ui.layouts->registerType<BarBerHairItem>("BarBerHairItem");  // the custom order's slots
    // The tests compare finished strings, so placeholders and trailing spaces matter: "Needs {0}
    // Lv.{1}" becomes "Needs Arch Room Lv.1", "Needs letter: " is followed by "Fan mail", and "Top
    // up " by "(0/15)".
    for (auto [key, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"key_jianfasj", "Cut time: {0} s"},
                                                                    {"key_jffy", "Pays {0}"},
                                                                    {"key_xyshengw", "Needs {0} prestige"},
                                                                    {"key_xuyaoxinjian", "Needs letter: "},
                                                                    {"key_xyjanzhu", "Needs {0} Lv.{1}"},
                                                                    {"key_yanjiu", "Research"},
                                                                    {"key_facai", "Level up"},
                                                                    {"key_wtf", "???"},
                                                                    {"key_bob", "Bob"},
                                                                    {"key_bob_desc", "A bob"},
                                                                    {"key_arch", "Arch"},
                                                                    {"key_letter", "Fan mail"},
                                                                    {"key_guanggaochajia", "Top up "}})
      ui.texts.en[key] = text;
    ui.texts.en["key_arch_room"] = "Arch Room";
  }

  // Hairstyles 100 (the starter, free), 200 (silver, three levels), 300 (gold, with a prestige, building and letter
  // claim), 400 (gems), 500 (price type 2), 600 (an unknown price type) and 700 (not offered yet); the building
  // that 300 asks for, the letter, the postman, and what the HUD's own buttons ask about.
  void writeSalon() {
    // A row's price and claims are those for leaving its level: style 200 costs 80 at level 0 and
    // 120 at level 1, and its level 2 row ends the line. Output is the fee at that level, so level
    // 1 pays 19 and the next 25. An AdornClaim of "300,1" asks for building 300 at level 1, and
    // "-1" asks for none. Group 900 has neither name nor price, yet it takes a row in the
    // catalogue, which therefore lists eight styles.
    tableRows["Hair"] = R"([
      {"ID":1,"Group":100,"Level":0,"UnlockCostType":-1,"Quality":1,"Output":10},
      {"ID":2,"Group":100,"Level":1,"UnlockCostType":-1,"Quality":1,"Output":10},
      {"ID":3,"Group":200,"Level":0,"Name":"key_bob","Description":"key_bob_desc","UseTime":7,"UnlockCost":80,
       "UnlockCostType":0,"AdornClaim":"-1","LetterClaim":-1,"Quality":2,"Output":13},
      {"ID":4,"Group":200,"Level":1,"Name":"key_bob","Description":"key_bob_desc","UseTime":7,"UnlockCost":120,
       "UnlockCostType":0,"PrestigeClaim":8,"AdornClaim":"-1","LetterClaim":-1,"Quality":2,"Output":19},
      {"ID":5,"Group":200,"Level":2,"Name":"key_bob","Description":"key_bob_desc","UnlockCostType":0,"AdornClaim":"-1","Quality":2,"Output":25},
      {"ID":6,"Group":300,"Level":0,"Name":"key_arch","UnlockCost":5,"UnlockCostType":1,"PrestigeClaim":10,
       "AdornClaim":"300,1","LetterClaim":7,"Quality":4,"Output":40},
      {"ID":7,"Group":300,"Level":1,"Name":"key_arch","UnlockCostType":1,"AdornClaim":"-1","Quality":4,"Output":50,
       "OutputType":1},
      {"ID":8,"Group":400,"Level":0,"UnlockCost":50,"UnlockCostType":3,"AdornClaim":"-1","LetterClaim":-1,"Quality":3},
      {"ID":9,"Group":400,"Level":1,"UnlockCostType":3,"AdornClaim":"-1","Quality":3},
      {"ID":10,"Group":500,"Level":0,"UnlockCost":10,"UnlockCostType":2,"AdornClaim":"-1","LetterClaim":-1,"Quality":1},
      {"ID":11,"Group":500,"Level":1,"UnlockCostType":2,"AdornClaim":"-1","Quality":1},
      {"ID":12,"Group":600,"Level":0,"UnlockCost":10,"UnlockCostType":9,"AdornClaim":"-1","LetterClaim":-1,"Quality":1},
      {"ID":13,"Group":600,"Level":1,"UnlockCostType":9,"AdornClaim":"-1","Quality":1},
      {"ID":14,"Group":700,"Level":0,"UnlockCost":10,"UnlockCostType":0,"AdornClaim":"-1","LetterClaim":-1,"Story":1,
       "Quality":1},
      {"ID":15,"Group":700,"Level":1,"UnlockCostType":0,"AdornClaim":"-1","Story":1,"Quality":1},
      {"ID":16,"Group":900,"Level":0,"Quality":1},{"ID":17,"Group":900,"Level":1,"Quality":1}])";
    // The array is left open here so that the loop below can append to it. Only the level 1 row of
    // building 300 has a name, the one the requirement line shows.
    std::string adorn = R"([{"ID":1,"Group":100,"Level":0},{"ID":2,"Group":100,"Level":1},
      {"ID":3,"Group":300,"Level":0},{"ID":4,"Group":300,"Level":1,"Name":"key_arch_room"},
      {"ID":5,"Group":200,"Level":0},{"ID":6,"Group":900,"Level":0},{"ID":7,"Group":900,"Level":1})";
    // Starts well above the IDs 1 to 7 used so far, so none repeats: group 700 gets 70 and group
    // 2300 gets 75.
    int id = 70;
    for (int group : {700, 2000, 1200, 1300, 2200, 2300})
      adorn += ",{\"ID\":" + std::to_string(id++) + ",\"Group\":" + std::to_string(group) + ",\"Level\":0}";
    // Closes the array; without the bracket the text would not be valid JSON.
    tableRows["Adorn"] = adorn + "]";
    tableRows["Letter"] = R"([{"ID":7,"Name":"key_letter"}])";
    // The postman is group 800. Level 1 is the state in which the letter link opens the mail box
    // instead of showing a toast.
    tableRows["Employee"] =
        R"([{"ID":1,"Group":800,"Level":0,"Name":"key_postman"},{"ID":2,"Group":800,"Level":1,"Name":"key_postman"}])";
    tableRows["Package"] = R"([{"ID":0,"LimitTime":48}])";
    tableRows["Advertise"] = R"([{"ID":1,"Level":1,"ClickNum":5,"CdTime":60,"Number":3}])";
  }

  // The game as the main scene holds it, with the hairstyle windows.
  void start(bool tutorial) {
    startGame(tutorial);
    addResources();
    addHud();
    for (const char* name : {"HairPanel", "HairInfoPanel"}) addWindow(std::string("Prefabs/UI/Hair/") + name);
    for (const char* name : {"ShopPanel", "MailBoxPanel"}) addStandIn(name);
    // The guide's shade stays over the windows, as on the main canvas.
    panelObject->setAsLastSibling();
  }

  HairPanel& catalogue() { return windows->GetWindow("HairPanel")->object().require<HairPanel>(); }
  HairInfoPanel& info() { return windows->GetWindow("HairInfoPanel")->object().require<HairInfoPanel>(); }
  HairItem& item(int group) {
    // Rows are found by object name, so group 200 is looked up as HairItem_200. Ask only for a
    // group the catalogue lists, since a null result would be dereferenced.
    return catalogue().object().findDeep("HairItem_" + std::to_string(group))->require<HairItem>();
  }
  // Opens the detail window on a hairstyle's row at its saved level and lets it pop in.
  HairInfoPanel& openInfo(int group) {
    // A saved level below zero counts as 0, so a style at -1 opens on its level 0 row.
    const Hair* row = data->GetHair(group, std::max(0, store->GetHairLv(group)));
    // The any holds exactly a const Hair*, and std::any_cast succeeds only for that same type,
    // const included.
    windows->ShowWindow("", "HairInfoPanel", std::any(row));
    ui.run(0.6f);
    return info();
  }
};

}  // namespace Lumen::Testing
