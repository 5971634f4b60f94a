// Linked into the sanitized programs only. Mesa's caches hang from its own globals, and once the library has been
// unloaded the leak checker takes them for leaks that it cannot name, nor be told to pass over.

extern "C" int dlclose(void*) {
    return 0;
}
