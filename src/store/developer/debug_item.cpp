/*
 * Runs one developer action for each row of the debug panel. The layout names the action in load,
 * start binds the input fields and the button, and the edit handlers store what was typed as
 * numbers. OnClickBtn then switches on the action and changes the store or opens a window with
 * those numbers. What the four fields mean depends on the action: the id field, for instance, is a
 * level for buildings, an id for letters and an amount of gold for currencies. Typed groups,
 * levels and ids are looked up in the tables first, and a miss is logged and changes nothing.
 */
#include "store/developer/debug_item.hpp"

#include <any>
#include <charconv>
#include <set>

#include "core/scenes/canvas_m.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/windows/bag_item_context.hpp"
#include "core/windows/pary_result.hpp"
#include "core/windows/ui_managers.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "floor/backyard/produce_context.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Building groups that the Pary and Produce actions ask the store about.
constexpr int kWishingPool = 2500;
constexpr int kFirstManufactory = 2800;

// A whole number with optional blanks around it and an optional sign; nothing for any other text.
template <class N>
std::optional<N> wholeNumber(const std::string& text) {
  // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over
  // first. " +12 " gives 12. "12a" fails because the parse stops before the end, and a number too
  // large for N fails with a range error.
  size_t from = text.find_first_not_of(" \t");
  size_t to = text.find_last_not_of(" \t");
  if (from == std::string::npos) return std::nullopt;
  const char* first = text.data() + from;
  const char* last = text.data() + to + 1;
  if (*first == '+') ++first;
  N value{};
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

template <class N>
N readField(const char* field, const std::string& text) {
  // Bad text counts as 0 and is logged, so the panel goes on working. Empty text counts as bad
  // here too, which is why the group, id and gem handlers test for it first.
  if (auto n = wholeNumber<N>(text)) return *n;
  Log::warning("developer panel: the {} field \"{}\" is not a whole number; it counts as 0", field, text);
  return 0;
}

BeanManager& store() { return BeanManager::Require(); }
DataManager& tables() { return DataManager::Require(); }

// Opens a window by name; one that is not in the game is logged, not thrown.
void open(const std::string& calling, const std::string& name, std::any context = {}) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui || !ui->GetWindow(name)) {
    Log::warning("developer panel: there is no window \"{}\"", name);
    return;
  }
  ui->ShowWindow(calling, name, std::move(context));
}

// The level setters of the store take any group and level; these keep out what the tables do not have.
template <class Row>
bool knownLevel(const Row* row, const char* what, int group, int level) {
  // The caller passes the result of its table lookup; null means that the table has no such level.
  if (row) return true;
  Log::warning("developer panel: {} group {} has no level {}; nothing was set", what, group, level);
  return false;
}

template <class Row>
bool knownId(const std::vector<Row>& rows, const char* what, int id) {
  for (const Row& row : rows)
    if (row.ID == id) return true;
  Log::warning("developer panel: there is no {} {}; nothing was given", what, id);
  return false;
}

// Each group of a leveled table once, in table order.
template <class Rows, class Fn>
void eachGroup(const Rows& rows, Fn fn) {
  // The first row speaks for its whole entry, and entries without rows are skipped because front()
  // needs one.
  for (const auto& entry : rows)
    if (!entry.value.empty()) fn(entry.value.front().Group);
}

}  // namespace

std::optional<int> AllAdronUpLevel(int group) {
  struct Span {
    int from, to, level;
  };
  // Both ends of a span belong to it: 1000 gives 8 and 3500 gives 25. A group in a gap, such as
  // 1050, or outside 100 to 4000 gets no level, and the caller leaves it as it is.
  static constexpr Span spans[] = {
      {100, 699, 9},   {700, 999, 6},   {1000, 1000, 8},  {1100, 1599, 6}, {1600, 1600, 8},
      {1700, 1700, 8}, {1800, 2399, 6}, {2400, 2400, 7},  {2500, 2699, 6}, {2700, 3099, 4},
      {3100, 3100, 7}, {3200, 3499, 6}, {3500, 3500, 25}, {3600, 4000, 6},
  };
  for (const Span& s : spans)
    if (group >= s.from && group <= s.to) return s.level;
  return std::nullopt;
}

void DebugItem::load(const Properties& p) {
  // The quoted names are what layouts write under "action", so renaming one breaks the layouts
  // that use it.
  DebugenumEnum = p.choice("action",
                           {{"Currency", DEBUGENUM::Currency},
                            {"Adron", DEBUGENUM::Adron},
                            {"Item", DEBUGENUM::Item},
                            {"Pary", DEBUGENUM::Pary},
                            {"TherapeuticCentre", DEBUGENUM::TherapeuticCentre},
                            {"MiniBig", DEBUGENUM::MiniBig},
                            {"Produce", DEBUGENUM::Produce},
                            {"Employee", DEBUGENUM::Employee},
                            {"RandomLetter", DEBUGENUM::RandomLetter},
                            {"PostMan", DEBUGENUM::PostMan},
                            {"MailBox", DEBUGENUM::MailBox},
                            {"Hair", DEBUGENUM::Hair},
                            {"AllHair", DEBUGENUM::AllHair},
                            {"AllHairUp", DEBUGENUM::AllHairUp},
                            {"AllAdron", DEBUGENUM::AllAdron},
                            {"AllAdronUp", DEBUGENUM::AllAdronUp},
                            {"AllEmployee", DEBUGENUM::AllEmployee},
                            {"AllEmployeeUp", DEBUGENUM::AllEmployeeUp},
                            {"Letter", DEBUGENUM::Letter},
                            {"AllItem", DEBUGENUM::AllItem},
                            {"AllLetter", DEBUGENUM::AllLetter},
                            {"Spices", DEBUGENUM::Spices},
                            {"AllSpices", DEBUGENUM::AllSpices},
                            {"Perfume", DEBUGENUM::Perfume},
                            {"AllPerfume", DEBUGENUM::AllPerfume},
                            {"Shop", DEBUGENUM::Shop},
                            {"GrowingPackage", DEBUGENUM::GrowingPackage},
                            {"Test", DEBUGENUM::Test}},
                           DebugenumEnum);
}

void DebugItem::start() {
  Object& self = object();
  // A row need not have all four inputs. A missing one gives an empty handle and gets no listener,
  // so its number keeps its initial value. The button below is required.
  auto field = [&](const char* name, void (DebugItem::*handler)(const std::string&)) {
    Object* o = self.findDeep(name);
    InputField* f = o ? o->get<InputField>() : nullptr;
    if (f) f->onEndEdit.add([this, handler](const std::string& text) { (this->*handler)(text); }, this);
    return Handle<InputField>(f);
  };
  inputVal = field("ItemInputVal", &DebugItem::OnValEdited);
  inputGroup = field("ItemInputGroup", &DebugItem::OnGroupEdited);
  inputID = field("ItemInputID", &DebugItem::OnIdEdited);
  inputGem = field("ItemInputGem", &DebugItem::OnGemEdited);
  if (Object* t = self.findDeep("MultilingualTxt")) result_ = Handle<Text>(t->get<Text>());
  btn = self.requireAt<Button>("ItemBtn");
  btn->onClick.add([this] { OnClickBtn(); }, this);
}

void DebugItem::OnValEdited(const std::string& text) {
  inputValI = 0;
  // The raw text is kept for the random letter action, which takes text and not a number. Clearing
  // the field sets the number to 0 but leaves the last text in place.
  if (!text.empty()) inputStr = text;
  inputValI = readField<int64_t>("value", text);
}
void DebugItem::OnGroupEdited(const std::string& text) {
  // An empty field is a plain 0, with no warning.
  inputGroupI = text.empty() ? 0 : readField<int>("group", text);
}
void DebugItem::OnIdEdited(const std::string& text) { inputIdI = text.empty() ? 0 : readField<int>("id", text); }
void DebugItem::OnGemEdited(const std::string& text) { inputGemI = text.empty() ? 0 : readField<int>("gem", text); }

// The name passed as the caller when another window is opened; empty when no window is shown.
std::string DebugItem::shownWindow() {
  Windows* shown = UIManagers::Instance ? UIManagers::Instance->GetShowedWindow() : nullptr;
  return shown ? shown->object().name() : std::string();
}

void DebugItem::flyFromRow(int type, int64_t amount, const Handle<InputField>& field) {
  CanvasM* canvas = CanvasM::Instance;
  // Zero and negative amounts do not fly, and they take no place in the queue because flights_
  // goes up only further down.
  if (!canvas || amount <= 0) return;
  // The type serves as the index here and as the ResType of the icon, so the counters must stand
  // in the order of that enum.
  Object* counter = canvas->Currency[static_cast<size_t>(type)].get();
  if (!counter) return;
  // Icons rise from the field the amount was typed in, or from the row itself when it lacks that
  // field.
  const Vec3 from = field ? field->object().position() : object().position();
  const Vec3 to = counter->position();
  // The amounts rise one after another, so that two given at once do not write over each other.
  const float delay = kFlightGap * static_cast<float>(flights_++);
  // Everything is captured by value because the call may run after this method has returned. The
  // canvas is looked up again then, as the present one may be gone.
  auto fly = [type, from, to, text = std::to_string(amount)] {
    if (CanvasM* c = CanvasM::Instance) c->FlyIcon(static_cast<IconFlyControl::ResType>(type), from, to, text, 10);
  };
  // The first flight skips the timer. Later ones get a name with their type in it, so the flights
  // of one press have different timer names.
  if (delay <= 0)
    fly();
  else
    invoke("fly" + std::to_string(type), delay, fly);
}

void DebugItem::giveCurrencies() {
  // The four fields are read as silver, prestige, gold and gems, in that order, whatever their
  // names say.
  BeanManager& s = store();
  s.AddPlayerSilver(inputValI);
  s.AddPlayerPrestige(inputGroupI);
  s.AddPlayerGold(inputIdI);
  s.AddPlayerGems(inputGemI);
  using Kind = IconFlyControl::ResType;
  // Each press starts its own queue; without the reset the delays would grow from press to press.
  flights_ = 0;
  flyFromRow(static_cast<int>(Kind::Silver), inputValI, inputVal);
  flyFromRow(static_cast<int>(Kind::Prestige), inputGroupI, inputGroup);
  flyFromRow(static_cast<int>(Kind::Gold), inputIdI, inputID);
  flyFromRow(static_cast<int>(Kind::Gems), inputGemI, inputGem);
}

void DebugItem::drawLetter() {
  // Draws with the last text typed in the value field. When no letter comes back, the empty string
  // clears the result of the draw before.
  const Letter* letter = store().RandomLetter(inputStr);
  std::string shown;
  if (letter) shown = Localise(letter->Name) + " - " + letter->ProductClaim1 + " - " + letter->ProductClaim2;
  if (result_) result_->setText(shown);
}

void DebugItem::openProduce() {
  BeanManager& s = store();
  // A product time above zero leads to the MiniBig window instead of the production window.
  if (s.GetAdornProductTime(kFirstManufactory).ticks() > 0) {
    if (UIManagers::Instance) UIManagers::Instance->ShowMiniBig({});
    return;
  }
  // Level 0 is the manufactory before it is built: its row names no product to make.
  const int level = s.GetAdornLv(kFirstManufactory);
  const Adorn* row = tables().GetAdorn(kFirstManufactory, level);
  if (level < 1 || !row) {
    Log::warning("developer panel: the first manufactory is not built; its production window stays closed");
    return;
  }
  open(shownWindow(), "ProducePanel", ProduceContext{row, {}});
}

void DebugItem::giveItem(int n) {
  // Groups from 2000 on are refused before any lookup.
  if (inputGroupI > 1999) {
    Log::warning("developer panel: group {} is a prize, not a bag item; nothing was given", inputGroupI);
    return;
  }
  // Special items are kept at level -1 whatever level is typed, as the product table reads them.
  const int level = inputGroupI >= 1001 ? -1 : inputIdI;
  // The table is searched first, so that only a pair it really has reaches the bag. The first
  // match ends the search.
  for (const Product& row : tables().GetAllProducts())
    if (row.Group == inputGroupI && row.Level == level) {
      store().AddBagBeanNum(inputGroupI, level, n, 1);
      return;
    }
  Log::warning("developer panel: there is no item of group {} and level {}; nothing was given", inputGroupI, inputIdI);
}

void DebugItem::OnClickBtn() {
  BeanManager& s = store();
  const DataManager& d = tables();
  const int n = amount();
  // There is no default: each case returns, so only a value outside the enum reaches the error at
  // the end.
  switch (DebugenumEnum) {
    case DEBUGENUM::Currency:
      giveCurrencies();
      return;
    case DEBUGENUM::Adron:
      // Here the id field holds the level to set.
      if (knownLevel(d.GetAdorn(inputGroupI, inputIdI), "building", inputGroupI, inputIdI))
        s.SetAdornLv(inputGroupI, inputIdI);
      return;
    case DEBUGENUM::Item:
      giveItem(n);
      return;
    case DEBUGENUM::Pary:
      // The pool is raised to level 1 if it is below that; a higher level stays.
      if (s.GetAdornLv(kWishingPool) < 1) s.SetAdornLv(kWishingPool, 1);
      open(shownWindow(), "ParyPanel", ParyResult{[](const Product& won) {
             Log::info("developer panel: the wish gave level {} of group {}", won.Level, won.Group);
           }});
      return;
    case DEBUGENUM::TherapeuticCentre:
      open(shownWindow(), "NewFuncPanel");
      return;
    case DEBUGENUM::MiniBig:
      if (UIManagers::Instance)
        UIManagers::Instance->ShowMiniBig([](const BagItemContext& pick) {
          // Product and Used may each be unset, so both are tested. Used is told that one item was
          // used.
          if (pick.Product)
            Log::info("developer panel: picked {}:{} -- {}", Localise(pick.Product->Name), pick.Product->Group,
                      pick.Product->Level);
          if (pick.Used) pick.Used(true, 1);
        });
      return;
    case DEBUGENUM::Produce:
      openProduce();
      return;
    case DEBUGENUM::Employee:
      if (knownLevel(d.GetEmployee(inputGroupI, inputIdI), "employee", inputGroupI, inputIdI))
        s.SetEmployeeLv(inputGroupI, inputIdI);
      return;
    case DEBUGENUM::RandomLetter:
      drawLetter();
      return;
    case DEBUGENUM::PostMan:
      if (UIManagers::Instance) UIManagers::Instance->ShowPostManPanel({});
      return;
    case DEBUGENUM::MailBox:
      open(shownWindow(), "NewYearAdornPanel");
      return;
    case DEBUGENUM::Hair:
      if (knownLevel(d.GetHair(inputGroupI, inputIdI), "hairstyle", inputGroupI, inputIdI))
        s.SetHairLv(inputGroupI, inputIdI);
      return;
    case DEBUGENUM::AllHair:
      // Level 1 is set without a look at the present level, so a group that stands higher is set
      // to 1 as well. Groups without a level 1 row are passed over without a log line.
      eachGroup(d.GetAllHairs(), [&](int group) {
        if (d.GetHair(group, 1)) s.SetHairLv(group, 1);
      });
      return;
    case DEBUGENUM::AllHairUp:
      Log::warning("developer panel: raising every hairstyle is not an action");
      return;
    case DEBUGENUM::AllAdron:
      // As with the hairstyles, level 1 is set whatever the building's present level is.
      eachGroup(d.GetAllAdorns(), [&](int group) {
        if (d.GetAdorn(group, 1)) s.SetAdornLv(group, 1);
      });
      return;
    case DEBUGENUM::AllAdronUp:
      eachGroup(d.GetAllAdorns(), [&](int group) {
        // A group outside the spans is skipped quietly, while a span level that the table lacks is
        // logged. Group 3500, for example, goes to 25 if that row exists.
        auto level = AllAdronUpLevel(group);
        if (level && knownLevel(d.GetAdorn(group, *level), "building", group, *level)) s.SetAdornLv(group, *level);
      });
      return;
    case DEBUGENUM::AllEmployee:
    case DEBUGENUM::AllEmployeeUp: {
      // The two actions differ only in the level, 1 or 25. A group without that level is logged
      // and keeps the one it has.
      const int level = DebugenumEnum == DEBUGENUM::AllEmployee ? 1 : 25;
      eachGroup(d.GetAllEmployees(), [&](int group) {
        if (knownLevel(d.GetEmployee(group, level), "employee", group, level)) s.SetEmployeeLv(group, level);
      });
      return;
    }
    case DEBUGENUM::Letter:
      if (knownId(d.GetAllLetter(), "letter", inputIdI)) s.SetHadLetter(inputIdI);
      return;
    case DEBUGENUM::AllItem:
      // Prize groups above 1999 are left out, as in giveItem. Here the level comes from the row,
      // so special items need no rewriting to -1.
      for (const Product& row : d.GetAllProducts())
        if (row.Group <= 1999) s.AddBagBeanNumByProduct(row.Group, row.Level, n);
      return;
    case DEBUGENUM::AllLetter:
      // Letters of type 0 are left out here, while the single letter action accepts any id in the
      // table.
      for (const Letter& row : d.GetAllLetter())
        if (row.Type != 0) s.SetHadLetter(row.ID);
      return;
    case DEBUGENUM::Spices:
      if (knownId(d.GetAllSpices(), "spice", inputIdI)) s.AddSpicesNum(inputIdI, n);
      return;
    case DEBUGENUM::AllSpices:
      // Each spice gets the full amount; it is not shared out among them.
      for (const Spices& row : d.GetAllSpices()) s.AddSpicesNum(row.ID, n);
      return;
    case DEBUGENUM::Perfume:
      if (knownId(d.GetAllPerfumes(), "perfume", inputIdI)) s.AddPerfumeNum(inputIdI, n);
      return;
    case DEBUGENUM::AllPerfume:
      for (const Perfume& row : d.GetAllPerfumes()) s.AddPerfumeNum(row.ID, n);
      return;
    case DEBUGENUM::Shop:
      open("", "AwheelPanel");
      return;
    case DEBUGENUM::GrowingPackage:
      open("", "GrowingPackagePanel");
      return;
    case DEBUGENUM::Test:
      // The developer panel is hidden before the next window opens. A game without that panel
      // skips this step and still opens the window.
      if (UIManagers::Instance && UIManagers::Instance->GetWindow("DebugPanel"))
        UIManagers::Instance->GetWindow("DebugPanel")->HideWindow("DebugPanel");
      open("", "BarBerPanel");
      return;
  }
  Log::error("developer panel: action {} is out of range", static_cast<int>(DebugenumEnum));
}

}  // namespace Lumen
