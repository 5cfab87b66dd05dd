#include "LocaleDecimal.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace ExprParserInternal {

bool userDecimalSeparator(char &separator)
{
    locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (userLocale == static_cast<locale_t>(nullptr))
        return false;
    const char *radix = nl_langinfo_l(RADIXCHAR, userLocale);
    const bool found = radix != nullptr && radix[0] != '\0';
    if (found)
        separator = radix[0];
    freelocale(userLocale);
    return found;
}

} // namespace ExprParserInternal
