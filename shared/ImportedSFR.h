// One register setting read from an imported configuration file.
#pragma once

#include "CString.h"

struct ImportedSFR {
    CString name;
    CString page;
    int value = 0;
};
