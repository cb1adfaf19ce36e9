#pragma once
// Keyboard keys and their text names. The names are the ones scripts and `Input::GetKey("up")` use: lower case,
// "up", "space", "return", "escape", "left shift", "a", "1", "f1".
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode : int {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Minus, Equals, Comma, Period, Slash, Semicolon, Quote, LeftBracket, RightBracket, Backslash, BackQuote,
  Count
};

std::optional<KeyCode> KeyFromName(std::string_view name);
std::string KeyName(KeyCode key);

}  // namespace engine
