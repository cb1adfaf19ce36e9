#include "hud/rewardfly/AdditionResultReward.h"

#include "engine/core/Strings.h"
#include "engine/sound/AudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/widget/UITweenList.h"

void AdditionResultReward::Reflect(engine::TypeInfo& t) {
  t.Field("tweenList", &AdditionResultReward::tweenList);
  t.Field("lines", &AdditionResultReward::lines);
  t.Field("alwaysShowAddition", &AdditionResultReward::alwaysShowAddition);
  t.Field("additionMulti", &AdditionResultReward::additionMulti);
  t.Field("showDuration", &AdditionResultReward::showDuration);
  t.Field("finishDelay", &AdditionResultReward::finishDelay);
  t.Method("Finish", &AdditionResultReward::Finish);
}

engine::Text* AdditionResultReward::Line(ResultInfoDetailType infoType) const {
  const auto i = static_cast<size_t>(infoType);
  return i < lines.size() ? lines[i].Get() : nullptr;
}

std::string AdditionResultReward::LineText(ResultInfoDetailType infoType) const {
  return texts_[static_cast<size_t>(infoType)];
}

bool AdditionResultReward::DetectShowCondition() {
  showAddition = alwaysShowAddition;
  return showAddition;
}

void AdditionResultReward::ShowInfo(ResultInfoDetailType infoType, int countValue, float ratioValue) {
  const int total = static_cast<int>(static_cast<float>(countValue) * ratioValue);
  std::string text = std::to_string(total);
  if (infoType == ResultInfoDetailType::TotalReward)
    additionReward = static_cast<int>(static_cast<float>(countValue) * ratioValue * static_cast<float>(additionMulti));
  else if (infoType != ResultInfoDetailType::MissionCount)
    text = std::to_string(countValue) + " x " + engine::Strings::ToString(ratioValue);
  texts_[static_cast<size_t>(infoType)] = text;
  if (auto* line = Line(infoType)) line->text = text;
}

void AdditionResultReward::ShowInfo(ResultInfoDetailType infoType, const std::string& label) {
  texts_[static_cast<size_t>(infoType)] = label;
  if (auto* line = Line(infoType)) line->text = label;
}

void AdditionResultReward::SetIcon(ResultInfoDetailType, const std::string&) {}

void AdditionResultReward::Show(std::function<void()> callback) {
  callback_ = std::move(callback);
  if (tweenList) tweenList->ShowTweens();
  const uint64_t id = ++showId_;
  if (!showAddition)
    engine::Tween::DelayedCall(
        showDuration + finishDelay,
        [self = engine::Ref<AdditionResultReward>(this), id] {
          if (self && self->showId_ == id) self->Finish();
        },
        true);
}

void AdditionResultReward::Finish() {
  if (!callback_) return;
  engine::AudioManager::PlaySound("GetReward", 1);
  engine::Tween::DelayedCall(
      finishDelay, [callback = std::move(callback_)] { callback(); }, true);
  callback_ = nullptr;
}
