// The rating prompt: when it is due (distinct levels, per-run limit, the disabled flag), what ends it (the callback
// runs once), the message box's faces and taps, the star face's hover, and the mends for missing templates.
#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Image.h"
#include "services/RatemeLevelHandler.h"
#include "services/ads/SDKManager.h"
#include "services/shell/MessageBox.h"
#include "services/shell/StarButton.h"
#include "services/shell/StarHandler.h"

namespace {

// Plays levels through the rating handler and answers the prompt in the player's place, either by
// calling the handler directly or by tapping the message box's buttons. A result goes to
// CompleteLevel with a callback: it runs at once when no prompt is due, otherwise it waits until
// the dialog is closed. Counts and played levels live in the preferences, so they can be checked,
// seeded and carried over a restart. The remaining tests use the message box and its star face on
// their own.
class Rating : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override { SDKManager::Instance(); }
  RatemeLevelHandler* Handler() { return RatemeLevelHandler::Instance(); }
  // Completes the level at its result; true when a box opened (the callback then waits).
  bool Win(const std::string& id) {
    bool called = false;
    Handler()->CompleteLevel(id, [&] { called = true; });
    if (called) return false;
    // The stored callback refers to the local variable called, so it must be dropped before this
    // method returns; closing the dialog would otherwise run it as well.
    Handler()->onCloseCallBack = nullptr;  // the test answers for the player
    Handler()->OnRatemeDialogClose();
    if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
    // A frame passes so that the closed box is gone before the next level is completed.
    Step();
    return true;
  }
  // Gives one character for each id, in order: P where a prompt opened and a dot where the
  // callback ran at once.
  std::string Prompts(const std::vector<std::string>& ids) {
    std::string shown;
    for (const auto& id : ids) shown += Win(id) ? "P" : ".";
    return shown;
  }
};

TEST_F(Rating, DueAtEveryThirdNewLevelTwiceARunAndNeverForReplays) {
  // The repeated L1 adds nothing, so the third distinct level is L3 and the sixth is L6. L9 would
  // be the next one due, but two prompts have already been shown in this run.
  EXPECT_EQ(Prompts({"L1", "L2", "L1", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}), "...P..P...");
  EXPECT_EQ(engine::Preferences::GetInt("Rateme_nowShowRateme"), 2);
  // A restart resets the per-run count; the snapshot (L1..L6) survives: L7..L9 are beyond it, so the next result
  // asks, and then 3 more new ids are needed.
  Restart();
  SDKManager::Instance();
  EXPECT_EQ(Prompts({"L9", "L10", "L11", "L12"}), "P..P");
}

TEST_F(Rating, NoPromptOnceTheRatingIsDisabled) {
  SDKManager::Instance()->appInfos->IsRatemeDisabled(true);
  EXPECT_EQ(Prompts({"L1", "L2", "L3", "L4"}), "....");
  EXPECT_TRUE(Log().Contains("Is Diable : True"));
}

TEST_F(Rating, TheCallbackRunsOnceEvenWhenTheBoxIsAnsweredTwice) {
  // Two distinct levels leave the count one short of the interval of 3, so L3 is the result that
  // opens the prompt.
  Prompts({"L1", "L2"});
  int calls = 0;
  Handler()->CompleteLevel("L3", [&] { ++calls; });
  EXPECT_EQ(calls, 0);  // the question is open
  Handler()->OnRatemeDialogClose();
  // The handler gives up the callback on the first close, so a second close finds nothing to run.
  Handler()->OnRatemeDialogClose();
  EXPECT_EQ(calls, 1);
}

TEST_F(Rating, StoredListsRoundTrip) {
  EXPECT_TRUE(RatemeLevelHandler::String2List("").empty());
  EXPECT_EQ(RatemeLevelHandler::String2List("a,b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(RatemeLevelHandler::List2String({}), "");
  // The count is taken from the stored text, not from a copy in memory: three names parted by
  // commas give 3.
  engine::Preferences::SetString("Rateme_nowLevel", "a,b,c");
  EXPECT_EQ(RatemeLevelHandler::PlayedLevelCount(), 3);
}

TEST_F(Rating, NoAndTheStarFaceEndThePromptAndCloseTheBox) {
  Prompts({"L1", "L2"});
  bool ended = false;
  Handler()->CompleteLevel("L3", [&] { ended = true; });
  MessageBox* box = MessageBox::Instance();
  ASSERT_NE(box, nullptr);
  // Yes does not end the prompt. It only swaps the message face for the star face inside the same
  // box, so the callback is still waiting after this tap.
  box->OnButtonClick(box->yesButton.Get());  // the star face
  EXPECT_FALSE(box->messageBoxRoot->activeSelf());
  EXPECT_TRUE(box->starRoot->activeSelf());
  Step();
  auto* stars = box->starRoot->GetComponent<Talvex::Rateme::StarHandler>();
  ASSERT_NE(stars, nullptr);
  stars->MaybeClicked();
  EXPECT_TRUE(ended);
  // The braces are part of the stored key: the count is kept under this text as it stands.
  EXPECT_EQ(engine::Preferences::GetInt("rating maybelater tap times {0}"), 1);
  EXPECT_EQ(engine::Preferences::GetInt("rating display times {0}"), 1);
  EXPECT_FALSE(SDKManager::IsRatemeDisabled());  // later: the prompt may come again
  Step();
  EXPECT_EQ(engine::FindObjectOfType<MessageBox>(true), nullptr);
}

TEST_F(Rating, LeavingAStarResetsItAndTheStarsBeforeIt) {
  MessageBox::ShowRatepanel("Game");
  Step();
  auto* handler = MessageBox::Instance()->starRoot->GetComponent<Talvex::Rateme::StarHandler>();
  const auto& stars = handler->StarRoot->transform()->Children();
  ASSERT_EQ(stars.size(), 5u);
  // Star ids start at 0 and follow the order of the children, so they can serve as indexes here.
  EXPECT_EQ(stars[3]->gameObject()->GetComponent<Talvex::Rateme::StarButton>()->ID, 3);
  auto sprite = [&](int i) { return stars[i]->gameObject()->GetComponent<engine::Image>()->sprite; };
  handler->HoverStar(4);
  // Leaving star 3 clears stars 0 to 3 and leaves star 4 as it was, which is why the loop stops
  // before 4.
  handler->HoverExitStar(3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sprite(i), handler->UnselectedSprite) << i;
  EXPECT_EQ(sprite(4), handler->SelectedSprite);
}

TEST_F(Rating, MessageBoxFormsAndTaps) {
  std::vector<std::string> taps;
  MessageBox::ShowTip("tip", "Get it", [&] { taps.push_back("ok"); });
  MessageBox* box = MessageBox::Instance();
  EXPECT_TRUE(box->okButton->gameObject()->activeSelf());
  EXPECT_FALSE(box->yesButton->gameObject()->activeSelf());
  EXPECT_FALSE(box->cancelButton->gameObject()->activeSelf());
  EXPECT_EQ(box->okButtonText->text, "Get it");
  box->OnButtonClick(box->okButton.Get());
  EXPECT_EQ(box, MessageBox::Instance());  // a tap leaves the box open

  MessageBox::ShowYesNoDialog("q", "Yes", [&] { taps.push_back("yes"); }, "No", [&] {
    taps.push_back("no");
    // The callback refills the box while the tap on No is still being handled. The tap must
    // therefore not close or clear the box after running it, or the text "after" would be lost.
    MessageBox::ShowTip("after", "OK", nullptr);  // a follow-up reuses the box
  });
  EXPECT_FALSE(box->okButton->gameObject()->activeSelf());
  EXPECT_FALSE(box->cancelButton->gameObject()->activeSelf());
  box->OnButtonClick(box->noButton.Get());
  EXPECT_EQ(box->messageText->text, "after");
  box->OnButtonClick(box->okButton.Get());  // no callback: nothing

  MessageBox::ShowOptions("o", "A", nullptr, "B", nullptr, [&] { taps.push_back("cancel"); });
  EXPECT_TRUE(box->cancelButton->gameObject()->activeSelf());
  box->OnButtonClick(box->cancelButton.Get());
  // Only tapped buttons leave an entry: Yes was offered but not tapped, and the buttons without a
  // callback add nothing.
  EXPECT_EQ(taps, (std::vector<std::string>{"ok", "no", "cancel"}));
  EXPECT_TRUE(Log().Contains("Message box: after"));

  box->CloseMessageBox();
  EXPECT_NE(MessageBox::Instance(), box);
}

TEST_F(Rating, WithoutTemplatesTheDefaultsRunAndThePromptEndsAtOnce) {
  engine::testing::TempDir empty;
  // An empty asset folder means that neither the handler's template nor the box's can be loaded.
  // The handler must still exist with its default interval of 3.
  UseAssets(empty.path());
  SDKManager::Instance();
  RatemeLevelHandler* handler = RatemeLevelHandler::Instance();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->showRatemeLevelInterval, 3);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error) > 0, true);
  EXPECT_TRUE(Log().Contains("\"RatemeLevelHandler\" cannot be made"));
  Prompts({"L1", "L2"});
  bool ended = false;
  handler->CompleteLevel("L3", [&] { ended = true; });
  // L3 is due, but no box can ask the question. The callback has to run at once, because no
  // player's answer will ever come to release it.
  EXPECT_TRUE(ended);
  EXPECT_TRUE(Log().Contains("\"MessageBox\" cannot be made"));
}

}  // namespace
