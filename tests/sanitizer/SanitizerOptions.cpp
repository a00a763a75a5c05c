// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Linked into every test program of the sanitizer build, so that however the
// program is started (by CTest, by the test listing at build time, by hand)
// any report fails it, and leak reports from Qt's and the font system's own
// caches are suppressed by the file beside this one.

#define BLUDISKO_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

BLUDISKO_SANITIZER_HOOK __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:strict_init_order=1";
}

BLUDISKO_SANITIZER_HOOK __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

BLUDISKO_SANITIZER_HOOK __lsan_default_options()
{
    return "suppressions=" BLUDISKO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
