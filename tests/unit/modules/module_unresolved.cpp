// Refers to a function nothing provides: loads only if binding is deferred.
extern "C" int NotDefinedAnywhere();
extern "C" int TestEntry() { return NotDefinedAnywhere(); }
