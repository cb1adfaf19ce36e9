#pragma once
// The driving control layout: which on-screen controls (buttons, wheel, tilt, auto-accelerating buttons) are
// active, chosen per vehicle keyword and stored under keyword + "ControlType" as the type's name. Every change is
// announced as "FreashCtrl" and every panel of the scene then applies its own stored choice.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class ControlTypeItem;

class ControlTypes : public engine::Behaviour {
  ENGINE_TYPE(ControlTypes, engine::Behaviour)
 public:
  enum class Type { Buttons = 0, SteeringWheel = 1, Tilt = 2, ButtonsWithAutoAccelerate = 3 };
  ENGINE_NESTED_ENUM(Type, Buttons, SteeringWheel, Tilt, ButtonsWithAutoAccelerate)
  static void Reflect(engine::TypeInfo& t);

  std::string vehicleTypeKeyWord;
  Type nowType = Type::Buttons;
  bool switchToNextType = false;
  std::vector<engine::Ref<ControlTypeItem>> controlButtons;
  static inline Type nowControlType = Type::Buttons;
  std::vector<engine::Ref<engine::GameObject>> showItems;
  std::vector<engine::Ref<engine::GameObject>> hideItems;

  static Type GetControlType(const std::string& vehicleTypeKeyWord, Type defaultType);
  static void SetControlType(const std::string& vehicleTypeKeyWord, Type targetType);
  static void SaveControlType(const std::string& vehicleTypeKeyWord, Type controlType);
  static void PostFreashCtrl();

  void Start() override;
  void FreashCtrl();
  void ChangeCtrl(ControlTypeItem* evt);
  void ChangeCtrl() { ChangeCtrl(nowType); }
  void GetControlTypeItems();

 private:
  static constexpr const char* typePrefsKey = "ControlType";
  static Type ParseControlType(const std::string& controlTypeName);
  void ChangeCtrl(Type targetType);
  void AddButtonClickEvent();
};

class ControlTypeItem : public engine::Behaviour {
  ENGINE_TYPE(ControlTypeItem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  ControlTypes::Type controlType = ControlTypes::Type::Buttons;
  std::vector<engine::Ref<engine::GameObject>> showStateItems;
  std::vector<engine::Ref<engine::GameObject>> hideStateItems;
};

// Forces a control type while enabled; disabling stores the earlier type again.
class ControlTypeTutorial : public engine::Behaviour {
  ENGINE_TYPE(ControlTypeTutorial, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::string vehicleTypeKeyWord;
  ControlTypes::Type targetType = ControlTypes::Type::Buttons;
  ControlTypes::Type oldType = ControlTypes::Type::Buttons;
  void OnEnable() override;
  void OnDisable() override;
};

// A three-way choice stored under "CtrlType" that only moves its tick mark.
class CtrlChoose : public engine::Behaviour {
  ENGINE_TYPE(CtrlChoose, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static constexpr const char* kPrefKey = "CtrlType";
  std::vector<engine::Ref<engine::GameObject>> yess;
  int nowChoose = 0;
  void Start() override;
  void Choose1() { Choose(0); }
  void Choose2() { Choose(1); }
  void Choose3() { Choose(2); }

 private:
  void Choose(int index);
  void Refresh();
};
