// The gallery's pager and the capture preview, on the game's template: ring names, the preload window, pages at
// positions, laps, steps, labels, and the preview's keep, discard and automatic timelines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "core/hub/TimeManager.h"
#include "engine/device/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "tools/screenshot/MobileScreenshotAutoShow.h"
#include "tools/screenshot/MobileScreenshotBrowerButton.h"
#include "tools/screenshot/MobileScreenshotElement.h"
#include "tools/screenshot/MobileScreenshotManager.h"
#include "tools/screenshot/MobileScreenshotScrollView.h"
#include "tools/screenshot/TextureUtility.h"

namespace MobileScreenshot {
namespace {

// Records with distinct paths to pictures that are not meant to exist. They suit tests of
// counting, paging and labels, which need no decoded picture.
std::vector<ScreenshotDataPtr> Records(int n) {
  std::vector<ScreenshotDataPtr> list;
  for (int i = 0; i < n; ++i) list.push_back(std::make_shared<ScreenshotData>("/nowhere/" + std::to_string(i) + ".jpg"));
  return list;
}

class Gallery : public engine::testing::RuntimeFixture {
 protected:
  // The view comes with the manager's template and is shared through it. The limit of -1 turns the
  // preload limit off, so a test that wants one must set it after this constructor and before
  // loading.
  Gallery() {
    manager = MobileScreenshotManager::Instance();
    view = manager->scrollViewCanvas.Get();
    view->preLoadDataLimit = -1;
  }
  std::string Label() const { return view->pageIndexText->text; }
  MobileScreenshotManager* manager = nullptr;
  MobileScreenshotScrollView* view = nullptr;
};

TEST_F(Gallery, TheRingHasTwoKPlusOneNamedElements) {
  // Five on each side and one in the middle make 2 x 5 + 1 = 11. The highest index is 10, hence
  // two digits in the names.
  view->preLoadCountInSidee = 5;
  view->Load(Records(3), 0);
  ASSERT_EQ(view->screenshotElementList.size(), 11u);
  EXPECT_EQ(view->screenshotElementList.front()->gameObject()->name(), "Element_00");
  EXPECT_EQ(view->screenshotElementList.back()->gameObject()->name(), "Element_10");
  EXPECT_FALSE(view->elementPrefab->gameObject()->activeSelf()) << "the template stays hidden";
  // More records must not enlarge the ring: its size depends on the preload count, and the
  // elements are reused for other pages.
  view->Load(Records(9), 0);
  EXPECT_EQ(view->screenshotElementList.size(), 11u) << "made once";
}

TEST_F(Gallery, ASmallRingIsNamedWithOneDigit) {
  // 2 x 1 + 1 = 3 elements, so the highest index is 2 and needs no leading zero.
  view->preLoadCountInSidee = 1;
  view->Load(Records(2), 0);
  ASSERT_EQ(view->screenshotElementList.size(), 3u);
  EXPECT_EQ(view->screenshotElementList[2]->gameObject()->name(), "Element_2");
}

TEST_F(Gallery, PreloadSettingsAreAdjustedOnLoad) {
  struct Case {
    int k, limit, wantK, wantLimit;
  };
  // The ring of 2k + 1 must fit in the limit, and the limit must be odd so that both sides are
  // equal. In the first row k = 2 needs 5, more than 4, so k drops to 1; then the even 4 becomes
  // 5. The fit is judged on the limit as given, or k = 2 would have stayed. A limit of -1 is left
  // alone.
  const Case cases[] = {{2, 4, 1, 5}, {1, 3, 1, 3}, {1, -1, 1, -1}, {3, 9, 3, 9}, {1, 6, 1, 7}};
  for (const auto& c : cases) {
    view->preLoadCountInSidee = c.k;
    view->preLoadDataLimit = c.limit;
    view->Init();
    EXPECT_EQ(view->preLoadCountInSidee, c.wantK) << c.k << "/" << c.limit;
    EXPECT_EQ(view->preLoadDataLimit, c.wantLimit) << c.k << "/" << c.limit;
  }
}

TEST_F(Gallery, PreloadRangeWrapsAroundTheListAndTheGivenPage) {
  view->preLoadDataLimit = 5;  // two on each side
  view->dataList = Records(10);
  struct Case {
    int record, page;
    bool in;
  };
  // Both the window and the page wrap round 10 records. Page 0 covers records 8, 9, 0, 1 and 2, so
  // 8 is in and 7 is out. Page 21 is record 1, whose window reaches 2. Page -11 is record 9, and
  // page -9 is record 1, whose window reaches 3.
  const Case cases[] = {{0, 0, true},  {2, 0, true},   {3, 0, false}, {8, 0, true}, {7, 0, false},
                        {9, 1, true},  {4, 9, false},  {1, 9, true},  {0, 20, true}, {2, 21, true},
                        {5, -10, false}, {9, -11, true}, {3, -9, true}};
  for (const auto& c : cases)
    EXPECT_EQ(view->InPreLoadRange(c.record, c.page), c.in) << "record " << c.record << " page " << c.page;
}

TEST_F(Gallery, PagesAtPositionsRoundHalvesTowardsZero) {
  view->Load(Records(3), 0);
  const float d = view->PageDistance();
  // Fatal on purpose: the rows below are multiples of this distance, and other tests use 1090 as a
  // plain number.
  ASSERT_FLOAT_EQ(d, 1090);
  struct Case {
    float position;
    int page;
  };
  // Pages grow as the root moves to the negative side. A position of -1.5 distances is exactly
  // between pages 1 and 2 and gives 1, while -1.51 gives 2. On the other side 1.5 gives -1, so a
  // half goes to the page nearer zero in both directions.
  const Case cases[] = {{0, 0},          {-d, 1},       {-d * 0.5f, 0}, {d * 0.5f, 0},  {-d * 1.5f, 1},
                        {d * 1.5f, -1},  {-d * 1.51f, 2}, {d * 2.49f, -2}, {-d * 0.49f, 0}, {-d * 0.51f, 1}};
  for (const auto& c : cases) EXPECT_EQ(view->CaculatePageIndex(c.position), c.page) << c.position / d;
}

TEST_F(Gallery, StepsMoveInOneDurationAddUpAndWrapWithTheLoop) {
  view->pageMoveDuration = 1;
  manager->gameObject();
  view->gameObject()->SetActive(true);
  view->Load(Records(3), 0);
  EXPECT_EQ(Label(), "1 / 3");
  // Two steps without a frame between them: the second must start from the target of the first,
  // not from where the pages are now.
  view->PageStep(1);
  view->PageStep(1);
  EXPECT_EQ(view->TargetDataIndex(), 2) << "quick steps add up before the move ends";
  EXPECT_EQ(Label(), "3 / 3") << "the label shows the target at once";
  Advance(0.5f);
  // The two steps share one move of 1 s over 2 x 1090 = 2180, so half the time covers 1090. The
  // tolerance of 40 allows for whole frames.
  EXPECT_NEAR(view->PageRootPosition(), -1090, 40) << "halfway after half the duration";
  Advance(0.6f);
  EXPECT_FLOAT_EQ(view->PageRootPosition(), -2180);
  // The target becomes page 3, not page 0. The label uses the record, 3 modulo 3 = 0, so the move
  // goes on in the same direction without running back.
  view->PageStep(1);
  EXPECT_EQ(Label(), "1 / 3") << "past the last picture comes the first";
  Advance(1.1f);
  EXPECT_EQ(view->Element(3)->data, view->dataList[0]) << "the element of page 3 shows record 0";
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0) << "the open gallery holds time";
}

TEST_F(Gallery, LapsAreClampedWithoutAVisibleJump) {
  view->loopClampCount = 2;
  view->gameObject()->SetActive(true);
  view->Load(Records(3), 0);
  // Six steps reach 3 records x 2 laps = 6, which is the limit itself and still allowed.
  for (int i = 0; i < 6; ++i) view->PageStep(1, true);
  Step();
  EXPECT_EQ(view->TargetDataIndex(), 6);
  const ScreenshotDataPtr shown = view->Data(view->CurrentDataIndex());
  view->PageStep(1, true);  // 7 > 3 x 2: back by two laps
  Step();
  EXPECT_EQ(view->TargetDataIndex(), 1);
  EXPECT_EQ(view->Data(1), view->dataList[1]);
  // Page 1 lies at -1 x 1090. The position has to go back together with the target, or the pages
  // would visibly travel over two laps.
  EXPECT_FLOAT_EQ(view->PageRootPosition(), -1090);
  EXPECT_EQ(view->Element(1)->data, view->dataList[1]) << "the page's element shows the same picture";
  EXPECT_NE(shown, nullptr);
  // 1 - 9 = -8 lies below -6, so two laps of 3 are added: -8 + 6 = -2. Page -2 is record 1, which
  // the label shows as 2.
  for (int i = 0; i < 9; ++i) view->PageStep(-1, true);
  Step();
  EXPECT_EQ(view->TargetDataIndex(), -2) << "-8 is clamped forward by two laps";
  EXPECT_EQ(Label(), "2 / 3");
}

TEST_F(Gallery, WithTheLoopOffTheArrowsStopAtTheEnds) {
  view->loop = false;
  view->Load(Records(3), 0);
  // On the first page the left arrow stays visible but cannot be pressed; two steps further, on
  // the last page, it is the right arrow's turn.
  EXPECT_FALSE(view->leftButton->interactable());
  EXPECT_TRUE(view->rightButton->interactable());
  view->PageStep(2, true);
  EXPECT_TRUE(view->leftButton->interactable());
  EXPECT_FALSE(view->rightButton->interactable());
  view->PageStep(1, true);  // a drag still gets there: the first picture again
  EXPECT_EQ(Label(), "1 / 3");
}

TEST_F(Gallery, LabelsCountWithTheDigitsOfTheTotal) {
  struct Case {
    int count, page;
    const char* label;
    bool arrows, emptyTip;
  };
  // The number is padded to the width of the total: page 2 is "03" of 12 but "3" of 9. An empty
  // list reads 0 / 0 instead of counting from 1. With one picture or none there is nowhere to go,
  // so the arrows are hidden altogether.
  const Case cases[] = {{12, 2, "03 / 12", true, false}, {9, 2, "3 / 9", true, false},
                        {0, 0, "0 / 0", false, true},     {1, 0, "1 / 1", false, false}};
  for (const auto& c : cases) {
    view->Load(Records(c.count), c.page);
    EXPECT_EQ(Label(), c.label);
    EXPECT_EQ(view->leftButton->gameObject()->activeSelf(), c.arrows) << c.label;
    EXPECT_EQ(view->emptyListTip->activeSelf(), c.emptyTip) << c.label;
  }
}

TEST_F(Gallery, WithALimitOnlyPicturesInRangeAreDecodedAndFarOnesReleased) {
  engine::Files::CreateDirectory(DataDir() / "shots");
  std::vector<ScreenshotDataPtr> list;
  for (int i = 0; i < 8; ++i) {
    const std::string path = (DataDir() / "shots" / (std::to_string(i) + ".png")).string();
    // Real files, because this test looks at which records hold a decoded texture, and a path
    // without a file would not give one.
    MobileScreenshotManager::TextureToFile(TextureUtility::CreateColorTexture(engine::Color::White(), 8, 8), path);
    list.push_back(std::make_shared<ScreenshotData>(path));
  }
  // The ring has 3 elements while the window covers 5 records. The difference lets a picture stay
  // decoded for a while after its element has moved on.
  view->preLoadCountInSidee = 1;
  view->preLoadDataLimit = 5;
  view->gameObject()->SetActive(true);
  view->Load(list, 0);
  // Lists the indexes of the records that hold a texture at the moment of the call.
  auto decoded = [&] {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i)
      if (list[static_cast<size_t>(i)]->tex) out.push_back(i);
    return out;
  };
  EXPECT_EQ(decoded(), (std::vector<int>{0, 1, 2, 6, 7}));
  // The window of page 3 is records 1 to 5. The ring shows 2, 3 and 4; record 1 was decoded before
  // and is still in the window, so it stays. Record 5 is in the window too, but no element has
  // asked for it.
  view->PageStep(3, true);
  Step();
  EXPECT_EQ(decoded(), (std::vector<int>{1, 2, 3, 4})) << "the pages around 3 are read, 0, 6 and 7 released";
  // 3 - 6 = -3, which is record 5 of 8. The ring reads 4, 5 and 6, record 3 is kept from before,
  // and 1 and 2 fall outside.
  view->PageStep(-6, true);
  Step();
  EXPECT_EQ(decoded(), (std::vector<int>{3, 4, 5, 6})) << "page -3 is record 5: its window is 3 to 7";
}

TEST_F(Gallery, APictureIsReadOnceKeptUntilDisposedAndAGoneFileShowsThePlainPageAndTheSpinner) {
  const std::string path = (DataDir() / "20260101000000.png").string();
  MobileScreenshotManager::TextureToFile(TextureUtility::CreateColorTexture(engine::Color(1, 0, 0, 1), 16, 9), path);
  auto record = std::make_shared<ScreenshotData>(path);
  auto sprite = record->Load(manager);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(record->tex->PixelWidth(), 16) << "the file's own size";
  // The same sprite pointer comes back, so the second call did not decode the file again.
  EXPECT_EQ(record->Load(manager), sprite) << "read once";
  record->Dispose();
  EXPECT_FALSE(record->tex);
  EXPECT_FALSE(record->sprite);
  EXPECT_NE(record->Load(manager), nullptr) << "read again after a dispose";
  EXPECT_EQ(record->shotFileName(), "20260101000000.png");
  EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(std::make_shared<ScreenshotData>()));
  EXPECT_TRUE(ScreenshotData::Same(nullptr, nullptr));
  EXPECT_FALSE(ScreenshotData::Same(record.get(), nullptr));

  // A well-formed name for which no file is written: loading fails because of the missing file,
  // not because of an empty path.
  auto gone = std::make_shared<ScreenshotData>((DataDir() / "20250101000000.jpg").string());
  view->gameObject()->SetActive(true);
  view->Load({gone, record}, 0);
  Step();
  auto* page = view->Element(0);
  EXPECT_EQ(page->image->sprite, nullptr);
  EXPECT_EQ(page->image->color, engine::Color::White()) << "a plain page, not the empty colour";
  // The spinner is shown and hidden through its scale: one when visible, zero once a page with a
  // picture is current.
  EXPECT_EQ(view->loadingFlag->localScale(), engine::Vector3::One()) << "the spinner turns";
  view->PageStep(1, true);
  Step();
  EXPECT_EQ(view->loadingFlag->localScale(), engine::Vector3::Zero());
}

TEST_F(Gallery, DraggingSettlesOnTheNearestPage) {
  view->Load(Records(4), 0);
  view->gameObject()->SetActive(true);
  view->HandleDragBegin();
  // 1.7 distances round to page 2, whose label is 3. Letting go then moves the root on to 2 x 1090
  // = 2180.
  view->SetPageRootPosition(-1090 * 1.7f);
  Step();
  EXPECT_EQ(Label(), "3 / 4") << "the label follows the drag";
  view->HandleDragEnd();
  EXPECT_EQ(view->TargetDataIndex(), 2);
  Advance(1.1f);
  EXPECT_FLOAT_EQ(view->PageRootPosition(), -2180);
}

// The preview on a capture written to the data folder.
class Preview : public engine::testing::RuntimeFixture {
 protected:
  // Writes a real picture, since the preview declines a record without a file and discarding has
  // to delete something.
  Preview() {
    manager = MobileScreenshotManager::Instance();
    preview = manager->screenshotAutoShow.Get();
    path = (DataDir() / "20260314092653.jpg").string();
    record = MobileScreenshotManager::TextureToFile(
        TextureUtility::CreateColorTexture(engine::Color(0.3f, 0.3f, 0.3f, 1), 64, 36), path);
  }
  int Count() const { return MobileScreenshotBrowerButton::GetElementCount(); }
  MobileScreenshotManager* manager = nullptr;
  MobileScreenshotAutoShow* preview = nullptr;
  std::string path;
  ScreenshotDataPtr record;
};

TEST_F(Preview, KeepingCountsDiscardingDeletesAndOpeningTheGalleryClears) {
  // Takes the lock by hand, as a capture would, so that the test can see the closing preview
  // release it.
  manager->LockScreenshotProcess(nullptr);
  ASSERT_TRUE(preview->ShowWithCheck(record));
  Step();
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
  preview->SaveCurrentScreenshot();
  // 1.3 s is just short of the keep animation and the next 0.1 s brings it to 1.4 s, just beyond.
  // Together the two checks pin down when the preview closes.
  Advance(1.3f);
  EXPECT_TRUE(preview->Showing()) << "the keep animation lasts 1.35 s";
  Advance(0.1f);
  EXPECT_FALSE(preview->Showing());
  EXPECT_FALSE(manager->InProcess());
  EXPECT_EQ(Count(), 1);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
  EXPECT_TRUE(Log().Contains("Screenshot kept: 20260314092653.jpg"));

  // Keeping left the file where it was, so the same record can be shown again and then discarded.
  ASSERT_TRUE(preview->ShowWithCheck(record));
  Step();
  preview->DiscardCurrentScreenshot();
  Advance(1.1f);
  EXPECT_FALSE(preview->Showing());
  EXPECT_EQ(Count(), 1) << "a discarded picture does not count";
  EXPECT_FALSE(engine::Files::FileExists(path));
  EXPECT_TRUE(Log().Contains("Screenshot discarded: 20260314092653.jpg"));

  // 1 - 4 would be -3.
  MobileScreenshotBrowerButton::FreshElementCount(-4);
  EXPECT_EQ(Count(), 0) << "never below 0";
}

TEST_F(Preview, RecordsWithoutAFileAreDeclined) {
  EXPECT_FALSE(preview->ShowWithCheck(nullptr));
  EXPECT_FALSE(preview->ShowWithCheck(std::make_shared<ScreenshotData>()));
  // This record has its file, so the refusal below comes from the switch alone.
  preview->enableAutoShow = false;
  EXPECT_FALSE(preview->ShowWithCheck(record));
  EXPECT_FALSE(preview->gameObject()->activeSelf());
}

TEST_F(Preview, TheFlyingPictureIsClampedBetweenAHundredthAndTheLargestScale) {
  struct Case {
    float button, frame, scale;
  };
  // 100 in a frame of 1000 gives 0.2, inside the range. 1000 in 1000 stops at the upper bound of
  // 0.25, and 1 in 1000 at the lower bound of 0.01. A frame of 0 has no usable ratio and gives the
  // upper bound.
  const Case cases[] = {{100, 1000, 0.2f}, {1000, 1000, 0.25f}, {1, 1000, 0.01f}, {50, 0, 0.25f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(preview->EndScale(c.button, c.frame), c.scale) << c.button;
}

TEST_F(Preview, AutomaticModeKeepsByItselfAndAFadeThatEndsFirstCountsOnlyWhenTheAnimationEnds) {
  preview->autoHide = true;
  preview->hideTweenDuration = 0.2f;  // the fade (0.2 s / 0.02 per frame step, 10+ frames) ends before 1.35 s
  manager->LockScreenshotProcess(nullptr);
  ASSERT_TRUE(preview->ShowWithCheck(record));
  EXPECT_FLOAT_EQ(preview->intervalLeft, 4) << "twice the show time";
  for (const auto& b : preview->buttons) EXPECT_FALSE(b->activeSelf()) << "no buttons in automatic mode";
  // 3.9 s of the 4 s have passed, so keeping has not yet begun and nothing is counted.
  Advance(3.9f);
  EXPECT_TRUE(preview->Showing());
  EXPECT_EQ(Count(), 0);
  // Now at 4.5 s: the short fade has closed the preview and released the lock, but the keep
  // animation runs until about 4 + 1.35 = 5.35 s, and the count waits for it.
  Advance(0.6f);  // the keep animation started at 4 s and the fade has ended
  EXPECT_FALSE(preview->Showing());
  EXPECT_FALSE(manager->InProcess());
  EXPECT_EQ(Count(), 0) << "not yet: the picture is still flying";
  // A newer capture shows while the old animation finishes; the old end must leave it alone.
  manager->LockScreenshotProcess(nullptr);
  ASSERT_TRUE(preview->ShowWithCheck(record));
  // At 5.5 s the first animation is over, while the second preview has used 1 s of its own 4 s.
  // Ending the first must therefore neither hide the second nor release its lock.
  Advance(1.0f);
  EXPECT_EQ(Count(), 1) << "the first keep counted when its animation ended";
  EXPECT_TRUE(preview->Showing()) << "the newer preview stays";
  EXPECT_TRUE(manager->InProcess());
}

TEST_F(Preview, ADelayedShowRunsOnRealTimeWhileGameTimeIsStopped) {
  preview->delayShow = 0.5f;
  // With the scale at 0, a delay measured in game time would not end.
  TimeManager::scale(0);
  // The record is accepted at once, although the preview stays inactive until the 0.5 s have
  // passed: it is still hidden at 0.45 s and visible by 0.55 s.
  ASSERT_TRUE(preview->ShowWithCheck(record));
  EXPECT_FALSE(preview->gameObject()->activeSelf());
  Advance(0.45f);
  EXPECT_FALSE(preview->gameObject()->activeSelf());
  Advance(0.1f);
  EXPECT_TRUE(preview->gameObject()->activeSelf());
}

}  // namespace
}  // namespace MobileScreenshot
