// Linked into every program of the sanitizer build, to tell the system libraries' leaks from ours.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look for these names
extern "C" {

/// Keeps the graphics drivers loaded. Unloaded, all that their globals hold looks leaked, and by nobody with a name.
int dlclose(void* /*library*/) {
    return 0;
}

/// SDL leaves its D-Bus set-up behind when it finds no display.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// This runtime guesses where a loaded driver's thread-local block lies, and now and then so wrongly that the leak
/// check crashes. What the dynamic linker allocates counts as reachable without that guess.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
// NOLINTEND(bugprone-reserved-identifier)
