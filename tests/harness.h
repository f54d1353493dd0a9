// Runs the built program and watches it from outside.

#pragma once

#include <fcntl.h>

#include <cstddef>
#include <string>
#include <vector>

using Command = std::vector<std::string>;

// Owns a file descriptor. The default one stands for a closed stream.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd);  // Throws if the call that made it has failed.
  Fd(Fd&& other) noexcept;
  ~Fd();

  int get() const {
    return fd_;
  }

 private:
  int fd_ = -1;
};

struct Channel {
  Fd reader;
  Fd writer;
};

struct Outcome {
  int status = 0;      // As in the shell: 128 and up for a fatal signal.
  std::string errors;  // Standard error.
  // Traced runs only: the size of each write offered to standard output.
  std::vector<std::size_t> offers;
};

Fd open_file(const std::string& path, int flags);
Fd temporary_file();
Channel make_pipe();

// All of a file, or what is waiting in a pipe.
std::string contents(const Fd& fd);

// Each line keeps its line feed.
std::vector<std::string> split_lines(const std::string& text);

// What the pattern's one group holds, at each match.
std::vector<std::string> find_all(const std::string& text,
                                  const std::string& pattern);

// tests/table.txt, which was made by iteration and not by the program.
std::string expected_table();
std::vector<std::size_t> expected_offers();

Outcome run(Command command, const Fd& output,
            const Fd& input = open_file("/dev/null", O_RDONLY));

// Runs a tool that must succeed, and returns its standard output.
std::string output_of(const Command& command);

// Runs the Linux program under strace. The extra words come just before the
// program: options for strace, or a command that starts it.
Outcome trace_linux(const Fd& output, const Command& extra = {});

// Runs the Windows program with Wine logging its calls. The offers are those
// made through the named function, WriteFile or WriteConsoleW.
Outcome trace_windows(const Fd& output, const std::string& function);
