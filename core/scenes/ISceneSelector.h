#pragma once
// What the debug scene switcher needs of a drop-down. The drop-down belongs to the interface library, which sits
// above the core and implements this.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

class ISceneSelector {
 public:
  virtual ~ISceneSelector() = default;
  // Offers these scenes with `selected` chosen (nothing valid is chosen when it is not listed).
  virtual void OfferScenes(const std::vector<std::string>& scenes, std::string_view selected) = 0;
  // The chosen scene; empty when nothing valid is chosen.
  virtual std::string ChosenScene() const = 0;
  // Calls `chosen` each time the choice changes, for as long as `owner` lives.
  virtual void OnSceneChosen(engine::Object* owner, std::function<void(ISceneSelector*)> chosen) = 0;
};
