// The page model, the paged layout maker and the scrollable log: their tables, and the sizes and counts that must
// neither divide by zero nor loop without end.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/controls/LevelListMaker.h"
#include "ui/controls/PageSelect.h"
#include "ui/controls/ScrollableText.h"

namespace controls_test {
namespace {

// Checks page index arithmetic, the placement of list entries on pages and the cutting of log
// lines, with much weight on zero and negative sizes. Tests set the components' public fields
// directly, call a method and read the fields or transforms it changed, stepping a frame where a
// result is due only later, such as limits taken from a resized label. The Pages fixture counts
// change events through a listener, and the count belongs to the fixture, so a test looping over
// several models has to reset it for each.
class Pages : public engine::testing::RuntimeFixture {
 protected:
  PageSelect* Make(int pages, bool loop, int page = 0) {
    auto* p = engine::GameObject::Create("Pages")->AddComponent<PageSelect>();
    p->_maxPage = pages;
    p->loop = loop;
    // The starting page is written to the field directly and before the listener is added, so the
    // setup counts no event.
    p->_nowPage = page;
    p->pageChangeEvent.AddListener([this] { ++changes; });
    return p;
  }
  int changes = 0;
};

TEST_F(Pages, ClampingWrappingAndDirections) {
  struct Case {
    int pages;
    bool loop;
    int from;
    int target;  // through SetAndClampNowPageIndex
    int page, direction, events;
  };
  // The expected direction goes by the page landed on: a higher one gives 1 and a lower one -1,
  // except that going from page 0 to the last page gives -1. That exception covers the wrap in the
  // first row and also the plain step from 0 to 1 of two pages in the third.
  const Case cases[] = {
      {4, true, 0, -1, 3, -1, 1},  // wraps below 0
      {4, true, 3, 4, 0, -1, 1},   // wraps past the end: a lower number
      {2, false, 0, 1, 1, -1, 1},  // old page 0, new page the last: -1
      {3, false, 1, 6, 2, 1, 1},   // clamped
      {3, false, 0, -1, 0, 0, 0},  // nothing changes, nothing fires
  };
  for (const Case& c : cases) {
    changes = 0;
    PageSelect* p = Make(c.pages, c.loop, c.from);
    p->SetAndClampNowPageIndex(c.target);
    EXPECT_EQ(p->nowPage(), c.page) << c.pages << " pages from " << c.from << " to " << c.target;
    EXPECT_EQ(p->lastChangeDirection, c.direction) << c.from << " to " << c.target;
    EXPECT_EQ(changes, c.events) << c.from << " to " << c.target;
  }
}

TEST_F(Pages, PageCountsAndElementPages) {
  PageSelect* p = Make(5, false, 3);
  for (int bad : {0, -3}) {
    p->SetMaxPage(bad);
    EXPECT_EQ(p->maxPage(), 1) << bad;
  }
  // The page began at 3 of 5. With one page left the highest index is 0, so lowering the count has
  // to pull the page along.
  EXPECT_EQ(p->nowPage(), 0) << "lowering the count moved to the last page";
  struct Case {
    int total, perPage, pages;
  };
  // The page count is the total divided by the page size, rounded up and at least 1: 7 by 6 gives
  // 2, and 0 by 6 gives 1. Page sizes 0 and -2 count as 1, so 7 elements take 7 pages.
  for (const Case c : {Case{0, 6, 1}, Case{6, 6, 1}, Case{7, 6, 2}, Case{7, 0, 7}, Case{7, -2, 7}}) {
    p->SetMaxPage(c.total, c.perPage);
    EXPECT_EQ(p->maxPage(), c.pages) << c.total << " elements, " << c.perPage << " per page";
  }
  // The lookup uses the page size kept from the last SetMaxPage, here -2 taken as 1, so element 5
  // is on page 5 / 1 = 5.
  EXPECT_EQ(p->GetElementPageIndex(5), 5) << "a count per page below 1 counts as 1";
  p->SetMaxPage(12, 6);
  // Element indices count from 0: with 6 per page, 5 is the last on page 0 and 6 the first on page
  // 1.
  EXPECT_EQ(p->GetElementPageIndex(5), 0);
  EXPECT_EQ(p->GetElementPageIndex(6), 1);
}

TEST_F(Pages, TheStepButtonsFollowThePage) {
  PageSelect* p = Make(3, false, 1);
  auto* left = engine::GameObject::Create("L")->AddComponent<engine::Button>();
  auto* right = engine::GameObject::Create("R")->AddComponent<engine::Button>();
  p->leftButton = left;
  p->rightButton = right;
  p->SetAndClampNowPageIndex(0);
  EXPECT_FALSE(left->interactable());
  EXPECT_TRUE(right->interactable());
  p->SetMaxPage(1);
  // With one page, index 0 is both the first and the last, so both buttons lock. They are read
  // after an explicit change event, as the index itself stays 0.
  p->TriggerPageChangeEvent();
  EXPECT_FALSE(left->interactable());
  EXPECT_FALSE(right->interactable());
}

class ListMaker : public engine::testing::RuntimeFixture {
 protected:
  // Builds a root with an entry template and a background template as children. MakeList uses both
  // up, so another build needs another Make.
  LevelListMaker* Make() {
    auto* root = engine::GameObject::Create("Root");
    root->AddComponent<engine::RectTransform>();
    auto* entry = engine::GameObject::Create("Level");
    entry->AddComponent<engine::RectTransform>()->SetParent(root->transform(), false);
    auto* bg = engine::GameObject::Create("Bg");
    bg->AddComponent<engine::RectTransform>()->SetParent(root->transform(), false);
    auto* maker = root->AddComponent<LevelListMaker>();
    maker->copyLevel = entry;
    maker->pagebg = bg;
    return maker;
  }
  static engine::Vector2 At(const engine::GameObject* g) {
    return g->GetComponent<engine::RectTransform>()->anchoredPosition();
  }
  static std::vector<engine::GameObject*> Backgrounds(LevelListMaker* m) {
    std::vector<engine::GameObject*> out;
    // Copies are told from the template by the underscore: "Bg_" matches a numbered copy, while
    // the template's plain "Bg" does not and stays out of the count.
    for (engine::Transform* c : m->transform()->Children())
      if (c->gameObject()->name().rfind("Bg_", 0) == 0) out.push_back(c->gameObject());
    return out;
  }
};

TEST_F(ListMaker, ThirtyEntriesOnThreePagesWithABackgroundEach) {
  LevelListMaker* m = Make();
  auto& list = m->MakeList(30);
  ASSERT_EQ(list.size(), 30u);
  EXPECT_EQ(list[12]->name(), "Level_12");
  // Ten entries fill a page, five to a row. Index 12 is page 1 with 2 left over, so x is 1280 for
  // the page plus 2 columns of 10. Index 17 leaves 7, which is one full row and 2 columns, so y
  // becomes 10.
  EXPECT_EQ(At(list[12].Get()), (engine::Vector2{1300, 0})) << "page 1, row 0, column 2";
  EXPECT_EQ(At(list[17].Get()), (engine::Vector2{1300, 10})) << "page 1, row 1, column 2";
  auto bgs = Backgrounds(m);
  ASSERT_EQ(bgs.size(), 3u);
  for (auto* bg : bgs) EXPECT_EQ(bg->transform()->GetSiblingIndex() < 3, true) << "drawn behind the entries";
  std::vector<float> xs;
  for (auto* bg : bgs) xs.push_back(At(bg).x);
  // The order of the children is not what is checked, so the positions are sorted before they are
  // compared with the page step of 1280.
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{0, 1280, 2560}));
  Step();
  EXPECT_FALSE(m->copyLevel) << "the templates are consumed";
  EXPECT_FALSE(m->pagebg);
}

TEST_F(ListMaker, BuildSizesAndPageSizes) {
  struct Case {
    int number, tileX, tileY;
    size_t entries, backgrounds;
  };
  // A page holds tileX * tileY entries, so 31 on 5 by 2 needs 4 pages and 4 backgrounds. Numbers 0
  // and 1 both give one entry without a background. Page sizes of 0 (0 * 2) and -4 (-1 * 4) still
  // give all 3 entries, but no backgrounds.
  const Case cases[] = {{31, 5, 2, 31, 4}, {0, 5, 2, 1, 0}, {1, 5, 2, 1, 0}, {3, 0, 2, 3, 0}, {3, -1, 4, 3, 0}};
  for (const Case& c : cases) {
    LevelListMaker* m = Make();
    m->tileX = c.tileX;
    m->tileY = c.tileY;
    EXPECT_EQ(m->MakeList(c.number).size(), c.entries) << c.number;
    EXPECT_EQ(Backgrounds(m).size(), c.backgrounds) << c.number << " with " << c.tileX << "x" << c.tileY;
  }
  LevelListMaker* m = Make();
  m->tileX = 5;
  m->tileY = 2;
  // Levels count from 1 here, unlike the list's indices: 10 is the last on page 0 and 11 the first
  // on page 1. Level 0 still gives page 0, not a negative one.
  EXPECT_EQ(m->GetLevelPage(10), 0);
  EXPECT_EQ(m->GetLevelPage(11), 1);
  EXPECT_EQ(m->GetLevelPage(0), 0);
  m->tileX = 0;
  EXPECT_EQ(m->GetLevelPage(11), 0) << "no page size: page 0";
}

TEST_F(ListMaker, HandPlacementUsesWhatWasSavedAndNoMore) {
  LevelListMaker* m = Make();
  m->FreashPosition_ByHand = true;
  // One saved position for two entries: both are still made, and placing the second must not read
  // past the end of the saved table.
  m->LevelPosition = {{5, 6, 0}};
  auto& list = m->MakeList(2);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(At(list[0].Get()), (engine::Vector2{5, 6}));
}

class Log : public engine::testing::RuntimeFixture {
 protected:
  Log() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* g = engine::GameObject::Create("Label");
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetParent(canvas->transform(), false);
    rect->SetSizeDelta({200, 100});
    text = g->AddComponent<engine::Text>();
    text->fontSize = 20;
    log = g->AddComponent<ScrollableText>();
    log->textCompoment = text;
    // Runs a frame with the label, its size and the log all wired, before a test sets limits of
    // its own.
    Step();
  }
  engine::Text* text = nullptr;
  ScrollableText* log = nullptr;
};

TEST_F(Log, MessagesAreCutToTheWidthAndColoured) {
  log->widthCharLimit = 10;
  log->Append("abcdefghijklmnopqrstuvwxy");
  // The limit counts the message's characters only: 25 letters are cut into 10, 10 and 5, and the
  // four-space indent of the continuation lines comes on top.
  EXPECT_EQ(log->nowMessage,
            (std::vector<std::string>{"<color=#FFFFFFFF>abcdefghij</color>", "<color=#FFFFFFFF>    klmnopqrst</color>",
                                      "<color=#FFFFFFFF>    uvwxy</color>"}));
  EXPECT_EQ(text->text.substr(0, 1), "\n") << "the first message leaves an empty first line";
  log->Append("word\n\nsecond  ", {0, 1, 0, 1});
  // The message is split at its newlines, the empty line between them is dropped and the trailing
  // spaces are trimmed, which leaves two lines.
  EXPECT_EQ(log->nowMessage,
            (std::vector<std::string>{"<color=#00FF00FF>word</color>", "<color=#00FF00FF>second</color>"}));
  EXPECT_EQ(ScrollableText::GetColorHexString(engine::Color32(engine::Color{0, 0, 1, 1})), "#0000FFFF");
  // nowMessage holds the lines of the latest message alone, while messages collects them across
  // calls: 3 + 2 = 5.
  EXPECT_EQ(log->messages.size(), 5u);
}

TEST_F(Log, TheLabelGrowsPastItsPageAndTheLimitsFollowItsSize) {
  // At font size 20, a page of ten lines is 10 * 20 = 200 high, the height after a clear. Fourteen
  // lines need 14 * 20 = 280, so the label grows past its page.
  log->pageCount = 10;
  log->ClearMessage();
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, 200);
  for (int i = 0; i < 14; ++i) log->Append("line");
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, 280);
  text->rectTransform()->SetSizeDelta({100, 40});
  Step();
  // Both limits are the label's size divided by the font size: 100 / 20 = 5 characters and 40 / 20
  // = 2 lines.
  EXPECT_EQ(log->widthCharLimit, 5);
  EXPECT_EQ(log->heightLineCountLimit, 2);
}

TEST_F(Log, ANarrowLabelKeepsWholeLinesInsteadOfLoopingForever) {
  // Cutting off zero or fewer characters would never shorten the rest, so with such a limit the
  // message stays whole as a single line.
  for (int limit : {0, -3}) {
    log->widthCharLimit = limit;
    log->Append("a message longer than nothing");
    ASSERT_EQ(log->nowMessage.size(), 1u) << limit;
    EXPECT_EQ(log->nowMessage[0], "<color=#FFFFFFFF>a message longer than nothing</color>");
  }
  // Reaches the zero limit through the label itself: 5 / 20 is 0 in whole characters.
  text->rectTransform()->SetSizeDelta({5, 100});
  Step();
  EXPECT_EQ(log->widthCharLimit, 0) << "narrower than one character";
  log->Append("still fine");
  EXPECT_EQ(log->nowMessage.size(), 1u);
}

}  // namespace
}  // namespace controls_test
