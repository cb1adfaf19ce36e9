#pragma once
// Remembers, across scenes, which panel of the mode selection to come back to; the in-place top panel opens the
// shop when it says `Shop`.
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"

class ModeScelectSceneNowPanel : public engine::Behaviour {
  ENGINE_TYPE(ModeScelectSceneNowPanel, engine::Behaviour)
 public:
  enum class NowPanel { ModeScelect = 0, CareerMode = 1, SmallCarMode = 2, TruckMode = 3, ForkLiftMode = 4, Plane = 5,
                        CraneMode = 6, Shop = 7 };
  ENGINE_NESTED_ENUM(NowPanel, ModeScelect, CareerMode, SmallCarMode, TruckMode, ForkLiftMode, Plane, CraneMode, Shop)
  static void Reflect(engine::TypeInfo& t);

  NowPanel nowPanel = NowPanel::ModeScelect;

  // The instance, made (and kept across scenes) when there is none.
  static ModeScelectSceneNowPanel* GetSington();
  void ResetState() { nowPanel = NowPanel::ModeScelect; }
  static void ForgetSington() { sington = nullptr; }

 private:
  static inline engine::Ref<ModeScelectSceneNowPanel> sington;
};
