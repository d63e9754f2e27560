#include "gallery.hpp"

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include "app/assets.hpp"
#include "app/game.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/widgets/register_widgets.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/dialogs.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/clock.hpp"
#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen::Drive {

using namespace Engine;

namespace {

constexpr float kStep = 1.f / 60.f;

// A window that only shows what the gallery put in it.
class GalleryWindow : public BasicWindow {};

// English texts for the sample content.
class SampleTexts : public LanguageTexts {
 public:
  std::string GetLanguageTxt(const std::string& key) const override {
    auto it = texts_.find(key);
    return it == texts_.end() ? key : it->second;
  }
  int Language() const override { return 10; }
  void PlaySound(const std::string&) override {}

 private:
  std::map<std::string, std::string> texts_{
      {"key_information", "Information"},
      {"key_full", "This station is full. Upgrade it to seat more guests."},
      {"key_confirm", "Confirm"},
      {"key_cancel", "Cancel"},
      {"key_goshop", "To the shop"},
      {"key_notenough", "Not Enough"},
      {"key_speedup", "Finish Now"},
      {"key_callback", "Call Back"},
      {"key_chair_info", "Velvet, brass and just enough swivel to make guests forget their errands."},
      {"key_gift_info", "Watch a short advert, or use a ticket, to take this gift."},
      {"Watch", "Watch"},
      {"Upgrade", "Upgrade"},
  };
};

class Gallery {
 public:
  Gallery(const std::string& dir, const DriveOptions& o, std::ostream& out) : dir_(dir), out_(out) {
    auto start = LocalTime::parse(o.now);
    if (!start) throw std::runtime_error("--now wants \"yyyy-MM-dd HH:mm:ss\", not \"" + o.now + "\"");
    clock_.set(*start);
    std::string tmpl = (std::filesystem::temp_directory_path() / "salon-gallery-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary save folder");
    saveDir_ = tmpl;
    Display::Config config;
    config.width = o.width;
    config.height = o.height;
    config.hidden = true;
    display_ = std::make_unique<Display>(config);
    sink_ = Log::addSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors_.push_back(line);
    });
    GameSetup setup;
    setup.assets = findAssets();
    setup.saveDir = saveDir_;
    setup.display = display_.get();
    setup.clock = &clock_;
    setup.seed = o.seed;
    game_ = std::make_unique<Game>(setup);
    game_->renderer().enabled = false;
    game_->scenes().finishParsingEachFrame = true;
    registerWidgetTypes(game_->layouts());
    registerDialogTypes(game_->layouts());
    game_->layouts().registerType<GalleryWindow>("GalleryWindow");
    LanguageTexts::Instance = &texts_;
    // The playground's room is the floor behind the windows; its own control sheet is put away.
    game_->start(o.scene);
    run(0.2f);
    if (Object* controls = world().find("Controls")) controls->setActive(false);
  }

  ~Gallery() {
    manager_.reset();
    game_.reset();
    if (LanguageTexts::Instance == &texts_) LanguageTexts::Instance = nullptr;
    Log::removeSink(sink_);
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
  }

  int shoot() {
    std::filesystem::create_directories(dir_);
    manager_ = std::make_unique<UIManagers>();
    Object& canvas = world().create("Canvas");
    auto& c = canvas.add<Canvas>();
    c.match = 0.5f;
    RectTransform::of(canvas);
    Object& shield = layouts().instantiate("Prefabs/UI/Shield", &canvas);
    hud(canvas);
    for (const char* name : {"DialogPanel", "Dialog2Panel", "Dialog3Panel", "Dialog4Panel", "Dialog5Panel"})
      layouts().instantiate(std::string("Prefabs/UI/") + name, &canvas);
    for (const char* name : {"UpgradeInfo", "ShopList", "AdvertOffer", "ThemeSheet"})
      layouts().instantiate(std::string("Prefabs/UI/Gallery/") + name, &canvas);
    Object& bubbles = world().create("BulletBubble", &canvas);
    RectTransform::of(bubbles).stretch();
    manager_->BulletBubble = Handle<Object>(&bubbles);
    run(kStep);
    auto* shieldImage = shield.get<Graphic>();
    for (Object* child : std::vector<Object*>(canvas.children()))
      if (auto* w = child->get<Windows>()) w->OnStart(shieldImage);
    fill(canvas);

    Dialog3Panel::TimeSpeedCount(12);
    Dialog3Panel::Instance->time->setText("00:42:10");
    Dialog4Panel::dagedaCount(1);
    Dialog4Panel::Instance->time->setText("01:58:00");
    std::vector<std::pair<std::string, std::any>> shows{
        {"DialogPanel", std::string("key_information,key_full")},
        {"Dialog2Panel", std::string("You need 3 more time capsules. Buy 30 in the shop?")},
        {"Dialog3Panel", WindowAction([] {})},
        {"Dialog4Panel", WindowAction([] {})},
        {"Dialog5Panel", std::string("Your stylist is resting. A coffee from the bag would bring her back, but the bag "
                                     "holds none.")},
        {"UpgradeInfo", {}},
        {"ShopList", {}},
        {"AdvertOffer", {}},
        {"ThemeSheet", {}},
    };
    for (auto& [name, context] : shows) {
      manager_->ShowWindow("", name, context);
      run(0.4f);
      picture(name);
      manager_->HideAllWindow();
      run(0.4f);
    }
    Tips::ShowTips("Saved! Your salon is doing great.");
    run(1.f);
    picture("Tips");
    run(2.f);
    if (!errors_.empty()) {
      for (auto& e : errors_) out_ << "error: " << e << "\n";
      return 1;
    }
    return 0;
  }

 private:
  World& world() { return game_->world(); }
  Layouts& layouts() { return game_->layouts(); }

  void run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) {
      clock_.advance(std::chrono::microseconds(static_cast<int64_t>(kStep * 1e6f)));
      game_->frame(kStep, false);
    }
  }

  void picture(const std::string& name) {
    game_->renderer().enabled = true;
    game_->frame(kStep, true);
    game_->renderer().enabled = false;
    std::string file = (std::filesystem::path(dir_) / (name + ".png")).string();
    if (!display_->screenshot(file)) throw std::runtime_error("cannot write " + file);
    out_ << file << "\n";
  }

  static void setText(Object& o, const std::string& path, const std::string& text) {
    Object& t = o.child(path);
    if (auto* m = t.get<Multilingual>())
      m->SetKey(text);
    else
      t.require<Text>().setText(text);
  }

  // The balances along the top, as the HUD shows them over the floor.
  void hud(Object& canvas) {
    Object& bar = world().create("Balances", &canvas);
    auto& r = RectTransform::of(bar);
    r.setAnchors({0, 1}, {1, 1});
    r.pivot = {0.5f, 1};
    r.anchoredPosition = {0, -24};
    r.sizeDelta = {-30, 90};
    auto& row = bar.add<HorizontalLayoutGroup>();
    row.childAlignment = Alignment::MiddleCenter;
    row.spacing = 10;
    const char* icons[] = {"ui/icon_silver", "ui/icon_gold", "ui/icon_prestige", "ui/icon_gems", "ui/icon_capsule"};
    const char* amounts[] = {"12840", "36", "215", "120", "4"};
    for (int i = 0; i < 5; ++i) {
      Object& counter = layouts().instantiate("Prefabs/UI/Counter", &bar);
      counter.require<ImageText>().SetInfo(amounts[i], &world().system<UiSystem>().sprite(icons[i]), false);
    }
  }

  void fill(Object& canvas) {
    Object& info = canvas.child("UpgradeInfo");
    const char* rows[][4] = {{"Prestige", "Prestige", "+12", "ui/icon_prestige"},
                             {"Tips", "Tips per minute", "+6", "ui/icon_silver"},
                             {"Needs", "Needs: Ocean Bob", "ready", "ui/icon_gems"}};
    for (auto& row : rows) {
      Object& r = info.child(std::string("Rows/") + row[0]);
      setText(r, "Name", row[1]);
      setText(r, "Value", row[2]);
      r.child("Icon").require<Image>().setSprite(row[3]);
    }
    Object& upgrade = info.child("Upgrade");
    setText(upgrade, "Label", "Upgrade");
    upgrade.child("Price").require<ImageText>().SetString("2400");

    Object& offer = canvas.child("AdvertOffer");
    offer.child("Reward/Gold")
        .require<ImageText>()
        .SetInfo("+50", &world().system<UiSystem>().sprite("ui/icon_gold"), false);
    offer.child("Reward/Gems")
        .require<ImageText>()
        .SetInfo("+5", &world().system<UiSystem>().sprite("ui/icon_gems"), false);

    Object& theme = canvas.child("ThemeSheet");
    theme.child("Confirm/RedDot").require<RedDotNode>().ShowRedDot(false);
    theme.child("Locked/RedDot").require<RedDotNode>().ShowRedDot(true);
    setText(theme, "Price/Label", "Upgrade");
    theme.child("Price/Price").require<ImageText>().SetString("2400");
    theme.child("Counter").require<ImageText>().SetInfo("12840", &world().system<UiSystem>().sprite("ui/icon_silver"),
                                                        false);
    setText(theme, "Row/Name", "Prestige");
    setText(theme, "Row/Value", "+12");
    setText(theme, "Row2/Name", "Time capsules");
    setText(theme, "Row2/Value", "x 4");
    theme.child("Row2/Icon").require<Image>().setSprite("ui/icon_capsule");

    Object& content = canvas.child("ShopList/Bg/List/Viewport/Content");
    struct Row {
      const char* name;
      const char* amount;
      const char* icon;
      const char* button;
      const char* price;
      const char* currency;
    };
    Row shop[] = {{"Handful of Gems", "x 60", "ui/icon_gems", "Prefabs/UI/PriceButton", "6000", "ui/icon_silver"},
                  {"Sack of Silver", "x 25000", "ui/icon_silver", "Prefabs/UI/PriceButton", "40", "ui/icon_gems"},
                  {"Time Capsules", "x 10", "ui/icon_capsule", "Prefabs/UI/PriceButton", "25", "ui/icon_gems"},
                  {"Free Gold", "x 20", "ui/icon_gold", "Prefabs/UI/AdButton", "", ""},
                  {"Ad Tickets", "x 5", "ui/icon_ticket", "Prefabs/UI/PriceButton", "30", "ui/icon_gems"},
                  {"Prestige Boost", "x 50", "ui/icon_prestige", "Prefabs/UI/TicketButton", "", ""}};
    for (auto& s : shop) {
      Object& row = layouts().instantiate("Prefabs/UI/Gallery/ShopRow", &content);
      setText(row, "Name", s.name);
      setText(row, "Amount", s.amount);
      row.child("Icon/Picture").require<Image>().setSprite(s.icon);
      Object& button = layouts().instantiate(s.button, &row.child("Buy"));
      RectTransform::of(button).stretch();
      RectTransform::of(button).sizeDelta = {0, -40};
      if (Object* label = button.find("Label"); label && *s.price) label->require<Multilingual>().SetKey("Buy");
      if (*s.price)
        button.child("Price").require<ImageText>().SetInfo(s.price, &world().system<UiSystem>().sprite(s.currency),
                                                           false);
    }
  }

  std::string dir_;
  std::ostream& out_;
  SimulatedClock clock_{LocalTime{}};
  std::filesystem::path saveDir_;
  std::unique_ptr<Display> display_;
  SampleTexts texts_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<UIManagers> manager_;
  int sink_ = 0;
  std::vector<std::string> errors_;
};

}  // namespace

int runGallery(const std::string& dir, const DriveOptions& options, std::ostream& out, std::ostream& err) {
  try {
    Gallery gallery(dir, options, out);
    return gallery.shoot();
  } catch (const std::exception& e) {
    err << "salon-drive: the gallery failed: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace Lumen::Drive
