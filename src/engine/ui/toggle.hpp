#pragma once
// On/off switches and the group that keeps at most one of them on (tabs, the language list).
#include <vector>

#include "engine/ui/button.hpp"

namespace Lumen::Engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  // Shown while on (the check mark); optional.
  Handle<Object> graphic;
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // In a group that needs one on, turning the last one off is refused.
  void setIsOn(bool on, bool notify = true);
  ToggleGroup* group() const;
  void setGroup(ToggleGroup* group);

  void onPointerClick(PointerData&) override;
  void start() override;
  void onDestroy() override;
  void load(const Properties& p) override;

 private:
  friend class ToggleGroup;
  void show();
  bool isOn_ = false;
  Handle<Component> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  bool anyOn() const;
  Toggle* activeToggle() const;
  const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }
  void load(const Properties& p) override;

 private:
  friend class Toggle;
  void add(Toggle& t);
  void remove(Toggle& t);
  void turnOthersOff(Toggle& on);
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Lumen::Engine
