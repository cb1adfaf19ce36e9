#pragma once
// Plays recorded input (InputScript) into the input system: each event is injected in the input step of the first
// frame whose unscaled time has reached the event's time, so it takes effect in that same frame.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;
class InputSystem;

class InputReplayer final : public RuntimeSystem {
 public:
  explicit InputReplayer(Runtime& runtime);
  int Order() const override { return -200; }  // before the input system applies the frame's events
  void BeginFrame() override;

  // Loads the script and queues its events on the runtime's replayer. False (nothing queued) with the error text,
  // which names the file and line, when the file cannot be read or a line is bad.
  static bool Start(Runtime& runtime, const std::filesystem::path& script, std::string& error);

  void Play(std::vector<InputEvent> events);
  bool Finished() const { return next_ >= events_.size(); }
  size_t Remaining() const { return events_.size() - next_; }

 private:
  void Inject(const InputEvent& e);

  Runtime& runtime_;
  InputSystem& input_;
  std::vector<InputEvent> events_;
  size_t next_ = 0;
};

}  // namespace engine
