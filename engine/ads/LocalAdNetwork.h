#pragma once
// The advert network of a desktop build: a local one that needs no connection. What each ad unit does comes from its
// settings (assets/resources/AdNetwork/Settings.json), one object per unit, "interstitial", "rewardedvideo" and
// "banner":
//
//   {"interstitial": {"fill": "ready", "loadSeconds": 0.5, "closeAfter": 3,
//                     "creatives": [{"picture": "AdNetwork/Creative1", "title": "...", "line": "..."}]},
//    "rewardedvideo": {"fill": "none", "rewardAfter": 5}, "banner": {"fill": "fail"}}
//
// `fill` "ready": a load succeeds after `loadSeconds`; "none": it fails then (code 1, "No fill"); "fail": it loads
// but showing fails (code 2). A unit or member left out keeps the defaults (fill "none", 0.5 s, close after 3 s,
// reward after 5 s, no creative); a file that cannot be read or a value of the wrong kind is reported and the whole
// file counts as left out, so a broken file never fills adverts.
//
// Shown adverts are full-screen views on the real clock (a frozen game does not stop them): an interstitial may be
// closed `closeAfter` seconds after it opened; a rewarded video pays `rewardAfter` seconds after it started and may
// be closed earlier, without the reward. One full-screen advert at a time: another show fails with code 3. An
// interstitial is used up by its show; a rewarded video loads again by itself after it closed. The banner shows once
// loaded unless hidden, and a hide before its load keeps it hidden. Creatives are taken in turn.
//
// Events go out in AfterUpdate of a frame later than their cause; the info log gets "Local ad network: " + unit +
// " loaded", "load failed", "shown", "show failed", "rewarded" or "closed". An unfilled unit asked again and again
// logs "load failed" once until a load succeeds, so a game retrying without pause does not fill its log.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;

struct AdCreative {
  std::string picture;  // sprite path under the resources
  std::string title;
  std::string line;
};

struct LocalAdUnitSettings {
  enum class Fill { Ready, None, Fail };
  Fill fill = Fill::None;
  float loadSeconds = 0.5f;
  float closeAfter = 3.0f;
  float rewardAfter = 5.0f;
  std::vector<AdCreative> creatives;
};

struct LocalAdNetworkSettings {
  LocalAdUnitSettings interstitial, rewardedVideo, banner;
  // Reads a settings file; false (with the reason in `error`) leaves `out` as it was.
  static bool Read(const std::filesystem::path& file, LocalAdNetworkSettings& out, std::string& error);
};

class LocalAdNetwork final : public AdNetwork, public RuntimeSystem {
 public:
  static constexpr const char* kSettingsPath = "resources/AdNetwork/Settings.json";

  // Reads the settings of the runtime's assets folder.
  explicit LocalAdNetwork(Runtime& runtime);
  static LocalAdNetwork& Of(Runtime& runtime);
  // The running network, or null without a runtime.
  static LocalAdNetwork* Current();

  void SetSettings(const LocalAdNetworkSettings& value) { settings_ = value; }
  const LocalAdNetworkSettings& Settings() const { return settings_; }

  // AdNetwork
  void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  void SetClientSideCallbacks(bool) override {}
  void SetAdaptersDebug(bool on) override { adaptersDebug_ = on; }
  void ValidateIntegration() override;
  void OnApplicationPause(bool paused) override { paused_ = paused; }
  void SetUserId(const std::string& id) override { userId_ = id; }
  std::string AdvertiserId() const override { return "00000000-0000-0000-0000-000000000000"; }
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitial_.state == State::Ready; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return rewarded_.state == State::Ready; }
  void ShowRewardedVideo() override;
  void LoadBanner(AdBannerSize size, AdBannerPlace place) override;
  void DisplayBanner() override { bannerVisible_ = true; }
  void HideBanner() override { bannerVisible_ = false; }
  void DestroyBanner() override;

  // What the views draw.
  struct FullScreen {
    bool rewarded = false;  // a rewarded video, else an interstitial
    AdCreative creative;
    float shownFor = 0;  // real seconds since it opened
    float closeAfter = 0;
    float rewardAfter = 0;
    bool rewardPaid = false;
    bool CanClose() const { return shownFor >= closeAfter || rewardPaid; }
    // Whole seconds left of the countdown (the close for an interstitial, the reward for a video).
    int SecondsLeft() const;
  };
  const FullScreen* Showing() const { return showing_ ? &*showing_ : nullptr; }
  struct BannerView {
    AdBannerSize size;
    AdBannerPlace place;
    AdCreative creative;
  };
  std::optional<BannerView> ShownBanner() const;
  bool Inited() const { return inited_; }
  bool AdaptersDebug() const { return adaptersDebug_; }

  // The views' buttons: closing is refused until the advert may close.
  bool CloseShowing();
  void ClickShowing();
  void ClickBanner();

  // RuntimeSystem: timers on the real clock, then the events of earlier frames.
  void AfterUpdate() override;

 private:
  enum class State { Idle, Loading, Ready };
  struct Unit {
    State state = State::Idle;
    float loadLeft = 0;
    size_t nextCreative = 0;
    bool failing = false;  // the last load failed (and was logged)
  };
  void Raise(std::function<void()> event);
  static void Say(const std::string& unit, const std::string& what);
  AdCreative NextCreative(Unit& unit, const LocalAdUnitSettings& settings);
  void StartLoad(Unit& unit, const LocalAdUnitSettings& settings);
  void FinishLoads(float dt);
  static void Loaded(Unit& unit, const std::string& name);
  static void LoadFailed(Unit& unit, const std::string& name);
  void EndShowing();

  Runtime& runtime_;
  LocalAdNetworkSettings settings_;
  Unit interstitial_, rewarded_, banner_;
  AdBannerSize bannerSize_ = AdBannerSize::Smart;
  AdBannerPlace bannerPlace_ = AdBannerPlace::Top;
  AdCreative bannerCreative_;
  bool bannerVisible_ = false;
  bool bannerLoaded_ = false;
  std::optional<FullScreen> showing_;
  bool inited_ = false, adaptersDebug_ = false, paused_ = false;
  std::vector<std::string> units_;
  std::string userId_;
  struct Pending {
    int64_t frame;
    std::function<void()> raise;
  };
  std::vector<Pending> pending_;
};

}  // namespace engine
