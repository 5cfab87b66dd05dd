// File paths between the 8-bit form the callers and the C library use and
// the UTF-16 form of the compound-file layer. The 8-bit form is UTF-8; a byte
// that is not part of valid UTF-8 is carried as the unit U+DC00 + byte and
// comes back unchanged, so every 8-bit path survives the round trip.
#pragma once

#include <string>

std::u16string utf16FromPath8(const std::string &path);
std::string path8FromUtf16(const std::u16string &path);
