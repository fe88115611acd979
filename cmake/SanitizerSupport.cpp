// Linked into every sanitized program, so that it reports our leaks only.
extern "C" {

// What a graphics driver keeps in its statics would count as leaked once it is unloaded.
int dlclose(void*) {
    return 0;
}

// Fontconfig holds its configuration by offsets, which the sanitizer cannot follow. The desktop's message bus library,
// which the window opens, keeps a block of its own to the end, even in a program that only opens a window and quits.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// It misreads the thread-local blocks of libraries loaded at run time, and may crash on them at exit.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The software rasteriser's threads wait for one another on futexes that the thread sanitizer cannot see, so it takes
// the driver's own locks for races. The driver is not instrumented: none of its accesses is checked either way.
const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
