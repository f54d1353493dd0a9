// Prints the Fibonacci numbers F(1) to F(40), a line at a time.

#include "platform/output.h"

// The growing cost is the program's behaviour, so every call written here is
// really made: CMakeLists.txt keeps the optimiser from removing any.
Integer Фибоначчи(Integer n) {
  if (n < 2) {
    return n;
  }
  // A statement of its own, as C++ leaves the order of the operands of + open.
  const Integer first = Фибоначчи(n - 1);
  return first + Фибоначчи(n - 2);
}

int main() {
  platform::prepare_process();
  // A failed write does not stop the table: finish_output answers for it.
  for (Integer n = 1; n <= 40; ++n) {
    platform::print({n, " -> ", Фибоначчи(n), "\n"});
  }
  platform::print_line({});
  return platform::finish_output();
}
