// The configured device: registers, peripherals and the texts that frame the generated file.
#pragma once

#include "CArchive.h"
#include "CObject.h"
#include "CString.h"

#include <map>
#include <vector>

struct Reg {
    int index = 0;
    CString name;
    CString cBefore;
    CString asmBefore;
    CString cAfter;
    CString asmAfter;
    BYTE value = 0;
    BYTE resetValue = 0;
    int emitOr = 0;
    int alwaysEmit = 0;

    bool IsEmitted() const { return value != resetValue || alwaysEmit != 0; }
    bool operator==(const Reg&) const = default;
};

struct Periph {
    int id = 0;
    CString cHeader;
    CString asmHeader;
    CString cPrefix;
    CString asmPrefix;
    std::vector<Reg> regs;
    CString cFooter;
    CString asmFooter;

    bool ProducesFunction() const;
    bool operator==(const Periph&) const = default;
};

class CDeviceData : public CObject {
public:
    static constexpr int kCurrentMajor = 4;
    static constexpr int kCurrentMinor = 21;

    // Version of the project file being loaded; set by the document before Serialize loads.
    int versionMajor = kCurrentMajor;
    int versionMinor = kCurrentMinor;
    CString cInclude;
    CString asmInclude;
    CString cDeclarations;
    CString asmDeclarations;
    CString headerName;
    int codeFormat = 0;
    std::map<int, Periph> periphs;

    void Serialize(CArchive& ar) override;

    // The whole initialisation file, C (codeFormat 0) or assembler, CR LF line ends.
    void GenerateCode(CString& out) const;

private:
    void LoadCurrent(CArchive& ar);
    void LoadOld(CArchive& ar);
};

// The C body of a peripheral's function (prefix and register lines).
CString CFunctionBody(const Periph& p);

// One register line of generated code (shared with the pages' code preview).
CString FormatRegisterLine(const Reg& reg, int codeFormat);

// Project file: header (0xFF, device id, version, five clocks) followed by the device data.
// Loading a file of a newer version shows the refusal message and throws CUserException.
// A file that ends early or holds impossible counts throws CArchiveException.
void SerializeProject(CArchive& ar, int& deviceId, int (&clocks)[5], CDeviceData& data);
