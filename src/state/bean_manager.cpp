/*
 * Loads, changes and stores the feature state that BeanManager adds to the base store. Loading
 * runs base first, then each key, fills in records the tables have but the save lacks, applies the
 * new-day resets and ends with a full save. After that a typical setter changes the member, tells
 * GameManager where others need to know, and calls the saver of its key. Some savers flush at
 * once; the others only hand their text to the preferences and wait for a later flush. The wishing
 * pool has no key of its own: it lives in one building record of the base class and is stored with
 * the buildings.
 */
#include "state/bean_manager.hpp"

#include <algorithm>
#include <limits>

#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/prefs/preferences.hpp"
#include "state/bean_store_detail.hpp"
#include "state/store_analytics.hpp"

namespace Lumen {

BeanManager* BeanManager::Instance = nullptr;

BeanManager& BeanManager::Require() {
  if (!Instance) throw Engine::NullReferenceError("BeanManager is NUll");
  return *Instance;
}

namespace {

std::string id(int n) { return std::to_string(n); }

// The event carries the address of a body that is usually a temporary of the caller, so it is good
// only for the length of the call. Without a GameManager the event is dropped and the store still
// works.
void notify(Notify kind, const NotifyBody& body) {
  if (GameManager::Instance) GameManager::Instance->OnNotify(kind, &body);
}
void dataModify(Bean b, const std::string& text) {
  if (GameManager::Instance) GameManager::Instance->OnDataModify(b, text);
}

// Gives at least one part, and empty parts are kept: "3,7" gives "3" and "7", "3," gives "3" and
// an empty text, and an empty text gives one empty part.
std::vector<std::string> splitAll(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    // For the last part comma is npos, so the count is far longer than the text; substr cuts it
    // off at the end.
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

BeanManager::BeanManager(const StoreSetup& setup) : BeanBaseManager(setup) {
  // A second store is logged but still takes over both Instance pointers below.
  if (Instance && Instance != this) Engine::Log::error("a second BeanManager was created");
  Instance = this;
  PlayerView::Instance = this;
  // The base part and the members of this class are built by now, so the virtual call reaches the
  // override here. Called from the base constructor it would not.
  LoadBean();
}

BeanManager::~BeanManager() {
  // Each pointer is cleared only if it still names this object, so destroying an older store does
  // not unhook a newer one that took its place.
  if (Instance == this) Instance = nullptr;
  if (PlayerView::Instance == this) PlayerView::Instance = nullptr;
}

bool BeanManager::centreUnlocked(int centre) const {
  // 0 and 1 are the only centres known here; any other number counts as closed.
  if (centre == 0) return UnlockTherapeuticCentre;
  if (centre == 1) return UnlockPerfumeResearchCentre;
  return false;
}

// ---------------------------------------------------------------------------------------------------------- load

void BeanManager::LoadBean() {
  // The base load has to come first: the steps below use its AdornBeans and Currency.PlayerNewDay.
  BeanBaseManager::LoadBean();
  UnlockTherapeuticCentre = readFlag("TherapeuticCentre", false);
  UnlockPerfumeResearchCentre = readFlag("PerfumeResearchCentre", false);
  LoadLetterBean();
  postManWork = readTime("PostManWorkTime");
  postManPocket = readText("PostManPocket", "empty");
  finishCreateJunk = readFlag("JunkFirstShow", false);
  LoadPerfumeBean();
  LoadSpicesBean();
  LoadSpicesShopBean();
  showedMarket = readFlag("GotoMarket", false);
  usedCount = readInt("Adusedcound", 0);
  // Runs after both perfumes and spices are loaded, because it reads the spice records and marks
  // the perfumes. It also catches up on perfumes whose spices were all got before but whose own
  // mark was not stored.
  CheckIn();
  if (Currency.PlayerNewDay) {
    // ResetParyBean reaches its record through GetAdornBean, which throws when there is none,
    // hence the check first.
    if (AdornBeans.contains(id(PARYGROUP))) ResetParyBean();
    usedCount = 0;
    mailManADNum = 1;
    productADNum = 5;
    mailManBackADNum = 5;
    // The fresh allowances must be written now, because the same three keys are read again further
    // down. Without this save yesterday's numbers would come back over the 1, 5 and 5 set here.
    SaveDailyADLimit();
  }
  settingReddotShow = readFlag("SettingRedDotShow", false);
  firstOpenBox = readFlag("FirstOpenMailBox", false);
  finishMailBoxGuid = readFlag("MailBoxGuide", false);
  LoadSigninDay();
  LoadNewYearAdorn();
  mailManADNum = readInt("MailManADNum", 1);
  productADNum = readInt("ProductADNum", 5);
  mailManBackADNum = readInt("MailManBackADNum", 5);
  LoadWhellBean();
  LoadCatBean();
  LoadEggBrokenBean();
  LoadCustomHairBean();
  // Writes back what loading changed: defaults, records added from the tables, repaired values and
  // the daily resets, including usedCount, which has not been saved until here.
  SaveBean();
}

void BeanManager::LoadLetterBean() {
  const auto ids = bean_store::idsOf(data().GetAllLetter());
  // Records with ids the letter table lacks are dropped first. The loop after it relies on that:
  // it dereferences the parsed key without a check, and takes the id from the key, whatever the
  // record held. Letters missing from the save are then added as not yet got.
  loadKnown(Bean::Letter, letterBeans, [&](const std::string& l) { return bean_store::among(ids, l); });
  for (auto& [l, bean] : letterBeans) bean.id = static_cast<int>(*StoredForm::parseDecimal(l));
  for (const Letter& row : data().GetAllLetter())
    if (!letterBeans.contains(id(row.ID))) letterBeans.set(id(row.ID), LetterBean{row.ID, false, false});
}

// A stock below nothing is no stock the game wrote: it is set to nothing (and told).
template <class M>
void BeanManager::noStockBelowNothing(Bean key, M& map) {
  // Works on the loaded map and reports once per key, however many records were below zero. Stocks
  // of 4, -2 and -1 become 4, 0 and 0, with one note.
  bool repaired = false;
  for (auto& [k, bean] : map)
    if (bean.num < 0) {
      bean.num = 0;
      repaired = true;
    }
  // When loadKnown has already set this key aside, the key is gone and readJson finds nothing, so
  // the text kept then is not replaced. The repaired map stays in memory and is written by the
  // save at the end of LoadBean.
  if (repaired)
    if (const auto text = readJson(beanName(key))) setAside(beanName(key), *text, "a stock below nothing");
}

void BeanManager::LoadPerfumeBean() {
  const auto ids = bean_store::idsOf(data().GetAllPerfumes());
  // Same steps as for letters, with the stock repair placed before the missing rows are added,
  // since those start at 0 and need none.
  loadKnown(Bean::Perfume, perfumeBean, [&](const std::string& p) { return bean_store::among(ids, p); });
  for (auto& [p, bean] : perfumeBean) bean.id = static_cast<int>(*StoredForm::parseDecimal(p));
  noStockBelowNothing(Bean::Perfume, perfumeBean);
  for (const Perfume& row : data().GetAllPerfumes())
    if (!perfumeBean.contains(id(row.ID))) perfumeBean.set(id(row.ID), PerfumeBean{row.ID, 0, false});
}

void BeanManager::LoadSpicesBean() {
  const auto ids = bean_store::idsOf(data().GetAllSpices());
  loadKnown(Bean::Spices, spicesBean, [&](const std::string& sp) { return bean_store::among(ids, sp); });
  for (auto& [sp, bean] : spicesBean) bean.id = static_cast<int>(*StoredForm::parseDecimal(sp));
  noStockBelowNothing(Bean::Spices, spicesBean);
  for (const Spices& row : data().GetAllSpices())
    if (!spicesBean.contains(id(row.ID))) spicesBean.set(id(row.ID), SpicesBean{row.ID, 0, false, false});
}

void BeanManager::LoadSpicesShopBean() {
  resetTime = readTime("SpicesShopTime");
  // An absent list loads as empty, and it stays so until ReSetSpicesShop draws one.
  loadJson(Bean::SpicesShop, spicesShopBeans);
}

void BeanManager::LoadSigninDay() {
  signinDay = readInt("Signin", 0);
  signinToday = readFlag("SigninToday", false);
  // A new day clears only today's mark; the day count goes on from its stored value.
  if (Currency.PlayerNewDay) signinToday = false;
  SaveSigninDay();
}

void BeanManager::LoadNewYearAdorn() {
  loadKnown(Bean::NewYearAdorn, newYearAdornBeans,
            [&](const std::string& g) { return data().GetAllNewYearAdorns().contains(g); });
  // Taken once, so all decorations added in this load count from the same moment. With an
  // UnlockTime of 3600, a record first made at 10:00 opens at 11:00. Records already in the save
  // keep their time, so restarting the game does not start the wait again.
  const LocalTime t = now();
  for (const auto& e : data().GetAllNewYearAdorns())
    if (!newYearAdornBeans.contains(e.key))
      newYearAdornBeans.set(e.key, NewYearAdornBean{e.value.Group, false, false,
                                                    t + Engine::Ticks(std::chrono::seconds(e.value.UnlockTime))});
}

void BeanManager::LoadWhellBean() { loadJson(Bean::Whell, WhellBean); }
void BeanManager::LoadCatBean() { loadJson(Bean::CatsBean, CatsBeans); }
void BeanManager::LoadEggBrokenBean() { loadJson(Bean::EggBroken, EggBrokenBean); }
void BeanManager::LoadCustomHairBean() { loadJson(Bean::CustomHairBean, CustomHairBean); }

// ---------------------------------------------------------------------------------------------------------- save

void BeanManager::SaveBean() {
  SaveUnlockTherapeuticCentre();
  SaveUnlockPerfumeResearchCentre();
  SaveLetterBean();
  SavePostManBean();
  SaveJunkGuide();
  SavePerfumeBean();
  SaveSpicesBean();
  SaveSpicesShopBean();
  SaveGotoMarketBean();
  SaveAdUsedCount();
  SaveSettingRedDot();
  // Written directly and not through SaveFirstOpenMailBox and SaveMailBoxGuid, which would each
  // flush in the middle of the full save. The advert numbers, cats, wheel and egg game below are
  // handled the same way.
  prefs().setText("FirstOpenMailBox", StoredForm::flag(firstOpenBox));
  prefs().setText("MailBoxGuide", StoredForm::flag(finishMailBoxGuid));
  SaveSigninDay();
  SaveNewYearAdorn();
  prefs().setInt("MailManADNum", mailManADNum);
  prefs().setInt("ProductADNum", productADNum);
  prefs().setInt("MailManBackADNum", mailManBackADNum);
  prefs().setText("CatsBean", StoredForm::json(CatsBeans));
  prefs().setText("Whell", StoredForm::json(WhellBean));
  prefs().setText("EggBroken", StoredForm::json(EggBrokenBean));
  // The base save ends with the one flush that takes all of these to disk.
  BeanBaseManager::SaveBean();
}

void BeanManager::SaveUnlockTherapeuticCentre() { writeFlag("TherapeuticCentre", UnlockTherapeuticCentre); }
void BeanManager::SaveUnlockPerfumeResearchCentre() { writeFlag("PerfumeResearchCentre", UnlockPerfumeResearchCentre); }
void BeanManager::SaveLetterBean() { prefs().setText("Letter", StoredForm::json(letterBeans)); }
void BeanManager::SavePostManBean() {
  // The time and the pocket are always written as a pair, whichever of the two changed.
  writeTime("PostManWorkTime", postManWork);
  prefs().setText("PostManPocket", postManPocket);
}
void BeanManager::SaveJunkGuide() { writeFlag("JunkFirstShow", finishCreateJunk); }
void BeanManager::SavePerfumeBean() { prefs().setText("Perfume", StoredForm::json(perfumeBean)); }
void BeanManager::SaveSpicesBean() { prefs().setText("Spices", StoredForm::json(spicesBean)); }
void BeanManager::SaveSpicesShopBean() {
  writeTime("SpicesShopTime", resetTime);
  prefs().setText("SpicesShop", StoredForm::json(spicesShopBeans));
}
void BeanManager::SaveGotoMarketBean() { writeFlag("GotoMarket", showedMarket); }
void BeanManager::SaveAdUsedCount() { prefs().setInt("Adusedcound", usedCount); }
void BeanManager::SaveSettingRedDot() { writeFlag("SettingRedDotShow", settingReddotShow); }
void BeanManager::SaveFirstOpenMailBox() {
  writeFlag("FirstOpenMailBox", firstOpenBox);
  prefs().flush();
}
void BeanManager::SaveMailBoxGuid() {
  writeFlag("MailBoxGuide", finishMailBoxGuid);
  prefs().flush();
}
void BeanManager::SaveSigninDay() {
  prefs().setInt("Signin", signinDay);
  writeFlag("SigninToday", signinToday);
}
void BeanManager::SaveNewYearAdorn() { prefs().setText("NewYearAdorn", StoredForm::json(newYearAdornBeans)); }
void BeanManager::SaveDailyADLimit() {
  prefs().setInt("MailManADNum", mailManADNum);
  prefs().setInt("ProductADNum", productADNum);
  prefs().setInt("MailManBackADNum", mailManBackADNum);
  prefs().flush();
}
void BeanManager::SaveCatBean() {
  prefs().setText("CatsBean", StoredForm::json(CatsBeans));
  prefs().flush();
}
void BeanManager::SaveWhellBean() {
  prefs().setText("Whell", StoredForm::json(WhellBean));
  prefs().flush();
}
void BeanManager::SaveEggBroken() {
  prefs().setText("EggBroken", StoredForm::json(EggBrokenBean));
  prefs().flush();
}
void BeanManager::SaveCustomHairBroken() {
  // The full save leaves this key out, so a change to CustomHairBean is stored only when this
  // saver is called.
  prefs().setText("CustomHairBean", StoredForm::json(CustomHairBean));
  prefs().flush();
}

// ----------------------------------------------------------------------------------------------------------
// decorations

NewYearAdornBean& BeanManager::GetNewYearAdornBean(int group) {
  // The other decoration getters and setters go through this lookup, so an unknown group throws
  // from each of them and none adds a record.
  if (auto* d = newYearAdornBeans.find(id(group))) return *d;
  throw NotFoundKeyException("group " + id(group) + " not found on NewYearAdornBean");
}
bool BeanManager::GetNewYearAdornUnlocked(int group) { return GetNewYearAdornBean(group).Unlocked; }
void BeanManager::SetNewYearAdornUnlocked(int group, bool unlocked) {
  GetNewYearAdornBean(group).Unlocked = unlocked;
  SaveNewYearAdorn();
}
LocalTime BeanManager::GetNewYearAdornUnlockTime(int group) { return GetNewYearAdornBean(group).UnlockTime; }
void BeanManager::SetNewYearAdornUnlockTime(int group, LocalTime time) {
  GetNewYearAdornBean(group).UnlockTime = time;
  SaveNewYearAdorn();
}
bool BeanManager::GetNewYearAdornSelected(int group) { return GetNewYearAdornBean(group).Selected; }
void BeanManager::SetNewYearAdornSelected(int group, bool selected) {
  GetNewYearAdornBean(group).Selected = selected;
  // Listeners get one text made of the group, a comma and the flag. The choice itself is in memory
  // only until SaveNewYearAdorn or a full save runs.
  dataModify(Bean::NewYearAdorn, id(group) + "," + StoredForm::flag(selected));
}

// ---------------------------------------------------------------------------------------------------------- flags

void BeanManager::SetUnlockTherapeuticCentre(bool unlock) {
  UnlockTherapeuticCentre = unlock;
  // The member is already set when the event goes out, so a listener asking the store sees the new
  // state. The perfume centre below keeps the same order.
  notify(Notify::TherapeuticCentre, NotifyBody("UnlockTherapeuticCentre", std::string(StoredForm::flag(unlock))));
  SaveUnlockTherapeuticCentre();
  if (analytics()) analytics()->UserSetOnce("first_unlock_antihairloss");
}
void BeanManager::SetUnlockPerfumeResearchCentre(bool unlock) {
  UnlockPerfumeResearchCentre = unlock;
  notify(Notify::PerfumeResearchCentre,
         NotifyBody("UnlockPerfumeResearchCentre", std::string(StoredForm::flag(unlock))));
  SaveUnlockPerfumeResearchCentre();
  if (analytics()) analytics()->UserSetOnce("first_unlock_perfume");
}
void BeanManager::SetFinishJunkGuide() {
  finishCreateJunk = true;
  SaveJunkGuide();
}
void BeanManager::SetGotoedMarket() {
  showedMarket = true;
  SaveGotoMarketBean();
}
void BeanManager::SetSettingRedDot(bool on) {
  settingReddotShow = on;
  SaveSettingRedDot();
}
void BeanManager::SetFirstOpenMailBox() {
  // Once the flag is set, later calls leave early and so cost no further write or flush.
  if (firstOpenBox) return;
  firstOpenBox = true;
  SaveFirstOpenMailBox();
}
void BeanManager::SetMailBoxGuid(bool finish) {
  finishMailBoxGuid = finish;
  SaveMailBoxGuid();
}
// Kept in the preferences alone, with no member behind it: an absent key means the first login,
// and SetFirstLogin ends that for good by writing and flushing "False".
bool BeanManager::GetFirstLogin() { return readFlag("FIRSTLOGIN", true); }
void BeanManager::SetFirstLogin() {
  prefs().setText("FIRSTLOGIN", "False");
  prefs().flush();
}

// ---------------------------------------------------------------------------------------------------------- letters

LetterBean& BeanManager::GetAllLetterBean(int letterId) {
  if (auto* l = letterBeans.find(id(letterId))) return *l;
  throw NotFoundKeyException(id(letterId) + " not found in letterbean");
}
std::vector<int> BeanManager::GetHadLetterID() const {
  std::vector<int> out;
  for (const auto& [k, l] : letterBeans)
    if (l.getted) out.push_back(l.id);
  return out;
}
std::vector<int> BeanManager::GetNotHadLetterID() const {
  std::vector<int> out;
  for (const auto& [k, l] : letterBeans)
    if (!l.getted) out.push_back(l.id);
  return out;
}
void BeanManager::SetHadLetter(int letterId) {
  auto* l = letterBeans.find(id(letterId));
  // An unknown letter is ignored here and in SetUnlockLetter, while GetAllLetterBean throws for
  // it.
  if (!l) return;
  l->getted = true;
  notify(Notify::Letter, NotifyBody("letterBean", l));
  SaveLetterBean();
}
void BeanManager::SetUnlockLetter(int letterId) {
  auto* l = letterBeans.find(id(letterId));
  if (!l) return;
  l->getteMiJi = true;
  SaveLetterBean();
}
bool BeanManager::GetHadLetter(int letterId) const {
  const auto* l = letterBeans.find(id(letterId));
  return l && l->getted;
}

const Letter* BeanManager::RandomLetter(const std::string& takeItem) {
  // Only the number of comma-separated parts decides which branch is taken; "empty" has one part
  // and a text like "1,2,3" has three.
  const size_t parts = splitAll(takeItem).size();
  std::vector<const Letter*> a, b, c;
  // Letters already got are left out. The rest fall into three groups by their two claims, where
  // "-1" means no claim: a has none, b has both and c has exactly one.
  for (int letterId : GetNotHadLetterID()) {
    const Letter& row = data().GetLetter(letterId);
    const bool none1 = row.ProductClaim1 == "-1", none2 = row.ProductClaim2 == "-1";
    (none1 && none2 ? a : !none1 && !none2 ? b : c).push_back(&row);
  }
  const Letter* picked = nullptr;
  int chance = 0;
  if (parts <= 2) {
    std::vector<const Letter*> pool = a;
    pool.insert(pool.end(), c.begin(), c.end());
    if (pool.empty()) return nullptr;
    random().shuffle(pool);
    picked = random().pick(pool);
    // Takes the odds that belong to the open side, the one with "-1". A letter from a has both
    // sides open and uses Odd1; one from c uses Odd1 or Odd2 depending on which claim is missing.
    chance = picked->ProductClaim1 == "-1" ? picked->Odd1 : picked->Odd2;
  } else {
    std::vector<const Letter*> pool = b;
    pool.insert(pool.end(), c.begin(), c.end());
    random().shuffle(pool);
    std::vector<const Letter*> d, e;
    for (const Letter* row : pool) {
      // The whole text is compared with each claim, not its single parts. A row is listed once,
      // under the first claim that matches, so the odds used later belong to the claim that was
      // met.
      if (row->ProductClaim1 == takeItem)
        d.push_back(row);
      else if (row->ProductClaim2 == takeItem)
        e.push_back(row);
    }
    if (d.empty() && e.empty()) return nullptr;
    // With only one list filled, that list is used and no number is drawn. With both filled, an
    // odd draw takes e and an even one takes d. The return above makes sure that the chosen list
    // is not empty.
    const bool fromE = d.empty() || (!e.empty() && random().range(0, 100) % 2 == 1);
    if (fromE) {
      picked = random().pick(e);
      chance = picked->Odd2;
    } else {
      picked = random().pick(d);
      chance = picked->Odd1;
    }
  }
  // Even a matching letter can fail this last roll, so callers must expect null. With a chance of
  // 30, a roll of 30 still brings the letter and 31 does not.
  return chance >= random().range(0, 100) ? picked : nullptr;
}

void BeanManager::SetPostManWorkTime(LocalTime time) {
  postManWork = time;
  notify(Notify::PostMan, NotifyBody("postmanwork", time));
  SavePostManBean();
}
void BeanManager::SetPostManPocket(const std::string& info) {
  postManPocket = info;
  SavePostManBean();
}
void BeanManager::ClearPostManPocket() {
  // The same marker word is the default when the key is absent, so a cleared pocket and a new game
  // look alike.
  postManPocket = "empty";
  SavePostManBean();
}

// ---------------------------------------------------------------------------------------------------------- perfumes

namespace {
template <class M>
auto& byId(M& map, int itemId) {
  // Shared by the perfume and spice maps. It returns a reference to the record itself and never
  // adds one, so callers can change the stock through it but must save the map themselves.
  if (auto* r = map.find(std::to_string(itemId))) return *r;
  throw Engine::NullReferenceError("perfume bean not find by id: " + std::to_string(itemId));
}
}  // namespace

PerfumeBean& BeanManager::GetPerfumeBean(int perfumeId) { return byId(perfumeBean, perfumeId); }
bool BeanManager::GetPerfumeGetted(int perfumeId) { return byId(perfumeBean, perfumeId).getted; }
// Sets the mark in memory only. When it comes from CheckIn, nothing is lost by that, since the
// next load works it out again from the spices.
void BeanManager::SetPerfumeGetted(int perfumeId) { byId(perfumeBean, perfumeId).getted = true; }

bool BeanManager::AddPerfumeNum(int perfumeId, int num) {
  PerfumeBean& p = byId(perfumeBean, perfumeId);
  // A spend larger than the stock is refused before anything changes: with 3 in stock, -4 returns
  // false. The comparison is done in 64 bits because negating the smallest int would overflow.
  if (num < 0 && static_cast<int64_t>(p.num) < -static_cast<int64_t>(num)) return false;
  // The sum is also made in 64 bits and held at the largest int, so a huge gain fills the stock
  // instead of wrapping to a negative number.
  p.num = static_cast<int>(std::min<int64_t>(std::numeric_limits<int>::max(), static_cast<int64_t>(p.num) + num));
  p.getted = true;
  // Listeners receive the new stock, not the amount added and not which perfume it was.
  dataModify(Bean::Perfume, id(p.num));
  SavePerfumeBean();
  return true;
}

SpicesBean& BeanManager::GetSpicesBean(int spiceId) { return byId(spicesBean, spiceId); }
int BeanManager::GetSpicesNum(int spiceId) { return byId(spicesBean, spiceId).num; }
bool BeanManager::GetSpiceHasGetted(int spiceId) { return byId(spicesBean, spiceId).getted; }

bool BeanManager::AddSpicesNum(int spiceId, int num) {
  SpicesBean& s = byId(spicesBean, spiceId);
  if (num < 0 && static_cast<int64_t>(s.num) < -static_cast<int64_t>(num)) return false;
  s.num = static_cast<int>(std::min<int64_t>(std::numeric_limits<int>::max(), static_cast<int64_t>(s.num) + num));
  s.getted = true;
  s.spicesShootOwe = true;
  dataModify(Bean::Spices, id(s.num));
  // Must follow the getted mark above: this spice may be the last one a perfume was waiting for,
  // and run earlier it would still count as missing.
  CheckIn();
  SaveSpicesBean();
  return true;
}

// Marks a perfume as got once every spice it lists has been got. With SpicesID "3,7", having only
// spice 3 changes nothing; getting 7 as well marks it. Rows with "-1" are skipped, and so are
// perfumes already marked.
void BeanManager::CheckIn() {
  for (const Perfume& row : data().GetAllPerfumes()) {
    if (row.SpicesID == "-1" || GetPerfumeGetted(row.ID)) continue;
    bool all = true;
    for (const std::string& part : splitAll(row.SpicesID)) {
      const auto spiceId = StoredForm::parseDecimal(part);
      // A part that is not a number counts as a spice not got, so the perfume stays unmarked. A
      // number must have a spice record, since the lookup throws otherwise.
      if (!spiceId || !GetSpiceHasGetted(static_cast<int>(*spiceId))) {
        all = false;
        break;
      }
    }
    if (all) SetPerfumeGetted(row.ID);
  }
}

void BeanManager::SetSpicesShopResetTime() {
  // The next change of goods is an hour from now. The save writes this time together with the
  // goods list.
  resetTime = now() + Engine::Ticks(std::chrono::minutes(60));
  SaveSpicesShopBean();
}

void BeanManager::ReSetSpicesShop() {
  // Replaces all goods with six new slots, numbered 0 to 5, each drawn on its own by a random
  // number given to the spice table.
  spicesShopBeans.clear();
  for (int i = 0; i < 6; ++i) {
    const Spices& s = data().GetSpicesOdd(static_cast<int>(random().range(0, 10000)));
    spicesShopBeans.push_back(SpicesShopBean{i, s.ID, 1, false});
  }
  // Comes last because its save also stores the list; called before the loop it would write an
  // empty shop.
  SetSpicesShopResetTime();
}

// Asks by spice id, and the first slot holding that spice answers. SetBuySpices below takes the
// slot number instead, so the two arguments cannot be swapped.
bool BeanManager::GetBuySpices(int spiceId) {
  for (const SpicesShopBean& s : spicesShopBeans)
    if (s.id == spiceId) return s.buyed;
  throw NotFoundKeyException("ID: " + id(spiceId) + " not find in current time " + now().text() + " on SpicesShop");
}
void BeanManager::SetBuySpices(int idx) {
  for (SpicesShopBean& s : spicesShopBeans)
    if (s.idx == idx) {
      s.buyed = true;
      SaveSpicesShopBean();
      return;
    }
  throw NotFoundKeyException("ID: " + id(idx) + " not find in current time " + now().text() + " on SpicesShop");
}

// ---------------------------------------------------------------------------------------------------------- adverts

void BeanManager::AddAdusedCount() {
  // Stops at the largest int, as one more would overflow.
  if (usedCount < std::numeric_limits<int>::max()) ++usedCount;
  SaveAdUsedCount();
}
void BeanManager::SetMailManADNum(int num) {
  mailManADNum = num;
  // The three allowances share one saver, so changing one rewrites all of them and flushes.
  SaveDailyADLimit();
}
void BeanManager::SetProductADNum(int num) {
  productADNum = num;
  SaveDailyADLimit();
}
void BeanManager::SetMailManBackADNum(int num) {
  mailManBackADNum = num;
  SaveDailyADLimit();
}

void BeanManager::SetSigninDay(int day, bool today) {
  signinDay = day;
  signinToday = today;
  SaveSigninDay();
}

// ---------------------------------------------------------------------------------------------------------- cats,
// wheel, egg

CatsBean* BeanManager::GetCatBean(int idx) {
  // Null means no record yet. The pointer leads into CatsBeans, to which the two methods below may
  // append, so look the cat up again after calling them.
  for (CatsBean& c : CatsBeans)
    if (c.ID == idx) return &c;
  return nullptr;
}
bool BeanManager::GetCatsIsHave(int idx) {
  if (CatsBean* c = GetCatBean(idx)) return c->IsHave;
  // Asking about a cat without a record adds one as not owned. That is not saved here; it goes out
  // with the next save of the cats.
  CatsBeans.push_back(Lumen::CatsBean{idx, false});
  return false;
}
void BeanManager::SetCatsIsHave(int idx, bool isHave) {
  if (CatsBean* c = GetCatBean(idx))
    c->IsHave = isHave;
  else
    CatsBeans.push_back(Lumen::CatsBean{idx, isHave});
  SaveCatBean();
}
int BeanManager::GetCatNum() {
  int owned = 0;
  // Counts over the table, so a stored cat that the table no longer lists is not counted. Each cat
  // still lacking a record gets one on the way.
  for (const Cats& cat : data().GetAllCats())
    if (GetCatsIsHave(cat.ID)) ++owned;
  return owned;
}
// Each owned cat adds a tenth: 3 cats give 30 / 100.0 = 0.3. Dividing by a double matters, since
// whole numbers would give 0 for fewer than ten cats.
double BeanManager::GetCatInComeAdd() { return GetCatNum() * 10 / 100.0; }

LocalTime BeanManager::GetWhellFreeTime() const {
  // A time already past is returned as an empty LocalTime, so callers see a real time only while
  // there is still a wait.
  return WhellBean.FreeTime > now() ? WhellBean.FreeTime : LocalTime{};
}
void BeanManager::SetWhellFreeTime(double hours) {
  // Turns hours into ticks, ten million to the second: 0.5 hours is 1800 seconds or 18,000,000,000
  // ticks. That is beyond 32 bits, hence the 64-bit cast.
  WhellBean.FreeTime = now() + Engine::Ticks(static_cast<int64_t>(hours * 3600.0 * 1e7));
  SaveWhellBean();
}
int BeanManager::GetGuaranteesNumber(int type) const {
  // Type 0 is the cat counter and type 1 the time-speed counter. Any other type reads as 0 and, in
  // the setter, changes neither.
  if (type == 0) return WhellBean.CatCount;
  if (type == 1) return WhellBean.TimeSpeedCount;
  return 0;
}
void BeanManager::SetGuaranteesNumber(int type, int number) {
  if (type == 0) WhellBean.CatCount = number;
  if (type == 1) WhellBean.TimeSpeedCount = number;
  SaveWhellBean();
}
void BeanManager::SetEggBrokenCount(int value) {
  EggBrokenBean.PlayCount = value;
  SaveEggBroken();
}
void BeanManager::SetEggBrokenCDTime(LocalTime time) {
  EggBrokenBean.CDTime = time;
  SaveEggBroken();
}

// ---------------------------------------------------------------------------------------------------------- wishing
// pool

AdornBean::Adorn& BeanManager::pool() { return GetAdornBean(PARYGROUP); }

// Gives the pool's remaining prayers, or nothing while its level is 0. Free ones (type 0) come
// first: with PrayAllNum 3 and UsedCount 1 the answer is {0, 2, 3}. Once they are used up it
// changes to adverts (type 1): PrayADNum 5 and ParyAdCount 2 give {1, 3, 5}.
std::optional<ParyContext> BeanManager::GetPrayContext() {
  const AdornBean::Adorn& p = pool();
  if (p.AdornLevel() <= 0) return std::nullopt;
  const Adorn* row = data().GetAdorn(PARYGROUP, p.AdornLevel());
  if (!row) throw NotFoundKeyException("Group " + id(PARYGROUP) + " not found in Adorn.json");
  const int free = row->PrayAllNum - p.UsedCount;
  if (free > 0) return ParyContext{0, free, row->PrayAllNum};
  return ParyContext{1, row->PrayADNum - p.ParyAdCount, row->PrayADNum};
}

void BeanManager::SetParyContext(const ParyContext& context) {
  AdornBean::Adorn& p = pool();
  // The reverse of GetPrayContext: Count is what remains, while the record keeps what was used. Of
  // 3 free prayers, a Count of 1 stores a UsedCount of 2. Only the counter of the given type
  // changes, and without a table row neither does.
  if (const Adorn* row = data().GetAdorn(PARYGROUP, p.AdornLevel())) {
    if (context.Type == 1) p.ParyAdCount = row->PrayADNum - context.Count;
    if (context.Type == 0) p.UsedCount = row->PrayAllNum - context.Count;
  }
  SaveAdornBean();
}
void BeanManager::SetFreeTime() {
  // Despite the method's name this is a plain flag, not a time. It stays set until ResetParyBean
  // clears it on a new day.
  pool().ParyFreeCd = true;
  SaveAdornBean();
}
bool BeanManager::GetFreeTime() { return pool().ParyFreeCd; }
// Sets the coming midnight: at 15:30 today it is the start of tomorrow. The value is stored with
// the next save of the buildings.
void BeanManager::SetParyTime() { pool().ParyTime = now().startOfDay().plusDays(1); }
LocalTime BeanManager::GetParyTime() { return pool().ParyTime; }
// Clears the day's use of the pool but leaves its level alone, so an unlocked pool stays unlocked.
void BeanManager::ResetParyBean() {
  AdornBean::Adorn& p = pool();
  p.UsedCount = 0;
  p.ParyAdCount = 0;
  p.ParyFreeCd = false;
  p.ParyTime = {};
  SaveAdornBean();
}

// ---------------------------------------------------------------------------------------------------------- custom
// hair

void BeanManager::SetCustomHairBean(const std::vector<int>& hairGroup) {
  std::vector<int> copy = hairGroup;  // the caller may hand in the stored list itself
  CustomHairBean.CustomHairGroup.clear();
  CustomHairBean.CustomHairGroup.insert(CustomHairBean.CustomHairGroup.end(), copy.begin(), copy.end());
  SaveCustomHairBroken();
}
void BeanManager::SetCustomHairRefreshTimeBean(LocalTime time) {
  // Changes only the refresh time; the chosen hairstyles are kept and written again in the same
  // text.
  CustomHairBean.RefreshTime = time;
  SaveCustomHairBroken();
}

}  // namespace Lumen
