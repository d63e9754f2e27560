#pragma once
// One row of the developer panel: a fixed action (give currencies or items, set levels, mark letters, open a window
// that is otherwise hard to reach), up to four number fields and a button that runs it. The layout picks the action
// and the fields:
//
//   <Object name="Adron" template="Prefabs/UI/Debug/DebugItem">
//     <DebugItem action="Adron"/>
//     <Object name="Fields/ItemInputGroup" ... /> <Object name="Fields/ItemInputID" ... />
//   </Object>
//
// Every field is read when its edit ends; a text that is no whole number leaves 0 and is logged. A group, level or
// id that the tables lack is refused with a log line before it reaches the player's state.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
class InputField;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

enum class DEBUGENUM : int {
  Currency = 0,
  Adron = 1,
  Item = 2,
  Pary = 3,
  TherapeuticCentre = 4,
  MiniBig = 5,
  Produce = 6,
  Employee = 7,
  RandomLetter = 8,
  PostMan = 9,
  MailBox = 10,
  Hair = 11,
  AllHair = 12,
  AllHairUp = 13,
  AllAdron = 14,
  AllAdronUp = 15,
  AllEmployee = 16,
  AllEmployeeUp = 17,
  Letter = 18,
  AllItem = 19,
  AllLetter = 20,
  Spices = 21,
  AllSpices = 22,
  Perfume = 23,
  AllPerfume = 24,
  Shop = 25,
  GrowingPackage = 26,
  Test = 27,
};

// The level "set every building up" gives a building group; nothing for the groups it leaves as they are.
std::optional<int> AllAdronUpLevel(int group);

class DebugItem final : public Engine::Component {
 public:
  Engine::Handle<Engine::Button> btn;
  Engine::Handle<Engine::InputField> inputVal, inputGroup, inputID, inputGem;
  // The value field; the actions' amount is its low 32 bits.
  int64_t inputValI = 0;
  int inputGroupI = 0, inputIdI = 0, inputGemI = 0;
  // The last text typed into the value field that was not empty (the products of a letter draw).
  std::string inputStr;
  DEBUGENUM DebugenumEnum = DEBUGENUM::Currency;

  // The end-of-edit handlers of the four fields.
  void OnValEdited(const std::string& text);
  void OnGroupEdited(const std::string& text);
  void OnIdEdited(const std::string& text);
  void OnGemEdited(const std::string& text);

  // Runs the row's action.
  void OnClickBtn();

  void load(const Engine::Properties& p) override;
  void start() override;

 private:
  int amount() const { return static_cast<int32_t>(static_cast<uint64_t>(inputValI)); }
  // The name of the window shown now, for a window opened from it; empty when none is.
  static std::string shownWindow();
  void giveCurrencies();
  void flyFromRow(int type, int64_t amount, const Engine::Handle<Engine::InputField>& field);
  void giveItem(int amount);
  void drawLetter();
  void openProduce();
  static constexpr float kFlightGap = 0.6f;  // seconds between the flights of one grant
  Engine::Handle<Engine::Text> result_;
  int flights_ = 0;
};

}  // namespace Lumen
