// The code window of a family whose peripheral commands live in a page registry: the family's own
// ids of the view commands every part menu carries, its header names, and command routing through
// the registry first.
#pragma once

#include "DeviceView.h"
#include "PartMenu.h"
#include "Registry.h"

#include <vector>

namespace pages {

struct ViewBinding {
    PartMenuIds menu;  // save source, code format, help, resolution (0: none)
    UINT resetAll;
    const char* cHeader;   // header name in C, the same for every part
    const char* asmHeader; // and in assembler
    PageRegistry& (*registry)();
};

class CFamilyView : public CDeviceView {
    DECLARE_DYNAMIC(CFamilyView)
public:
    explicit CFamilyView(const ViewBinding& binding);

    void HeaderNames(int deviceId, CString& cName, CString& asmName) const override;

    // A registered peripheral command, then the family's view commands, then the message map.
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    // The registry's import rules.
    void ApplyImportRules(CDeviceDocument* doc) override;
    void ApplyOpenRules(CDeviceDocument* doc) override;

private:
    const ViewBinding& m_binding;
};

// A part of a family module: its File New name, resource id, document class and Peripherals items.
struct FamilyPart {
    const char* name;
    UINT resourceId;
    const CRuntimeClass* docClass;
    std::vector<MenuItem> peripherals;
};

// The rows of a family's part table (name, resource id, device id) with their document classes
// (in the same order) and each part's Peripherals items.
template <class Part>
std::vector<FamilyPart> FamilyParts(const std::vector<Part>& rows, const CRuntimeClass* const* docClasses,
                                    std::vector<MenuItem> (*peripherals)(int deviceId)) {
    std::vector<FamilyPart> parts;
    for (size_t n = 0; n < rows.size(); ++n)
        parts.push_back({rows[n].name, rows[n].resourceId, docClasses[n], peripherals(rows[n].deviceId)});
    return parts;
}

// Fills `module` on the first call (every part's document string, menu and icon, then the page
// templates of the registry) and registers it; then adds one template per part with `view` to
// the application.
void RegisterFamily(CResourceModule& module, const ViewBinding& binding, const std::vector<FamilyPart>& parts,
                    const CRuntimeClass* view);

} // namespace pages

// A part's document class: the family's document of part `index`, created by the framework.
#define FAMILY_PART(cls, base, index)                                                                          \
    class cls : public base {                                                                                  \
        DECLARE_DYNCREATE(cls)                                                                                 \
    public:                                                                                                    \
        cls() : base(index) {}                                                                                 \
    };                                                                                                         \
    IMPLEMENT_DYNCREATE(cls, base)
