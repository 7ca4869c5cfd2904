#pragma once
// Debian's cpp-httplib is a compiled library. Its pkg-config flags (added by
// the build when it links the library) define CPPHTTPLIB_OPENSSL_SUPPORT and
// must be seen by every file that includes the header, or the classes would
// not match the library. Without them the local server is not available.
#if defined(CPPHTTPLIB_OPENSSL_SUPPORT)
#define QUORVIX_LOCAL_HTTP 1
#include <httplib.h>
#endif
