// The part documents of the Dunmar family.
#pragma once

#include "DunmarTables.h"

#include <vector>

namespace dunmar {

struct DunmarPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The 24 parts in template order.
const std::vector<DunmarPart>& DunmarParts();

// Package and feature tests by device id (false for every id that is not a Dunmar part's).
bool Is24PinPackage(int deviceId);
bool Is32PinPackage(int deviceId);
bool Is40PinPackage(int deviceId);
bool HasLIN(int deviceId);
bool HasCAN(int deviceId);

// One document class per part derives from this; every part builds the same tables.
class CDunmarFamilyDoc : public CDunmarTableDocument {
    DECLARE_DYNAMIC(CDunmarFamilyDoc)
public:
    explicit CDunmarFamilyDoc(int partIndex);
};

} // namespace dunmar
