#pragma once

#include <cstddef>
#include <cstdint>

// Decoding from the answer's bytes against decoding from the parsed document.
int fuzzModelBytes(const uint8_t *data, size_t size);
