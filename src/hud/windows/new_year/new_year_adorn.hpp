#pragma once
// The seasonal decoration windows. "NewYearAdornPanel" lists the decorations (a set of rows sharing a group type by
// its first row, standalone rows each); an item shows its name, picture and either how it is earned, a countdown
// to its unlock time, or whether it is switched on. A tap opens "NewYearAdornInfoPanel", whose confirm switches the
// decoration (the whole set together).
//
//   UIManagers::Instance->ShowWindow("", "NewYearAdornPanel", {});
//   UIManagers::Instance->ShowWindow("NewYearAdornPanel", "NewYearAdornInfoPanel",
//   DataManager::Instance->GetNewYearAdorn(101));
#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Button;
class GridLayoutGroup;
class Image;
class Object;
}  // namespace Lumen::Engine

namespace Lumen {

struct Decorations;
class Multilingual;

// The listed rows, in table order: the standalone rows, then the first row of each set.
std::vector<const Decorations*> ListedDecorations(const std::vector<const Decorations*>& rows);
// The groups a confirm on `row` switches: its whole set, or itself alone.
std::vector<int> SwitchedGroups(const Decorations& row, const std::vector<const Decorations*>& rows);
// "01:05:00" and the unlock-after text of the language table.
std::string UnlockCountdown(int64_t secondsLeft);
// The height of a list of `items` items: one row, and one more cell and spacing for every further row of three.
float NewYearListHeight(float singleHeight, float additionY, int items);

class NewYearAdornItem : public Engine::Component {
 public:
  Engine::Handle<Multilingual> name, info;
  Engine::Handle<Engine::Image> icon, select;
  Engine::Handle<Engine::Button> itemBtn;
  std::string Select = "ui/new_year/mark_on", UnSelect = "ui/new_year/mark_off";
  const Decorations* data = nullptr;
  float deltaTime = 0;
  bool canUpdate = true;

  void SetData(const Decorations& itemValue);
  void Refresh();
  void OnItemClick();

  void awake() override;
  void update() override;
  void load(const Engine::Properties& p) override;
};

class NewYearAdornList : public Engine::Component {
 public:
  static constexpr const char* kItemPrefab = "Prefabs/UI/NewYear/NewYearAdornItem";
  static constexpr int kFolded = 3;
  Engine::Handle<Engine::Object> itemContent;
  Engine::Handle<Engine::GridLayoutGroup> gridLayoutGroup;
  Engine::Handle<Engine::Button> moreButton;
  std::string Open = "ui/new_year/more_open", Close = "ui/new_year/more_close";
  bool opened = false;
  std::vector<Engine::Handle<NewYearAdornItem>> newYearAdornItems;
  Engine::Vec2 Addtions{0, 0};
  float SingleHight = 0;

  void Refresh();
  void CtrlMoreBtn();
  void OnMoreBtnClick() { CtrlMoreBtn(); }

  void start() override;
  void load(const Engine::Properties& p) override;

 private:
  void setHeight(float h);
  Engine::Routine unfold();
};

class NewYearAdornPanel final : public BasicWindow {
 public:
  static constexpr const char* kListPrefab = "Prefabs/UI/NewYear/NewYearAdornList";
  Engine::Handle<Engine::Object> adornContent;
  std::vector<Engine::Handle<NewYearAdornList>> adornItems;

  void Init() override;
  void UpdateUI() override;
};

class NewYearAdornInfoPanel final : public BasicWindow {
 public:
  Engine::Handle<Multilingual> title, info, btnTx;
  Engine::Handle<Engine::Image> icon;
  Engine::Handle<Engine::Button> btn;
  const Decorations* data = nullptr;

  void Init() override;
  void UpdateUI() override;
  void OnConfirm();
};

}  // namespace Lumen
