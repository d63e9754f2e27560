#pragma once
// The rules of the employee windows that need no widgets: the price of an employee's next level, what the list item
// shows of it, how far a running upgrade lock has come, the skill line of a level, and the charge of a hire or an
// upgrade. The windows fill their children from these.
//
//   EmployeePrice price = EmployeePriceOf(data, 100, store.GetEmployeeLv(100));
//   if (ChargeEmployeeLevel(store, price)) store.SetEmployeeLv(100, level + 1);
#include <cstdint>
#include <string>

namespace Lumen {

class BeanManager;
class DataManager;
struct Employee;

// Price types of the employee table.
inline constexpr int kEmployeeSilver = 0;
inline constexpr int kEmployeeGold = 1;
// Employee groups with a rule of their own.
inline constexpr int kPostmanGroup = 800;
inline constexpr int kDirectorGroup = 1000;
// The capsules of the bag: item 1005 at no level.
inline constexpr int kTimeCapsuleItem = 1005;

struct EmployeePrice {
  int type = -1;  // 0 silver, 1 gold; anything else can not be paid
  int64_t amount = 0;
  bool payable() const { return type == kEmployeeSilver || type == kEmployeeGold; }
};

// The price of buying the level after `level` (read from the row of `level`).
EmployeePrice EmployeePriceOf(const DataManager& data, int group, int level);
// The balance of the price's currency; 0 for a type nobody pays.
int64_t BalanceFor(const BeanManager& store, const EmployeePrice& price);

// What the list item shows of the price: the price block, unless a lock runs or the price is nothing; the "ready"
// label only when the balance is more than the price.
struct ItemPriceView {
  bool cost = false;
  bool ready = false;
};
ItemPriceView ItemPriceOf(const EmployeePrice& price, int64_t balance, bool lockRunning);

// How full the bar of a running lock is: 1 - minutes left / the lock's length, kept within 0..1; a lock without a
// length reads as done.
float LockFill(int64_t secondsLeft, int lockMinutes);

// Whether the treatment centre's lock keeps this employee closed.
bool NeedsTreatmentCentre(int group);

// The skill line of a row: its format filled with the three skill values, the work and the rest time, each in its
// shortest decimal form.
std::string SkillValues(const Employee& row, const std::string& format);

// Charges the price of the next level. False (nothing charged) when the balance is short; a type nobody pays charges
// nothing and lets the level be bought.
bool ChargeEmployeeLevel(BeanManager& store, const EmployeePrice& price);

}  // namespace Lumen
