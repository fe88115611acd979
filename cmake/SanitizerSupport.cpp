// Linked into every sanitized program, so that it reports our leaks only.
extern "C" {

// What a graphics driver keeps in its statics would count as leaked once it is unloaded.
int dlclose(void*) {
    return 0;
}

// Fontconfig holds its configuration by offsets, which the sanitizer cannot follow.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
