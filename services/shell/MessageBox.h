#pragma once
// The application shell's modal box, made from the resource "MessageBox": a message with one button (OK) or two
// (yes / no) and an optional cancel button, and a second face, the star rating panel. A tap only runs the callback
// given for its button; closing is the caller's (CloseMessageBox). Each showing logs "Message box: " + its text.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MessageBox : public engine::Behaviour {
  ENGINE_TYPE(MessageBox, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics() { _instance = {}; }

  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Text> okButtonText;
  std::function<void()> okAction;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Text> yesButtonText;
  std::function<void()> yesAction;
  engine::Ref<engine::Button> noButton;
  engine::Ref<engine::Text> noButtonText;
  std::function<void()> noAction;
  engine::Ref<engine::Button> cancelButton;
  std::function<void()> cancelAction;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> rateText;
  engine::Ref<engine::GameObject> messageBoxRoot;
  engine::Ref<engine::GameObject> starRoot;

  // The current box: the one known, else the first in the scene, else a new copy of the template; none (with an
  // error) when the template cannot be made.
  static MessageBox* Instance();
  static void ShowTip(const std::string& message, const std::string& ok, std::function<void()> okCallBackAction);
  static void ShowYesNoDialog(const std::string& message, const std::string& yes, std::function<void()> yes_,
                              const std::string& no, std::function<void()> no_);
  static void ShowOptions(const std::string& message, const std::string& option1, std::function<void()> option1_,
                          const std::string& option2, std::function<void()> option2_, std::function<void()> cancel);
  static void ShowRatepanel(const std::string& ratestring);

  void OnButtonClick(engine::Button* button);
  void CloseMessageBox();

 private:
  void Show(const std::string& message, const std::string& first, std::function<void()> firstAction,
            const std::string& second, std::function<void()> secondAction, std::function<void()> cancel);
  static inline engine::Ref<MessageBox> _instance;
  bool closed = false;
};
