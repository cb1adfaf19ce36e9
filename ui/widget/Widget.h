#pragma once
// The base of every panel on the widget stack: its id, whether it is open, pooled or a dialog, its own show/hide
// tween (the UITween on the same object) and child tweens that show and hide with it.
#include <vector>

#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widget/UITween.h"
#include "ui/widget/WidgetName.h"

using WidgetEvent = engine::AuthoredEvent<>;

class IWidget {
 public:
  virtual ~IWidget() = default;
  virtual WidgetName Id() const = 0;
  virtual void SetId(WidgetName id) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool value) = 0;
  virtual bool IsPoolOnLoad() const = 0;
  virtual void SetIsPoolOnLoad(bool value) = 0;
  virtual void Init() = 0;
  virtual void Show(bool IsPlayTween) = 0;
  virtual void Hide(bool IsPlayTween) = 0;
  virtual void UpdateWidget() = 0;
  virtual void DestroyWidget() = 0;
};

class Widget : public engine::Behaviour, public IWidget {
  ENGINE_TYPE(Widget, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  WidgetName m_id = WidgetName::None;
  bool m_isActive = false;
  bool m_isPool = false;
  bool m_isDialog = false;
  engine::Ref<UITween> m_tween;
  std::vector<engine::Ref<UITween>> uiTweenList;
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  WidgetEvent OnShow;
  WidgetEvent OnHide;

  WidgetName Id() const override { return m_id; }
  void SetId(WidgetName id) override { m_id = id; }
  bool IsActive() const override { return m_isActive; }
  void SetIsActive(bool value) override { m_isActive = value; }
  bool IsPoolOnLoad() const override { return m_isPool; }
  void SetIsPoolOnLoad(bool value) override { m_isPool = value; }
  bool IsDialogWidget() const { return m_isDialog; }
  UITween* UITweens();
  void SetUITweens(UITween* tween) { m_tween = tween; }
  // Logs "<color=red>Attach CanvasGroup with Widget GameObject:</color>" and gives null without one.
  engine::CanvasGroup* CanvasGroup();

  void Awake() override { OnCreate(); }
  void Init() override {}
  void Show(bool IsPlayTween) final;
  void Hide(bool IsPlayTween) final;
  void UpdateWidget() override {}
  void DestroyWidget() override;
  void SetShow() { Show(false); }
  void SetHide() { Hide(false); }

 protected:
  virtual void OnCreate();
};
