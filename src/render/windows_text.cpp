/*
 * Converts between UTF-8 and UTF-16 with two calls of the Windows API, one to measure and one to
 * fill a string of exactly that size. Both directions answer empty input without a call and refuse
 * lengths beyond int. WideOf and ShownWideOf share Convert and differ in its flags and in what a
 * failure becomes.
 */
#include "render/windows_text.h"

#include <windows.h>

#include <limits>

namespace quivendel {
namespace {

// Windows counts characters in int.
bool FitsInt(std::size_t size) {
  return size <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

std::optional<std::wstring> Convert(std::string_view utf8, DWORD flags) {
  // The API fails on a length of 0, which would make an empty text look like invalid UTF-8.
  if (utf8.empty()) return std::wstring();
  if (!FitsInt(utf8.size())) return std::nullopt;
  const int size = static_cast<int>(utf8.size());
  // With an explicit length no terminator is counted: the two bytes of "ü" give 1 unit.
  const int units = MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, nullptr, 0);
  if (units <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, wide.data(), units);
  return wide;
}

}  // namespace

std::optional<std::wstring> WideOf(std::string_view utf8) {
  return Convert(utf8, MB_ERR_INVALID_CHARS);
}

std::wstring ShownWideOf(std::string_view utf8) {
  return Convert(utf8, 0).value_or(std::wstring());
}

std::string Utf8Of(std::wstring_view wide) {
  if (wide.empty() || !FitsInt(wide.size())) return {};
  const int size = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

}  // namespace quivendel
