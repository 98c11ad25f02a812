#pragma once

#include <cstddef>
#include <cstdint>

// A fuzz target is built twice: with libFuzzer (clang, sanitizers) as the
// program's entry, and under the default compiler as a plain function that
// the corpus replay test calls for every input kept in tests/fuzz/corpus.
#ifdef PC_LIBFUZZER
#define PC_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
#else
#define PC_FUZZ_TARGET(name) int name(const uint8_t *data, size_t size)
#endif

int fuzzAnswerDecoder(const uint8_t *data, size_t size);
int fuzzModelMapper(const uint8_t *data, size_t size);
int fuzzPushPayload(const uint8_t *data, size_t size);

// Every model class registered, a data root of its own, a Qt application object.
void fuzzSetUpOnce();
