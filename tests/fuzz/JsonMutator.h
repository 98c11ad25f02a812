#pragma once

#include <cstddef>
#include <cstdint>

// A structure-aware mutation for targets fed with JSON: the bytes after a
// fixed prefix (the target's selector) are parsed, one value, key or level of
// the document is changed, and the document is written back. Inputs that do
// not parse, and every third call, get the byte-level mutation instead, so
// the parsers' error paths stay reached.
namespace JsonMutator {

using ByteMutate = size_t (*)(uint8_t *data, size_t size, size_t maxSize);

size_t mutate(uint8_t *data, size_t size, size_t maxSize, unsigned int seed, size_t prefix, ByteMutate bytes);

} // namespace JsonMutator
