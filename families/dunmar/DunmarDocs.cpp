/*
 * Lists the 24 parts and answers, from a device id alone, which package a part has and whether it
 * has LIN or CAN. A part's document takes its device id from the list by index, and the pages
 * later pass that id to these tests.
 */
#include "DunmarDocs.h"

#include <algorithm>
#include <iterator>

namespace dunmar {

const std::vector<DunmarPart>& DunmarParts() {
    static const std::vector<DunmarPart> parts = [] {
        static const char* const kNames[] = {"Dunmar01", "Dunmar02", "Dunmar03", "Dunmar04", "Dunmar05", "Dunmar06",
                                             "Dunmar07", "Dunmar08", "Dunmar09", "Dunmar10", "Dunmar11", "Dunmar12",
                                             "Dunmar13", "Dunmar14", "Dunmar15", "Dunmar16", "Dunmar17", "Dunmar18",
                                             "Dunmar19", "Dunmar20", "Dunmar21", "Dunmar22", "Dunmar23", "Dunmar24"};
        std::vector<DunmarPart> out;
        // Device ids come in two runs with a gap between: index 11 gives 127 and index 12 gives
        // 148. Resource ids run on without a gap, 19000 to 19023.
        for (int n = 0; n < 24; ++n)
            out.push_back({kNames[n], UINT(19000 + n), n < 12 ? 116 + n : 148 + (n - 12)});
        return out;
    }();
    return parts;
}

namespace {

template <size_t N>
bool Listed(const int (&ids)[N], int deviceId) {
    return std::find(std::begin(ids), std::end(ids), deviceId) != std::end(ids);
}

} // namespace

// The three package tests split the 24 ids into eight each, with no overlap.
bool Is24PinPackage(int deviceId) { return deviceId >= 116 && deviceId <= 123; }
bool Is32PinPackage(int deviceId) { return (deviceId >= 124 && deviceId <= 127) || (deviceId >= 148 && deviceId <= 151); }
bool Is40PinPackage(int deviceId) { return deviceId >= 152 && deviceId <= 159; }

// LIN and CAN are independent: 116 has both, 117 only CAN, 118 only LIN and 119 neither.
bool HasLIN(int deviceId) {
    static const int kIds[] = {116, 118, 120, 122, 124, 126, 148, 150, 152, 154, 156, 158};
    return Listed(kIds, deviceId);
}

bool HasCAN(int deviceId) {
    static const int kIds[] = {116, 117, 120, 121, 124, 125, 148, 149, 152, 153, 156, 157};
    return Listed(kIds, deviceId);
}

IMPLEMENT_DYNAMIC(CDunmarFamilyDoc, CDunmarTableDocument)

CDunmarFamilyDoc::CDunmarFamilyDoc(int partIndex)
    : CDunmarTableDocument(DunmarParts()[size_t(partIndex)].deviceId, "Dunmar09_defs") {}

} // namespace dunmar
