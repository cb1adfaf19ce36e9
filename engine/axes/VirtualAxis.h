#pragma once
// An axis object of the virtual input-axis manager: an on-screen control makes one under a name, registers it while
// it is enabled and writes its value every frame. Readers see value x multiplier.
#include <string>

namespace engine {

class VirtualAxis {
 public:
  explicit VirtualAxis(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void Update(float value);  // NaN and infinities are refused (the value stays)
  float GetValue() const { return value_ * multiplier_; }
  float RawValue() const { return value_; }
  float AxisMultiplier() const { return multiplier_; }
  void SetAxisMultiplier(float multiplier);

 private:
  std::string name_;
  float value_ = 0;
  float multiplier_ = 1;
};

}  // namespace engine
