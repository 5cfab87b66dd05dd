#include "TextBlock.h"

#include <cstring>
#include <new>

namespace ExprParserInternal {

char *allocTextBlock(const char *source, size_t length)
{
    char *block = new char[length + 1];
    if (length > 0)
        std::memcpy(block, source, length);
    block[length] = '\0';
    return block;
}

void freeTextBlock(char *block)
{
    delete[] block;
}

} // namespace ExprParserInternal
