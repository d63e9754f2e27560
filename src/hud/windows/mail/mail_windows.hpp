#pragma once
// The mail box (a tap on the mail-box building): the letters the postman brought, to read again, and the secret
// recipe books, bought with gems, that tell which products bring which letter; the window that shows one letter or
// book. During the back yard's first steps the first book is free and comes with the postman himself.
//
//   UIManagers::Instance->ShowWindow("", "MailBoxPanel", {});            // or a `const Letter*`: its book's tab
//   UIManagers::Instance->ShowWindow("", "MailInfoPanel", &letterRow);
#include <array>
#include <string>
#include <vector>

#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
class Toggle;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;
struct Letter;
struct LetterBean;

class MailItem : public Engine::Component {
 public:
  Engine::Handle<Engine::Image> itemIcon;
  Engine::Handle<Multilingual> itemName;
  const Letter* letter = nullptr;

  void SetData(const Letter& row);
  // Finds its parts; also run by SetData, since a row made under a hidden window wakes only when shown.
  void awake() override;

 private:
  bool bound_ = false;
};

class MijiItem : public Engine::Component {
 public:
  // A recipe product not yet revealed.
  std::string EmptyIcon = "ui/bag/unknown";
  Engine::Handle<Multilingual> letterName, btnTxt;
  Engine::Handle<Engine::Text> letterUnlockGold;
  Engine::Handle<Engine::Object> adIcon, icon, cost, goldInfo, viewAdInfo, unlockBtn;
  Engine::Handle<Engine::Image> letterIcon;
  std::array<Engine::Handle<Engine::Image>, 3> productIcon;
  std::array<Engine::Handle<Multilingual>, 3> productName;
  LetterBean* currentLetterBean = nullptr;
  const Letter* currentLetter = nullptr;

  // Whether the book shows as bought or completed.
  bool SetData(const Letter& row);
  void OnClickBtn();
  void AdCompletehandler();
  const Letter* GetLetter() const { return currentLetter; }
  Engine::Object& Finger() const;

  // Finds its parts; also run by SetData, since a row made under a hidden window wakes only when shown.
  void awake() override;

 private:
  bool bound_ = false;
  void load(const Engine::Properties& p) override;
};

class MailBoxPanel : public BasicWindow {
 public:
  static constexpr int kTutorialFlagGroup = 2500;

  Engine::Handle<Engine::Object> letterContentView, miJiContentView, letterGameObj, miJiGameObj;
  Engine::Handle<Engine::Toggle> letter, miji;
  Engine::Handle<Engine::Text> mijiNum;

  void Init() override;
  void UpdateUI() override;
  void UpdateLetterUI();
  void UpdateMijiUI();
  // id 0 letters, 1 books.
  void OnToggleChanged(int id, bool isChanged);
  void ShowGuide();
  void WindowShowed() override;
  void WindowHided() override;
};

class MailInfoPanel : public BasicWindow {
 public:
  std::string miji = "ui/mail/book_bg", xinjian = "ui/mail/letter_bg";
  Engine::Handle<Engine::Image> background, icon, awardIcon;
  Engine::Handle<Multilingual> description;
  Engine::Handle<Engine::Text> awardNum;
  const Letter* letter = nullptr;

  void Init() override;
  void UpdateUI() override;
  void load(const Engine::Properties& p) override;
};

// Whether the back yard's first steps still run (the postman has never been sent).
bool MailTutorialRuns();
// The product groups a letter's claim names, "2700,1001" -> {2700, 1001}; a part that is no number reads 0.
std::vector<int> LetterClaimGroups(const std::string& claim);

}  // namespace Lumen
