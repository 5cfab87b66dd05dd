#include "calc/textlines.h"

bool readTextLine(std::istream &in, std::string &line)
{
    line.clear();
    std::streambuf *buf = in.rdbuf();
    if (!buf)
        return false;
    using Traits = std::char_traits<char>;
    for (;;) {
        const Traits::int_type c = buf->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof()))
            return !line.empty();
        const char ch = Traits::to_char_type(c);
        if (ch == '\n')
            return true;
        if (ch == '\r') {
            if (Traits::eq_int_type(buf->sgetc(), Traits::to_int_type('\n')))
                buf->sbumpc();
            return true;
        }
        line.push_back(ch);
    }
}
