// The leak checker of the sanitizer build reads these at start. fontconfig keeps its caches until
// the process ends; the tests that measure or draw text load it, and what it keeps is not the game's.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
