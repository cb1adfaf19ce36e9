#pragma once
// The virtual input-axis manager: named axes fed by on-screen controls. A control registers its axis object while
// it is enabled; a read by name gives the engine's own input axis of that name when it is not zero, else the first
// registered axis of that name (in registration order) whose value is not zero, else 0.
//
// The manager holds axis objects weakly: an axis whose owner let it go reads as gone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;
class VirtualAxis;

class VirtualAxisManager final : public RuntimeSystem {
 public:
  explicit VirtualAxisManager(Runtime&) {}

  void Register(const std::shared_ptr<VirtualAxis>& axis);  // once; registering it again changes nothing
  void Unregister(const VirtualAxis* axis);
  void Unregister(std::string_view name);  // every axis of that name
  bool IsRegistered(std::string_view name) const;
  bool IsRegistered(const VirtualAxis* axis) const;
  float Read(std::string_view name) const;
  size_t Count() const;

  // Facade on the current runtime (reads 0 and does nothing without one).
  static void RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis);
  static void UnRegisterVirtualAxis(const VirtualAxis* axis);
  static void UnRegisterVirtualAxis(std::string_view name);
  static bool AxisExists(std::string_view name);
  static float GetAxis(std::string_view name);

 private:
  void Prune() const;
  mutable std::vector<std::weak_ptr<VirtualAxis>> axes_;
};

}  // namespace engine
