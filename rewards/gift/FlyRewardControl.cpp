/*
 * Runs the cycle of the gift: wait, fly, end, wait again. Update counts nowTime down while no gift
 * is showing and then calls StartShow, which changes the music, picks a path and starts the
 * follower. A tap opens the dialog, whose answers come back through OnWatchAdSucceed and OnNoAD.
 * ShowOver ends the flight and restarts the wait; isShowing keeps the two phases apart.
 */
#include "rewards/gift/FlyRewardControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/sound/PlaylistController.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/widget/UpperLinks.h"

void FlyRewardControl::Reflect(engine::TypeInfo& t) {
  t.Field("intervalTime", &FlyRewardControl::intervalTime);
  t.Field("giftBGMusics", &FlyRewardControl::giftBGMusics);
  t.Field("dialogPanel_FlyReward", &FlyRewardControl::dialogPanel_FlyReward);
  t.Field("_flyFollowSpline", &FlyRewardControl::_flyFollowSpline);
  t.Field("pathList", &FlyRewardControl::pathList);
  t.Field("flyingGift", &FlyRewardControl::flyingGift);
  t.Field("watchAdSucceedEvents", &FlyRewardControl::watchAdSucceedEvents);
  t.Method("StartShow", &FlyRewardControl::StartShow);
  t.Method("ShowOver", &FlyRewardControl::ShowOver);
  t.Method("Close", &FlyRewardControl::Close);
  t.Method("OnClickGift", &FlyRewardControl::OnClickGift);
  t.Method("OnWatchAdSucceed", &FlyRewardControl::OnWatchAdSucceed);
  t.Method("OnNoAD", &FlyRewardControl::OnNoAD);
}

namespace {
// A uniform index the way the gift picks: a whole number in [0, 100 x count) modulo count.
size_t PickIndex(size_t count) {
  // For count 3 the draw is 0 to 299, so each index has 100 of the 300 numbers. The count must not
  // be 0, as the modulo would divide by it; both callers test for an empty list first.
  return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(100 * count))) % count;
}
std::string Now() { return engine::Strings::ToString(engine::Time::time()); }
}  // namespace

void FlyRewardControl::LogEventName(const std::string& name) { AnalyticsEvent::LogEventName(name); }

// Looked up on first use and then kept; null if no child has a follower.
FlyFollowSpline* FlyRewardControl::flyFollowSpline() {
  if (!_flyFollowSpline) _flyFollowSpline = engine::Ref<FlyFollowSpline>(GetComponentInChildren<FlyFollowSpline>());
  return _flyFollowSpline.Get();
}

void FlyRewardControl::Init() {
  // Empty path entries go first, so that RandomGiftPath draws from set paths.
  std::erase_if(pathList, [](const engine::Ref<engine::Spline>& s) { return !s; });
  flyFollowSpline();
  ToggleOjectActive(flyingGift.Get(), false);
  nowTime = intervalTime;
}

void FlyRewardControl::Update() {
  // The wait stands still during a flight; ShowOver sets it back to the full interval.
  if (isShowing) return;
  if (nowTime <= 0)
    StartShow();
  else
    nowTime -= engine::Time::deltaTime();
}

// The playlist already remembered as the game's is left out, so that the gift's music differs from
// it. If no other name is left, the game's own is returned.
std::string FlyRewardControl::RandomGiftBgMusic() const {
  std::vector<std::string> others;
  for (const auto& name : giftBGMusics)
    if (name != gameBGMusic) others.push_back(name);
  return others.empty() ? gameBGMusic : others[PickIndex(others.size())];
}

engine::Spline* FlyRewardControl::RandomGiftPath() {
  if (pathList.empty()) {
    engine::Log::Error("Empty Gift path", name());
    // With no paths the follower keeps the spline it already has, which may be null.
    return flyFollowSpline() ? flyFollowSpline()->Spline.Get() : nullptr;
  }
  return pathList[PickIndex(pathList.size())].Get();
}

void FlyRewardControl::ChangeToGiftStateMusic() {
  engine::PlaylistController* controller = engine::PlaylistController::ControllerByName("PlaylistController");
  // Must be remembered before the draw below, because RandomGiftBgMusic leaves this name out. It
  // is the controller's start playlist that is read.
  gameBGMusic = controller ? controller->startPlaylistName : "";
  if (controller) controller->StartPlaylist(RandomGiftBgMusic());
}

void FlyRewardControl::ChangeToNormalMusic() {
  engine::PlaylistController* controller = engine::PlaylistController::ControllerByName("PlaylistController");
  // A repeated end step has no remembered playlist left and changes nothing.
  if (controller && !gameBGMusic.empty()) controller->StartPlaylist(gameBGMusic);
  // Emptied so that a second call does not restart the game's playlist.
  gameBGMusic.clear();
}

void FlyRewardControl::StartShow() {
  ChangeToGiftStateMusic();
  ToggleOjectActive(flyingGift.Get(), true);
  isShowing = true;
  engine::Spline* path = RandomGiftPath();
  FlyFollowSpline* follower = flyFollowSpline();
  if (follower) {
    // The path is set before ReStart, since StartMove reads it to place the gift at its start.
    follower->Spline = engine::Ref<engine::Spline>(path);
    follower->ReStart();
  }
  engine::Log::Info(gameObject()->name() + " StartShow " + (path ? path->gameObject()->name() : "") + " --> Time " +
                    Now());
}

// May run more than once for one flight: after a watched advert OnWatchAdSucceed calls it, and
// then the dialog's Close does so again. The second call just sets the same values, and the music
// step finds no remembered name.
void FlyRewardControl::ShowOver() {
  engine::Log::Info(gameObject()->name() + " ShowOver --> Time " + Now());
  ToggleOjectActive(flyingGift.Get(), false);
  isShowing = false;
  nowTime = intervalTime;
  ChangeToNormalMusic();
}

void FlyRewardControl::OnClickGift() {
  if (dialogPanel_FlyReward) {
    // The dialog keeps these callbacks until a button is pressed, so they hold a reference that
    // can be tested instead of a bare pointer.
    engine::Ref<FlyRewardControl> self(this);
    dialogPanel_FlyReward->ShowInfo(
        "Get a gift by watching a short video!", nullptr, false,
        [self] {
          if (self) self->OnWatchAdSucceed();
        },
        [self] {
          if (self) self->OnNoAD();
        },
        nullptr);
  }
  LogEventName("Fly Git On Click Gift");
}

// The reward events come before ShowOver, so listeners still find the gift showing.
void FlyRewardControl::OnWatchAdSucceed() {
  watchAdSucceedEvents.Invoke();
  ShowOver();
  LogEventName("Fly Git OnWatchAdSucceed");
}

// Opened as a tip with no OK callback: pressing OK simply closes it. The words "No Ad Available"
// also make the dialog switch to its no-advert look.
void FlyRewardControl::OnNoAD() {
  if (dialogPanel_FlyReward)
    dialogPanel_FlyReward->ShowInfo("No Ad Available!\n PLEASE CHECK YOUR INTERNET CONNECTION", nullptr, true,
                                    nullptr, nullptr, nullptr);
}
