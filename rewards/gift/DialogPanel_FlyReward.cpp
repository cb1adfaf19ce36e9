/*
 * Shows a message with either an OK button or a yes/no choice, and runs the callback of the button
 * that was pressed. ShowInfo stores the callbacks and opens the panel after a short delay; each
 * button handler runs its callback once and then calls Close. Close gives back the time scale and
 * also tells the gift's control to end the flight.
 */
#include "rewards/gift/DialogPanel_FlyReward.h"

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "rewards/gift/FlyRewardControl.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"

void DialogPanel_FlyReward::Reflect(engine::TypeInfo& t) {
  t.Field("info", &DialogPanel_FlyReward::info);
  t.Field("ok", &DialogPanel_FlyReward::ok);
  t.Field("yes", &DialogPanel_FlyReward::yes);
  t.Field("no", &DialogPanel_FlyReward::no);
  t.Field("closeButton", &DialogPanel_FlyReward::closeButton);
  t.Field("noAdStateItems", &DialogPanel_FlyReward::noAdStateItems);
  t.Field("normalStateItems", &DialogPanel_FlyReward::normalStateItems);
  t.Field("m_FlyRewardControl", &DialogPanel_FlyReward::m_FlyRewardControl);
  t.Method("OnOK", &DialogPanel_FlyReward::OnOK);
  t.Method("OnWatchAdSucceed", &DialogPanel_FlyReward::OnWatchAdSucceed);
  t.Method("OnNoAD", &DialogPanel_FlyReward::OnNoAD);
  t.Method("OnNo", &DialogPanel_FlyReward::OnNo);
  t.Method("Close", &DialogPanel_FlyReward::Close);
}

void DialogPanel_FlyReward::ShowInfo(const std::string& message, std::function<void()> okFunction, bool isTip,
                                     std::function<void()> watchAdSucceedFunction, std::function<void()> noAdFunction,
                                     std::function<void()> noFunction) {
  engine::Ref<DialogPanel_FlyReward> self(this);
  // The delay lets a button's callback ask for a new dialog. The handler calls Close right after
  // the callback, which would hide a panel opened at once; 0.1 later the new one opens over a
  // closed panel.
  engine::Tween::DelayedCall(
      0.1f,
      [self, message, okFunction = std::move(okFunction), isTip,
       watchAdSucceedFunction = std::move(watchAdSucceedFunction), noAdFunction = std::move(noAdFunction),
       noFunction = std::move(noFunction)] {
        // The panel may be destroyed during the delay.
        if (!self) return;
        DialogPanel_FlyReward& d = *self;
        engine::Log::Info(message);
        if (d.info) d.info->text = message;
        d.Open();
        // Just the callbacks of the buttons about to be shown are replaced.
        if (isTip) {
          d.OKFunction = okFunction;
        } else {
          d.WatchAdSucceedFunction = watchAdSucceedFunction;
          d.NoAdFunction = noAdFunction;
          d.NoFunction = noFunction;
        }
        ToggleOjectActive(d.ok.Get(), isTip);
        ToggleOjectActive(d.yes.Get(), !isTip);
        ToggleOjectActive(d.no.Get(), !isTip);
        // The look is chosen by the message text, so rewording the "No Ad Available" message of
        // FlyRewardControl::OnNoAD would bring back the normal look.
        if (message.find("No Ad Available") != std::string::npos)
          d.SetNoAdTip();
        else
          d.SetHaveAdTip();
      },
      true);
}

void DialogPanel_FlyReward::Open() {
  // A dialog opened over a paused game or a result keeps that scale for its close. The scale the game wants, not
  // the 0 of an overlay's freeze lock: the gift's tip opens while its video is still on screen, and would otherwise
  // leave the game frozen for good once confirmed.
  if (!open_) foundScale_ = TimeManager::GetInstance()->preTimeScale;
  open_ = true;
  gameObject()->SetActive(true);
  UITween::SetTweenHide("DialogPanel");
  UITween::ShowTween("DialogPanel", true);
  TimeManager::scale(0);
}

// The member is emptied before the call, so a second press finds nothing to run, and a callback
// that stores a new function there does not have it wiped. The explicit null is needed because a
// moved-from std::function has an unspecified content.
void DialogPanel_FlyReward::RunOnce(std::function<void()>& action) {
  auto run = std::move(action);
  action = nullptr;
  if (run) run();
}

// The callback comes before Close, so it runs while the game is still frozen.
void DialogPanel_FlyReward::OnOK() {
  RunOnce(OKFunction);
  Close();
}

void DialogPanel_FlyReward::OnWatchAdSucceed() {
  RunOnce(WatchAdSucceedFunction);
  Close();
}

// FlyRewardControl::OnNoAD asks for its tip here; the tip opens after the Close below has ended
// the offer.
void DialogPanel_FlyReward::OnNoAD() {
  RunOnce(NoAdFunction);
  Close();
}

void DialogPanel_FlyReward::OnNo() {
  RunOnce(NoFunction);
  Close();
}

void DialogPanel_FlyReward::Close() {
  // The scale is given back just for a panel that was open; a repeated Close must not put an old
  // scale over the current one.
  if (open_) TimeManager::scale(foundScale_);
  open_ = false;
  gameObject()->SetActive(false);
  // This runs the control's ShowOver, which hides the gift and restarts its interval. ShowOver
  // does not call back into the dialog, so there is no loop.
  if (m_FlyRewardControl) m_FlyRewardControl->Close();
}

// Hides the message text and the close button; the items of the no-advert state take their place.
// SetHaveAdTip must undo each of these four switches, since the same panel serves both looks.
void DialogPanel_FlyReward::SetNoAdTip() {
  if (info) ToggleOjectActive(info->gameObject(), false);
  ToggleOjectActive(closeButton.Get(), false);
  ToggleOjectActive(noAdStateItems, true);
  ToggleOjectActive(normalStateItems, false);
}

void DialogPanel_FlyReward::SetHaveAdTip() {
  if (info) ToggleOjectActive(info->gameObject(), true);
  ToggleOjectActive(closeButton.Get(), true);
  ToggleOjectActive(noAdStateItems, false);
  ToggleOjectActive(normalStateItems, true);
}
