// The two forms of formatted output.

#include "platform/output.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace std::string_view_literals;
using Items = std::initializer_list<platform::Item>;

std::string written_by(platform::WriteResult (*form)(Items), Items items) {
  testing::internal::CaptureStdout();
  const platform::WriteResult result = form(items);
  // The capture ends before the checks, because a failed check prints to standard output too and
  // would land in the text.
  std::string text = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(result.failed);
  EXPECT_EQ(result.count, text.size());
  return text;
}

// An empty text still counts as an item. In the row with two of them, print gives 12, as the text
// between 1 and 2 parts the integers, while print_line sets a blank on both sides of it.
TEST(Output, FormatsItemsAndPutsBlanksByTheRuleOfEachForm) {
  const struct {
    Items items;
    std::string_view plain;
    std::string_view line;
  } cases[] = {
      {{}, "", "\n"},
      {{1, 0, -20}, "1 0 -20", "1 0 -20\n"},
      {{"a", "b"}, "ab", "a b\n"},
      {{1, "a", 2, 3}, "1a2 3", "1 a 2 3\n"},
      {{"", 1, "", 2}, "12", " 1  2\n"},
      {{"%d\0Ф\n"sv}, "%d\0Ф\n"sv, "%d\0Ф\n\n"sv},
      {{std::numeric_limits<Integer>::min()},
       "-9223372036854775808",
       "-9223372036854775808\n"},
  };
  for (const auto& [items, plain, line] : cases) {
    EXPECT_EQ(written_by(platform::print, items), plain);
    EXPECT_EQ(written_by(platform::print_line, items), line);
  }
}

}  // namespace
