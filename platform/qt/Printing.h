// Printing through the toolkit's print support. It lives in a module of its own
// (libsetwise_qtprint.so) that the Qt host loads on the first print, so that the program starts
// without the print support library.
#pragma once

#include "Host.h"

namespace qthost {

struct PrintFunctions {
    bool (*printSetup)();
    bool (*choosePrinter)(CString& printerName, CString& outputFile);
    bool (*hasDefaultPrinter)();
    bool (*print)(const CPrintJob& job);
};

} // namespace qthost

// The module's one entry.
extern "C" const qthost::PrintFunctions* SetwisePrintFunctions();
