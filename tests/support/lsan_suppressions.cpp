// The leak checker of the sanitizer build reads these at start. fontconfig keeps its caches until
// the process ends; the layout test's text measuring loads it, and what it keeps is not the game's.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
