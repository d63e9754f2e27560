#pragma once
// The kinds of station on the salon floor and the states of one place of work. Both are stored and compared as
// integers, so the values never change.
#include <string_view>

namespace Lumen {

enum class ServiceType : int {
  Barber = 0,
  SPA = 1,
  ZuLiao = 2,  // foot massage
  Dessert = 3,
  ShoeShine = 4,
  Facial = 5,
  NailArt = 6,
  NoContent = 7,
  Zhanjia = 8,  // display shelf
};

enum class ServiceState : int {
  Locked = 0,  // the building is not built
  Idle = 1,    // built and free
  Wait = 2,    // a customer is assigned and on his way, or choosing
  Work = 3,    // the job runs
};

// The word a layout uses for a kind ("Barber", "NailArt" ...); std::invalid_argument for another word.
ServiceType parseServiceType(std::string_view word);

}  // namespace Lumen
