// Table rows print as their name in test listings and failures, rather than
// as raw bytes. The rows live in each test file's unnamed namespace, so the
// printer does too, where the tests' lookup finds it.
#pragma once

#include <ostream>

namespace quivendel {
namespace {

template <typename Case>
requires requires(const Case& c, std::ostream& out) {
  out << c.Name;
}
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.Name;
}

}  // namespace
}  // namespace quivendel
