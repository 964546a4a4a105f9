#include "XmlConfiguration.h"

#include "FileAccess.h"
#include "Host.h"

#include <tinyxml2.h>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

// First child element of that name, or nullptr (also when the parent is missing).
const XMLElement* Child(const XMLNode* parent, const char* name) {
    return parent ? parent->FirstChildElement(name) : nullptr;
}

// The element's first child when it is text, otherwise empty.
CString TextOf(const XMLElement* e) {
    if (!e) return CString();
    const XMLNode* first = e->FirstChild();
    if (!first || !first->ToText()) return CString();
    const char* v = first->Value();
    return CString(v ? v : "");
}

// Like C atoi, but out-of-range values clamp to the int range.
int ToInt(const CString& text) {
    const char* p = text.c_str();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    long long magnitude = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (magnitude < limit) magnitude = std::min(limit, magnitude * 10 + (*p - '0'));
    }
    return negative ? static_cast<int>(-magnitude) : static_cast<int>(magnitude);
}

} // namespace

int ReadXmlConfiguration(const CString& path, CString& projectName, CString& workingDirectory,
                         CString& selectedDevice, std::vector<ImportedSFR>& out) {
    // Texts lose their leading and trailing white space and runs of it become one blank.
    tinyxml2::XMLDocument doc(true, tinyxml2::COLLAPSE_WHITESPACE);
    FILE* file = OpenRegularFile(path); // a pipe or a device is refused at once
    bool loaded = file && doc.LoadFile(file) == tinyxml2::XML_SUCCESS;
    if (file) std::fclose(file);
    if (!loaded) {
        MessageBox(nullptr, "XML File unable to load", "", MB_OK);
        return 0;
    }

    const XMLElement* root = Child(&doc, "DeviceConfiguration");
    workingDirectory = TextOf(Child(root, "WorkingDirectory"));
    projectName = TextOf(Child(root, "ProjectName"));
    selectedDevice = TextOf(Child(root, "SelectedDevice"));

    const XMLElement* sfrs = Child(root, "DeviceSFRs");
    for (const XMLElement* r = Child(sfrs, "Device_SFR"); r; r = r->NextSiblingElement()) {
        ImportedSFR sfr;
        sfr.name = TextOf(Child(r, "SFR_Name"));
        sfr.page = TextOf(Child(r, "SFR_Page"));
        sfr.value = ToInt(TextOf(Child(r, "SFR_Value")));
        out.push_back(sfr);
    }
    return 1;
}

std::vector<ImportedSFR>* CopyImportedSFRs(const std::vector<ImportedSFR>& list) {
    return new std::vector<ImportedSFR>(list);
}
