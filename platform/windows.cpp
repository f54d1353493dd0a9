#include <windows.h>

#include <algorithm>
#include <array>

#include "platform/os.h"

namespace platform {
namespace {

// Not _isatty: that is also true for NUL, where the console call fails.
bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode);
}

std::wstring widen(std::string_view text) {
  std::wstring wide;
  for (const char byte : text) {
    wide += static_cast<unsigned char>(byte);
  }
  return wide;
}

}  // namespace

void prepare_process() {
  // Windows has no signal that a failed write could raise.
}

WriteResult write_once(Stream stream, std::string_view text) {
  HANDLE handle = GetStdHandle(stream == Stream::output ? STD_OUTPUT_HANDLE
                                                        : STD_ERROR_HANDLE);
  // A missing handle needs no test: the write gives ERROR_INVALID_HANDLE.
  const std::wstring wide = widen(text);
  const auto size = static_cast<DWORD>(text.size());
  DWORD count = 0;
  const BOOL accepted =
      is_console(handle)
          ? WriteConsoleW(handle, wide.data(), size, &count, nullptr)
          : WriteFile(handle, text.data(), size, &count, nullptr);
  if (!accepted) {
    return {.failed = true, .error = static_cast<int>(GetLastError())};
  }
  return {.count = count, .failed = count < size};
}

bool nobody_is_reading(int error) {
  // The last of these is what Wine gives for a pipe whose reader has gone.
  return error == ERROR_INVALID_HANDLE || error == ERROR_BROKEN_PIPE ||
         error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED;
}

std::string describe_error(int error) {
  // English, like the rest of the line: a text in the user's language would
  // come in a code page, and be garbled when widened byte by byte.
  std::array<char, 1024> buffer{};
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(error), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
      buffer.data(), buffer.size(), nullptr);
  if (length == 0) {
    return "system error " + std::to_string(static_cast<DWORD>(error));
  }
  // The system's texts end in CR LF, and the long ones have more inside.
  std::string text(buffer.data(), length);
  std::erase(text, '\r');
  std::replace(text.begin(), text.end(), '\n', ' ');
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace platform
