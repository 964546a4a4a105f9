// The part documents of the Helvik family: the Dunmar register tables on twelve parts.
#pragma once

#include "DunmarTables.h"

#include <vector>

namespace helvik {

using namespace dunmar; // the peripheral ids

struct HelvikPart {
    const char* name;
    UINT resourceId; // template, menu, document string and icon
    int deviceId;
};

// The twelve parts in template order.
const std::vector<HelvikPart>& HelvikParts();

// Package and feature tests by device id; an id that is neither 48 nor 40 pins counts as 32.
bool Is48PinPart(int deviceId);
bool Is40PinPart(int deviceId);
bool IsCanLinPart(int deviceId);

// One document class per part derives from this; every part builds the same tables.
class CHelvikFamilyDoc : public CDunmarTableDocument {
    DECLARE_DYNAMIC(CHelvikFamilyDoc)
public:
    explicit CHelvikFamilyDoc(int partIndex);
};

} // namespace helvik
