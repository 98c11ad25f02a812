#pragma once

#include "JsonMutator.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// A fuzz target is the entry of a program of its own (PC_FUZZ_PROGRAM): with
// libFuzzer (clang, sanitizers; PC_LIBFUZZER) in the fuzz build, and in every
// other build with an entry that runs the inputs it is given once, so each
// program's sources and libraries link in every build. The corpus replay test
// also links every target as a plain function, which it calls for every input
// kept in tests/fuzz/corpus.
#ifdef PC_FUZZ_PROGRAM
#define PC_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
#else
#define PC_FUZZ_TARGET(name) int name(const uint8_t *data, size_t size)
#endif

#ifdef PC_LIBFUZZER
// Targets fed with JSON mutate it as JSON (after `prefix` selector bytes).
#define PC_FUZZ_JSON_MUTATOR(prefix)                                                                                   \
    extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);                                    \
    extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)           \
    {                                                                                                                  \
        return JsonMutator::mutate(data, size, maxSize, seed, prefix, LLVMFuzzerMutate);                               \
    }
#else
#define PC_FUZZ_JSON_MUTATOR(prefix)
#endif

int fuzzAnswerDecoder(const uint8_t *data, size_t size);
int fuzzModelMapper(const uint8_t *data, size_t size);
int fuzzPushPayload(const uint8_t *data, size_t size);
// Decoding from the answer's bytes against decoding from the parsed document.
int fuzzModelBytes(const uint8_t *data, size_t size);
int fuzzScreenAnswers(const uint8_t *data, size_t size);
int fuzzFloorPlan(const uint8_t *data, size_t size);
int fuzzHtmlText(const uint8_t *data, size_t size);
int fuzzCodeReader(const uint8_t *data, size_t size);

// Every model class registered, a data root of its own, a Qt application
// object that can lay out text (offscreen).
void fuzzSetUpOnce();

// The answer targets' way in: a selector byte picks one of the function codes
// the model table maps (sorted, so a kept input keeps its code).
QString fuzzFunctionCode(unsigned int selector);
