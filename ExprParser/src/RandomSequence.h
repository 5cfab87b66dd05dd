// The parser's random numbers: 0 to 32767 from a linear congruential
// generator seeded with 1 and never reseeded, so every run of the program
// draws the same sequence (41, 18467, 6334, 26500, ...).
#pragma once

namespace ExprParserInternal {

enum { RandomSequenceMax = 32767 };

int nextRandom();

} // namespace ExprParserInternal
