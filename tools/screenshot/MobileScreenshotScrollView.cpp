/*
 * Shows the records as a strip of pages served by a small ring of page objects. Page numbers have
 * no bounds; Data and Element each wrap the same number by their own count. Page p stands at p
 * times PageDistance on the strip, so the root is at minus that when p is shown. Load takes the
 * list and places the strip, while ShowPageElement and the drag handlers choose a target and a
 * speed. Update then slides the root, carries page objects from one end to the other and gives
 * them their records.
 */
#include "tools/screenshot/MobileScreenshotScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "tools/screenshot/MobileScreenshotElement.h"
#include "tools/screenshot/MobileScreenshotManager.h"

namespace MobileScreenshot {

namespace {
int DigitCount(int n) { return static_cast<int>(std::to_string(std::max(n, 0)).size()); }
std::string Padded(int value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*d", digits, value);
  return text;
}
}  // namespace

void MobileScreenshotScrollView::Reflect(engine::TypeInfo& t) {
  t.Field("setTimeScale", &MobileScreenshotScrollView::setTimeScale);
  t.Field("manager", &MobileScreenshotScrollView::manager);
  t.Field("preLoadCountInSidee", &MobileScreenshotScrollView::preLoadCountInSidee);
  t.Field("preLoadDataLimit", &MobileScreenshotScrollView::preLoadDataLimit);
  t.Field("loop", &MobileScreenshotScrollView::loop);
  t.Field("elementPrefab", &MobileScreenshotScrollView::elementPrefab);
  t.Field("elementEmptyColor", &MobileScreenshotScrollView::elementEmptyColor);
  t.Field("showPosition", &MobileScreenshotScrollView::showPosition);
  t.Field("pagesOffset", &MobileScreenshotScrollView::pagesOffset);
  t.Field("pageRoot", &MobileScreenshotScrollView::pageRoot);
  t.Field("pageMoveDuration", &MobileScreenshotScrollView::pageMoveDuration);
  t.Field("loopClampCount", &MobileScreenshotScrollView::loopClampCount);
  t.Field("loadingFlag", &MobileScreenshotScrollView::loadingFlag);
  t.Field("rotationSpeed", &MobileScreenshotScrollView::rotationSpeed);
  t.Field("leftButton", &MobileScreenshotScrollView::leftButton);
  t.Field("rightButton", &MobileScreenshotScrollView::rightButton);
  t.Field("emptyListTip", &MobileScreenshotScrollView::emptyListTip);
  t.Field("pageIndexText", &MobileScreenshotScrollView::pageIndexText);
  t.Field("pageScrollRect", &MobileScreenshotScrollView::pageScrollRect);
  // The name is overloaded; the cast picks the form with one argument.
  t.Method("PageStep", static_cast<void (MobileScreenshotScrollView::*)(int)>(&MobileScreenshotScrollView::PageStep));
  t.Method("PageLeft", &MobileScreenshotScrollView::PageLeft);
  t.Method("PageRight", &MobileScreenshotScrollView::PageRight);
  t.Method("LoadAllSprites", &MobileScreenshotScrollView::LoadAllSprites);
  t.Method("HandleDragBegin", &MobileScreenshotScrollView::HandleDragBegin);
  t.Method("HandleDrag", &MobileScreenshotScrollView::HandleDrag);
  t.Method("HandleDragEnd", &MobileScreenshotScrollView::HandleDragEnd);
  t.Method("AuthoringSetUp", &MobileScreenshotScrollView::AuthoringSetUp);
}

void MobileScreenshotScrollView::AuthoringSetUp() { gameObject()->SetName(GetType().Name()); }

float MobileScreenshotScrollView::PageDistance() const {
  const auto* prefab = elementPrefab.Get();
  return (prefab ? prefab->Width() : 0) + pagesOffset;
}

float MobileScreenshotScrollView::PageRootPosition() const {
  const auto* root = pageRoot.Get();
  return root ? root->transform()->localPosition().x : 0;
}

void MobileScreenshotScrollView::SetPageRootPosition(float x) {
  if (auto* root = pageRoot.Get()) {
    engine::Vector3 p = root->transform()->localPosition();
    p.x = x;
    root->transform()->SetLocalPosition(p);
    pageLocalPositionVector = p;
  }
}

// The second modulo is for negatives, whose remainder in C++ is negative or 0: with a count of 5,
// page -1 gives -1, then 4, and stays 4; page 7 gives 2, then 7, then 2.
int MobileScreenshotScrollView::RepeatIndex(int index, int count) {
  if (count <= 0) return 0;
  return ((index % count) + count) % count;
}

ScreenshotDataPtr MobileScreenshotScrollView::Data(int pageIndex) const {
  if (dataList.empty()) return nullptr;
  return dataList[static_cast<size_t>(RepeatIndex(pageIndex, static_cast<int>(dataList.size())))];
}

// Wraps by the number of page objects, not of records: with 3 objects and 5 records, page 7 is
// object 1 showing record 2.
MobileScreenshotElement* MobileScreenshotScrollView::Element(int pageIndex) const {
  if (screenshotElementList.empty()) return nullptr;
  return screenshotElementList[static_cast<size_t>(
                                   RepeatIndex(pageIndex, static_cast<int>(screenshotElementList.size())))]
      .Get();
}

// Searches from the end, so of several equal records the last is found; -1 when there is none.
int MobileScreenshotScrollView::DataIndex(const MobileScreenshotElement* element) const {
  if (!element) return -1;
  for (int i = static_cast<int>(dataList.size()) - 1; i >= 0; --i)
    if (ScreenshotData::Same(dataList[static_cast<size_t>(i)].get(), element->data.get())) return i;
  return -1;
}

int MobileScreenshotScrollView::DataIndex(int elementIndex) const {
  if (elementIndex < 0 || elementIndex >= static_cast<int>(screenshotElementList.size())) return -1;
  return DataIndex(screenshotElementList[static_cast<size_t>(elementIndex)].Get());
}

// The page nearest to a root position. With a distance of 100, -260 is 2.6 pages and gives 3, -250
// gives 2 and 250 gives -2. A distance of 0 or less gives page 0, which avoids the division.
int MobileScreenshotScrollView::CaculatePageIndex(float position) const {
  const float d = PageDistance();
  if (!(d > 0)) return 0;
  const double v = -static_cast<double>(position) / d;
  const double below = std::floor(v);
  const double part = v - below;
  if (part > 0.5) return static_cast<int>(below) + 1;
  if (part < 0.5) return static_cast<int>(below);
  return v > 0 ? static_cast<int>(below) : static_cast<int>(below) + 1;  // a half goes towards page 0
}

void MobileScreenshotScrollView::SetTargetDataIndex(int value) {
  targetPagePosition = -PageDistance() * static_cast<float>(value);
  _targetDataIndex = value;
  // Speed follows from the distance, so a move takes about pageMoveDuration seconds: 900 units in
  // 0.3 s run at 3000 a second.
  pageMoveSpeed = std::fabs(targetPagePosition - PageRootPosition()) / pageMoveDuration;
}

void MobileScreenshotScrollView::SetButtons(bool shown) {
  for (auto* b : {leftButton.Get(), rightButton.Get()}) {
    if (!b) continue;
    b->SetInteractable(shown);
    b->gameObject()->SetActive(shown);
  }
}

void MobileScreenshotScrollView::Init() {
  // A limit of -1 means none. Otherwise the pages per side are cut to fit and the limit is made
  // odd, a middle plus equal sides: limit 4 with 3 per side becomes limit 5 with 1 per side. Load
  // runs this each time, and a second pass changes nothing.
  if (preLoadDataLimit != -1) {
    if (preLoadDataLimit < 2 * preLoadCountInSidee + 1) preLoadCountInSidee = (preLoadDataLimit - 1) / 2;
    preLoadDataLimit = preLoadDataLimit / 2 * 2 + 1;
  }
  if (!screenshotElementList.empty()) return;
  auto* prefab = elementPrefab.Get();
  if (!prefab) return;
  prefab->gameObject()->SetActive(false);
  const int n = 2 * preLoadCountInSidee + 1;
  const int digits = DigitCount(n);
  const float d = PageDistance();
  engine::Transform* from = prefab->transform();
  for (int i = 0; i < n; ++i) {
    engine::GameObject* copy = engine::Instantiate(prefab->gameObject(), from->position(), from->rotation());
    copy->SetActive(true);
    copy->transform()->SetParent(from->parent(), true);
    // Object i starts at page i. Update shifts it only by whole rings of n pages, which is why
    // Element can find a page's object by modulo.
    copy->transform()->SetLocalPosition({static_cast<float>(i) * d, 0, 0});
    copy->transform()->SetLocalRotation(from->localRotation());
    copy->transform()->SetLocalScale(from->localScale());
    copy->SetName("Element_" + Padded(i, digits));
    auto* element = copy->GetComponent<MobileScreenshotElement>();
    element->emptyColor = elementEmptyColor;
    element->scrollView = this;
    if (manager) element->manager = manager;
    screenshotElementList.emplace_back(element);
  }
}

// A negative showIndex keeps the strip's position; any other moves it to that page, then folds the
// page into the list: index 7 with 3 records ends at page 1. The current page must be set before
// LoadAllSprites, which picks the records near it.
void MobileScreenshotScrollView::Load(const std::vector<ScreenshotDataPtr>& list, int showIndex) {
  dataList = list;
  Init();
  const int count = static_cast<int>(dataList.size());
  SetButtons(count > 1);
  if (auto* tip = emptyListTip.Get()) tip->SetActive(count == 0);
  if (showIndex >= 0) {
    SetTargetDataIndex(showIndex);
    _currentDataIndex = showIndex;
    SetPageRootPosition(targetPagePosition);
  }
  // Drops the old pictures. Each element still holds its record, and the missing sprite makes its
  // next Load draw again.
  for (const auto& e : screenshotElementList)
    if (auto* element = e.Get()) element->Clear();
  _currentDataIndex = CaculatePageIndex(PageRootPosition());
  LoadAllSprites();
  const int record = count > 0 ? RepeatIndex(_currentDataIndex, count) : 0;
  // The record's position, clamped to the list: -1 for an empty one.
  ShowPageElement(count > 0 ? std::clamp(record, 0, count - 1) : -1, true);
}

void MobileScreenshotScrollView::LoadAllSprites() {
  const auto* owner = manager.Get();
  for (int r = 0; r < static_cast<int>(dataList.size()); ++r) {
    // With a limit only the pictures near the current page are decoded; the rest wait until they come near.
    if (preLoadDataLimit != -1 && !InPreLoadRange(r, _currentDataIndex)) continue;
    if (const auto& d = dataList[static_cast<size_t>(r)]) d->Load(owner);
  }
}

// Distance is measured round the ring both ways. With 10 records, limit 5 (2 per side) and page 1,
// record 9 is 2 behind and counts, while record 8 is 3 behind and does not. Callers rule out a
// limit of -1 first.
bool MobileScreenshotScrollView::InPreLoadRange(int r, int pageIndex) const {
  const int c = static_cast<int>(dataList.size());
  const int h = (preLoadDataLimit - 1) / 2;
  // The page is compared as the record it shows, so pages laps away from 0 keep their neighbours.
  const int s = RepeatIndex(pageIndex, c);
  if (r == s) return true;
  if (r > s) return r - s <= h || r - s - c >= -h;
  return r - s >= -h || r - s + c <= h;
}

void MobileScreenshotScrollView::FreshElementDatas(int t) {
  if (auto* e = Element(t)) e->Load(Data(t));
  for (int i = 1; i <= preLoadCountInSidee; ++i) {
    if (auto* e = Element(t + i)) e->Load(Data(t + i));
    if (auto* e = Element(t - i)) e->Load(Data(t - i));
  }
  const int count = static_cast<int>(dataList.size());
  // Disposes only when the limit exceeds the number of page objects, so that no record on a page
  // near the current one is dropped, and only when the list is longer than the limit.
  if (preLoadDataLimit != -1 && 2 * preLoadCountInSidee + 1 < preLoadDataLimit && preLoadDataLimit < count) {
    for (int r = 0; r < count; ++r)
      if (!InPreLoadRange(r, t) && dataList[static_cast<size_t>(r)]) dataList[static_cast<size_t>(r)]->Dispose();
  }
}

void MobileScreenshotScrollView::ShowPageElement(int t, bool withoutTween) {
  const int count = static_cast<int>(dataList.size());
  const float d = PageDistance();
  if (count > 1 && std::abs(t) > count * loopClampCount) {
    // Whole laps back towards page 0: the same picture, the strip moved by whole rings, nothing seen to jump.
    const int sigma = t >= 0 ? 1 : -1;
    // With 5 records and loopClampCount 3, page 16 moves back 15 pages to 1, and page -16 to -1.
    const float shift = d * static_cast<float>(count * loopClampCount * sigma);
    targetPagePosition += shift;
    SetPageRootPosition(PageRootPosition() + shift);
    t -= count * loopClampCount * sigma;
  }
  // Without looping the buttons stop at the ends: left is off at page 0, right from the last page
  // on.
  if (!loop && count > 1) {
    if (auto* b = leftButton.Get()) b->SetInteractable(t != 0);
    if (auto* b = rightButton.Get()) b->SetInteractable(t < count - 1);
  }
  SetTargetDataIndex(t);
  if (withoutTween) {
    _currentDataIndex = t;
    SetPageRootPosition(targetPagePosition);
  }
  pageMoveSpeed = std::fabs(targetPagePosition - PageRootPosition()) / pageMoveDuration;
  _targetDataIndex = CaculatePageIndex(targetPagePosition);
  FreshIndexTextInfo(_targetDataIndex);
}

// Steps from the target, not from where the strip is now, so quick presses add up: two steps right
// from page 2 lead to page 4 even while the first slide is running.
void MobileScreenshotScrollView::PageStep(int step, bool withoutTween) {
  ShowPageElement(CaculatePageIndex(targetPagePosition) + step, withoutTween);
}

// Pages are shown counted from 1, both numbers padded alike: page 3 of 12 records reads "04 / 12",
// page -1 reads "12 / 12" and an empty list "0 / 0".
void MobileScreenshotScrollView::FreshIndexTextInfo(int index) {
  auto* label = pageIndexText.Get();
  if (!label) return;
  const int count = static_cast<int>(dataList.size());
  const int digits = DigitCount(count);
  pageIndexFormat = "D" + std::to_string(digits);
  const int shown = count > 0 ? RepeatIndex(index, count) + 1 : 0;
  const std::string text = Padded(shown, digits) + " / " + Padded(count, digits);
  // Runs every frame during a drag; returning here keeps the log to one line per change of text.
  if (label->text == text) return;
  label->text = text;
  engine::Log::Info("Screenshot gallery: page " + text);
}

void MobileScreenshotScrollView::HandleDragBegin() {
  // While this is set Update leaves the root where it is, so that it does not pull against the
  // drag.
  onDraging = true;
  _currentDataIndex = CaculatePageIndex(PageRootPosition());
  SetTargetDataIndex(_currentDataIndex);
}

// Letting go snaps to the nearest page: at -270 with a distance of 100 the target is page 3, and
// Update slides the last 30.
void MobileScreenshotScrollView::HandleDragEnd() {
  onDraging = false;
  _currentDataIndex = CaculatePageIndex(PageRootPosition());
  SetTargetDataIndex(_currentDataIndex);
}

void MobileScreenshotScrollView::Update() {
  if (setTimeScale) TimeManager::scale(0);
  // Unscaled, because with setTimeScale on the scale is 0 and a scaled delta would freeze the
  // slide and the spinner.
  const float dt = engine::Time::unscaledDeltaTime();
  if (onDraging) {
    _currentDataIndex = CaculatePageIndex(PageRootPosition());
    FreshIndexTextInfo(_currentDataIndex);
  } else {
    const float x = PageRootPosition();
    const float step = pageMoveSpeed * dt;
    const float gap = targetPagePosition - x;
    // The last step lands exactly on the target instead of swinging past it.
    SetPageRootPosition(std::fabs(gap) <= step ? targetPagePosition : x + (gap > 0 ? step : -step));
  }
  const float d = PageDistance();
  const int n = static_cast<int>(screenshotElementList.size());
  const float k = static_cast<float>(preLoadCountInSidee);
  if (d > 0) {
    for (const auto& e : screenshotElementList) {
      auto* element = e.Get();
      if (!element) continue;
      // Moves an object by whole rings until it is near the middle again. With distance 100 and 3
      // objects, one standing at -200 goes 300 right to 100. The quarter page of slack keeps an
      // object resting at the outermost place from being moved by rounding.
      float local = element->Position();
      while (local + PageRootPosition() < -d / 4 - k * d) local += static_cast<float>(n) * d;
      while (local + PageRootPosition() > k * d + d / 4) local -= static_cast<float>(n) * d;
      if (local != element->Position()) element->SetPosition(local);
    }
  }
  if (auto* spinner = loadingFlag.Get()) {
    auto* current = Element(_currentDataIndex);
    auto* image = current ? current->image.Get() : nullptr;
    // An empty list has nothing to wait for, so the spinner stays hidden then.
    const bool waiting =
        !dataList.empty() && (!image || !image->sprite || !current->data || !current->data->sprite);
    if (waiting) {
      spinner->SetLocalScale(engine::Vector3::One());
      spinner->Rotate(engine::Vector3{0, 0, rotationSpeed * dt});
    } else {
      spinner->SetLocalScale(engine::Vector3::Zero());
    }
  }
  // Taken again after the slide, so that records are given out for the page now in the middle.
  _currentDataIndex = CaculatePageIndex(PageRootPosition());
  FreshElementDatas(_currentDataIndex);
}

}  // namespace MobileScreenshot
