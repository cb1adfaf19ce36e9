#pragma once
// A page model moved by dragging a content rectangle: page p rests p page distances from the content's start, along
// x (or y). While dragging the page follows the offset; a quick flick at the end of a drag turns one page; each drag
// end sends the page to this object (or up through its parents). Released, the content eases to its page.
#include <string>

#include "engine/core/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/PageSelect.h"

class CarButtonDrag : public PageSelect,
                      public engine::DragHandler,
                      public engine::EndDragHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerDownHandler {
  ENGINE_TYPE(CarButtonDrag, PageSelect)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool draging = false;
  float moveScale = 3;
  float moveSpeed = 5;
  float movePageByDragSpeed = 50;
  engine::Ref<engine::RectTransform> rectTransfrom;
  bool moveX = true;
  bool moveY = false;
  bool fixLimit = false;
  float pageDistance = 1280;
  int oldPage = 0;
  std::string dragEndMethodName = "DragEnd";
  bool useMessageUpwards = false;
  engine::Vector2 _movePosition;

  void Awake() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void SendDragEnd();

  // The page nearest an offset (halves to the even neighbour), kept within the pages; a distance of 0 keeps the
  // current page.
  int PageOfOffset(const engine::Vector2& offset) const;

 private:
  engine::Vector2 vec;
  engine::Vector2 oldAnchoredPosition;
  float screenScale = 1;
};
