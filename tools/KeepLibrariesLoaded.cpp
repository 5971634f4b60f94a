// Linked into the sanitized programs only. Mesa's caches hang from its own globals, and once the library has been
// unloaded the leak checker takes them for leaks that it cannot name, nor be told to pass over.

// Weak, because a program gets a copy from each object library that it is made of.
extern "C" [[gnu::weak]] int dlclose(void*) {
    return 0;
}
