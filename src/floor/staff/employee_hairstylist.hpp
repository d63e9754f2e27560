#pragma once
// The stylist at a barber chair: he cuts while a customer is served (with the snip of the scissors), dances when a
// haircut is done or while he strolls idle, and wears one of two looks, Tony every day and Monica when the
// seasonal decoration of his chair is on. The barber station makes one per built chair and walks him.
//
//   <Object name="Stylist"><PathAgent/><Skeleton data="people/person"/><SpineCharacter/><AbstractCharacter/>
//     <EmployeeHairstylist/></Object>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen {

class AbstractCharacter;
class SpineCharacter;

class EmployeeHairstylist : public Engine::Component {
 public:
  static constexpr const char* idle = "daiji";
  static constexpr const char* walk = "zoulu";
  static constexpr const char* startWork = "lifa";
  static constexpr const char* working = "lifazhong";
  static constexpr const char* dance = "tiaowu";

  Engine::Handle<AbstractCharacter> character;
  // The look worn now.
  bool monica = false;

  void PlayCutHair();
  void StopWork();
  void Dance();
  void SwitchTony();
  void SwitchMonica();

  AbstractCharacter& walker() const;

  void awake() override;
  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  SpineCharacter* avatar() const;
  void switchAvatar(bool toMonica);
  Engine::Routine pickLook();
};

}  // namespace Lumen
