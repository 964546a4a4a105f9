#include "DeviceDocument.h"

#include "FileAccess.h"
#include "Host.h"

#include <memory>
#include <string>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CDeviceDocument, CDocument)

BEGIN_MESSAGE_MAP(CDeviceDocument, CDocument)
ON_COMMAND(ID_FILE_SAVE, &CDeviceDocument::OnSaveProject)
ON_COMMAND(ID_FILE_SAVE_AS, &CDeviceDocument::OnSaveProjectAs)
END_MESSAGE_MAP()

CDeviceDocument::CDeviceDocument() = default;

CDeviceDocument::~CDeviceDocument() { delete importedSFRs; }

BOOL CDeviceDocument::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }

BOOL CDeviceDocument::OnOpenDocument(LPCTSTR path) {
    if (!CDocument::OnOpenDocument(path)) return FALSE;
    CString code = GenerateCode();
    for (CView* v : Views()) v->SetWindowText(code);
    return TRUE;
}

void CDeviceDocument::Serialize(CArchive& ar) { SerializeProject(ar, deviceId, clocks, deviceData); }

void CDeviceDocument::GetPeripheral(Periph* out, int id) {
    auto it = deviceData.periphs.find(id);
    if (it == deviceData.periphs.end()) {
        // A project saved from another part of the same device id may lack a record this part
        // has: it is inserted as a new document of the part builds it, so edits to it are kept.
        Periph built;
        built.id = id;
        if (const CRuntimeClass* part = GetRuntimeClass()) {
            std::unique_ptr<CObject> made(part->CreateObject());
            if (auto* fresh = dynamic_cast<CDeviceDocument*>(made.get())) {
                fresh->InitializePeripherals();
                if (auto found = fresh->deviceData.periphs.find(id); found != fresh->deviceData.periphs.end())
                    built = found->second;
            }
        }
        it = deviceData.periphs.emplace(id, std::move(built)).first;
    }
    *out = it->second;
}

void CDeviceDocument::SetPeripheral(const Periph* in, int id) { deviceData.periphs[id] = *in; }

namespace {

// A record that writes no code, before or after, keeps texts that no generated line shows (a pin
// table, page switch lines): the pages derive them from the registers and write them again with the
// next change. Its registers decide.
bool SameConfiguration(const Periph& held, const Periph& in) {
    if (held == in) return true;
    if (held.ProducesFunction() || in.ProducesFunction() || held.id != in.id || held.regs.size() != in.regs.size())
        return false;
    for (size_t i = 0; i < held.regs.size(); ++i) {
        const Reg &a = held.regs[i], &b = in.regs[i];
        if (a.index != b.index || a.name != b.name || a.value != b.value || a.resetValue != b.resetValue ||
            a.emitOr != b.emitOr || a.alwaysEmit != b.alwaysEmit)
            return false;
    }
    return true;
}

} // namespace

void CDeviceDocument::StorePeripheral(const Periph& in, int id) {
    auto it = deviceData.periphs.find(id);
    const bool same = it != deviceData.periphs.end() && SameConfiguration(it->second, in);
    deviceData.periphs[id] = in;
    if (!same) SetModifiedFlag();
}

CDeviceDocument::ClockValues CDeviceDocument::Clocks() const {
    return {clocks[0], clocks[1], clocks[2], clocks[3], clocks[4]};
}

void CDeviceDocument::NoteClockChanges(const ClockValues& before) {
    if (Clocks() != before) SetModifiedFlag();
}

INT_PTR CDeviceDocument::RunKeepingClocks(const std::function<INT_PTR()>& run,
                                          const std::function<void(const ClockValues& before)>& stored) {
    const ClockValues saved = Clocks();
    const INT_PTR result = run();
    if (result == IDOK) {
        stored(saved);
    } else {
        clocks[0] = saved[0];
        clocks[3] = saved[3];
    }
    return result;
}

void CDeviceDocument::ApplyImportedSFRs() {
    if (!importedSFRs) return;
    // Records apply in file order, so each name ends with its last record's value.
    std::unordered_map<std::string, BYTE> last;
    for (const ImportedSFR& sfr : *importedSFRs) last[sfr.name.str()] = BYTE(sfr.value);
    for (auto& [id, stored] : deviceData.periphs)
        for (Reg& r : stored.regs) {
            auto it = last.find(r.name.str());
            if (it != last.end()) r.value = it->second;
        }
}

bool CDeviceDocument::ReceivedImport(const Periph& p) const {
    if (!importedSFRs) return false;
    for (const Reg& r : p.regs)
        for (const ImportedSFR& sfr : *importedSFRs)
            if (sfr.name == r.name) return true;
    return false;
}

void CDeviceDocument::PageImportedRecords(std::initializer_list<ImportPaging> rules) {
    for (const ImportPaging& r : rules) {
        auto it = deviceData.periphs.find(r.id);
        if (it != deviceData.periphs.end() && ReceivedImport(it->second)) r.rule(it->second);
    }
}

CString CDeviceDocument::GenerateCode() const {
    CString code;
    deviceData.GenerateCode(code);
    return code;
}

// A failed save leaves the file that was there.
bool CDeviceDocument::SaveTo(const CString& path) {
    CArchive ar;
    Serialize(ar);
    bool ok = ReplaceFileContents(path, ar.Bytes().data(), ar.Bytes().size());
    if (!ok) MessageBox(nullptr, "Error: Could Not Open File For Save.", "", MB_OK | MB_ICONWARNING);
    return ok;
}

void CDeviceDocument::OnSaveProject() { DoFileSave(); }

BOOL CDeviceDocument::DoFileSave() {
    if (GetPathName().IsEmpty()) {
        OnSaveProjectAs();
        return !GetPathName().IsEmpty() && !IsModified();
    }
    if (!SaveTo(GetPathName())) return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDeviceDocument::OnSaveProjectAs() {
    CFileDialog d(FALSE, "tqn", "Untitled.tqn", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  "Setwise Files (*.tqn)|*.tqn|All Files (*.*)|*.*|");
    if (d.DoModal() != IDOK) return;
    CString path = d.GetPathName();
    if (!SaveTo(path)) return;
    SetPathName(path, TRUE);
    SetModifiedFlag(FALSE);
}
