// Building, hairstyle, employee and customer records.
#include "core/tables/data_manager.hpp"
#include "state/bean_manager.hpp"
#include "state/bean_store_detail.hpp"

namespace Lumen {
using namespace bean_store;

// ---------------------------------------------------------------------------------------------------------- levels

AdornBean::Adorn& BeanBaseManager::GetAdornBean(int _group) {
  // The reference points at the live record in AdornBeans, so a change made through it shows at
  // once but is not stored until SaveAdornBean runs. The wishing pool in BeanManager works on its
  // record this way.
  if (auto* a = AdornBeans.find(id(_group))) return *a;
  throw NotFoundKeyException("group " + id(_group) + " not found on AdornBeans");
}
int BeanBaseManager::GetAdornLv(int _group) const {
  // A group without a record reads as level 0 here, while GetAdornLevel below throws for the same
  // group.
  const auto* a = AdornBeans.find(id(_group));
  return a ? a->AdornLevel() : 0;
}
void BeanBaseManager::SetAdornLv(int _group, int _lv) {
  if (auto* a = AdornBeans.find(id(_group))) {
    a->SetAdornLevel(_lv);
    // The level is set before the event goes out, so a listener that asks the store sees the new
    // one. Level 1 is told as an unlock and other levels as an upgrade: going from 1 to 2 sends
    // UpgradeAdorn with the table row of level 2.
    notify(_lv == 1 ? Notify::UnlockAdorn : Notify::UpgradeAdorn, NotifyBody("adorn", data().GetAdorn(_group, _lv)));
  }
  SaveAdornBean();
}
void BeanBaseManager::SetAdornProductTime(int _group, LocalTime _time) {
  auto* a = AdornBeans.find(id(_group));
  // The throw comes before any write, so an unknown group leaves both memory and the stored text
  // as they were.
  if (!a) throw NotFoundKeyException("Group " + id(_group) + " not found in Adorn.json");
  a->ProductTime = _time;
  SaveAdornBean();
}
LocalTime BeanBaseManager::GetAdornProductTime(int _group) {
  auto* a = AdornBeans.find(id(_group));
  if (!a) throw NotFoundKeyException("Group " + id(_group) + " not found in Adorn.json");
  return a->ProductTime;
}

int BeanBaseManager::GetHairLv(int _group) const {
  const auto* h = HairBeans.find(id(_group));
  // A missing record gives -1, which keeps it apart from a record at level 0. Buildings make no
  // such difference: GetAdornLv gives 0 for both.
  return h ? h->HairLevel() : -1;
}
void BeanBaseManager::SetHairLv(int _group, int _lv) {
  if (auto* h = HairBeans.find(id(_group))) {
    h->SetHairLevel(_lv);
    notify(_lv == 1 ? Notify::UnlockHair : Notify::UpgradeHair, NotifyBody("Hair", data().GetHair(_group, _lv)));
  }
  SaveHairBean();
}
// The pointers lead to the records inside HairBeans, not to copies. A caller that changes one has
// to call SaveHairBean itself.
std::vector<HairBean::Hair*> BeanBaseManager::GetUnlockedHair() {
  std::vector<HairBean::Hair*> out;
  for (auto& [k, h] : HairBeans)
    if (h.HairLevel() > 0) out.push_back(&h);
  return out;
}
HairBean::Hair& BeanBaseManager::GetUnlockedHair(int group) {
  // This overload only asks for a record and does not look at its level, so a group at level 0 is
  // returned too, unlike in the list above.
  if (auto* h = HairBeans.find(id(group))) return *h;
  throw NotFoundKeyException("'" + id(group) + "' is not in HairBeans");
}

int BeanBaseManager::GetEmployeeLv(int _group) const {
  return mustFind(employeeBeans, _group, "employee").EmployeeLevel();
}
void BeanBaseManager::SetEmployeeLv(int _group, int _lv) {
  if (auto* e = employeeBeans.find(id(_group))) {
    e->SetEmployeeLevel(_lv);
    notify(_lv == 1 ? Notify::UnlockEmpolyee : Notify::UpgradeEmpolyee,
           NotifyBody("employee", data().GetEmployee(_group, _lv)));
  }
  SaveEmployeeBean();
}
bool BeanBaseManager::GetEmployeeADLock(int _group) const {
  const auto* e = employeeBeans.find(id(_group));
  // An employee without a record counts as having no advert lock, so this can be asked for any
  // group.
  return e && e->ShowADLock();
}
void BeanBaseManager::SetEmployeeADLock(int _group, bool _showADLock) {
  if (auto* e = employeeBeans.find(id(_group))) e->SetShowADLock(_showADLock);
  SaveEmployeeBean();
}
LocalTime BeanBaseManager::GetEmployeeUnlockCD(int _group) {
  return mustFind(employeeBeans, _group, "employee").CDTime;
}
void BeanBaseManager::SetEmployeeUnlockCD(int _group, LocalTime _cdtime) {
  // Only this one time changes, but the save rewrites the whole employee map, as do the other
  // employee setters.
  mustFind(employeeBeans, _group, "employee").CDTime = _cdtime;
  SaveEmployeeBean();
}
int BeanBaseManager::GetEmployeeState(int _group) { return mustFind(employeeBeans, _group, "employee").workState; }
void BeanBaseManager::SetEmployeeState(int _group, int workState) {
  mustFind(employeeBeans, _group, "employee").workState = workState;
  SaveEmployeeBean();
}
LocalTime BeanBaseManager::GetEmployeeDueTime(int _group) {
  return mustFind(employeeBeans, _group, "employee").dueTime;
}
void BeanBaseManager::SetEmployeeDueTime(int _group, LocalTime dueTime) {
  mustFind(employeeBeans, _group, "employee").dueTime = dueTime;
  SaveEmployeeBean();
}

void BeanBaseManager::SetCustomerUnlock(int _group, bool _unlock) {
  CustomerBean& c = mustFind(Customers, _group, "CustomerBean");
  c.Unlocked = _unlock;
  // Only an unlock is announced; setting the flag back to false is stored silently. The event
  // carries a pointer to the live record, whose flag is already set by then.
  if (_unlock) notify(Notify::UnlockCustomer, NotifyBody("Customer", &c));
  SaveCustomerBean();
}
bool BeanBaseManager::GetCustomerUnlock(int _group) const {
  return mustFind(Customers, _group, "CustomerBean").Unlocked;
}
bool BeanBaseManager::GetCustomerAttended(int _group) const {
  return mustFind(Customers, _group, "CustomerBean").attended;
}
std::vector<int> BeanBaseManager::GetUnlockedCustomers() const {
  std::vector<int> out;
  for (const auto& [k, c] : Customers)
    if (c.Unlocked) out.push_back(c.Group);
  return out;
}
void BeanBaseManager::SetCustomerBeanProp(int _group, const std::function<void(CustomerBean&)>& setter) {
  // The setter works on the live record and the map is saved once afterwards, so several fields
  // can change for one write. For an unknown group the setter is not called and nothing is saved.
  if (auto* c = Customers.find(id(_group))) {
    setter(*c);
    SaveCustomerBean();
  }
}
void BeanBaseManager::SetCustomerGetedReward(int _group, bool _geted) {
  mustFind(Customers, _group, "CustomerBean").GetedReward = _geted;
  SaveCustomerBean();
}
bool BeanBaseManager::GetCustomerGetedReward(int _group) const {
  // Reading is lenient, with false for a group that has no record, whereas SetCustomerGetedReward
  // goes through mustFind.
  const auto* c = Customers.find(id(_group));
  return c && c->GetedReward;
}
void BeanBaseManager::SetCustomerGuideFirst(int _group, bool _first) {
  mustFind(Customers, _group, "CustomerBean").GUIDEFirst = _first;
  SaveCustomerBean();
}
bool BeanBaseManager::GetCustomerGuideFirst(int _group) const {
  const auto* c = Customers.find(id(_group));
  return c && c->GUIDEFirst;
}

// These three lookups take the map key as text and answer for the PlayerView interface. A missing
// record is an exception here, not a level of 0 or -1 as in GetAdornLv and GetHairLv, so callers
// must ask only for groups that exist.
int BeanBaseManager::GetAdornLevel(const std::string& group) const {
  if (const auto* a = AdornBeans.find(group)) return a->AdornLevel();
  throw NotFoundKeyException("group " + group + " not found on AdornBeans");
}
int BeanBaseManager::GetHairLevel(const std::string& group) const {
  if (const auto* h = HairBeans.find(group)) return h->HairLevel();
  throw NotFoundKeyException("'" + group + "' is not in HairBeans");
}
int BeanBaseManager::GetEmployeeLevel(const std::string& group) const {
  if (const auto* e = employeeBeans.find(group)) return e->EmployeeLevel();
  throw NotFoundKeyException("'" + group + "' is not in employee");
}

}  // namespace Lumen
