#pragma once
// Lines of the text tables beside the program, whatever editor wrote them.

#include <istream>
#include <string>

// Reads one line of any length, ended by LF, CR LF or a lone CR (the line end
// is not kept); false at the end of the stream with nothing read. A file
// saved with CR-only line ends thus reads line by line, not as one line.
bool readTextLine(std::istream &in, std::string &line);
