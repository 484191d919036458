// Linked into sanitized programs only. The graphics driver keeps some memory for the life of the process; were it
// unloaded before the leak check, that memory would be reported, under no name that could be suppressed.
extern "C" int dlclose(void*) {
    return 0;
}
