/*
 * Gives the mode panels a shared picture tint, a way to push the shop onto the widget stack, and a
 * substring search over level keys.
 */
#include "menus/modes/ModePanelBase.h"

#include "core/data/DataStoreExtensions.h"
#include "core/data/LevelDataData.h"
#include "ui/widget/WidgetManager.h"

void ModePanelBase::Reflect(engine::TypeInfo& t) { t.Method("GoShop", &ModePanelBase::GoShop); }

// The tint removes red only, and white undoes it.
void ModePanelBase::SetGray(engine::Image* image, bool isGray) {
  if (image) image->color = isGray ? engine::Color(0, 1, 1, 1) : engine::Color::White();
}

void ModePanelBase::GoShop() {
  if (auto* manager = WidgetManager::Instance())
    manager->Push(WidgetName::ShopPanle, true, true, false, false, true);
}

// The part may stand anywhere in a key; an empty part matches every key.
std::vector<std::string> ModePanelBase::LevelKeysWith(const std::string& part) {
  std::vector<std::string> out;
  for (const auto& key : DataStoreExtensions::GetKeysList<LevelDataData>())
    if (key.find(part) != std::string::npos) out.push_back(key);
  return out;
}
