/*
 * Builds the modal dialog, fits it to its message and returns the player's answer. AddInfo and
 * AddUnlockInfo both go through Open, which replaces the current dialog and stores the target and
 * method names; they then set the unlock and keyword panels. A button press or a finished unlock
 * reaches Answer, which sends one stored name to the target and destroys the dialog. The static
 * sington tracks the open dialog and is cleared or replaced as dialogs close.
 */
#include "hud/panels/InfoWindowsCtrl.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "hud/rewardfly/FinalPosition.h"
#include "ui/widget/UpperLinks.h"

namespace {

std::string Upper(std::string_view s) {
  std::string out(s);
  // Goes through unsigned char because toupper is undefined for negative char values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

void ScaleOf(engine::GameObject* o, float s) {
  if (o) o->transform()->SetLocalScale({s, s, s});
}

}  // namespace

void InfoWindowsCtrl::SpecialTypePanel::Reflect(engine::TypeInfo& t) {
  t.Field("hideComanageMessageText", &SpecialTypePanel::hideComanageMessageText)
      .Field("keyWords", &SpecialTypePanel::keyWords)
      .Field("items", &SpecialTypePanel::items)
      .Field("hideItems", &SpecialTypePanel::hideItems);
}

// Searches for substrings, not whole words: the keyword "key" matches "Not enough Keys!", but a
// panel with both "key" and "cash" does not, as the message lacks the second.
bool InfoWindowsCtrl::SpecialTypePanel::CheckMatchKeyWords(std::string_view message) const {
  if (keyWords.empty()) return false;
  const std::string text = Upper(message);
  return std::all_of(keyWords.begin(), keyWords.end(),
                     [&](const std::string& k) { return text.find(Upper(k)) != std::string::npos; });
}

void InfoWindowsCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("specialInfoTypes", &InfoWindowsCtrl::specialInfoTypes)
      .Field("info", &InfoWindowsCtrl::info)
      .Field("ok", &InfoWindowsCtrl::ok)
      .Field("yes", &InfoWindowsCtrl::yes)
      .Field("no", &InfoWindowsCtrl::no)
      .Field("unlockTypePanels", &InfoWindowsCtrl::unlockTypePanels);
  t.Method("OnYes", &InfoWindowsCtrl::OnYes)
      .Method("OnNo", &InfoWindowsCtrl::OnNo)
      .Method("SuccessUnlock", &InfoWindowsCtrl::SuccessUnlock)
      .Method("DestroyInfo", &InfoWindowsCtrl::DestroyInfo);
}

// Destruction is deferred, so a dialog can still exist after it was told to go; treating it as
// closed keeps callers from using it.
InfoWindowsCtrl* InfoWindowsCtrl::Sington() {
  InfoWindowsCtrl* open = sington.Get();
  return open && !open->IsDestroyPending() ? open : nullptr;
}

void InfoWindowsCtrl::ClearInfo() {
  if (InfoWindowsCtrl* open = Sington()) open->DestroyInfo();
  sington = nullptr;
}

InfoWindowsCtrl* InfoWindowsCtrl::Open(engine::GameObject* target, std::string_view text,
                                       std::string_view yesFunction, std::string_view nofunction,
                                       std::string_view successFunction) {
  // The old dialog closes even when the new one then cannot be made.
  ClearInfo();
  auto tmpl = engine::Resources::Load<engine::Template>("Dialog", true);
  engine::GameObject* made = tmpl ? engine::Instantiate(tmpl) : nullptr;
  InfoWindowsCtrl* dialog = made ? made->GetComponent<InfoWindowsCtrl>() : nullptr;
  if (!dialog) {
    // An object without the component would otherwise stay in the scene with nothing to control
    // it.
    if (made) engine::DestroyImmediate(made);
    engine::Log::Error("The message dialog \"Dialog\" cannot be made: " + std::string(text));
    return nullptr;
  }
  sington = dialog;
  // Keeping the local values places the dialog as its template was designed, whatever the parent.
  if (engine::Transform* window = FinalPosition::GetFWindow())
    made->transform()->SetParent(window, false);
  else
    engine::Log::Error("No window root \"FWindow\" for the message dialog");
  if (dialog->info) dialog->info->text = std::string(text);
  dialog->messTarget = target;
  dialog->messFunction = std::string(yesFunction);
  dialog->noFunction = std::string(nofunction);
  dialog->messSuccessFunction = std::string(successFunction);
  return dialog;
}

InfoWindowsCtrl* InfoWindowsCtrl::AddInfo(engine::GameObject* target, std::string_view text,
                                          std::string_view yesFunction, bool isTip, std::string_view nofunction) {
  InfoWindowsCtrl* dialog = Open(target, text, yesFunction, nofunction, "");
  if (!dialog) return nullptr;
  // Buttons are hidden by scale 0 rather than deactivated: a notice shows OK alone, a question
  // shows Yes and No.
  ScaleOf(dialog->ok.Get(), isTip ? 1.0f : 0.0f);
  ScaleOf(dialog->yes.Get(), isTip ? 0.0f : 1.0f);
  ScaleOf(dialog->no.Get(), isTip ? 0.0f : 1.0f);
  // Null tells the unlock panels that there is nothing to sell.
  dialog->SetUnlockType(nullptr);
  dialog->CheckSpecialInfoType(text);
  return dialog;
}

InfoWindowsCtrl* InfoWindowsCtrl::AddUnlockInfo(engine::GameObject* target, std::string_view text,
                                                std::string_view yesFunction, std::string_view nofunction,
                                                std::string_view successFunction,
                                                const std::shared_ptr<UnLockItemData>& unLockItem) {
  InfoWindowsCtrl* dialog = Open(target, text, yesFunction, nofunction, successFunction);
  if (!dialog) return nullptr;
  dialog->SetUnlockType(unLockItem);
  dialog->CheckSpecialInfoType(text);
  return dialog;
}

void InfoWindowsCtrl::Answer(const std::string& message) {
  if (answered) return;
  // Set before sending, because the receiver may run code that reaches this dialog again.
  answered = true;
  SendTargetMesshage(message);
  DestroyInfo();
}

void InfoWindowsCtrl::OnYes() { Answer(messFunction); }
void InfoWindowsCtrl::OnNo() { Answer(noFunction); }
void InfoWindowsCtrl::SuccessUnlock() { Answer(messSuccessFunction); }

void InfoWindowsCtrl::SendTargetMesshage(std::string_view message) {
  // An empty name means the caller wants no message, as with No in the coin shop's question; the
  // dialog just closes.
  if (message.empty()) return;
  engine::GameObject* target = messTarget.Get();
  if (!target || target->IsDestroyPending()) {
    engine::Log::Warning("Dialog answer \"" + std::string(message) + "\" dropped: its target is missing or destroyed");
    return;
  }
  target->SendMessage(message, {}, engine::SendMessageOptions::RequireReceiver);
}

void InfoWindowsCtrl::DestroyInfo() {
  // The answer's receiver may already have opened another dialog, which then owns sington;
  // clearing it without this check would lose track of the new one.
  if (sington.Get() == this) sington = nullptr;
  engine::Destroy(gameObject());
}

void InfoWindowsCtrl::SetUnlockType(const std::shared_ptr<UnLockItemData>& unLockItem) {
  // The panel's callback may fire after the dialog is gone, so it checks a Ref first.
  engine::Ref<InfoWindowsCtrl> self(this);
  for (const auto& panel : unlockTypePanels) {
    if (unLockItem)
      UpperLinks::SetUnlockPanel(panel.Get(), unLockItem,
                                 [self] {
                                   if (self) self->SuccessUnlock();
                                 },
                                 true);
    else
      UpperLinks::SetUnlockPanel(panel.Get(), nullptr, nullptr, false);
  }
}

// Collects first and toggles afterwards, so the result does not depend on the order of the panels.
// Hiding runs last: an object listed in the items of both a matching and a non-matching panel ends
// hidden. One matching panel with hideComanageMessageText set is enough to hide the text.
void InfoWindowsCtrl::CheckSpecialInfoType(std::string_view message) {
  std::vector<engine::GameObject*> show, hide;
  bool hideMessage = false;
  for (const SpecialTypePanel& panel : specialInfoTypes) {
    if (panel.CheckMatchKeyWords(message)) {
      for (const auto& o : panel.items) show.push_back(o.Get());
      for (const auto& o : panel.hideItems) hide.push_back(o.Get());
      hideMessage = hideMessage || panel.hideComanageMessageText;
    } else {
      for (const auto& o : panel.items) hide.push_back(o.Get());
    }
  }
  if (info) ToggleOjectActive(info->gameObject(), !hideMessage);
  for (engine::GameObject* o : show) ToggleOjectActive(o, true);
  for (engine::GameObject* o : hide) ToggleOjectActive(o, false);
}
