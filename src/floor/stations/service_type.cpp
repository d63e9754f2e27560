/*
 * Turns a layout's word for a station kind into its enum value through a fixed table.
 */
#include "floor/stations/service_type.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Lumen {

ServiceType parseServiceType(std::string_view word) {
  // The count must match the rows: a spare element would be an empty word paired with value 0,
  // which is Barber.
  static constexpr std::array<std::pair<std::string_view, ServiceType>, 9> kinds{{
      {"Barber", ServiceType::Barber},
      {"SPA", ServiceType::SPA},
      {"ZuLiao", ServiceType::ZuLiao},
      {"Dessert", ServiceType::Dessert},
      {"ShoeShine", ServiceType::ShoeShine},
      {"Facial", ServiceType::Facial},
      {"NailArt", ServiceType::NailArt},
      {"NoContent", ServiceType::NoContent},
      {"Zhanjia", ServiceType::Zhanjia},
  }};
  // The comparison is exact, so "barber" in lower case falls through to the exception.
  for (const auto& [name, type] : kinds)
    if (name == word) return type;
  throw std::invalid_argument("\"" + std::string(word) +
                              "\" is no station kind (Barber, SPA, ZuLiao, Dessert, ShoeShine, Facial, NailArt, "
                              "NoContent, Zhanjia)");
}

}  // namespace Lumen
