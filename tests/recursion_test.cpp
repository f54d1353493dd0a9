// Фибоначчи, and the calls that the built program makes of it.

#include <gtest/gtest.h>

#include <limits>

#include "platform/output.h"
#include "tests/harness.h"

Integer Фибоначчи(Integer n);

namespace {

constexpr int largest_followed = 12;

void add_due_calls(int n, std::vector<std::string>& events) {
  events.push_back("event: call " + std::to_string(n) + "\n");
  if (n >= 2 && n <= largest_followed) {
    add_due_calls(n - 1, events);
    add_due_calls(n - 2, events);
  }
}

TEST(Recursion, ReturnsAnArgumentBelowTwoUnchanged) {
  const Integer arguments[] = {1, 0, -1, -7,
                               std::numeric_limits<Integer>::min()};
  for (const Integer n : arguments) {
    EXPECT_EQ(Фибоначчи(n), n);
  }
}

// The output cannot show a lost call, so a debugger watches the very file that
// ships.
TEST(Recursion, MakesEveryCallInOrderAndWritesEachLineBeforeTheNext) {
  std::vector<std::string> due;
  for (int n = 1; n <= 40; ++n) {
    add_due_calls(n, due);
    due.emplace_back("event: write\n");
  }
  due.emplace_back("event: write\n");

  const std::string limit = std::to_string(largest_followed);
  const std::string script = TESTS_DIR "/calls.gdb";
  std::vector<std::string> events = split_lines(output_of(
      {"gdb", "-nx", "-batch", "-ex", "set $largest_followed = " + limit, "-x",
       script, LINUX_PROGRAM}));
  std::erase_if(events, [](const std::string& line) {
    return !line.starts_with("event: ");
  });
  EXPECT_EQ(events, due);
}

}  // namespace
