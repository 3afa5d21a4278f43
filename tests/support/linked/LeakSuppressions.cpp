// LeakSanitizer suppressions, linked into every test program, for allocations
// that libraries lose once per process, outside our control: fontconfig while
// parsing its configuration files, SDL's D-Bus connection.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
