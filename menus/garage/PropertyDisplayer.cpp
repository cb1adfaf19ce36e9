/*
 * Shows one property of a vehicle as up to three values, current, target and maximum, each with an
 * optional text and an optional bar. The Fill overloads build on one another, and each value goes
 * through FillInfoValue for the text and Ratio for the bar. A text is the header, the formatted
 * value and the trail, where the trail can name the full value. The static overloads at the end do
 * the same for a group and skip empty references.
 */
#include "menus/garage/PropertyDisplayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void PropertyDisplayer::Reflect(engine::TypeInfo& t) {
  t.Field("fullValue", &PropertyDisplayer::fullValue)
      .Field("headerStr", &PropertyDisplayer::headerStr)
      .Field("valueStringForamt", &PropertyDisplayer::valueStringForamt)
      .Field("_trailStr", &PropertyDisplayer::_trailStr)
      .Field("maxInfoText", &PropertyDisplayer::maxInfoText)
      .Field("max", &PropertyDisplayer::max)
      .Field("targetInfoText", &PropertyDisplayer::targetInfoText)
      .Field("target", &PropertyDisplayer::target)
      .Field("currentInfoText", &PropertyDisplayer::currentInfoText)
      .Field("current", &PropertyDisplayer::current);
}

// Replaces each {0} in the trail with the full value, in the same format as the value itself: " /
// {0}" with a full value of 100 and format F0 gives " / 100". The search resumes behind the
// inserted text, so that text is not scanned again.
std::string PropertyDisplayer::trailStr() const {
  const size_t at = _trailStr.find("{0}");
  if (at == std::string::npos) return _trailStr;
  std::string out = _trailStr;
  const std::string full = ValueToStringWithFormatCheck(fullValue, valueStringForamt);
  for (size_t pos = at; pos != std::string::npos; pos = out.find("{0}", pos + full.size())) out.replace(pos, 3, full);
  return out;
}

void PropertyDisplayer::Fill(float currentValue) {
  FillInfoValue(currentInfoText.Get(), currentValue);
  Fill(current.Get(), currentValue);
}

void PropertyDisplayer::Fill(float currentValue, float targetValue) {
  Fill(currentValue);
  FillInfoValue(targetInfoText.Get(), targetValue);
  Fill(target.Get(), targetValue);
}

void PropertyDisplayer::Fill(float currentValue, float targetValue, float maxValue) {
  Fill(currentValue, targetValue);
  Fill(max.Get(), maxValue);
  FillInfoValue(maxInfoText.Get(), maxValue);
}

void PropertyDisplayer::FillInfoValue(engine::Text* text, float value) {
  if (text) text->text = headerStr + ValueToStringWithFormatCheck(value, valueStringForamt) + trailStr();
}

void PropertyDisplayer::Fill(ProcessBar* bar, float value) {
  if (bar) bar->Fill(Ratio(value));
}

// A D anywhere in the format, in either case, selects whole numbers, and this is tested before F.
bool PropertyDisplayer::RequireIntFormat(std::string_view valueFormat) {
  return valueFormat.find_first_of("Dd") != std::string_view::npos;
}

namespace {
// The format must take the precision first and then the value, as "%.*f" does. Output is cut at 63
// characters.
std::string Printf(const char* format, double value, int precision) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, precision, value);
  return buffer;
}
}  // namespace

// D drops the fraction and pads with zeros: 7.9 with D3 gives 007 and -7.9 gives -007. F sets the
// decimals: 3.14159 with F1 gives 3.1, and a bare F gives two. An empty or other format prints up
// to seven significant digits.
std::string PropertyDisplayer::ValueToStringWithFormatCheck(float value, std::string_view valueFormat) {
  if (valueFormat.empty()) return Printf("%.*g", value, 7);
  const int count = valueFormat.size() > 1 ? std::atoi(std::string(valueFormat.substr(1)).c_str()) : -1;
  if (RequireIntFormat(valueFormat)) {
    const long long whole = static_cast<long long>(std::trunc(value));
    std::string digits = std::to_string(std::llabs(whole));
    // Padding is done on the digits alone and the sign is added afterwards, so the minus does not
    // count towards the width.
    if (count > 0 && static_cast<int>(digits.size()) < count) digits.insert(0, count - digits.size(), '0');
    return (whole < 0 ? "-" : "") + digits;
  }
  if (valueFormat[0] == 'F' || valueFormat[0] == 'f') return Printf("%.*f", value, count < 0 ? 2 : count);
  return Printf("%.*g", value, 7);
}

// Call this before Fill: the trail reads fullValue while a text is being built, and texts already
// shown are not rebuilt here.
void PropertyDisplayer::SetFullValue(std::span<const engine::Ref<PropertyDisplayer>> displayer, float fullValue) {
  for (const auto& d : displayer)
    if (d) d->fullValue = fullValue;
}

void PropertyDisplayer::Fill(std::span<const engine::Ref<PropertyDisplayer>> displayer, float currentValue) {
  for (const auto& d : displayer)
    if (d) d->Fill(currentValue);
}

void PropertyDisplayer::Fill(std::span<const engine::Ref<PropertyDisplayer>> displayer, float currentValue,
                             float targetValue) {
  for (const auto& d : displayer)
    if (d) d->Fill(currentValue, targetValue);
}

void PropertyDisplayer::Fill(std::span<const engine::Ref<PropertyDisplayer>> displayer, float currentValue,
                             float targetValue, float maxValue) {
  for (const auto& d : displayer)
    if (d) d->Fill(currentValue, targetValue, maxValue);
}
