#pragma once
// Whether this test is built with AddressSanitizer (tools/sanitize.sh): a
// bound of time or memory that a test sets on the program allows for what the
// sanitizer adds.

#if defined(__SANITIZE_ADDRESS__)
#define QUARVEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVEL_ADDRESS_SANITIZER 1
#endif
#endif
