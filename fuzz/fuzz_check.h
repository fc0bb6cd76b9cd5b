// A broken property stops the fuzzer at once, so that libFuzzer keeps the
// input that broke it. Independent of NDEBUG, unlike assert.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace quivendel::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
  std::abort();
}

}  // namespace quivendel::fuzz

#define FUZZ_CHECK(condition) \
  ((condition) ? void(0) : ::quivendel::fuzz::Fail(#condition, __FILE__, __LINE__))
