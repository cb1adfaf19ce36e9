/*
 * Fills one row, or through the static overloads the rows of one kind in a list. The numeric
 * ShowInfo derives ratio and reward, stores them in the row's value fields and sends count and
 * reward through ChangeNumber, which either animates or writes at once. ForKind does the matching
 * and calls the member function of the same name on each hit. A missing label or image is skipped.
 */
#include "hud/rewardfly/ResultInfoDetail.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "ui/controls/ImageSpriteSizeSetter.h"
#include "ui/controls/TextNumberChangeAnim.h"

void ResultInfoDetail::Reflect(engine::TypeInfo& t) {
  t.Field("infoType", &ResultInfoDetail::infoType);
  t.Field("numberAnimDuration", &ResultInfoDetail::numberAnimDuration);
  t.Field("iconImage", &ResultInfoDetail::iconImage);
  t.Field("labelInfo", &ResultInfoDetail::labelInfo);
  t.Field("countInfoHead", &ResultInfoDetail::countInfoHead);
  t.Field("countInfo", &ResultInfoDetail::countInfo);
  t.Field("ratioInfo", &ResultInfoDetail::ratioInfo);
  t.Field("rewardInfoHead", &ResultInfoDetail::rewardInfoHead);
  t.Field("rewardInfo", &ResultInfoDetail::rewardInfo);
}

void ResultInfoDetail::SetIcon(const std::string& iconPath) {
  engine::Image* image = iconImage.Get();
  if (!image) return;
  auto sprite = engine::Resources::Load<engine::Sprite>(iconPath, true);
  // A failed load is logged and leaves the present picture in place.
  if (!sprite) {
    engine::Log::Error("No icon " + iconPath, name());
    return;
  }
  // With a size setter the sprite has to go through it; assigning to the image directly would
  // bypass the fitting.
  if (auto* fit = image->GetComponent<ImageSpriteSizeSetter>())
    fit->SetSprite(sprite);
  else
    image->sprite = sprite;
}

void ResultInfoDetail::ShowInfo(const std::string& label) {
  if (labelInfo) labelInfo->text = label;
}

void ResultInfoDetail::ShowInfo(int countValue, float ratioValue, int multi) {
  // The value fields are set whether or not the row has labels, so the result can be read from a
  // row that shows no figures.
  countInfoValue = countValue;
  ChangeNumber(countInfo.Get(), 0, countValue, countInfoHead, numberAnimDuration);
  // The multiplier is folded into the displayed ratio: 1.5 with multi 2 shows as 3. Because the
  // reward is truncated first, the displayed count times the displayed ratio can exceed the
  // displayed reward.
  ratioInfoValue = static_cast<float>(multi) * ratioValue;
  if (ratioInfo) ratioInfo->text = engine::Strings::ToString(ratioInfoValue);
  // The product is truncated before the multiplier: 7 x 1.5 x 2 pays 20, not 21.
  rewardInfoValue = multi * static_cast<int>(static_cast<float>(countValue) * ratioValue);
  ChangeNumber(rewardInfo.Get(), 0, rewardInfoValue, rewardInfoHead, numberAnimDuration);
}

// oldNumber matters only when the count is animated; with the default duration of 0 the figure is
// written at once. A head of "+" and a target of 20 then give "+20".
void ResultInfoDetail::ChangeNumber(engine::Text* text, int oldNumber, int targetNumber, const std::string& headStr,
                                    float duration) {
  if (!text) return;
  // A row out of sight (the advert side while no advert is offered) takes its figure at once.
  if (duration > 0 && text->gameObject()->activeInHierarchy())
    TextNumberChangeAnim::ChangeNumber(text, oldNumber, targetNumber, duration, headStr, nullptr);
  else
    text->text = headStr + std::to_string(targetNumber);
}

namespace {
// Passes over entries whose row is gone and goes on after a match, since several rows may share a
// kind. A list without the kind is left as it is, with no log.
template <class F>
void ForKind(const ResultInfoDetail::List& rows, ResultInfoDetailType kind, F&& f) {
  for (const auto& row : rows)
    if (ResultInfoDetail* r = row.Get(); r && r->infoType == kind) f(*r);
}
}  // namespace

void ResultInfoDetail::SetIcon(const List& rows, ResultInfoDetailType kind, const std::string& iconPath) {
  ForKind(rows, kind, [&](ResultInfoDetail& r) { r.SetIcon(iconPath); });
}

void ResultInfoDetail::ShowInfo(const List& rows, ResultInfoDetailType kind, const std::string& label) {
  ForKind(rows, kind, [&](ResultInfoDetail& r) { r.ShowInfo(label); });
}

void ResultInfoDetail::ShowInfo(const List& rows, ResultInfoDetailType kind, int countValue, float ratioValue,
                                int multi) {
  ForKind(rows, kind, [&](ResultInfoDetail& r) { r.ShowInfo(countValue, ratioValue, multi); });
}
