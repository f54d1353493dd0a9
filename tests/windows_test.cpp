// What only the Windows program has: its file format, and the console path.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/harness.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

std::string objdump(const std::string& option) {
  return output_of({"i686-w64-mingw32-objdump", option, WINDOWS_PROGRAM});
}

TEST(Windows, IsA32BitConsoleProgramThatNeedsOnlySystemLibraries) {
  const std::string headers = objdump("--private-headers");
  EXPECT_THAT(headers, HasSubstr("file format pei-i386"));
  EXPECT_THAT(headers, HasSubstr("(PE32)"));
  EXPECT_THAT(headers, HasSubstr("(Windows CUI)"));
  EXPECT_THAT(find_all(headers, R"(DLL Name: (\S+))"),
              UnorderedElementsAre("KERNEL32.dll", "msvcrt.dll"));
}

TEST(Windows, KeepsBothRecursiveCalls) {
  // The closing i says that the parameter is an int, of 32 bits.
  const std::string symbol = "__Z18Фибоначчиi";
  // The listing runs on past the function, which ends at the first empty line.
  std::string code = objdump("--disassemble=" + symbol);
  code = code.substr(code.find("<" + symbol + ">:"));
  code = code.substr(0, code.find("\n\n"));
  EXPECT_THAT(find_all(code, R"(\tcall .*<(.*)>)"),
              ElementsAre(symbol, symbol));
}

TEST(Windows, WritesEachLineToAConsoleInOneWideWrite) {
  // Wine makes a real console of a terminal.
  const Fd screen(posix_openpt(O_RDWR | O_NOCTTY));
  ASSERT_EQ(unlockpt(screen.get()), 0);
  const Outcome outcome = trace_windows(
      open_file(ptsname(screen.get()), O_RDWR | O_NOCTTY), "WriteConsoleW");

  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.offers, expected_offers());
  // Wine redraws with escape codes and carriage returns of its own, so the
  // screen can show no more than that the text arrives legible.
  EXPECT_THAT(contents(screen), HasSubstr("40 -> 102334155"));
}

}  // namespace
