// What differs by operating system. Each has one source file that defines
// these functions, and the build picks the file.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class Stream { output, error };

struct WriteResult {
  std::size_t count = 0;  // Bytes written.
  bool failed = false;    // Refused, or cut short.
  int error = 0;          // The system's code, or 0 where it gave none.
};

// Sees to it that a failed write returns instead of ending the process.
void prepare_process();

// Offers the text to the system in exactly one write, with no retry.
WriteResult write_once(Stream stream, std::string_view text);

// Whether the error means only that the stream has no reader.
bool nobody_is_reading(int error);

// The system's words for the error, on one line and with no line end.
std::string describe_error(int error);

}  // namespace platform
