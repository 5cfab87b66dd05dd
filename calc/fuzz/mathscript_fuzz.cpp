// libFuzzer target: arbitrary bytes read as a math script file (.ms) the way
// the calculator takes one: the file decoded into the editor's text (any
// encoding, a NUL ending it), then the keywords, comments and definitions of a
// run, the definitions applied to the expression and its unit suffixes. Every
// input must end in a run's settings or a refusal, in bounded time and memory;
// the text read is valid UTF-8, and a file read whole comes back the same when
// saved and read again. Its head under a bound reads the same way.
#include "calc/math/calculator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

static std::size_t replacementCount(const std::string &text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find("\xEF\xBF\xBD"); at != std::string::npos; at = text.find("\xEF\xBF\xBD", at + 3))
        ++count;
    return count;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ScriptFileText file =
        readScriptFile(std::string_view(reinterpret_cast<const char *>(data), size));
    if (detectTextEncoding(file.text) != TextEncoding::Utf8)
        std::abort();
    if (file.text.find('\r') != std::string::npos || file.text.find('\0') != std::string::npos)
        std::abort();
    if (file.encoding != TextEncoding::Utf8 && scriptFileNotes("s.ms", file).empty())
        std::abort();
    // What could not be read is counted in the text shown: each shows as a
    // U+FFFD of it (the file may hold some of its own).
    if (replacementCount(file.text) < file.malformed)
        std::abort();
    // The head of the file, read under a bound as the start reads the kept
    // script: whole lines or whole characters of it, never more than it.
    const std::size_t limit = size / 2;
    const ScriptFileText head = readScriptFileHead(
        std::string_view(reinterpret_cast<const char *>(data), limit), size, limit);
    if (size > 0 && (!head.cut() || head.usedBytes > limit || !isValidUtf8(head.text)
                     || head.text.find('\r') != std::string::npos
                     || replacementCount(head.text) < head.malformed))
        std::abort();
    // Saving writes the text as UTF-8; reading that gives the text again (a
    // leading U+FEFF would read as a byte-order mark, so it is left out here).
    if (!file.lossy() && file.text.compare(0, 3, "\xEF\xBB\xBF") != 0
        && readScriptFile(file.text).text != file.text)
        std::abort();

    const std::string code = scriptWithoutComments(file.text);
    if (std::count(code.begin(), code.end(), '\n') != std::count(file.text.begin(), file.text.end(), '\n'))
        std::abort();

    ScriptDefaults defaults;
    defaults.expression = "sin(x * pi / 180)";
    defaults.title = "PLOT";
    defaults.xLegend = "X";
    defaults.yLegend = "Y";
    const ScriptSettings settings = readScript(file.text, defaults);
    if (!settings.error.empty())
        return 0;
    if (settings.points == 0)
        std::abort();
    std::string error;
    const std::string expression = scriptExpression(settings, &error);
    if (!error.empty()) {
        if (!expression.empty())
            std::abort();
        return 0;
    }
    // A suffix makes its number at most eleven times longer ("1eV" is
    // "(0.0000000000000000001602176634)", 32 characters for 3).
    if (expression.size() > 11 * std::max<std::size_t>(maxScriptExpression, settings.expression.size()))
        std::abort();
    // The suffixes are all replaced: a second pass changes nothing.
    if (replaceUnitSuffixes(expression) != expression)
        std::abort();
    return 0;
}
