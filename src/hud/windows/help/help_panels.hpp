#pragma once
// The small windows of the main screen: the help topics and a topic's page (one topic is a two-page picture guide),
// the rating request, the quit confirmation and the plain main panel.
//
//   UIManagers::Instance->ShowWindow("", "HelpPanel", {});
//   UIManagers::Instance->ShowWindow("HelpPanel", "HelpInfoPanel", &helpRow);
#include <array>
#include <vector>

#include "core/tables/data_manager.hpp"
#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Image;
class Object;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;

// One topic of the help list; a tap opens its page.
class HelpItem : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> itemIcon;
  Engine::Handle<Multilingual> itemName;
  Engine::Handle<Engine::Button> itemBtn;
  const Help* help = nullptr;

  void SetData(const Help& row);
  void start() override;
};

class HelpPanel : public BasicWindow {
 public:
  // The topic the list leaves out: its page is reached from elsewhere.
  static constexpr const char* kHiddenTopic = "key_help5";
  Engine::Handle<Engine::Object> itemContent;
  std::vector<Engine::Handle<HelpItem>> items;

  void Init() override;
};

class HelpInfoPanel : public BasicWindow {
 public:
  // The topic shown as the two-page picture guide.
  static constexpr const char* kGuideTopic = "key_help7";
  Engine::Handle<Multilingual> title;
  std::array<Engine::Handle<Multilingual>, 4> info;
  Engine::Handle<Engine::Object> Line, Close, jinglianContent, huodeContent;
  Engine::Handle<Engine::Button> nextPage;

  void Init() override;
  void UpdateUI() override;

 private:
  void showGuide(bool guide);
};

// The rating request: its button opens the store's rating page.
class PraisePanel : public BasicWindow {
 public:
  Engine::Handle<Engine::Button> gotoMarket;
  void Init() override;
  void OnGotoMarket();
};

// The quit confirmation.
class ExitGamePanel : public BasicWindow {
 public:
  Engine::Button* HideButton() override;
  void Init() override;
};

// A plain window with only its close button.
class MainPanel : public BasicWindow {
 public:
  Engine::Button* HideButton() override;
};

}  // namespace Lumen
