// For sanitized programs. What a graphics driver keeps in its statics would count as leaked once it is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
