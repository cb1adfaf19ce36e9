/*
 * Splits marked-up text into styled runs in two passes. MatchedTags collects what ReadTag accepts
 * and keeps the tags that pair up; Parse then walks those, emitting the text between them and
 * saving and restoring the style on a stack. Since Parse sees paired tags alone, any other '<'
 * comes out as text without special handling. ParseColor serves both passes, first to reject an
 * unreadable colour and later to apply it.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <optional>

namespace engine {

namespace {

struct Tag {
  size_t begin = 0, end = 0;  // [begin, end) in the source
  std::string name;
  std::string value;
  bool closing = false;
  // Index into the list before filtering, -1 while unpaired; after filtering it no longer points
  // at the right tag.
  int partner = -1;
};

bool IsKnown(const std::string& n) { return n == "color" || n == "b" || n == "i" || n == "size"; }

std::optional<Tag> ReadTag(std::string_view s, size_t at) {
  size_t close = s.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view body = s.substr(at + 1, close - at - 1);
  Tag t;
  t.begin = at;
  t.end = close + 1;
  if (!body.empty() && body[0] == '/') {
    t.closing = true;
    body.remove_prefix(1);
  }
  // Without '=' the position is npos and the name is the whole body.
  size_t eq = body.find('=');
  std::string_view name = body.substr(0, eq);
  for (char c : name) t.name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (eq != std::string_view::npos) {
    if (t.closing) return std::nullopt;
    std::string_view v = body.substr(eq + 1);
    // Quotes are removed as a matching pair; the length check keeps a lone quote from matching
    // itself.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    t.value = std::string(v);
  }
  if (!IsKnown(t.name)) return std::nullopt;
  if (!t.closing) {
    if ((t.name == "color" || t.name == "size") && t.value.empty()) return std::nullopt;
    // Even an empty value disqualifies these, so "<b=>" is text.
    if ((t.name == "b" || t.name == "i") && eq != std::string_view::npos) return std::nullopt;
    if (t.name == "color") {
      Color c;
      if (!RichText::ParseColor(t.value, c)) return std::nullopt;
    }
    if (t.name == "size") {
      // Parse relies on this check: its std::stoi would throw on a value without leading digits.
      for (char c : t.value)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
  }
  return t;
}

// Tags that have partners; the rest of the '<' are text.
std::vector<Tag> MatchedTags(std::string_view s) {
  std::vector<Tag> tags;
  std::vector<int> open;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<') continue;
    auto t = ReadTag(s, i);
    if (!t) continue;
    tags.push_back(*t);
    int idx = static_cast<int>(tags.size()) - 1;
    if (!t->closing) {
      open.push_back(idx);
    } else if (!open.empty() && tags[open.back()].name == t->name) {
      // A closing tag can pair with the innermost open tag alone. In "<b><i>x</b></i>" the </b>
      // meets <i> and stays text, </i> pairs, and <b> is left without a partner.
      tags[open.back()].partner = idx;
      tags[idx].partner = open.back();
      open.pop_back();
    }
    // Continues after the '>' once the loop adds one. A rejected '<' advances by one character
    // instead, so the <i> in "a < b <i>x</i>" is still found.
    i = t->end - 1;
  }
  std::vector<Tag> out;
  for (auto& t : tags)
    if (t.partner >= 0) out.push_back(t);
  return out;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// Leaves out untouched when it returns false.
bool RichText::ParseColor(std::string_view v, Color& out) {
  if (!v.empty() && v[0] == '#') {
    std::string_view h = v.substr(1);
    if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return false;
    for (char c : h)
      if (Hex(c) < 0) return false;
    auto channel = [&](int i) -> float {
      // A single digit stands for itself doubled: 'f' gives 15 * 17 = 255, the same as "ff".
      if (h.size() <= 4) return static_cast<float>(Hex(h[i]) * 17) / 255.0f;
      return static_cast<float>(Hex(h[2 * i]) * 16 + Hex(h[2 * i + 1])) / 255.0f;
    };
    bool hasAlpha = h.size() == 4 || h.size() == 8;
    out = Color(channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f);
    return true;
  }
  static const struct {
    const char* name;
    unsigned rgb;
  } kNames[] = {{"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
                {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
                {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
                {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
                {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
                {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00}};
  std::string lower;
  for (char c : v) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const auto& n : kNames)
    if (lower == n.name) {
      out = Color(static_cast<float>((n.rgb >> 16) & 0xff) / 255.0f, static_cast<float>((n.rgb >> 8) & 0xff) / 255.0f,
                  static_cast<float>(n.rgb & 0xff) / 255.0f, 1.0f);
      return true;
    }
  return false;
}

std::vector<TextRun> RichText::Parse(std::string_view s, const Color& baseColor, bool richText) {
  std::vector<TextRun> runs;
  TextRun style{"", baseColor};
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    // Extends the last run when the style is unchanged, so "a<b></b>c" becomes the single run
    // "ac".
    if (!runs.empty() && runs.back().color == style.color && runs.back().bold == style.bold &&
        runs.back().italic == style.italic && runs.back().size == style.size) {
      runs.back().text.append(piece);
      return;
    }
    TextRun r = style;
    r.text = std::string(piece);
    runs.push_back(std::move(r));
  };
  if (!richText) {
    emit(s);
    return runs;
  }
  std::vector<Tag> tags = MatchedTags(s);
  std::vector<TextRun> stack;
  size_t pos = 0;
  for (const Tag& t : tags) {
    emit(s.substr(pos, t.begin - pos));
    pos = t.end;
    if (!t.closing) {
      stack.push_back(style);
      if (t.name == "color") ParseColor(t.value, style.color);
      if (t.name == "b") style.bold = true;
      if (t.name == "i") style.italic = true;
      // Taking at most six digits keeps the number within int: 12345678 becomes 123456.
      if (t.name == "size") style.size = std::stoi(t.value.substr(0, 6));
    } else if (!stack.empty()) {
      // The pairs are properly nested, so the top of the stack is the style from before this tag's
      // own partner.
      style = stack.back();
      stack.pop_back();
    }
  }
  emit(s.substr(pos));
  return runs;
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  for (const auto& r : Parse(text, Color::White())) out += r.text;
  return out;
}

}  // namespace engine
