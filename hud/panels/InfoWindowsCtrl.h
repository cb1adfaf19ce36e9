#pragma once
// The one modal message dialog: a question (Yes / No) or a notice (OK), made from the resource "Dialog" under the
// window root. It answers by sending a method name to a target object, then destroys itself; opening a new dialog
// destroys the open one without an answer. It can carry unlock panels, to pay for an item inside the question, and
// keyword panels shown or hidden by the words of the message.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/UnLockItemData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class InfoWindowsCtrl : public engine::Behaviour {
  ENGINE_TYPE(InfoWindowsCtrl, engine::Behaviour)
 public:
  struct SpecialTypePanel {
    ENGINE_RECORD(SpecialTypePanel)
    static void Reflect(engine::TypeInfo& t);

    bool hideComanageMessageText = false;
    std::vector<std::string> keyWords;
    std::vector<engine::Ref<engine::GameObject>> items;
    std::vector<engine::Ref<engine::GameObject>> hideItems;

    // False without keywords; else whether the message contains every keyword, case ignored.
    bool CheckMatchKeyWords(std::string_view message) const;
    bool operator==(const SpecialTypePanel&) const = default;
  };
  static void Reflect(engine::TypeInfo& t);

  static constexpr const char* notenoughMoney = "Not enough cash!\nDo you want to buy some?";
  static constexpr const char* notEnoughGold = "Not enough diamond!\nDo you want to buy some?";
  static constexpr const char* notEnoughToken = "Not enough Keys!\nDo you want to buy some?";
  static constexpr const char* checkinternet = "Please check your internet connection";
  static constexpr const char* notAdCheckinternet = "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.";
  static constexpr const char* vehicleUnlockTip = "Unlock this vehicle?";
  static constexpr const char* paintCustomExit = "Give up customizing your vehicle?";
  static constexpr const char* wheelCustomExit = "Give up customizing your vehicle?";

  // The dialog open now; none once it is destroyed.
  static InfoWindowsCtrl* Sington();

  std::vector<SpecialTypePanel> specialInfoTypes;
  engine::Ref<engine::Text> info;
  engine::Ref<engine::GameObject> messTarget;
  std::string messFunction;
  std::string messSuccessFunction;
  std::string noFunction;
  engine::Ref<engine::GameObject> ok, yes, no;
  // Unlock panels (menus' shared unlock component), reached through UpperLinks.
  std::vector<engine::Ref<engine::Component>> unlockTypePanels;

  // A question, or with `isTip` a notice. Null when the resource "Dialog" cannot be made.
  static InfoWindowsCtrl* AddInfo(engine::GameObject* target, std::string_view info, std::string_view yesFunction,
                                  bool isTip, std::string_view nofunction);
  // A question whose unlock panels sell `unLockItem`; `successFunction` is sent once it is unlocked in the dialog.
  static InfoWindowsCtrl* AddUnlockInfo(engine::GameObject* target, std::string_view info,
                                        std::string_view yesFunction, std::string_view nofunction,
                                        std::string_view successFunction,
                                        const std::shared_ptr<UnLockItemData>& unLockItem);
  static void ClearInfo();
  // A new runtime starts with no dialog.
  static void ForgetSington() { sington = nullptr; }

  void OnYes();
  void OnNo();
  void SuccessUnlock();
  // Sends a non-empty method name to the target; a target that is missing or gone gets nothing, with a warning.
  void SendTargetMesshage(std::string_view message);
  void DestroyInfo();
  void SetUnlockType(const std::shared_ptr<UnLockItemData>& unLockItem);
  void CheckSpecialInfoType(std::string_view message);

 private:
  static InfoWindowsCtrl* Open(engine::GameObject* target, std::string_view info, std::string_view yesFunction,
                               std::string_view nofunction, std::string_view successFunction);
  // Sends at most one answer: a second press before the dialog is gone is ignored.
  void Answer(const std::string& message);
  static inline engine::Ref<InfoWindowsCtrl> sington;
  bool answered = false;
};
