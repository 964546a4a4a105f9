// Exports ModuleName alone, so looking up TestEntry here finds nothing.
extern "C" const char* ModuleName() { return "without entry"; }
