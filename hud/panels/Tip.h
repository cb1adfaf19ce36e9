#pragma once
// A full-screen tip page: it stops game time, may be closed by a press after one second of real time, and then
// opens the next page of its chain, if any.
#include <string>

#include "engine/object/Component.h"

class Tip : public engine::Behaviour {
  ENGINE_TYPE(Tip, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool readOver = false;
  std::string nextTip;

  void Start() override;
  void Update() override;
  void ReadOver() { readOver = true; }

 private:
  bool closed = false;
};
