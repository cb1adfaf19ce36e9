/*
 * Plays an advert network without a connection: loads are countdowns, and a JSON file decides how
 * each unit fills. Calls change the state at once but queue their events through Raise;
 * AfterUpdate first delivers those of earlier frames and then lets FinishLoads advance the timers.
 * A unit goes from Idle through Loading to Ready, and showing an interstitial or rewarded video
 * takes it back to Idle. Those two share the single slot showing_, so one excludes the other.
 */
#include "engine/ads/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Reads one unit's settings. An absent unit or key is no error and keeps the default; a wrong
// value stops the reading and returns false with its place in the text, such as "banner/creatives:
// expected a list".
bool ReadUnit(const nlohmann::json& j, const char* name, LocalAdUnitSettings& unit, std::string& error) {
  if (!j.contains(name)) return true;
  const nlohmann::json& u = j.at(name);
  if (!u.is_object()) return error = std::string(name) + ": expected an object", false;
  if (u.contains("fill")) {
    const auto& f = u.at("fill");
    const std::string fill = f.is_string() ? f.get<std::string>() : "";
    if (fill == "ready") unit.fill = LocalAdUnitSettings::Fill::Ready;
    else if (fill == "none") unit.fill = LocalAdUnitSettings::Fill::None;
    else if (fill == "fail") unit.fill = LocalAdUnitSettings::Fill::Fail;
    else return error = std::string(name) + "/fill: expected \"ready\", \"none\" or \"fail\"", false;
  }
  // The times share one check. Zero is allowed: a loadSeconds of 0 is due at the next FinishLoads.
  for (auto [key, field] : {std::pair{"loadSeconds", &unit.loadSeconds}, std::pair{"closeAfter", &unit.closeAfter},
                            std::pair{"rewardAfter", &unit.rewardAfter}}) {
    if (!u.contains(key)) continue;
    const auto& v = u.at(key);
    if (!v.is_number() || v.get<double>() < 0 || !std::isfinite(v.get<double>()))
      return error = std::string(name) + "/" + key + ": expected seconds (a number of at least 0)", false;
    *field = v.get<float>();
  }
  if (u.contains("creatives")) {
    const auto& list = u.at("creatives");
    if (!list.is_array()) return error = std::string(name) + "/creatives: expected a list", false;
    for (const auto& c : list) {
      if (!c.is_object()) return error = std::string(name) + "/creatives: every entry must be an object", false;
      AdCreative creative;
      for (auto [key, field] : {std::pair{"picture", &creative.picture}, std::pair{"title", &creative.title},
                                std::pair{"line", &creative.line}}) {
        if (!c.contains(key)) continue;
        if (!c.at(key).is_string()) return error = std::string(name) + "/creatives/" + key + ": expected a text", false;
        *field = c.at(key).get<std::string>();
      }
      unit.creatives.push_back(creative);
    }
  }
  return true;
}

}  // namespace

// Fills a local copy and assigns it only when every unit was read, so a failure leaves out
// untouched.
bool LocalAdNetworkSettings::Read(const std::filesystem::path& file, LocalAdNetworkSettings& out, std::string& error) {
  std::ifstream in(file);
  if (!in) return error = file.string() + ": cannot be read", false;
  // With exceptions off, a syntax error comes back as a discarded value, tested next.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return error = file.string() + ": not a JSON object", false;
  LocalAdNetworkSettings read;
  if (!ReadUnit(j, "interstitial", read.interstitial, error) || !ReadUnit(j, "rewardedvideo", read.rewardedVideo, error) ||
      !ReadUnit(j, "banner", read.banner, error)) {
    error = file.string() + " " + error;
    return false;
  }
  out = read;
  return true;
}

// A missing settings file is not logged and keeps the defaults. A bad one is logged and keeps them
// too, since Read writes only on success.
LocalAdNetwork::LocalAdNetwork(Runtime& runtime) : runtime_(runtime) {
  const std::filesystem::path file = runtime.AssetsDir() / kSettingsPath;
  std::string error;
  if (std::filesystem::exists(file) && !LocalAdNetworkSettings::Read(file, settings_, error))
    Log::Error("Local ad network settings: " + error + "; no advert fills");
}

LocalAdNetwork& LocalAdNetwork::Of(Runtime& runtime) { return runtime.System<LocalAdNetwork>(); }

LocalAdNetwork* LocalAdNetwork::Current() {
  Runtime* r = Runtime::TryCurrent();
  return r ? &Of(*r) : nullptr;
}

AdNetwork* AdNetwork::Current() { return LocalAdNetwork::Current(); }

// Whole seconds rounded up, never below 0: with rewardAfter 5 and shownFor 3.2, ceil(1.8) gives 2.
// A rewarded video counts towards its reward, not towards closeAfter.
int LocalAdNetwork::FullScreen::SecondsLeft() const {
  const float until = rewarded ? rewardAfter : closeAfter;
  return std::max(0, static_cast<int>(std::ceil(until - shownFor)));
}

// Stamps the event with the current frame, so that AfterUpdate can hold it until a later one and
// no handler runs inside the call that caused it.
void LocalAdNetwork::Raise(std::function<void()> event) {
  pending_.push_back({runtime_.Clock().frameCount, std::move(event)});
}

void LocalAdNetwork::Say(const std::string& unit, const std::string& what) {
  Log::Info("Local ad network: " + unit + " " + what);
}

// Takes the creatives in turn: with three of them the counter 0, 1, 2, 3 picks 0, 1, 2, 0. The
// empty check also keeps the modulo from dividing by zero.
AdCreative LocalAdNetwork::NextCreative(Unit& unit, const LocalAdUnitSettings& settings) {
  if (settings.creatives.empty()) return {};
  return settings.creatives[unit.nextCreative++ % settings.creatives.size()];
}

void LocalAdNetwork::StartLoad(Unit& unit, const LocalAdUnitSettings& settings) {
  unit.state = State::Loading;
  unit.loadLeft = settings.loadSeconds;
}

// The app key is not used. A rewarded load starts only from Idle, so a second call does not
// restart one that is running or ready.
void LocalAdNetwork::Init(const std::string&, const std::vector<std::string>& adUnits) {
  inited_ = true;
  units_ = adUnits;
  // Rewarded videos are fetched by the network itself, not on request.
  if (std::find(adUnits.begin(), adUnits.end(), "rewardedvideo") != adUnits.end() && rewarded_.state == State::Idle)
    StartLoad(rewarded_, settings_.rewardedVideo);
}

void LocalAdNetwork::ValidateIntegration() { Log::Info("Local ad network: integration ok (no connection needed)"); }

void LocalAdNetwork::LoadInterstitial() {
  if (interstitial_.state != State::Idle) return;
  StartLoad(interstitial_, settings_.interstitial);
}

void LocalAdNetwork::ShowInterstitial() {
  // With Fill::Fail the load succeeds and the show is what fails, since FinishLoads refuses an
  // interstitial only for Fill::None.
  const bool failing = settings_.interstitial.fill == LocalAdUnitSettings::Fill::Fail;
  AdError error;
  if (interstitial_.state != State::Ready) error = {2, "No interstitial loaded"};
  else if (showing_) error = {3, "Another advert is showing"};
  else if (failing) error = {2, "Show failed"};
  // Code 0 is the default and means no error. Code 3 keeps the loaded interstitial for a later
  // try.
  if (error.code) {
    // A failed show uses a loaded advert up, as it would on a real network.
    if (error.code == 2 && interstitial_.state == State::Ready) interstitial_.state = State::Idle;
    Say("interstitial", "show failed");
    Raise([this, error] { interstitialShowFailed.Invoke(error); });
    return;
  }
  interstitial_.state = State::Idle;
  FullScreen ad;
  ad.creative = NextCreative(interstitial_, settings_.interstitial);
  ad.closeAfter = settings_.interstitial.closeAfter;
  showing_ = ad;
  Say("interstitial", "shown");
  // One queue entry for both events keeps them in this order and in the same frame.
  Raise([this] {
    interstitialOpened.Invoke();
    interstitialShowSucceeded.Invoke();
  });
}

void LocalAdNetwork::ShowRewardedVideo() {
  AdError error;
  if (rewarded_.state != State::Ready) error = {2, "No rewarded video available"};
  else if (showing_) error = {3, "Another advert is showing"};
  else if (settings_.rewardedVideo.fill == LocalAdUnitSettings::Fill::Fail) error = {2, "Show failed"};
  if (error.code) {
    Say("rewardedvideo", "show failed");
    Raise([this, error] { rewardedVideoShowFailed.Invoke(error); });
    // The state is not changed on this path, so a video that was Ready stays available.
    return;
  }
  rewarded_.state = State::Idle;
  FullScreen ad;
  ad.rewarded = true;
  ad.creative = NextCreative(rewarded_, settings_.rewardedVideo);
  ad.closeAfter = settings_.rewardedVideo.closeAfter;
  ad.rewardAfter = settings_.rewardedVideo.rewardAfter;
  showing_ = ad;
  Say("rewardedvideo", "shown");
  Raise([this] {
    rewardedVideoAvailabilityChanged.Invoke(false);
    rewardedVideoOpened.Invoke();
    rewardedVideoStarted.Invoke();
  });
}

// Starts over from any state: an earlier banner disappears at once, and the new one shows when its
// load ends, unless it has been made invisible by then.
void LocalAdNetwork::LoadBanner(AdBannerSize size, AdBannerPlace place) {
  bannerSize_ = size;
  bannerPlace_ = place;
  bannerLoaded_ = false;
  bannerVisible_ = true;
  StartLoad(banner_, settings_.banner);
}

// Going back to Idle also cancels a running load, because FinishLoads counts down only units in
// Loading.
void LocalAdNetwork::DestroyBanner() {
  banner_.state = State::Idle;
  bannerLoaded_ = false;
  bannerVisible_ = false;
}

std::optional<LocalAdNetwork::BannerView> LocalAdNetwork::ShownBanner() const {
  if (!bannerLoaded_ || !bannerVisible_) return std::nullopt;
  return BannerView{bannerSize_, bannerPlace_, bannerCreative_};
}

bool LocalAdNetwork::CloseShowing() {
  if (!showing_ || !showing_->CanClose()) return false;
  EndShowing();
  return true;
}

// Needs an advert in showing_, whose kind must be read before the reset. A rewarded video starts
// its next load here by itself; an interstitial waits for LoadInterstitial.
void LocalAdNetwork::EndShowing() {
  const bool rewarded = showing_->rewarded;
  showing_.reset();
  if (rewarded) {
    Say("rewardedvideo", "closed");
    Raise([this] { rewardedVideoClosed.Invoke(); });
    StartLoad(rewarded_, settings_.rewardedVideo);
  } else {
    Say("interstitial", "closed");
    Raise([this] { interstitialClosed.Invoke(); });
  }
}

void LocalAdNetwork::ClickShowing() {
  if (!showing_) return;
  if (showing_->rewarded) {
    AdPlacement placement{"Reward", 1};
    Raise([this, placement] { rewardedVideoClicked.Invoke(placement); });
  } else {
    Raise([this] { interstitialClicked.Invoke(); });
  }
}

void LocalAdNetwork::ClickBanner() {
  if (ShownBanner()) Raise([this] { bannerClicked.Invoke(); });
}

void LocalAdNetwork::Loaded(Unit& unit, const std::string& name) {
  unit.state = State::Ready;
  unit.failing = false;
  Say(name, "loaded");
}

// The failing flag limits the log to the first of several failures in a row, until Loaded clears
// it. The callers decide about the event.
void LocalAdNetwork::LoadFailed(Unit& unit, const std::string& name) {
  unit.state = State::Idle;
  if (!unit.failing) Say(name, "load failed");
  unit.failing = true;
}

void LocalAdNetwork::FinishLoads(float dt) {
  using Fill = LocalAdUnitSettings::Fill;
  // Counts a loading unit down and tells when it is done: 1.0 with steps of 0.4 gives 0.6, 0.2 and
  // -0.2, so the third step is due. The caller must then leave Loading, or the unit would be due
  // again next frame.
  auto due = [dt](Unit& u) {
    if (u.state != State::Loading) return false;
    u.loadLeft -= dt;
    return u.loadLeft <= 0;
  };
  if (due(interstitial_)) {
    if (settings_.interstitial.fill == Fill::None) {
      LoadFailed(interstitial_, "interstitial");
      Raise([this] { interstitialLoadFailed.Invoke({1, "No fill"}); });
    } else {
      Loaded(interstitial_, "interstitial");
      Raise([this] { interstitialReady.Invoke(); });
    }
  }
  if (due(rewarded_)) {
    // Without a fill the video stays unavailable; the network does not keep asking.
    if (settings_.rewardedVideo.fill == Fill::None) {
      LoadFailed(rewarded_, "rewardedvideo");
    } else {
      Loaded(rewarded_, "rewardedvideo");
      Raise([this] { rewardedVideoAvailabilityChanged.Invoke(true); });
    }
  }
  if (due(banner_)) {
    // Banners have no event for a failed show, so Fill::Fail is reported as a failed load too,
    // told apart from Fill::None by its code.
    if (settings_.banner.fill == Fill::Ready) {
      Loaded(banner_, "banner");
      bannerLoaded_ = true;
      bannerCreative_ = NextCreative(banner_, settings_.banner);
      Raise([this] { bannerLoaded.Invoke(); });
    } else {
      LoadFailed(banner_, "banner");
      const AdError error = settings_.banner.fill == Fill::None ? AdError{1, "No fill"} : AdError{2, "Show failed"};
      Raise([this, error] { bannerLoadFailed.Invoke(error); });
    }
  }
  // The reward is paid once, when shownFor reaches rewardAfter; rewardPaid then sends later frames
  // to the branch below, where the time runs on.
  if (showing_ && showing_->rewarded && !showing_->rewardPaid) {
    showing_->shownFor += dt;
    if (showing_->shownFor >= showing_->rewardAfter) {
      showing_->rewardPaid = true;
      Say("rewardedvideo", "rewarded");
      AdPlacement placement{"Reward", 1};
      Raise([this, placement] {
        rewardedVideoEnded.Invoke();
        rewardedVideoRewarded.Invoke(placement);
      });
    }
  } else if (showing_) {
    showing_->shownFor += dt;
  }
}

void LocalAdNetwork::AfterUpdate() {
  // Events of earlier frames first: what this frame's timers raise goes out in the next one.
  const int64_t frame = runtime_.Clock().frameCount;
  std::vector<Pending> due;
  // Moves the events of earlier frames to the back and keeps both groups in order. In frame 10, an
  // event stamped 9 goes out and one stamped 10 stays.
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [frame](const Pending& p) { return p.frame >= frame; });
  // The due events leave pending_ before they are raised, because a handler may call the network
  // and add to that list during the loop.
  due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
  pending_.erase(split, pending_.end());
  for (auto& p : due) p.raise();
  // Unscaled time keeps loads and adverts running while the game's time scale is 0.
  FinishLoads(runtime_.Clock().unscaledDeltaTime);
}

}  // namespace engine
