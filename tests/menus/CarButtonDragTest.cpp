// The drag-to-page carousel: which page an offset rests on, the flick at a drag's end and the page it reports.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "menus/garage/CarButtonDrag.h"

namespace menus_test {

// Hears the drag-end message.
class DragEndProbe : public engine::Behaviour {
  ENGINE_TYPE(DragEndProbe, engine::Behaviour)
 public:
  // The drag-end message is sent by name, so the method has to be registered under exactly that
  // string.
  static void Reflect(engine::TypeInfo& t) { t.Method("DragEnd", &DragEndProbe::DragEnd); }
  void DragEnd(int page) { pages.push_back(page); }
  std::vector<int> pages;
};
ENGINE_TEST_TYPE(DragEndProbe)

class CarouselDrag : public engine::testing::RuntimeFixture {
 protected:
  // The probe sits on the same object as the carousel, which is where the message is delivered.
  // The content is assigned before the page count, so the carousel already has something to move.
  void SetUp() override {
    auto* object = engine::GameObject::Create("Carousel");
    content = engine::GameObject::Create("Content")->AddComponent<engine::RectTransform>();
    drag = object->AddComponent<CarButtonDrag>();
    drag->rectTransfrom = content;
    // Three pages are numbered 0 to 2, so 2 is the upper limit in the cases below.
    drag->SetMaxPage(3);
    probe = object->AddComponent<DragEndProbe>();
  }
  engine::RectTransform* content = nullptr;
  CarButtonDrag* drag = nullptr;
  DragEndProbe* probe = nullptr;
};

TEST_F(CarouselDrag, TheNearestPageHalvesToTheEvenOneWithinThePages) {
  struct Case {
    float offset;
    int page;
  };
  // The halves fit pages 1280 apart: -640 is 0.5 pages and goes to 0, -1920 is 1.5 and goes to 2.
  // -1900 is just under 1.5, so it rests on 1. Offsets beyond either end are held at 2 and 0.
  for (const Case& c : {Case{-1900, 1}, Case{-640, 0}, Case{-1920, 2}, Case{-5000, 2}, Case{900, 0}})
    EXPECT_EQ(drag->PageOfOffset({c.offset, 0}), c.page) << c.offset;
  drag->SetNowPage(1);
  // A distance of 0 cannot be divided by, so the current page is the answer.
  drag->pageDistance = 0;
  EXPECT_EQ(drag->PageOfOffset({-1900, 0}), 1) << "no page distance keeps the page";
}

TEST_F(CarouselDrag, AQuickFlickTurnsThePageAfterReportingTheOldOne) {
  engine::PointerEventData e;
  drag->OnPointerDown(e);
  e.dragging = true;
  e.delta = {-60, 0};
  drag->OnDrag(e);
  drag->OnEndDrag(e);
  // The listener hears page 0, where the drag began, although the carousel is on page 1 once the
  // call returns. Code that handles the message must not take its number for the new page.
  EXPECT_EQ(probe->pages, std::vector<int>{0});
  EXPECT_EQ(drag->nowPage(), 1);
  EXPECT_FALSE(drag->draging);
}

}  // namespace menus_test
