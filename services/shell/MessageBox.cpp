/*
 * Fills one shared dialog with text, buttons and callbacks, and runs the callback that belongs to
 * the tapped button. The static Show functions obtain the box from Instance and, except for the
 * rating panel, reduce their form to a single call of Show, where an empty second label selects
 * the one-button layout. A later call reuses the same box and replaces its contents until
 * CloseMessageBox retires it.
 */
#include "services/shell/MessageBox.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace {
// Switches the object only when its own active flag differs, and accepts a missing component.
void SetShown(engine::Component* c, bool shown) {
  if (c && c->gameObject()->activeSelf() != shown) c->gameObject()->SetActive(shown);
}
void SetLabel(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

void MessageBox::Reflect(engine::TypeInfo& t) {
  t.Field("okButton", &MessageBox::okButton)
      .Field("okButtonText", &MessageBox::okButtonText)
      .Field("yesButton", &MessageBox::yesButton)
      .Field("yesButtonText", &MessageBox::yesButtonText)
      .Field("noButton", &MessageBox::noButton)
      .Field("noButtonText", &MessageBox::noButtonText)
      .Field("cancelButton", &MessageBox::cancelButton)
      .Field("messageText", &MessageBox::messageText)
      .Field("rateText", &MessageBox::rateText)
      .Field("messageBoxRoot", &MessageBox::messageBoxRoot)
      .Field("starRoot", &MessageBox::starRoot);
  t.Method("OnButtonClick", &MessageBox::OnButtonClick).Method("CloseMessageBox", &MessageBox::CloseMessageBox);
}

MessageBox* MessageBox::Instance() {
  // A closed box may still be found until its destruction takes effect, so both this lookup and
  // the search below skip boxes marked closed. Otherwise a message shown right after closing could
  // vanish with the old box.
  if (MessageBox* known = _instance.Get(); known && !known->closed) return known;
  for (MessageBox* box : engine::FindObjectsOfType<MessageBox>(true)) {
    if (!box->closed) return (_instance = engine::Ref<MessageBox>(box)).Get();
  }
  auto tmpl = engine::Resources::Load<engine::Template>("MessageBox", true);
  engine::GameObject* made = tmpl ? engine::Instantiate(tmpl) : nullptr;
  MessageBox* box = made ? made->GetComponent<MessageBox>() : nullptr;
  if (!box) {
    // A template without the component is of no use here, so its copy is removed at once and does
    // not stay in the scene.
    if (made) engine::DestroyImmediate(made);
    engine::Log::Error("The message box template \"MessageBox\" cannot be made");
    return nullptr;
  }
  _instance = engine::Ref<MessageBox>(box);
  return box;
}

void MessageBox::ShowTip(const std::string& message, const std::string& ok, std::function<void()> okCallBackAction) {
  // The empty second label asks for the single OK button, and the null cancel callback hides the
  // cancel button.
  if (MessageBox* box = Instance()) box->Show(message, ok, std::move(okCallBackAction), "", nullptr, nullptr);
}

void MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yes, std::function<void()> yes_,
                                 const std::string& no, std::function<void()> no_) {
  if (MessageBox* box = Instance()) box->Show(message, yes, std::move(yes_), no, std::move(no_), nullptr);
}

void MessageBox::ShowOptions(const std::string& message, const std::string& option1, std::function<void()> option1_,
                             const std::string& option2, std::function<void()> option2_,
                             std::function<void()> cancel) {
  if (MessageBox* box = Instance())
    box->Show(message, option1, std::move(option1_), option2, std::move(option2_), std::move(cancel));
}

void MessageBox::ShowRatepanel(const std::string& ratestring) {
  MessageBox* box = Instance();
  if (!box) return;
  const std::string line = "Show your love by giving " + ratestring + " 5 stars! Or tell us what do you think.";
  SetLabel(box->rateText.Get(), line);
  engine::Log::Info("Message box: " + line);
  // The message and the stars sit under separate roots, so changing the face means turning one off
  // and the other on. The button callbacks stay as they were.
  if (auto* root = box->messageBoxRoot.Get()) root->SetActive(false);
  if (auto* root = box->starRoot.Get()) root->SetActive(true);
}

void MessageBox::Show(const std::string& message, const std::string& first, std::function<void()> firstAction,
                      const std::string& second, std::function<void()> secondAction, std::function<void()> cancel) {
  SetLabel(messageText.Get(), message);
  engine::Log::Info("Message box: " + message);
  // The cancel button is visible only when there is something for it to run. This test must come
  // before the move below, which leaves the parameter in an unspecified state.
  SetShown(cancelButton.Get(), static_cast<bool>(cancel));
  cancelAction = std::move(cancel);
  // The label decides, not the callback: a yes/no dialog with an empty "no" text also becomes an
  // OK box, and its "yes" callback moves to the OK button.
  if (second.empty()) {
    SetShown(noButton.Get(), false);
    SetShown(yesButton.Get(), false);
    // Callbacks of the hidden buttons are cleared, so none from an earlier message can run and
    // whatever they captured is released.
    noAction = nullptr;
    yesAction = nullptr;
    SetShown(okButton.Get(), true);
    SetLabel(okButtonText.Get(), first);
    okAction = std::move(firstAction);
  } else {
    SetShown(noButton.Get(), true);
    SetLabel(noButtonText.Get(), second);
    SetShown(yesButton.Get(), true);
    SetLabel(yesButtonText.Get(), first);
    noAction = std::move(secondAction);
    yesAction = std::move(firstAction);
    SetShown(okButton.Get(), false);
    okAction = nullptr;
  }
  // Activated last, when texts and buttons already match the new message.
  gameObject()->SetActive(true);
}

void MessageBox::OnButtonClick(engine::Button* button) {
  // Unassigned button fields yield null in the table below, so a null argument would match them
  // and run their callbacks.
  if (!button) return;
  // Copies: a callback may show the box again (new callbacks) or close it.
  const std::pair<engine::Button*, std::function<void()>> buttons[] = {{okButton.Get(), okAction},
                                                                        {yesButton.Get(), yesAction},
                                                                        {noButton.Get(), noAction},
                                                                        {cancelButton.Get(), cancelAction}};
  // A button whose callback is empty does nothing when tapped, and the box stays open.
  for (const auto& [b, action] : buttons)
    if (b == button && action) action();
}

void MessageBox::CloseMessageBox() {
  // Marked before destruction is requested, so Instance does not hand this box out again.
  closed = true;
  // Clears the shared reference only if it points here; closing an older box must not make a newer
  // one unknown.
  if (_instance.Get() == this) _instance = {};
  engine::Destroy(gameObject());
}
