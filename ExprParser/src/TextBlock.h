// Owned byte-length text blocks: the storage behind exception texts.
#pragma once

#include <cstddef>

namespace ExprParserInternal {

// A new block holding `length` bytes copied from source (which may be null
// when length is 0) and a terminating zero. Never returns null.
char *allocTextBlock(const char *source, size_t length);
void freeTextBlock(char *block);

} // namespace ExprParserInternal
