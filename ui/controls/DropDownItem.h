#pragma once
// A drop-down selector of strings: a value field, a menu of elements made from a template, a turning arrow and a
// full-screen backdrop. An open menu is lifted above everything on the root canvas; folding and opening scale it
// along one axis, fade it and turn the arrow. The references it lays out are optional, so a bare selector still
// keeps its choices and value (the debug scene switcher uses one so).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/ISceneSelector.h"
#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/DropDownItemElement.h"

class DropDownItem : public engine::Behaviour, public ISceneSelector {
  ENGINE_TYPE(DropDownItem, engine::Behaviour)
 public:
  enum class DropDownDirction { Up = 0, Down = 1, Left = 2, Right = 3 };
  ENGINE_NESTED_ENUM(DropDownDirction, Up, Down, Left, Right)
  using ItemValueChangeEvent = engine::AuthoredEvent<DropDownItem*>;
  static constexpr const char* emptyValue = "";
  static constexpr float foldTweenTime = 0.5f;
  static void Reflect(engine::TypeInfo& t);

  bool alignElementWithContent = true;
  bool AutoInit = false;
  float autoInitDelayTime = 0;
  bool foldFlag = true;
  DropDownDirction direction = DropDownDirction::Down;
  engine::Ref<engine::RectTransform> foldArrowFlag;
  engine::Ref<DropDownItemElement> selectValue;
  engine::Ref<DropDownItemElement> itemPrefab;
  engine::Ref<engine::RectTransform> itemButtonRoot;
  engine::Ref<engine::RectTransform> menuBgMask;
  engine::Ref<engine::Transform> _menuRoot;
  std::vector<std::string> itemList;
  std::vector<engine::Ref<DropDownItemElement>> itemButtons;
  ItemValueChangeEvent ValueChangeEvent;

  void Start() override;

  const std::string& Value() const { return _value; }
  void SetValue(const std::string& value);
  // The player's choice of the element that shows `value`.
  void Select(std::string_view value);
  void Init() { Init(std::vector<std::string>(itemList)); }
  void Init(const std::vector<std::string>& targetList);
  void Init(const std::string& selectItem) { Init(std::vector<std::string>(itemList), selectItem); }
  void Init(const std::vector<std::string>& targetList, const std::string& selectItem);
  static void Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                   std::span<DropDownItem* const> items);
  static void AddListener(const std::function<void(DropDownItem*)>& call, std::span<DropDownItem* const> items);

  template <engine::RegisteredEnum E>
  static std::vector<std::string> GetEnumStringList() {
    std::vector<std::string> out;
    auto entries = engine::EnumInfo<E>().Entries();
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
    for (const auto& e : entries) out.push_back(e.name);
    return out;
  }
  template <engine::RegisteredEnum E>
  void Init(E selectItem) {
    Init(GetEnumStringList<E>(), engine::EnumName(selectItem));
  }
  template <engine::RegisteredEnum E>
  static void Init(E selectItem, std::span<DropDownItem* const> items) {
    Init(GetEnumStringList<E>(), engine::EnumName(selectItem), items);
  }
  template <engine::RegisteredEnum E>
  static void Init(const std::vector<E>& targetList, E selectItem, std::span<DropDownItem* const> items) {
    std::vector<std::string> names;
    for (E e : targetList) names.push_back(engine::EnumName(e));
    Init(names, engine::EnumName(selectItem), items);
  }
  // The value as a member of E (exact names); nothing for a value that names none, the empty value included.
  template <engine::RegisteredEnum E>
  std::optional<E> GetEnumValue() const {
    return engine::EnumParse<E>(_value);
  }
  template <engine::RegisteredEnum E>
  bool TryGetEnumValue(E& target) const {
    if (auto v = GetEnumValue<E>()) {
      target = *v;
      return true;
    }
    engine::Log::Error("Parse Value(" + _value + ") to  EnumType(" + engine::EnumInfo<E>().TypeName() +
                           ") Exception :no member of that name",
                       name());
    return false;
  }

  void ToggleFold() { ToggleFold(!foldFlag); }
  void ToggleFold(bool flag);
  void OnElementToggle(DropDownItemElement* clickItem);
  void UpdateSizeInfo() { UpdateSizeInfo(direction); }
  void UpdateSizeInfo(DropDownDirction targetDirection);
  void SetSortOrder(bool topFlag);
  engine::Transform* menuRoot();
  engine::Canvas* rootCanvas();
  engine::Vector3 foldScale() const { return foldScale_; }

  // As the debug scene switcher's selector.
  void OfferScenes(const std::vector<std::string>& scenes, std::string_view selected) override {
    Init(scenes, std::string(selected));
  }
  std::string ChosenScene() const override { return Value(); }
  void OnSceneChosen(engine::Object* owner, std::function<void(ISceneSelector*)> chosen) override;

 private:
  // Links an entry's toggle event to the choice, once per entry.
  void LinkElement(DropDownItemElement* element);
  std::vector<engine::Ref<DropDownItemElement>> linkedElements_;
  std::string Validated(const std::string& value) const;
  void RefreshShownValue();
  engine::Vector3 foldScale_{1, 0, 1};
  engine::Vector3 unfoldScale_{1, 1, 1};
  engine::Vector3 foldArrowRotation_{0, 0, 90};
  engine::Vector3 unfoldArrowRotation_{0, 0, 0};
  engine::Vector3 offset_{};
  engine::Vector3 interval_{};
  engine::Ref<engine::Canvas> _rootCanvas;
  int oldSiblingIndex = -1;
  engine::Ref<engine::Transform> oldParent;
  std::string _value;
};
