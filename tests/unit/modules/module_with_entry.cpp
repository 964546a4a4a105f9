// Gives two unmangled symbols with fixed results, TestEntry returning 42.
extern "C" int TestEntry() { return 42; }
extern "C" const char* ModuleName() { return "with entry"; }
