// Which part and which family a device id stands for, and the family of a part designation.
#pragma once

#include "CString.h"

#include <vector>

namespace DeviceTables {

// Part designation followed by one blank (the document name of its template); empty when unknown.
CString PartForDeviceId(DWORD id);
// Family display name; empty when the id belongs to no part.
CString FamilyForDeviceId(DWORD id);
// Family display name of a designation (without trailing blank); empty when unknown.
CString FamilyForPart(const CString& part);

struct IdEntry {
    DWORD id;
    const char* family;
    const char* part;
};
// Every id with its family and designation (without the blank), in ascending id order.
const std::vector<IdEntry>& AllIds();
// Every designation of the part-to-family table with its family.
const std::vector<IdEntry>& AllParts();

// "Name05" .. "Name08": designations numbered with two digits.
std::vector<CString> Sequence(const char* name, int from, int to);

} // namespace DeviceTables
