/*
 * Starts the tutorial through the fixture's startGuide and checks the manager it returns, which
 * lays out one shared overlay panel. The effects are read in several places: the store and the
 * preferences for the step, the panel's children for what is shown, the recorded clicks for taps
 * that got through, and the screen's pixels for the shade. Cases in one test share that state, so
 * the loops clear the preferences or lay the panel out anew on each pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "guide_fixture.hpp"

namespace Lumen::Testing {

// ---- Steps and saving.

TEST_F(GuideTest, AnUnfinishedTutorialStartsAFreshGameAndAFinishedOneKeepsTheSave) {
  struct Case {
    int stored;  // -1: never saved
    bool runs;
    int step;
  };
  // The end is at 22: 21 still starts over at step 0, while 22 counts as finished. A stored 30
  // stays 30 and is not cut back to 22.
  for (Case c : {Case{-1, true, 0}, Case{5, true, 0}, Case{18, true, 0}, Case{21, true, 0}, Case{22, false, 22},
                 Case{30, false, 30}}) {
    SCOPED_TRACE(c.stored);
    prefs->removeAll();
    if (c.stored >= 0) prefs->setInt("Guide", c.stored);
    // A key the tutorial knows nothing of: if it is gone after the start, the whole save was
    // wiped, not just the step.
    prefs->setText("marker", "kept");
    prefs->setInt("consent", 1);
    prefs->flush();
    GuideManager& g = startGuide();
    EXPECT_EQ(prefs->getInt("consent", 0), 1) << "the player's consent is no game progress";
    EXPECT_EQ(GuideManager::Instance, &g);
    EXPECT_EQ(g.RunGuide, c.runs);
    EXPECT_EQ(g.GuideStep(), c.step);
    // The manager and the store both hold the step, and a fresh start has to reset the two
    // together.
    EXPECT_EQ(store->GuideStep, c.step);
    EXPECT_EQ(prefs->getText("marker", "gone"), c.runs ? "gone" : "kept");
  }
}

// The tutorial unlocks one building and researches one hairstyle: a salon that has grown past that with a step below
// the end beside it has a damaged step, which is set aside (and told), not a reason to wipe the salon.
TEST_F(GuideTest, ASalonPlainlyPastTheTutorialKeepsItselfOverADamagedStep) {
  struct Case {
    const char* name;
    int building, hairstyle, employee;  // levels of building 100, hairstyle 300 and employee 1000
    int stored;
    bool runs;
  };
  // One building and one hairstyle at level 1 are still the tutorial's own work, so step 7 starts
  // over. Going past that in a single respect is enough to keep the salon: a level of 2, or one
  // employee, even with a stored step of 0.
  for (Case c : {Case{"what the tutorial itself builds", 1, 1, 0, 7, true},
                 Case{"a building raised", 2, 0, 0, 7, false}, Case{"a hairstyle raised", 0, 2, 0, 0, false},
                 Case{"someone hired", 0, 0, 1, 21, false}, Case{"a finished tutorial", 2, 2, 1, 22, false}}) {
    SCOPED_TRACE(c.name);
    prefs->removeAll();
    prefs->setInt("Guide", 22);
    BeanManager& s = startStore();
    s.SetAdornLv(100, c.building);
    s.SetHairLv(300, c.hairstyle);
    s.SetEmployeeLv(1000, c.employee);
    s.Save();
    prefs->setText("marker", "kept");
    // Written after Save, over the finished step set above, so that this value is the one
    // startGuide finds beside the built salon.
    prefs->setInt("Guide", c.stored);
    prefs->flush();
    GuideManager& g = startGuide();
    EXPECT_EQ(g.RunGuide, c.runs);
    // A kept salon counts as finished: a stored 7 beside a building at level 2 gives step 22, not
    // 7.
    EXPECT_EQ(g.GuideStep(), c.runs ? 0 : 22);
    EXPECT_EQ(store->GetAdornLevel("100"), c.runs ? 0 : c.building);
    EXPECT_EQ(prefs->getText("marker", "gone"), c.runs ? "gone" : "kept");
    // True for the stored steps 7, 0 and 21 beside a kept salon. The last case is kept too, but
    // its 22 is a sound step, so nothing may be reported.
    const bool damaged = !c.runs && c.stored < 22;
    const auto& told = store->UnreadableKeys();
    EXPECT_EQ(std::find(told.begin(), told.end(), "Guide") != told.end(), damaged);
    // The rejected value is kept as text under a second key, "7" for the raised building, so it is
    // not lost when the step is replaced.
    EXPECT_EQ(prefs->getText("Guide.unreadable", "none"), damaged ? std::to_string(c.stored) : "none");
  }
}

TEST_F(GuideTest, EveryStepIsSavedAtOnceAndTheDevelopersSkipEndsTheTutorial) {
  // The skip button shows in debug mode; the layout test further down expects it hidden.
  GameManager::Instance->IsDebug = true;
  GuideManager& g = startGuide();
  g.GuideStep(7);
  // The test calls neither Save nor flush here: setting the step must by itself reach both the
  // store and the preferences.
  EXPECT_EQ(store->GuideStep, 7);
  EXPECT_EQ(prefs->getInt("Guide", -1), 7);
  g.ShowDialog(nullptr, "key_guid_8", 2, 0, 1, 0, {});
  ASSERT_TRUE(shown("SkipBtn"));
  ui.frame();
  ui.tap(panelObject->child("SkipBtn"));
  EXPECT_FALSE(g.RunGuide);
  EXPECT_FALSE(g.RunWeakGuide);
  EXPECT_EQ(prefs->getInt("Guide", -1), GuideManager::FinalStep);
  EXPECT_FALSE(panelObject->activeSelf());
  // The next start has no tutorial.
  EXPECT_FALSE(startGuide().RunGuide);
  // Read through the fixture's guide, because g was taken from the earlier start.
  EXPECT_EQ(guide->GuideStep(), 22);
}

TEST_F(GuideTest, TheFreeHandFollowsItsTargetUntilHidden) {
  GuideManager& g = startGuide();
  g.ShowFinger(target);
  EXPECT_TRUE(hand->activeSelf());
  ui.frame();
  // The centre of the hand's rectangle, compared with the target's centre to within 1.5 pixels.
  auto tip = [&] { return ui.centre(*hand); };
  Vec2 at = tip(), want = ui.centre(*target);
  EXPECT_NEAR(at.x, want.x, 1.5f);
  EXPECT_NEAR(at.y, want.y, 1.5f);
  // After the move SetFignerPos has to place the hand again. The expected point is measured anew
  // as well, since the first one was taken before the move.
  RectTransform::of(*target).anchoredPosition = {200, 100};
  ui.frame();
  g.SetFignerPos();
  ui.frame();
  want = ui.centre(*target);
  EXPECT_NEAR(tip().x, want.x, 1.5f);
  EXPECT_NEAR(tip().y, want.y, 1.5f);
  g.DoGuide(nullptr, "key_guid_0", 2, 1, 0, {});
  EXPECT_FALSE(hand->activeSelf()) << "the strong guide hides the free hand";
  g.ShowFinger(target);
  g.HideFigner();
  EXPECT_FALSE(hand->activeSelf());
  // Hiding must also drop the target, or the manager would still hold something to follow.
  EXPECT_FALSE(g.fingerTarget);
}

// ---- Strong and weak guides.

TEST_F(GuideTest, TheStrongGuideShowsOnlyWhileItRunsAndHintsShowAlways) {
  GuideManager& g = startGuide();
  ASSERT_TRUE(g.RunGuide);
  // Switched on directly, so that the check below proves DoGuide turned it off.
  hand->setActive(true);
  // DoGuide takes the dialog's place, the kind of layout and the arrow's direction, but no finger
  // style as ShowDialog does. Kind 2 with direction 0 gives Big0 and no dialog.
  g.DoGuide(target->get<Image>(), "key_guid_1", 1, 2, 0, {});
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_TRUE(shown("Arrows/Big0"));
  EXPECT_FALSE(shown("Dialog"));
  EXPECT_FALSE(hand->activeSelf()) << "the strong guide hides the free hand";
  EXPECT_FALSE(g.RunWeakGuide);

  g.RunGuide = false;
  // The panel is still up from the call before, so finding it inactive shows that this call hid
  // it.
  g.DoGuide(nullptr, "key_guid_0", 2, 1, 0, [] {});
  EXPECT_FALSE(panelObject->activeSelf()) << "without a running tutorial DoGuide only hides";

  g.ShowDialog(nullptr, "key_guid_101", 1, 2, 1, 0, {});
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_TRUE(g.RunWeakGuide);
  EXPECT_TRUE(shown("Dialog"));
  EXPECT_EQ(panelObject->child("Dialog/Txt").require<Text>().text(), "key_guid_101");
  g.StopGuide();
  EXPECT_TRUE(g.RunWeakGuide) << "stopping keeps the flags";
  // Shown again so that HideDialog has something to close; unlike StopGuide it also ends the weak
  // guide.
  g.ShowDialog(nullptr, "key_guid_101", 1, 2, 1, 0, {});
  g.HideDialog();
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_FALSE(g.RunWeakGuide);
  // Hints leave the tutorial's step alone.
  EXPECT_EQ(g.GuideStep(), 0);
}

TEST_F(GuideTest, TheLayoutShowsTheFingerArrowAndDialogAskedFor) {
  GuideManager& g = startGuide();
  struct Case {
    int fingerStyle, showDialog, dir;
    bool finger, fingerDown, dialog;
    const char* arrow;  // the one arrow shown, or none
  };
  // Finger style 0 is the finger, 1 the pressing one, and 5 shows neither. Kind 1 adds the dialog
  // and keeps the finger; kinds 2 and 3 replace both with a big or a small arrow, numbered by the
  // direction. So 1, 3, 1 shows Small1 and no finger, despite style 1.
  for (Case c :
       {Case{0, 0, 0, true, false, false, nullptr}, Case{1, 0, 0, false, true, false, nullptr},
        Case{5, 0, 0, false, false, false, nullptr}, Case{0, 1, 0, true, false, true, nullptr},
        Case{0, 2, 3, false, false, false, "Arrows/Big3"}, Case{1, 3, 1, false, false, false, "Arrows/Small1"}}) {
    SCOPED_TRACE(testing::Message() << c.fingerStyle << " " << c.showDialog << " " << c.dir);
    g.ShowDialog(target->get<Image>(), "key_a", 1, c.fingerStyle, c.showDialog, c.dir, {});
    EXPECT_EQ(shown("Finger"), c.finger);
    EXPECT_EQ(shown("FingerDown"), c.fingerDown);
    EXPECT_EQ(shown("Dialog"), c.dialog);
    EXPECT_TRUE(shown("Mask"));
    // All eight arrows are counted, so one left over from an earlier case would be noticed.
    int arrows = 0;
    for (const char* kind : {"Big", "Small"})
      for (int i = 0; i < 4; ++i) arrows += shown(("Arrows/" + std::string(kind) + std::to_string(i)).c_str());
    EXPECT_EQ(arrows, c.arrow ? 1 : 0);
    if (c.arrow) {
      EXPECT_TRUE(shown(c.arrow));
    }
  }
  // The highlight sits on the target; a dialog place of 3 or more keeps the last one.
  ui.frame();
  Vec2 at = ui.centre(panelObject->child("Mask")), want = ui.centre(*target);
  EXPECT_NEAR(at.x, want.x, 1.5f);
  EXPECT_NEAR(at.y, want.y, 1.5f);
  // The loop left the dialog at place 1, so place 0 is laid out first. Finding the same position
  // after place 3 then shows that 3 moved nothing.
  g.ShowDialog(nullptr, "key_a", 0, 0, 1, 0, {});
  Vec2 upper = RectTransform::of(panelObject->child("Dialog")).anchoredPosition;
  g.ShowDialog(nullptr, "key_a", 3, 0, 1, 0, {});
  EXPECT_EQ(RectTransform::of(panelObject->child("Dialog")).anchoredPosition, upper);
  EXPECT_GT(upper.y, 0);
  EXPECT_FALSE(shown("SkipBtn")) << "the skip button is for developers only";
}

// ---- Taps.

TEST_F(GuideTest, TapsPassOnlyThroughTheHighlightedTarget) {
  GuideManager& g = startGuide();
  g.DoGuide(target->get<Image>(), "key_guid_1", 1, 2, 0, {});
  ui.frame();
  // The covered button is tapped first: its tap must be swallowed without stopping the next one
  // from reaching the target.
  ui.tap(*covered);
  ui.tap(*target);
  EXPECT_EQ(clicks, std::vector<std::string>{"Target"});
  clicks.clear();
  g.DoGuide(nullptr, "key_guid_0", 2, 1, 0, {});
  ui.frame();
  ui.tap(*target);
  ui.tap(*covered);
  EXPECT_TRUE(clicks.empty()) << "without a target the shade takes every tap";
}

TEST_F(GuideTest, OneTapRunsEachCallbackOnceAndTheOneLaidOutByTheFirst) {
  GuideManager& g = startGuide();
  std::vector<std::string> ran;
  // A callback that only hides the overlay runs once, not a second time in the same tap.
  g.DoGuide(nullptr, "key_guid_0", 2, 1, 0, [&] {
    ran.push_back("hide");
    g.StopGuide();
  });
  tapDialog();
  EXPECT_EQ(ran, std::vector<std::string>{"hide"});

  // The tutorial's chain: the first lays out a new dialog with its own callback, which runs in the same tap even
  // though the first then hides the overlay; the second lays out one without a callback and nothing more runs.
  ran.clear();
  g.GuideStep(4);
  g.DoGuide(nullptr, "key_guid_4", 2, 1, 0, [&] {
    ran.push_back("4");
    g.GuideStep(5);
    g.DoGuide(nullptr, "key_guid_5", 2, 1, 0, [&] {
      ran.push_back("5");
      g.GuideStep(6);
      g.DoGuide(target->get<Image>(), "key_guid_6", 2, 3, 1, {});
    });
    // Comes after the new dialog was laid out, so hiding the overlay must not discard the callback
    // "5" that waits there.
    g.StopGuide();
  });
  tapDialog();
  EXPECT_EQ(ran, (std::vector<std::string>{"4", "5"}));
  EXPECT_EQ(g.GuideStep(), 6);
  EXPECT_EQ(prefs->getInt("Guide", -1), 6);
  // Laid out by the second callback after the first had hidden the overlay, so the last layout
  // wins.
  EXPECT_TRUE(shown("Arrows/Small1"));
  EXPECT_FALSE(shown("Dialog/Image")) << "no callback: nothing invites a tap";
}

}  // namespace Lumen::Testing

namespace Lumen::Testing {

TEST_F(GuideTest, TheShadeDimsAllButAnOpeningOverTheTarget) {
  GuideManager& g = startGuide();
  // The sum of the three colour channels, from 0 for black to 765 for white.
  auto brightness = [&](Vec2 p) {
    uint32_t c = ui.screen.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255);
  };
  Vec2 onTarget = ui.centre(*target), elsewhere = ui.centre(*covered);
  ui.frame();
  // Read before the overlay opens, as the measure for both points afterwards.
  auto openTarget = brightness(onTarget), openElsewhere = brightness(elsewhere);
  g.DoGuide(target->get<Image>(), "key_guid_1", 1, 0, 0, {});
  // The finger would be drawn over the target and change the very pixel that is compared.
  panelObject->child("Finger").setActive(false);
  ui.frame();
  EXPECT_EQ(brightness(onTarget), openTarget);
  // At least a third of the light must go: a sum of 600 has to fall below 400. Multiplying before
  // dividing keeps the whole-number division from rounding early.
  EXPECT_LT(brightness(elsewhere), openElsewhere * 2 / 3);
  // LUMEN_SHOTS=DIR keeps pictures of the overlay to look at.
  const char* shots = std::getenv("LUMEN_SHOTS");
  if (shots) {
    panelObject->child("Finger").setActive(true);
    ui.run(0.5f);
    ui.screen.shot(std::string(shots) + "/guide-finger.png");
    g.ShowDialog(target->get<Image>(), "key_guid_6", 0, 1, 3, 1, [] {});
    ui.run(0.5f);
    ui.screen.shot(std::string(shots) + "/guide-small-arrow.png");
    g.ShowDialog(target->get<Image>(), "key_guid_5", 2, 0, 1, 0, [] {});
    ui.run(0.5f);
    ui.screen.shot(std::string(shots) + "/guide-dialog.png");
    g.DoGuide(target->get<Image>(), "key_guid_6", 2, 3, 1, {});
  }
  g.DoGuide(nullptr, "key_guid_0", 2, 1, 0, {});
  ui.frame();
  EXPECT_LT(brightness(onTarget), openTarget * 2 / 3) << "without a target everything is dimmed";
}

}  // namespace Lumen::Testing
