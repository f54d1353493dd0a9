/*
 * Makes each attempt at output a single system call and hands its outcome back as a value, so that
 * the caller decides what counts as lost.
 */
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/os.h"

namespace platform {

void prepare_process() {
  // Once ignored, these come back from write as EPIPE and EFBIG.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

WriteResult write_once(Stream stream, std::string_view text) {
  const int fd = stream == Stream::output ? STDOUT_FILENO : STDERR_FILENO;
  const ssize_t written = write(fd, text.data(), text.size());
  if (written < 0) {
    return {.failed = true, .error = errno};
  }
  const auto count = static_cast<std::size_t>(written);
  // A short write carries no reason: 2 bytes taken of 7 give count 2, failed true and error 0.
  return {.count = count, .failed = count < text.size()};
}

bool nobody_is_reading(int error) {
  return error == EBADF || error == EPIPE;
}

std::string describe_error(int error) {
  return std::strerror(error);
}

}  // namespace platform
