// Under the address sanitizer: libdbus, which SDL's video start-up loads,
// keeps one buffer for the life of the process; it is the system library's,
// not ours. (Read only by the leak checker; nothing calls it.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
