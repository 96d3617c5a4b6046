#pragma once
// Whether this build runs under AddressSanitizer, as GCC and clang each tell it: its shadow
// memory and quarantine make resident sizes mean nothing.

#if defined(__SANITIZE_ADDRESS__)
#define VELLUMAR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELLUMAR_ADDRESS_SANITIZER 1
#endif
#endif
