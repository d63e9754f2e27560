#pragma once
// The stored texts of the player's state: decimal numbers, "True"/"False", dates as MM/dd/yyyy HH:mm:ss, and compact
// JSON of the saved records with their own member names. Reading a text that does not fit throws StoredFormError
// with the reason, and the store sets that one value aside. A map or list whose text reads but some of whose records
// do not keeps the records that read and throws PartlyReadError, so that one damaged record costs only itself.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/saved_records.hpp"

namespace Lumen {

class StoredFormError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The map or list was read without the records named in the reason; the ones that read are in place.
class PartlyReadError : public StoredFormError {
 public:
  using StoredFormError::StoredFormError;
};

namespace StoredForm {

std::string decimal(int64_t v);
// Optional sign and digits, nothing else; none when it does not fit 64 bits.
std::optional<int64_t> parseDecimal(std::string_view text);
inline const char* flag(bool b) { return b ? "True" : "False"; }
// "true" or "false" in any case, with blanks around allowed.
std::optional<bool> parseFlag(std::string_view text);

std::string json(const AdornMap& m);
std::string json(const HairMap& m);
std::string json(const EmployeeMap& m);
std::string json(const CustomerMap& m);
std::string json(const AdvertisingMap& m);
std::string json(const DailyTaskMap& m);
std::string json(const MainTaskMap& m);
std::string json(const AppointmentMap& m);
std::string json(const LetterMap& m);
std::string json(const NewYearAdornMap& m);
std::string json(const PerfumeMap& m);
std::string json(const SpicesMap& m);
std::string json(const AchieveMap& m);
std::string json(const BagList& l);
std::string json(const ProductList& l);
std::string json(const SpicesShopList& l);
std::string json(const ShopPackageList& l);
std::string json(const GrowingPackageList& l);
std::string json(const CatsList& l);
std::string json(const NoAdsPackageBean& r);
std::string json(const WhellBean& r);
std::string json(const EggBrokenBean& r);
std::string json(const CustomHairBean& r);

// Each read fills `out` only when the whole text fits, otherwise StoredFormError; a map or list of which only some
// records fit holds those and throws PartlyReadError.
void read(const std::string& text, AdornMap& out);
void read(const std::string& text, HairMap& out);
void read(const std::string& text, EmployeeMap& out);
void read(const std::string& text, CustomerMap& out);
void read(const std::string& text, AdvertisingMap& out);
void read(const std::string& text, DailyTaskMap& out);
void read(const std::string& text, MainTaskMap& out);
void read(const std::string& text, AppointmentMap& out);
void read(const std::string& text, LetterMap& out);
void read(const std::string& text, NewYearAdornMap& out);
void read(const std::string& text, PerfumeMap& out);
void read(const std::string& text, SpicesMap& out);
void read(const std::string& text, AchieveMap& out);
void read(const std::string& text, BagList& out);
void read(const std::string& text, ProductList& out);
void read(const std::string& text, SpicesShopList& out);
void read(const std::string& text, ShopPackageList& out);
void read(const std::string& text, GrowingPackageList& out);
void read(const std::string& text, CatsList& out);
void read(const std::string& text, NoAdsPackageBean& out);
void read(const std::string& text, WhellBean& out);
void read(const std::string& text, EggBrokenBean& out);
void read(const std::string& text, CustomHairBean& out);

}  // namespace StoredForm
}  // namespace Lumen
