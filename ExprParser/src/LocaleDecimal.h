// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG).
#pragma once

// False when the locale cannot be had.
bool userDecimalSeparator(char &separator);
