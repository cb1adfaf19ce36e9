#pragma once
// How deep authored JSON may nest. Scenes, templates, layouts and game data are refused past this depth before they
// are parsed: the readers after the parser walk the tree recursively, and a file of a few hundred kilobytes could
// otherwise nest deep enough to overflow the stack. Our deepest content nests a few dozen levels.
#include <string>
#include <string_view>

namespace engine {

constexpr int kMaxJsonNesting = 256;

// The deepest nesting of lists and objects in JSON text (brackets inside strings do not count). Counting stops
// once it passes `stopAt`; malformed text is left to the parser to report.
int JsonNestingDepth(std::string_view text, int stopAt = kMaxJsonNesting);
// The reason a reader gives for a file nested too deep: "nested deeper than 256 levels".
std::string JsonNestingError();

}  // namespace engine
