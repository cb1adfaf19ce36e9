/*
 * Pays out coins and shows them as a flying "+N" label followed by counts on the result lines.
 * CoinReward pays when the flight's time is up, or at once without a flight; the other two rewards
 * change the balance first and use Fly's follow-up only for sounds and labels. Starting figures
 * are read back from the label texts through GetValue. Counts on the main and total lines end in
 * HideLater, which switches the whole block off.
 */
#include "hud/rewardfly/RewardResponses.h"

#include <algorithm>
#include <charconv>

#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "engine/sound/AudioManager.h"
#include "engine/tween/Tween.h"
#include "hud/rewardfly/GetRewardAnim.h"
#include "ui/controls/TextNumberChangeAnim.h"

void RewardResponses::Reflect(engine::TypeInfo& t) {
  t.Field("cashAnim", &RewardResponses::cashAnim);
  t.Field("cashAnimText", &RewardResponses::cashAnimText);
  t.Field("TargetText", &RewardResponses::TargetText);
  t.Field("TargetMultiText", &RewardResponses::TargetMultiText);
  t.Field("TargetTotalText", &RewardResponses::TargetTotalText);
  t.Field("additionTargetText", &RewardResponses::additionTargetText);
  t.Field("additionMultiRatioText", &RewardResponses::additionMultiRatioText);
  t.Method("CoinReward", &RewardResponses::CoinReward);
  t.Method("CoinReward_SingleCount", &RewardResponses::CoinReward_SingleCount);
  t.Method("CoinReward_AdditionMulti", &RewardResponses::CoinReward_AdditionMulti);
}

void RewardResponses::Start() {
  if (cashAnim) cashAnim->SetActive(false);
}

// Takes digits with an optional minus sign and nothing else: "-5" gives -5, while "+50", "12 " and
// a number too large for int are logged and read as 0.
int RewardResponses::GetValue(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("Reward line \"" + text + "\" is not a whole number; read as 0");
    return 0;
  }
  return value;
}

// A missing label is read as "0", which gives 0 without the error log.
int RewardResponses::GetValue(const engine::Text* text) { return GetValue(text ? text->text : std::string("0")); }

void RewardResponses::AddCoinsSilently(int count) {
  auto user = Main::Sington()->GetUserData();
  if (user) user->money(user->money() + count);
}

// Returns false when there is no animation to play; followUp is then dropped and the caller has to
// do its work itself. The label is written in both cases.
bool RewardResponses::Fly(int amount, std::function<void()> followUp) {
  GetRewardAnim* anim = cashAnim ? cashAnim->GetComponent<GetRewardAnim>() : nullptr;
  if (cashAnimText) cashAnimText->text = "+" + std::to_string(amount);
  if (!anim) return false;
  anim->PlayAnim();
  engine::Ref<RewardResponses> self(this);
  engine::Tween::DelayedCall(
      anim->animTime,
      [self, followUp = std::move(followUp)] {
        // The follow-up runs only behind this check, which is why the lambdas passed to Fly use
        // self without testing it first.
        if (self && followUp) followUp();
      },
      true);
  return true;
}

// The main and total lines may both ask for this; the second call then switches off an object that
// is already off.
void RewardResponses::HideLater() {
  engine::Ref<RewardResponses> self(this);
  engine::Tween::DelayedCall(
      0.2f,
      [self] {
        if (self) self->gameObject()->SetActive(false);
      },
      true);
}

void RewardResponses::CoinReward(int coin) {
  // Used on either of two paths: as the follow-up of a flight, or directly when Fly returns false
  // and has not taken it on. The credit is a negative spend, so 50 coins become SpendCash(-50).
  auto pay = [coin] {
    engine::AudioManager::PlaySound("Buy", 1);
    Main::Sington()->SpendCash(-coin);
  };
  if (!cashAnimText || !cashAnim || !Fly(coin, pay)) pay();
}

void RewardResponses::CoinReward_SingleCount(int count) {
  // Read before the flight, so the count starts from the figure shown at the call: a line of 30
  // with a count of 20 runs from 30 to 50.
  const int reward = GetValue(TargetText.Get());
  // Credited before the flight, so the balance does not depend on the animation or on this block
  // staying alive.
  AddCoinsSilently(count);
  if (cashAnimText) cashAnimText->text = "+" + std::to_string(count);
  if (!cashAnim) return;
  engine::Ref<RewardResponses> self(this);
  Fly(count, [self, reward, count] {
    engine::AudioManager::PlaySound("Buy", 1);
    if (self->TargetText) {
      engine::AudioManager::PlaySound("GetReward", 1);
      self->DoAnim(self->TargetText.Get(), reward, reward + count, 1, [self] {
        if (self) self->HideLater();
      });
    }
    if (self->TargetTotalText) {
      // Unlike the main line, the total is read when the flight's time is up, so a change made to
      // it meanwhile is kept.
      const int from = GetValue(self->TargetTotalText.Get());
      self->DoAnim(self->TargetTotalText.Get(), from, from + count, 1, [self] {
        if (self) self->HideLater();
      });
    }
  });
}

namespace {
// Drops the first character, whatever it is, and multiplies the rest: "x3" with factor 2 becomes
// "x6". An empty text is read as 0 and gives "x0".
std::string Multiplied(const std::string& multiplier, int factor) {
  const std::string digits = multiplier.empty() ? "" : multiplier.substr(1);
  return "x" + std::to_string(RewardResponses::GetValue(digits) * factor);
}
}  // namespace

int RewardResponses::CoinReward_AdditionMulti2(int additionMulti, bool applyReward) {
  // Hidden lines leave the list for good, so they are neither counted in the total nor updated
  // later.
  std::erase_if(additionTargetText,
                [](const engine::Ref<engine::Text>& t) { return !t || !t->gameObject()->activeInHierarchy(); });
  std::erase_if(additionMultiRatioText, [](const engine::Ref<engine::Text>& t) { return !t; });
  // The main line is handled on its own below; left in the list it would be counted twice. When
  // there is none, the first visible line takes its place.
  if (TargetText) {
    std::erase_if(additionTargetText, [this](const engine::Ref<engine::Text>& t) { return t.Get() == TargetText.Get(); });
  } else if (!additionTargetText.empty()) {
    TargetText = additionTargetText.front();
    additionTargetText.erase(additionTargetText.begin());
  }
  // Taken out for the same reason: the multiplier would otherwise be multiplied twice.
  if (TargetMultiText)
    std::erase_if(additionMultiRatioText,
                  [this](const engine::Ref<engine::Text>& t) { return t.Get() == TargetMultiText.Get(); });
  int total = 0;
  std::vector<int> values;
  // The total is the extra on top of what the lines show: lines of 10 and 20, a main line of 30
  // and additionMulti 2 give 20 + 40 + 60 = 120.
  for (const auto& line : additionTargetText) {
    values.push_back(GetValue(line.Get()));
    total += values.back() * additionMulti;
  }
  const int reward = TargetText ? GetValue(TargetText.Get()) : 0;
  total += reward * additionMulti;
  // With applyReward false nothing is credited, the figures are written without a count and the
  // block stays visible; the total is returned either way.
  if (applyReward) AddCoinsSilently(total);
  if (cashAnimText) cashAnimText->text = "+" + std::to_string(total);
  if (!cashAnim) return total;
  engine::Ref<RewardResponses> self(this);
  Fly(total, [self, additionMulti, applyReward, total, reward, values] {
    engine::AudioManager::PlaySound("Buy", 1);
    // One more than additionMulti, because the original amount stays: with 2, a line of 10 ends at
    // 30, which is its 10 plus the extra 20.
    const int factor = additionMulti + 1;
    if (self->TargetText) {
      const int target = reward + reward * additionMulti;
      if (applyReward) {
        engine::AudioManager::PlaySound("GetReward", 1);
        self->DoAnim(self->TargetText.Get(), reward, target, 1, [self] {
          if (self) self->HideLater();
        });
      } else {
        self->TargetText->text = std::to_string(target);
      }
    }
    // values was captured before the flight while the list is a member that can change meanwhile,
    // so the loop stops at the shorter of the two.
    for (size_t i = 0; i < self->additionTargetText.size() && i < values.size(); ++i) {
      engine::Text* line = self->additionTargetText[i].Get();
      if (!line) continue;
      if (applyReward)
        self->DoAnim(line, values[i], values[i] * factor, 1, nullptr);
      else
        line->text = std::to_string(values[i] * factor);
    }
    if (self->TargetTotalText) {
      const int from = GetValue(self->TargetTotalText.Get());
      if (applyReward)
        self->DoAnim(self->TargetTotalText.Get(), from, from + total, 1, [self] {
          if (self) self->HideLater();
        });
      else
        self->TargetTotalText->text = std::to_string(from + total);
    }
    if (self->TargetMultiText) self->TargetMultiText->text = Multiplied(self->TargetMultiText->text, factor);
    for (const auto& m : self->additionMultiRatioText)
      if (m) m->text = Multiplied(m->text, factor);
  });
  return total;
}

// Expects a label that exists; the callers test theirs first.
void RewardResponses::DoAnim(engine::Text* numberText, int from, int to, float time, std::function<void()> callback) {
  // Runs on this component: hiding the block stops a count still running.
  StartCoroutine(TextNumberChangeAnim::DoAnim(engine::Ref<engine::Text>(numberText), from, to, time, "",
                                              std::move(callback)));
}
