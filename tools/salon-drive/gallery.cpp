/*
 * Plays a game through three states of one salon, early, mid-game and fully built, and writes a
 * PNG of each window, sheet and floor on the way. The opener table gives a window the context it
 * needs, windowNames finds what there is to open, and the Gallery class drives the single Driver
 * that the salon lives in. Misfitting texts and logged errors are gathered under the picture they
 * belong to and reported at the end, whereas a failed script line or an unwritable file ends the
 * run at once. Each sample salon is written into the running game and needs a restart before its
 * floor is pictured.
 */
#include "gallery.hpp"

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "app/game.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/dialogs.hpp"
#include "core/windows/pary_result.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "floor/backyard/capsule_finish.hpp"
#include "floor/backyard/produce_context.hpp"
#include "floor/stations/haircut_server.hpp"
#include "floor/visitors/visitor_offer_context.hpp"
#include "floor/yard/tip_counter.hpp"
#include "hud/ad_icons/buff_offer.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "hud/windows/mini_game/mini_game.hpp"
#include "probe.hpp"
#include "sample_saves.hpp"
#include "state/bean_manager.hpp"
#include "text_fit.hpp"

namespace Lumen::Drive {

using namespace Engine;

namespace {

// How the gallery opens a window: as the game does, with a context made from the tables and the floor of the
// running game. A window that is missing here is opened with no context, as its menu button does.
using Opener = std::function<void(World&, const std::string& name)>;

// Dereferences the lookup unchecked, so the group and level must exist in the tables. It returns a
// reference so that callers can take the row's address for a context.
const Adorn& adorn(int group, int level) { return *DataManager::Require().GetAdorn(group, level); }

// Puts off making the context until the window is opened, so it can be built from the world as it
// is then. std::any gives its value back only as the exact type put in, so each context below must
// have the very type its window asks for: a std::string is not interchangeable with a char
// pointer.
Opener with(std::function<std::any(World&)> context) {
  return [context = std::move(context)](World& w, const std::string& name) {
    UIManagers::Instance->ShowWindow("", name, context(w));
  };
}

std::map<std::string, Opener> openers() {
  // Many contexts are pointers into these tables, or to the static prize below, because a window
  // may go on using them after the opener has returned. A local object here would leave such a
  // window with a dangling pointer.
  const DataManager& d = DataManager::Require();
  // The card game's prize, won: the offer itself needs the celebrity on the floor.
  static MiniGameResult prize{true, MiniGame::Silver, 12000, -1};
  auto appointment = [&d](World&) {
    return std::any(HaircutServer::AppointmentTaskContext{&d.GetAllAppointmentTask().begin()->value.front(), {}});
  };
  return {
      {"DialogPanel", with([](World&) { return std::any(Localise("key_unlockdailytask")); })},
      {"Dialog2Panel", with([](World&) {
         return std::any(Utils::FillPlaceholders(Localise("key_qsjn"), {"3", "30"}));
       })},
      {"Dialog3Panel",
       [](World&, const std::string&) {
         CapsuleFinish offer;
         offer.needed = 2;
         offer.timeText = "00:42:10";
         offer.adornName = Localise(adorn(2800, 2).Name);
         offer.running = [] { return true; };
         // Unlike the openers made by with(), this one ignores the name it is given and hands the
         // filled offer over instead.
         OfferCapsuleFinish(std::move(offer));
       }},
      {"Dialog4Panel",
       [](World&, const std::string& name) {
         Dialog4Panel::dagedaCount(1);
         UIManagers::Instance->ShowWindow("", name, WindowAction([] {}));
         // Written after ShowWindow, over whatever showing the window put there. The label is
         // optional, hence the test.
         if (Dialog4Panel::Instance->time) Dialog4Panel::Instance->time->setText("01:58:00");
       }},
      {"Dialog5Panel", with([](World&) { return std::any(std::string("key_BuChong_4")); })},
      {"ADDialogPanel", with([](World&) { return std::any(&adorn(2800, 2)); })},
      {"AdornInfoPanel", with([](World&) { return std::any(&adorn(100, 3)); })},
      {"HairInfoPanel",
       with([&d](World&) { return std::any(d.GetHair(d.GetAllHairs().begin()->value.front().Group, 1)); })},
      {"CustomInfoPanel", with([&d](World&) { return std::any(&d.GetAllCustomer()[2]); })},
      {"CustomShowPanel", with([&d](World&) { return std::any(&d.GetAllCustomer()[2]); })},
      {"EmployeeInfoPanel",
       with([&d](World&) { return std::any(d.GetEmployee(d.GetAllEmployees().begin()->value.front().Group, 3)); })},
      {"ShopPanel", with([](World&) { return std::any(ShopItemEnum::Gems); })},
      {"NewYearAdornInfoPanel", with([&d](World&) { return std::any(&d.GetAllNewYearAdorns().begin()->value); })},
      {"HelpInfoPanel", with([&d](World&) { return std::any(&d.GetAllHelp().front()); })},
      {"MailInfoPanel", with([&d](World&) { return std::any(&d.GetAllLetter()[1]); })},
      {"SpicesInfoPanel", with([&d](World&) { return std::any(&d.GetAllSpices().front()); })},
      {"ParyPanel", with([](World&) { return std::any(ParyResult{[](const Product&) {}}); })},
      {"ProducePanel", with([](World&) {
         return std::any(ProduceContext{&adorn(2800, 2), {}});
       })},
      {"ADPanel", with([&d](World&) {
         return std::any(BuffOffer{&d.GetAdvertising(300, 1), {}});
       })},
      {"TaskADPanel", with([&d](World&) { return std::any(&d.GetAllDailys().front()); })},
      {"SettingPanel_2", with([](World&) { return std::any(std::string("key_BuChong_22")); })},
      {"SettingPanel_3", with([](World&) { return std::any(LanguageValueOfCode("ru")); })},
      {"ReservationTaskPanel", with(appointment)},
      {"ReservationGetPanel", with(appointment)},
      {"TipPanel", with([](World& w) { return std::any(Probe::component<XiaoFeiPanelController>(w)); })},
      {"MiniGameDialogPanel", with([](World&) { return std::any(&prize); })},
      {"MiniGamePanel", with([](World&) { return std::any(&prize); })},
  };
}

}  // namespace

// Walks depth first, a parent before its children, without asking whether an object is active, so
// hidden windows are found too. It returns names and not pointers, which lets the caller open and
// close windows while going through the list.
std::vector<std::string> windowNames(World& world) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  std::function<void(Object&)> walk = [&](Object& o) {
    // The insertion comes last so that only a name the manager knows is marked as seen. A second
    // object of the same name is passed over, since a name can open just one window and fill one
    // picture.
    if (o.get<Windows>() && UIManagers::Instance->GetWindow(o.name()) && seen.insert(o.name()).second)
      names.push_back(o.name());
    for (Object* c : o.children()) walk(*c);
  };
  for (Object* r : world.roots()) walk(*r);
  return names;
}

void openWindow(World& world, const std::string& name) {
  const std::map<std::string, Opener> open = openers();  // made again: the tables belong to the running game
  if (auto it = open.find(name); it != open.end())
    it->second(world, name);
  else
    UIManagers::Instance->ShowWindow("", name, {});
}

// Looks again after each round, so a window that appears while another closes is hidden as well.
// The limit of eight rounds, 8 x 0.4 = 3.2 simulated seconds, keeps a window that will not go from
// holding the run for good; in that case it returns with the window still up.
void hideWindows(Driver& driver) {
  for (int i = 0; i < 8 && UIManagers::Instance && UIManagers::Instance->GetShowedWindow(); ++i) {
    UIManagers::Instance->HideAllWindow();
    driver.runFor(0.4f);
  }
}

namespace {

class Gallery {
 public:
  Gallery(const std::string& dir, const DriveOptions& o, std::ostream& out) : dir_(dir), out_(out), options_(o) {
    // Overrides any scene asked for, since the steps below wait for the consent panel and the
    // floor of the game proper. Only the gallery's own copy of the options changes.
    options_.scene = "Start";
  }

  int shoot() {
    std::filesystem::create_directories(dir_);
    Driver driver(options_, out_);
    // A new player past the tutorial: the title screen asks for consent first.
    driver.run("set Guide 22");
    driver.run("until PrivacyPanel/Agree 30");
    driver.runFor(0.5f);
    picture(driver, "Loading");
    driver.run("tap PrivacyPanel/Agree");
    driver.run("until Floor/Tiles 120");
    SampleSaves::MeetEveryVisitor();
    driver.runFor(8);
    hideWindows(driver);
    picture(driver, "FloorEarly");

    // The sample goes into the running game; the restart then saves it, moves the clock on a
    // minute and loads it, so the floor is built from the new state.
    SampleSaves::MidGame();
    driver.restart(60);
    driver.run("until Floor/Tiles 120");
    driver.runFor(8);
    hideWindows(driver);
    picture(driver, "FloorMidGame");

    for (const std::string& name : windowNames(driver.world())) {
      // Clears the previous window first, so that it is neither in the next picture nor in its
      // text check.
      hideWindows(driver);
      openWindow(driver.world(), name);
      driver.runFor(0.6f);
      picture(driver, name);
    }
    // The sheets that slide up from the bottom, each put away again after its picture.
    std::pair<const char*, std::function<void()>> sheets[] = {
        {"BagMiniPanel", [] { UIManagers::Instance->ShowMiniBig([](const BagItemContext&) {}); }},
        {"PostManBagPanel", [] { UIManagers::Instance->ShowPostManPanel({}); }},
        {"AuctionPanel", [] { UIManagers::Instance->ShowAuctionBagPanel(); }},
    };
    for (auto& [name, show] : sheets) {
      hideWindows(driver);
      show();
      driver.runFor(0.6f);
      picture(driver, name);
      // The name serves twice, for the picture and for the object under Canvas. The sheet is
      // switched off directly here instead of being left to hideWindows.
      if (Object* sheet = driver.world().find(std::string("Canvas/") + name)) sheet->setActive(false);
      driver.runFor(0.2f);
    }
    hideWindows(driver);
    Tips::ShowTips(Localise("key_notenoughsilver"));
    driver.runFor(0.3f);
    picture(driver, "Tips");

    // Builds on the mid-game salon already in this save, and takes effect through a restart in the
    // same way.
    SampleSaves::FullyBuilt();
    driver.restart(60);
    driver.run("until Floor/Tiles 120");
    driver.runFor(8);
    hideWindows(driver);
    picture(driver, "FloorBuilt");

    for (const auto& m : misfits_) out_ << "misfit: " << m << "\n";
    for (const auto& e : errors_) out_ << "error: " << e << "\n";
    return misfits_.empty() && errors_.empty() ? 0 : 1;
  }

 private:
  // The screenshot comes first, so the texts are measured on the frame just drawn. takeErrors also
  // empties the driver's list, so an error is filed under the first picture taken after it: one
  // logged while TipPanel opens reads "TipPanel: ...".
  void picture(Driver& driver, const std::string& name) {
    std::string file = (std::filesystem::path(dir_) / (name + ".png")).string();
    if (!driver.screenshot(file)) throw std::runtime_error("cannot write " + file);
    out_ << file << "\n";
    // The comment layer's lines scroll across the screen from edge to edge.
    std::vector<const Object*> skipped;
    if (UIManagers::Instance && UIManagers::Instance->BulletBubble)
      skipped.push_back(UIManagers::Instance->BulletBubble.get());
    for (const TextMisfit& m : textMisfits(driver.world(), skipped)) misfits_.push_back(name + ": " + m.line());
    for (auto& e : driver.takeErrors()) errors_.push_back(name + ": " + e);
  }

  std::string dir_;
  std::ostream& out_;
  DriveOptions options_;
  std::vector<std::string> misfits_;
  std::vector<std::string> errors_;
};

}  // namespace

// Turns an exception into exit code 1, the same code as for misfits or logged errors. Pictures
// written before the failure stay in the folder.
int runGallery(const std::string& dir, const DriveOptions& options, std::ostream& out, std::ostream& err) {
  try {
    Gallery gallery(dir, options, out);
    return gallery.shoot();
  } catch (const std::exception& e) {
    err << "salon-drive: the gallery failed: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace Lumen::Drive
