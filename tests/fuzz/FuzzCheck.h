#pragma once
// What a fuzz target asserts: a broken promise stops the run with a message,
// which both libFuzzer and the corpus replay report as a failure.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond, what)                                                   \
  do {                                                                           \
    if (!(cond)) {                                                               \
      std::fprintf(stderr, "%s:%d: %s (%s)\n", __FILE__, __LINE__, what, #cond); \
      std::abort();                                                              \
    }                                                                            \
  } while (0)
