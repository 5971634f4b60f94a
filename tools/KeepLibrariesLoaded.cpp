// Linked into the sanitized programs only. Mesa's caches hang from its own globals, and once the library has been
// unloaded the leak checker takes them for leaks that it cannot name, nor be told to pass over.

// Weak, because a program gets a copy from each object library that it is made of.
extern "C" [[gnu::weak]] int dlclose(void*) {
    return 0;
}

// Mesa's driver is loaded at run time and keeps blocks of thread-local storage of its own. Where the leak checker
// follows such blocks as they are handed out, it can read an entry of the thread's table that is no longer in use,
// and crash as it looks for leaks at exit. Not followed, the blocks are found as the heap memory that they are.
extern "C" [[gnu::weak]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
