#include "DeviceData.h"

#include "Host.h"

namespace {

void StoreReg(CArchive& ar, const Reg& r) {
    ar << r.index << r.name << r.cBefore << r.asmBefore << r.cAfter << r.asmAfter;
    ar << r.value << r.resetValue << r.emitOr << r.alwaysEmit;
}

void StorePeriph(CArchive& ar, const Periph& p) {
    ar << p.id << p.cHeader << p.asmHeader << p.cPrefix << p.asmPrefix;
    ar << int(p.regs.size());
    for (const Reg& r : p.regs) StoreReg(ar, r);
    ar << p.cFooter << p.asmFooter;
}

} // namespace

bool Periph::ProducesFunction() const {
    for (const Reg& r : regs)
        if (r.IsEmitted()) return true;
    return false;
}

// Current register record layout; also used by the later old layouts.
void LoadCurrentReg(CArchive& ar, Reg& r) {
    ar >> r.index >> r.name >> r.cBefore >> r.asmBefore >> r.cAfter >> r.asmAfter;
    ar >> r.value >> r.resetValue >> r.emitOr >> r.alwaysEmit;
}

void CDeviceData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << cInclude << asmInclude << cDeclarations << asmDeclarations << headerName;
        ar << codeFormat;
        ar << int(periphs.size());
        for (const auto& [key, p] : periphs) StorePeriph(ar, p);
        return;
    }
    bool old = versionMajor == 1 || (versionMajor == 2 && versionMinor <= 30);
    if (old)
        LoadOld(ar);
    else
        LoadCurrent(ar);
}

void CDeviceData::LoadCurrent(CArchive& ar) {
    ar >> cInclude >> asmInclude >> cDeclarations >> asmDeclarations >> headerName;
    ar >> codeFormat;
    int n;
    ar >> n;
    for (int i = 0; i < n; ++i) {
        Periph p;
        ar >> p.id >> p.cHeader >> p.asmHeader >> p.cPrefix >> p.asmPrefix;
        int r;
        ar >> r;
        // Registers are appended one by one: a count the file cannot back ends in end-of-file.
        for (int j = 0; j < r; ++j) {
            Reg reg;
            LoadCurrentReg(ar, reg);
            p.regs.push_back(std::move(reg));
        }
        ar >> p.cFooter >> p.asmFooter;
        periphs.emplace(p.id, std::move(p));
    }
}

void SerializeProject(CArchive& ar, int& deviceId, int (&clocks)[5], CDeviceData& data) {
    if (ar.IsStoring()) {
        ar << BYTE(0xFF) << deviceId << CDeviceData::kCurrentMajor << CDeviceData::kCurrentMinor;
        for (int c : clocks) ar << c;
        data.Serialize(ar);
        return;
    }
    BYTE first;
    ar >> first;
    if (first == 0xFF)
        ar >> deviceId;
    else
        deviceId = first;
    ar >> data.versionMajor >> data.versionMinor;
    if (data.versionMajor > CDeviceData::kCurrentMajor ||
        (data.versionMajor == CDeviceData::kCurrentMajor && data.versionMinor > CDeviceData::kCurrentMinor)) {
        MessageBox(nullptr, "Error: This file is not supported under this DLL version", "",
                   MB_OK | MB_ICONWARNING);
        throw CUserException();
    }
    for (int& c : clocks) ar >> c;
    data.Serialize(ar);
}

// ---------------------------------------------------------------------------------------------
// Code generation

namespace {

const char* const CRLF = "\r\n";

CString Padding(const CString& name) {
    int n = 10 - name.GetLength();
    return n > 0 ? CString(' ', n) : CString();
}

} // namespace

CString FormatRegisterLine(const Reg& r, int codeFormat) {
    CString line;
    if (codeFormat == 0) {
        line = r.cBefore + "    " + r.name + Padding(r.name) + (r.emitOr ? "|= " : "= ");
        line.AppendFormat("0x%02X;\r\n", r.value);
        line += r.cAfter;
    } else {
        line = r.asmBefore + (r.emitOr ? "    orl  " : "    mov  ") + r.name + "," + Padding(r.name);
        line.AppendFormat("#0%02Xh\r\n", r.value);
        line += r.asmAfter;
    }
    return line;
}

// The C body of a peripheral's function: its prefix and register lines. The wait loops use a
// variable i: the body declares it at its top exactly when it uses it.
CString CFunctionBody(const Periph& p) {
    static const char* const kDeclaration = "    int i = 0;\r\n";
    CString body = p.cPrefix;
    body.Replace(kDeclaration, "");
    for (const Reg& r : p.regs)
        if (r.IsEmitted()) body += FormatRegisterLine(r, 0);
    if (body.Find("for (i = 0;") >= 0) body = kDeclaration + body;
    return body;
}

void CDeviceData::GenerateCode(CString& out) const {
    bool any = false;
    for (const auto& [key, p] : periphs)
        if (p.ProducesFunction()) any = true;

    auto registerLines = [&](const Periph& p) {
        for (const Reg& r : p.regs)
            if (r.IsEmitted()) out += FormatRegisterLine(r, codeFormat);
    };

    if (codeFormat == 0) {
        out += "/////////////////////////////////////\r\n"
               "//  Generated Initialization File  //\r\n"
               "/////////////////////////////////////\r\n"
               "\r\n";
        out += cInclude;
        out += "#include \"" + headerName + ".h\"\r\n";
        out += cDeclarations + CRLF;
        if (any)
            out += "// Peripheral specific initialization functions,\r\n"
                   "// Called from the Init_Device() function\r\n";
        for (const auto& [key, p] : periphs) {
            if (!p.ProducesFunction()) continue;
            out += p.cHeader + CRLF;
            out += CFunctionBody(p);
            out += p.cFooter + CRLF + CRLF;
        }
        out += "// Initialization function for device,\r\n"
               "// Call Init_Device() from your main program\r\n"
               "void Init_Device(void)\r\n"
               "{\r\n";
        for (const auto& [key, p] : periphs) {
            if (!p.ProducesFunction()) continue;
            out += "    " + p.cHeader.Mid(5, p.cHeader.GetLength() - 8) + ";\r\n";
        }
        out += "}\r\n";
        if (!any)
            out += "\r\n"
                   "// Empty configuration\r\n"
                   "\r\n"
                   "// Open the \"Peripherals\" menu and\r\n"
                   "// choose a peripheral to configure.\r\n";
        return;
    }

    out += ";------------------------------------\r\n"
           ";-  Generated Initialization File  --\r\n"
           ";------------------------------------\r\n"
           "\r\n";
    out += asmInclude;
    out += "$include (" + headerName + ".inc)\r\n";
    out += asmDeclarations + CRLF;
    out += "public  Init_Device\r\n"
           "\r\n"
           "INIT SEGMENT CODE\r\n"
           "    rseg INIT\r\n"
           "\r\n";
    if (any)
        out += "; Peripheral specific initialization functions,\r\n"
               "; Called from the Init_Device label\r\n";
    for (const auto& [key, p] : periphs) {
        if (!p.ProducesFunction()) continue;
        out += p.asmHeader;
        out += p.asmPrefix;
        registerLines(p);
        out += p.asmFooter + CRLF + CRLF;
    }
    out += "; Initialization function for device,\r\n"
           "; Call Init_Device from your main program\r\n"
           "Init_Device:\r\n";
    for (const auto& [key, p] : periphs) {
        if (!p.ProducesFunction()) continue;
        out += "    lcall " + p.asmHeader.Left(p.asmHeader.GetLength() - 3) + CRLF;
    }
    out += "    ret\r\n"
           "\r\n"
           "end\r\n";
    if (!any)
        out += "\r\n"
               "; Empty configuration\r\n"
               "\r\n"
               "; Open the \"Peripherals\" menu and\r\n"
               "; choose a peripheral to configure.\r\n";
}
