// Formatted output to standard output, one write for each call.
//
// stdio and iostream would not do: they buffer, and a stream that has failed
// once stops offering what follows.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "platform/os.h"

// A signed integer of the word size.
using Integer = std::intptr_t;

namespace platform {

// An integer is written in decimal, a text byte for byte.
using Item = std::variant<Integer, std::string_view>;

// Writes the items, with a blank between two only where neither is a text.
WriteResult print(std::initializer_list<Item> items);

// Writes the items, with a blank between every two, and then a line feed.
WriteResult print_line(std::initializer_list<Item> items);

// Returns the exit status: 0, or 1 if any output was lost, after saying why on
// standard error. Output that nobody was reading does not count as lost.
int finish_output();

}  // namespace platform
