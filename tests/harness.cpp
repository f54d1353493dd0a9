/*
 * Starts a program as a child process with its standard streams replaced, and turns what it leaves
 * behind into values to compare. The work is done in run, which forks, redirects, executes, waits,
 * and only then reads the captured standard error. Both trace functions go through run with
 * logging switched on, and pick the size of each write out of the log. Descriptors opened here are
 * close-on-exec, so the child keeps just the redirected copies.
 */
#include "tests/harness.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

int checked(int result) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category());
  }
  return result;
}

void redirect(int stream, const Fd& target) {
  if (target.get() < 0) {
    close(stream);
  } else {
    // The copy that dup2 makes lacks the close-on-exec flag, so it outlives execvp while the
    // original does not.
    dup2(target.get(), stream);
  }
}

}  // namespace

Fd::Fd(int fd) : fd_(checked(fd)) {
}

// Leaves -1 behind, so that just one of the two closes the descriptor.
Fd::Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {
}

Fd::~Fd() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

Fd open_file(const std::string& path, int flags) {
  return Fd(open(path.c_str(), flags | O_CLOEXEC));
}

Fd temporary_file() {
  return Fd(memfd_create("fibonacci", MFD_CLOEXEC));
}

Channel make_pipe() {
  std::array<int, 2> ends{};
  checked(pipe2(ends.data(), O_CLOEXEC));
  // Pipes are read after the run, when there is nothing more to wait for.
  checked(fcntl(ends[0], F_SETFL, O_NONBLOCK));
  return {Fd(ends[0]), Fd(ends[1])};
}

// Rewinds because the child writes through a shared file offset, which ends up past the text. On a
// pipe from make_pipe, reading stops once it is empty, even with a writer still open.
std::string contents(const Fd& fd) {
  lseek(fd.get(), 0, SEEK_SET);  // Fails harmlessly on a pipe.
  std::string text;
  std::array<char, 4096> buffer{};
  ssize_t count = 0;
  while ((count = read(fd.get(), buffer.data(), buffer.size())) > 0) {
    text.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return text;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (const char byte : text) {
    if (lines.empty() || lines.back().ends_with('\n')) {
      lines.emplace_back();
    }
    lines.back() += byte;
  }
  return lines;
}

std::vector<std::string> find_all(const std::string& text,
                                  const std::string& pattern) {
  // Needs a name, since the iterators point to it while the matches are copied.
  const std::regex regex(pattern);
  return {std::sregex_token_iterator(text.begin(), text.end(), regex, 1),
          std::sregex_token_iterator()};
}

std::string expected_table() {
  return contents(open_file(TESTS_DIR "/table.txt", O_RDONLY));
}

std::vector<std::size_t> expected_offers() {
  std::vector<std::size_t> sizes;
  for (const std::string& line : split_lines(expected_table())) {
    sizes.push_back(line.size());
  }
  return sizes;
}

Outcome run(Command command, const Fd& output, const Fd& input) {
  std::vector<char*> argv;
  for (std::string& word : command) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  const Fd errors = temporary_file();
  // Under Wine several processes write here, and must not overwrite each other.
  checked(fcntl(errors.get(), F_SETFL, O_APPEND));
  const pid_t child = checked(fork());
  if (child == 0) {
    // Inherited as ignored, these would hide a program that dies of them.
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    redirect(STDIN_FILENO, input);
    redirect(STDOUT_FILENO, output);
    redirect(STDERR_FILENO, errors);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    // Reached only if execvp fails. It skips the exit handlers copied from the parent, and 127 is
    // the shell's status for a command not found.
    _exit(127);
  }
  int status = 0;
  // Nothing empties a pipe during this wait, so all that the child writes must fit in the pipe's
  // buffer.
  checked(waitpid(child, &status, 0));
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
          contents(errors),
          {}};
}

std::string output_of(const Command& command) {
  const Fd output = temporary_file();
  const Outcome outcome = run(command, output);
  if (outcome.status != 0) {
    throw std::runtime_error(command[0] + " failed: " + outcome.errors);
  }
  return contents(output);
}

Outcome trace_linux(const Fd& output, const Command& extra) {
  const Fd log = temporary_file();
  // strace opens the unnamed log through this path. It takes the parent's process number, because
  // the child's own copy of the descriptor closes at execvp.
  const std::string log_path =
      "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(log.get());
  Command command = {"strace", "--trace=write", "--output=" + log_path};
  command.insert(command.end(), extra.begin(), extra.end());
  command.emplace_back(LINUX_PROGRAM);

  Outcome outcome = run(command, output);
  // Takes the size argument and not the result, so a refused or shortened write still counts in
  // full.
  for (const std::string& size :
       find_all(contents(log), R"(write\(1, .*, (\d+)\) += )")) {
    outcome.offers.push_back(std::stoul(size));
  }
  return outcome;
}

Outcome trace_windows(const Fd& output, const std::string& function) {
  Outcome outcome =
      run({"env", "WINEDEBUG=-all,+relay", WINE_SCRIPT, "run", WINDOWS_PROGRAM},
          output);

  // The log shares standard error with the program. Its lines begin with a
  // thread number, and both functions take a handle, a buffer and a size.
  const std::regex logged("^[0-9a-f]{4}:");
  const std::regex offer("Call KERNEL32." + function + R"(\((\w+),\w+,(\w+),)");
  std::string output_handle;  // The first one that is written to.
  for (const auto& line : split_lines(std::exchange(outcome.errors, ""))) {
    std::smatch match;
    if (!std::regex_search(line, logged)) {
      outcome.errors += line;
    } else if (std::regex_search(line, match, offer) &&
               (output_handle.empty() || output_handle == match[1])) {
      output_handle = match[1];
      // Sizes are logged in hexadecimal: a stands for the 10 bytes of the line "12 -> 144" with
      // its line feed.
      outcome.offers.push_back(std::stoul(match[2], nullptr, 16));
    }
  }
  return outcome;
}
