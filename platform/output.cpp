#include "platform/output.h"

#include <string>

namespace platform {
namespace {

// The failed write that finish_output will report, if there has been one.
WriteResult loss;

enum class Blanks { between_integers, between_all };

std::string join(std::initializer_list<Item> items, Blanks blanks) {
  std::string text;
  bool after_item = false;
  bool after_integer = false;
  for (const Item& item : items) {
    const Integer* integer = std::get_if<Integer>(&item);
    if (blanks == Blanks::between_all ? after_item : after_integer && integer) {
      text += ' ';
    }
    if (integer) {
      text += std::to_string(*integer);
    } else {
      text += std::get<std::string_view>(item);
    }
    after_item = true;
    after_integer = integer != nullptr;
  }
  return text;
}

WriteResult write_output(std::string_view text) {
  const WriteResult result = write_once(Stream::output, text);
  // A missing reader is let pass, so that `fibonacci | head -3` succeeds. Of
  // the other failures the first with a reason is kept: a disk that fills up
  // cuts one write short, and says why only at the next.
  if (result.failed && !nobody_is_reading(result.error) && loss.error == 0) {
    loss = result;
  }
  return result;
}

}  // namespace

WriteResult print(std::initializer_list<Item> items) {
  return write_output(join(items, Blanks::between_integers));
}

WriteResult print_line(std::initializer_list<Item> items) {
  return write_output(join(items, Blanks::between_all) + '\n');
}

int finish_output() {
  if (!loss.failed) {
    return 0;
  }
  const std::string reason =
      loss.error != 0 ? describe_error(loss.error) : "short write";
  // Should this write fail too, the status is all that is left to tell.
  write_once(Stream::error, "fibonacci: write error: " + reason + '\n');
  return 1;
}

}  // namespace platform
