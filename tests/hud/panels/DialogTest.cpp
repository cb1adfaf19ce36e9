// The message dialog: questions and notices, answers by name to the target, replacement, keyword panels, the
// unlock panels inside it and answers whose target is gone.
#include <gtest/gtest.h>

#include "hud/panels/InfoWindowsCtrl.h"
#include "hud/rewardfly/FinalPosition.h"
#include "tests/hud/panels/GarageFixture.h"
#include "ui/widget/UpperLinks.h"

namespace panels_test {
namespace {

// The tests open dialogs over a freshly loaded garage and let a probe object stand for the caller
// that waits for the answer. An answer travels as a method name: OnYes, OnNo or an unlock's
// success callback sends it to the target, and the probe's method of that name appends it to
// heard. A dialog leaves Sington() as soon as it is answered, but its object goes only when a
// frame runs, so Step comes before a look for destroyed objects.
ENGINE_TEST_TYPE(AnswerProbe);

class Dialog : public GarageFixture {
 protected:
  // Reads x alone: the tests take 1 for a button that is shown and 0 for one that is hidden.
  static float Scale(const engine::Ref<engine::GameObject>& o) { return o->transform()->localScale().x; }
};

TEST_F(Dialog, AQuestionOrANoticeShowsItsButtonsUnderTheWindowRootWithTheTemplatesPlace) {
  struct Case {
    bool isTip;
    float yesNo, ok;
  };
  // The second case opens its notice while the first question is still up, so the Sington() check
  // also proves that the newest dialog is the current one.
  for (const Case c : {Case{false, 1, 0}, Case{true, 0, 1}}) {
    InfoWindowsCtrl* d = InfoWindowsCtrl::AddInfo(Probe()->gameObject(), "Hello", "GoShop", c.isTip, "");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->transform()->parent(), FinalPosition::GetFWindow());
    EXPECT_EQ(d->info->text, "Hello");
    EXPECT_EQ(Scale(d->yes), c.yesNo);
    EXPECT_EQ(Scale(d->no), c.yesNo);
    EXPECT_EQ(Scale(d->ok), c.ok);
    EXPECT_EQ(InfoWindowsCtrl::Sington(), d);
  }
}

TEST_F(Dialog, YesSendsItsMethodNoWithoutOneOnlyClosesAndASecondPressSendsNothing) {
  AnswerProbe* probe = Probe();
  InfoWindowsCtrl* d = InfoWindowsCtrl::AddInfo(probe->gameObject(), InfoWindowsCtrl::notenoughMoney, "GoShop", false, "");
  // Both presses come before Step, while the closed dialog's object still exists. After the Step d
  // dangles until it is assigned again.
  d->OnYes();
  d->OnNo();
  EXPECT_EQ(probe->heard, std::vector<std::string>{"GoShop"});
  EXPECT_EQ(InfoWindowsCtrl::Sington(), nullptr);
  Step();
  EXPECT_EQ(engine::FindObjectOfType<InfoWindowsCtrl>(), nullptr) << "destroyed";

  d = InfoWindowsCtrl::AddInfo(probe->gameObject(), "Sure?", "GoShop", false, "");
  d->OnNo();
  Step();
  // The single entry is the GoShop left from the first dialog.
  EXPECT_EQ(probe->heard.size(), 1u) << "No with an empty method only closes";
}

TEST_F(Dialog, ANewDialogReplacesTheOpenOneWhichAnswersNothing) {
  AnswerProbe* probe = Probe();
  InfoWindowsCtrl* question = InfoWindowsCtrl::AddInfo(probe->gameObject(), "Buy?", "GoShop", false, "NoThanks");
  // The Ref is taken while the question is alive. It turns false when the object is destroyed,
  // which the raw pointer could not tell.
  engine::Ref<InfoWindowsCtrl> old(question);
  InfoWindowsCtrl* notice = InfoWindowsCtrl::AddInfo(probe->gameObject(), InfoWindowsCtrl::checkinternet, "", true, "");
  Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(InfoWindowsCtrl::Sington(), notice);
  EXPECT_TRUE(probe->heard.empty());
}

TEST_F(Dialog, KeywordPanelsMatchEveryWordInAnyCaseAndAPanelWithoutWordsNever) {
  using Panel = InfoWindowsCtrl::SpecialTypePanel;
  struct Case {
    std::vector<std::string> words;
    bool matches;
  };
  // Every word has to be found, so "cash" and "keys" fail on "keys" alone. The empty list needs
  // its own case, because an "all words match" loop over nothing would end in true.
  for (const Case& c : {Case{{"cash", "buy"}, true}, Case{{"CASH", "Buy"}, true}, Case{{"cash", "keys"}, false},
                        Case{{}, false}}) {
    Panel p;
    p.keyWords = c.words;
    EXPECT_EQ(p.CheckMatchKeyWords(InfoWindowsCtrl::notenoughMoney), c.matches) << ::testing::PrintToString(c.words);
  }
  // The authored dialog shows its coin for the cash question only; a panel that does not match hides its items.
  InfoWindowsCtrl* d = InfoWindowsCtrl::AddInfo(Probe()->gameObject(), InfoWindowsCtrl::notenoughMoney, "", false, "");
  ASSERT_EQ(d->specialInfoTypes.size(), 1u);
  engine::GameObject* coin = d->specialInfoTypes[0].items[0].Get();
  EXPECT_TRUE(coin->activeSelf());
  // This replaces the cash question, so coin belongs to the old dialog and the item is fetched
  // anew from d.
  d = InfoWindowsCtrl::AddInfo(Probe()->gameObject(), InfoWindowsCtrl::checkinternet, "", true, "");
  EXPECT_FALSE(d->specialInfoTypes[0].items[0]->activeSelf());
  EXPECT_TRUE(d->info->gameObject()->activeSelf());
}

TEST_F(Dialog, AnAnswerToATargetThatIsGoneIsDroppedWithAWarning) {
  AnswerProbe* probe = Probe();
  InfoWindowsCtrl* d = InfoWindowsCtrl::AddInfo(probe->gameObject(), "Buy?", "GoShop", false, "");
  // The target must be really gone before the answer, hence the Step; probe is not to be used
  // after it.
  engine::Destroy(probe->gameObject());
  Step();
  d->OnYes();
  EXPECT_TRUE(Log().Contains("Dialog answer \"GoShop\" dropped", engine::LogLevel::Warning));

  d = InfoWindowsCtrl::AddInfo(nullptr, "Buy?", "GoShop", false, "");
  d->OnYes();
  // One warning for the destroyed target and one for the null target.
  EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 2);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST_F(Dialog, AnUnlockInsideTheQuestionSendsItsSuccessMethod) {
  // The unlock panels are the menus'; here a stand-in of the hook keeps what the dialog hands them.
  std::vector<std::function<void()>> successes;
  std::vector<bool> available;
  // The hook captures the local vectors by reference, so it must be cleared before they go out of
  // scope.
  UpperLinks::Get().setUnlockPanel = [&](engine::Component*, const std::shared_ptr<UnLockItemData>&,
                                         std::function<void()> success, bool a) {
    successes.push_back(std::move(success));
    available.push_back(a);
  };
  AnswerProbe* probe = Probe();
  InfoWindowsCtrl* d = InfoWindowsCtrl::AddInfo(probe->gameObject(), "Buy?", "GoShop", false, "");
  // The probe is here just some component to pass to the hook; one panel in the list makes one
  // hook call for each SetUnlockType.
  d->unlockTypePanels = {engine::Ref<engine::Component>(probe)};
  d->SetUnlockType(nullptr);
  d = InfoWindowsCtrl::AddUnlockInfo(probe->gameObject(), "Unlock?", "GoShop", "NoThanks", "Bought",
                                     std::make_shared<UnLockItemData>("carUnlock2"));
  d->unlockTypePanels = {engine::Ref<engine::Component>(probe)};
  d->SetUnlockType(std::make_shared<UnLockItemData>("carUnlock2"));
  // Cleared ahead of the ASSERT lines, since a failed one leaves the test at once and would keep a
  // hook with dead references.
  UpperLinks::Get().setUnlockPanel = nullptr;
  ASSERT_EQ(available, (std::vector<bool>{false, true}));
  ASSERT_TRUE(successes[1]);
  // Index 1 is the call from the unlock dialog. Running its callback must send "Bought", the
  // success method, and neither the yes nor the no method.
  successes[1]();
  EXPECT_EQ(probe->heard, std::vector<std::string>{"Bought"});
}

}  // namespace
}  // namespace panels_test
