// The failures of standard output that only Linux lets a test arrange.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/harness.h"

namespace {

void expect_write_error(const Outcome& outcome, const std::string& reason) {
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "fibonacci: write error: " + reason + "\n");
  EXPECT_EQ(outcome.offers, expected_offers());
}

TEST(Linux, SucceedsWhenOutputIsNotOpenForWriting) {
  const Outcome outcome = trace_linux(open_file("/dev/null", O_RDONLY));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.offers, expected_offers());
}

TEST(Linux, ReportsAFileSizeLimit) {
  // The first limit cuts a line short, and the reason comes with the next one.
  // The second refuses nothing but the closing line feed.
  for (const std::size_t limit : {100U, 449U}) {
    SCOPED_TRACE(limit);
    const Fd file = temporary_file();
    expect_write_error(
        trace_linux(file, {"prlimit", "--fsize=" + std::to_string(limit)}),
        "File too large");
    EXPECT_EQ(contents(file), expected_table().substr(0, limit));
  }
}

TEST(Linux, ReportsAFullNonBlockingPipe) {
  const Channel pipe = make_pipe();
  ASSERT_EQ(fcntl(pipe.writer.get(), F_SETFL, O_NONBLOCK), 0);
  while (write(pipe.writer.get(), "x", 1) == 1) {
  }
  expect_write_error(trace_linux(pipe.writer),
                     "Resource temporarily unavailable");
}

TEST(Linux, ReportsOneBadWriteWhateverFollowsIt) {
  const struct {
    const char* name;
    std::string fault;  // What strace makes of the first write.
    Fd output;
    const char* reason;
  } cases[] = {
      {"error, then success", "error=EIO", temporary_file(),
       "Input/output error"},
      {"cut short, then success", "retval=2", temporary_file(), "short write"},
      {"error, then no reader", "error=EIO", make_pipe().writer,
       "Input/output error"},
      {"error, then another", "error=EIO", open_file("/dev/full", O_WRONLY),
       "Input/output error"},
  };
  for (const auto& [name, fault, output, reason] : cases) {
    SCOPED_TRACE(name);
    expect_write_error(trace_linux(output, {"--inject=write:when=1:" + fault}),
                       reason);
  }
}

}  // namespace
