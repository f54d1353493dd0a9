// What every build of the program must do, seen from outside.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "tests/harness.h"

namespace {

struct Build {
  std::string name;
  Command command;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  Outcome (*trace)(const Fd& output);
  std::string disk_full;  // The system's words for it.
};

// Each TEST_P below runs once for every Build listed at the end.
class Process : public testing::TestWithParam<Build> {};

void expect_quiet_success(const Outcome& outcome) {
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
}

TEST_P(Process, WritesTheExactTableToAFile) {
  const Fd file = temporary_file();
  expect_quiet_success(run(GetParam().command, file));
  EXPECT_EQ(contents(file), expected_table());
}

TEST_P(Process, WritesTheSameToAPipeWhateverItIsGiven) {
  Command command = GetParam().command;
  // The variables go in front, where env sets them before it starts the program, and the arguments
  // go last. None of them may change the table.
  command.insert(command.begin(), {"env", "LC_ALL=de_DE.UTF-8", "COLUMNS=5"});
  command.insert(command.end(), {"--help", "10"});
  const Channel input = make_pipe();
  ASSERT_EQ(write(input.writer.get(), "7\n", 2), 2);
  const Channel output = make_pipe();

  expect_quiet_success(run(command, output.writer, input.reader));
  EXPECT_EQ(contents(output.reader), expected_table());
  // The input was waiting before the run, so finding it whole shows that the program read none of
  // it.
  EXPECT_EQ(contents(input.reader), "7\n");
}

TEST_P(Process, WritesEachLineInOneWrite) {
  // This kind of socket keeps the bounds of each write.
  std::array<int, 2> ends{};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()), 0);
  const Channel socket{Fd(ends[0]), Fd(ends[1])};
  expect_quiet_success(run(GetParam().command, socket.writer));

  std::vector<std::string> writes;
  std::array<char, 512> buffer{};
  ssize_t count = 0;
  // Each call takes one record, and 512 bytes leave ample room for the longest line, of 16. The
  // writer is still open here, so without MSG_DONTWAIT the last call would wait for good.
  while ((count = recv(socket.reader.get(), buffer.data(), buffer.size(),
                       MSG_DONTWAIT)) > 0) {
    writes.emplace_back(buffer.data(), count);
  }
  EXPECT_EQ(writes, split_lines(expected_table()));
}

TEST_P(Process, OffersEveryLineAndSucceedsWhenNobodyIsReading) {
  // Only the writer is moved out of the temporary Channel. Its reader closes with it, before the
  // program starts.
  const std::pair<const char*, Fd> outputs[] = {
      {"null device", open_file("/dev/null", O_WRONLY)},
      {"closed", Fd()},
      {"pipe whose reader has gone", make_pipe().writer},
  };
  for (const auto& [name, output] : outputs) {
    SCOPED_TRACE(name);
    const Outcome outcome = GetParam().trace(output);
    expect_quiet_success(outcome);
    EXPECT_EQ(outcome.offers, expected_offers());
  }
}

TEST_P(Process, OffersEveryLineAndFailsOnAFullDisk) {
  // This device refuses every write for lack of space. All lines must still be offered, with a
  // single message at the end.
  const Outcome outcome = GetParam().trace(open_file("/dev/full", O_WRONLY));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors,
            "fibonacci: write error: " + GetParam().disk_full + "\n");
  EXPECT_EQ(outcome.offers, expected_offers());
}

const Build linux_build = {
    .name = "Linux",
    .command = {LINUX_PROGRAM},
    .trace = [](const Fd& output) { return trace_linux(output); },
    .disk_full = "No space left on device",
};

// None of the outputs in these tests is a console, so write_once goes through WriteFile, and that
// is the call to trace.
const Build windows_build = {
    .name = "Windows",
    .command = {WINE_SCRIPT, "run", WINDOWS_PROGRAM},
    .trace =
        [](const Fd& output) { return trace_windows(output, "WriteFile"); },
    .disk_full = "Disk full.",
};

// The names become the endings of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, Process, testing::Values(linux_build, windows_build),
                         [](const auto& test) { return test.param.name; });

}  // namespace
