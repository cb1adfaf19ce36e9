#pragma once
// A drop-down selector of strings. For now the selection itself: its entries, the selected value and the event
// raised when the selection changes.
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/ISceneSelector.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

class DropDownItem : public engine::Behaviour, public ISceneSelector {
  ENGINE_TYPE(DropDownItem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("itemList", &DropDownItem::itemList); }

  // One entry per string; the given one is selected (nothing valid is selected when it is not listed).
  void Init(const std::vector<std::string>& items, std::string_view selected);
  void Init(std::string_view selected) { Init(std::vector<std::string>(itemList), selected); }
  // The selected value; empty when nothing valid is selected.
  std::string Value() const;
  // Chooses an entry, as the player does; the event is raised when the value changes.
  void Select(std::string_view value);

  std::vector<std::string> itemList;
  engine::Event<DropDownItem*> ValueChangeEvent;

  // As the debug scene switcher's selector.
  void OfferScenes(const std::vector<std::string>& scenes, std::string_view selected) override {
    Init(scenes, selected);
  }
  std::string ChosenScene() const override { return Value(); }
  void OnSceneChosen(engine::Object* owner, std::function<void(ISceneSelector*)> chosen) override;

 private:
  int selectedIndex_ = -1;
};
