#include "HelvikDocs.h"

#include <algorithm>
#include <iterator>

namespace helvik {

const std::vector<HelvikPart>& HelvikParts() {
    static const std::vector<HelvikPart> parts = {
        {"Helvik01", 14000, 199}, {"Helvik02", 14002, 200}, {"Helvik03", 14004, 201}, {"Helvik04", 14006, 202},
        {"Helvik05", 14009, 203}, {"Helvik06", 14012, 204}, {"Helvik07", 14015, 205}, {"Helvik08", 14017, 206},
        {"Helvik09", 14019, 76},  {"Helvik10", 14021, 77},  {"Helvik11", 14423, 78},  {"Helvik12", 14425, 79},
    };
    return parts;
}

bool Is48PinPart(int deviceId) { return deviceId == 199 || deviceId == 200 || deviceId == 203 || deviceId == 204; }

bool Is40PinPart(int deviceId) { return deviceId >= 76 && deviceId <= 79; }

bool IsCanLinPart(int deviceId) {
    static const int kIds[] = {199, 201, 203, 205, 76, 78};
    return std::find(std::begin(kIds), std::end(kIds), deviceId) != std::end(kIds);
}

IMPLEMENT_DYNAMIC(CHelvikFamilyDoc, CDunmarTableDocument)

CHelvikFamilyDoc::CHelvikFamilyDoc(int partIndex)
    : CDunmarTableDocument(HelvikParts()[size_t(partIndex)].deviceId, "Helvik01_defs") {}

} // namespace helvik
