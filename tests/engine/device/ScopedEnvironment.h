/*
 * Changes environment variables for as long as the object lives: the first change to a name saves
 * its old value, later changes leave that saved value alone, and the destructor writes the saved
 * values back.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  // A copy would restore the same variables a second time, at the end of its own life.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

  void Set(const std::string& name, const std::string& value) {
    Remember(name);
    setenv(name.c_str(), value.c_str(), 1);
  }
  void Unset(const std::string& name) {
    Remember(name);
    unsetenv(name.c_str());
  }

 private:
  void Remember(const std::string& name) {
    if (!saved.contains(name)) {
      // The text is copied into the map because the pointer from getenv may no longer hold after
      // the setenv or unsetenv that follows.
      const char* value = std::getenv(name.c_str());
      saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
  }

  // An empty optional means the variable was not set, which is kept apart from a variable set to
  // an empty string.
  std::map<std::string, std::optional<std::string>> saved;
};
