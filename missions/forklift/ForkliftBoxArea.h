#pragma once
// A delivery area of one colour: counts the boxes of its colour brought inside, runs its own countdown (whole
// seconds and " Secs"), can move delivered boxes into slots, freezes its boxes onto whatever carries it or lets
// them go again, and feeds the challenge's clock and HUD through the message bus.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "missions/forklift/ForkliftBox.h"
#include "tools/utilities/MatColorAnim.h"

namespace engine {
class Transform;
}

class ForkliftBoxArea : public engine::Behaviour {
  ENGINE_TYPE(ForkliftBoxArea, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  int boxNumber = 0;
  int id = 0;
  engine::Ref<engine::Text> boxNumberText;
  std::vector<engine::Ref<engine::Text>> boxNumberAddtionTexts;
  std::string boxNumberTrail;
  engine::Ref<engine::Text> remainTimeText;
  int shovelColliderHit = 0;
  std::vector<engine::Ref<engine::Collider>> shoveColliders;
  float startTime = 60;
  float addTime = 5;
  bool updateTime = true;
  std::vector<engine::Ref<ForkliftBox>> forkliftBox;
  engine::Ref<MatColorAnim> matColorAnim;
  bool boxIsIn = false;
  std::vector<engine::Ref<engine::Text>> rewardMoneyEachBoxText;
  bool canAutoFixItem = false;
  std::vector<engine::Ref<engine::Transform>> positions;

  void SetRewardMoneyEachBox(int reward);
  void DoUpdateTime();
  void FreshNumberText();
  void ToggleUpdateTimeFlag(bool flag);
  void addADTime();
  void freshCarparkTimeList();
  void setBoxInPositon();
  void AutoFixItem(ForkliftBox* box, engine::Transform* slot);
  void DoAnim();
  void SetForkliftBoxFreesed(bool isFreesed);
  bool CheckReadyFinish(int needBoxNumber);
  void SetForkliftBoxOnlyOnView(engine::Transform* parent);
  // One second of the countdown (a repeating call by name).
  void CountDownStep();

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  bool reportedBadId_ = false;
  bool Counts(const ForkliftBox* box) const;
  // The level clock and task counter follow a counted change.
  void CountChanged(bool added);
};
