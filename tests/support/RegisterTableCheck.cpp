#include "RegisterTableCheck.h"

#include "DeviceDocument.h"
#include "afxdoc.h"

#include <cstdio>
#include <memory>
#include <set>

namespace regcheck {

namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

std::string Hex(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", v & 0xFF);
    return buf;
}

class Differences {
public:
    explicit Differences(std::vector<std::string>& out) : out_(out) {}
    void Text(const std::string& where, const char* what, const CString& actual, const char* expected) {
        const std::string e = expected ? expected : "";
        if (actual.str() != e) out_.push_back(where + what + " " + Quoted(actual.str()) + ", expected " + Quoted(e));
    }
    void Number(const std::string& where, const char* what, int actual, int expected, bool hex) {
        if (actual == expected) return;
        out_.push_back(where + what + " " + (hex ? Hex(actual) : std::to_string(actual)) + ", expected " +
                       (hex ? Hex(expected) : std::to_string(expected)));
    }
    void Add(const std::string& line) { out_.push_back(line); }

private:
    std::vector<std::string>& out_;
};

void CompareReg(Differences& d, const std::string& at, int position, const Reg& r, const ExpectedReg& e) {
    const std::string where = at + " pos " + std::to_string(position) + " " + e.name + ":";
    d.Text(where, " name", r.name, e.name);
    d.Number(where, " index", r.index, e.index < 0 ? position : e.index, false);
    d.Number(where, " reset", r.resetValue, e.reset, true);
    d.Number(where, " value", r.value, e.reset, true);
    d.Number(where, " emitOr", r.emitOr, e.emitOr ? 1 : 0, false);
    d.Number(where, " alwaysEmit", r.alwaysEmit, e.alwaysEmit ? 1 : 0, false);
    const RegTexts none;
    const RegTexts& t = e.texts ? *e.texts : none;
    d.Text(where, " cBefore", r.cBefore, t.cBefore);
    d.Text(where, " asmBefore", r.asmBefore, t.asmBefore);
    d.Text(where, " cAfter", r.cAfter, t.cAfter);
    d.Text(where, " asmAfter", r.asmAfter, t.asmAfter);
}

void ComparePeriph(Differences& d, const std::string& where, const Periph& p, const ExpectedPeriph& e) {
    const std::string at = where + " periph " + std::to_string(e.id) + " (" + e.function + ")";
    d.Number(at + ":", " id", p.id, e.id, false);
    const std::string f = e.function;
    d.Text(at + ":", " cHeader", p.cHeader, ("void " + f + "()\r\n{").c_str());
    d.Text(at + ":", " asmHeader", p.asmHeader, (f + ":\r\n").c_str());
    d.Text(at + ":", " cPrefix", p.cPrefix, e.cPrefix);
    d.Text(at + ":", " asmPrefix", p.asmPrefix, e.asmPrefix);
    d.Text(at + ":", " cFooter", p.cFooter, e.cFooter);
    d.Text(at + ":", " asmFooter", p.asmFooter, e.asmFooter);
    const size_t n = std::max(p.regs.size(), e.regs.size());
    for (size_t i = 0; i < n; ++i) {
        if (i >= p.regs.size())
            d.Add(at + " pos " + std::to_string(i) + " " + e.regs[i].name + ": missing");
        else if (i >= e.regs.size())
            d.Add(at + " pos " + std::to_string(i) + " " + p.regs[i].name.str() + ": not expected");
        else
            CompareReg(d, at, int(i), p.regs[i], e.regs[i]);
    }
}

} // namespace

ExpectedPeriph Variant(ExpectedPeriph base, const std::vector<std::pair<int, ExpectedReg>>& changes) {
    for (const auto& [position, reg] : changes) base.regs.at(size_t(position)) = reg;
    return base;
}

ExpectedMap With(ExpectedMap base, const ExpectedMap& changes) {
    for (const ExpectedPeriph* change : changes) {
        bool replaced = false;
        for (const ExpectedPeriph*& p : base)
            if (p->id == change->id) p = change, replaced = true;
        if (!replaced) base.push_back(change);
    }
    return base;
}

std::vector<std::string> CompareMap(const std::map<int, Periph>& actual, const ExpectedMap& expected,
                                    const std::string& where) {
    std::vector<std::string> out;
    Differences d(out);
    std::set<int> expectedIds;
    for (const ExpectedPeriph* e : expected) {
        if (!expectedIds.insert(e->id).second) d.Add(where + " periph " + std::to_string(e->id) + ": listed twice");
        auto it = actual.find(e->id);
        if (it == actual.end())
            d.Add(where + " periph " + std::to_string(e->id) + " (" + e->function + "): missing");
        else
            ComparePeriph(d, where, it->second, *e);
    }
    for (const auto& [id, p] : actual)
        if (!expectedIds.count(id))
            d.Add(where + " periph " + std::to_string(id) + " " + Quoted(p.asmHeader.str()) + ": not expected");
    return out;
}

std::vector<std::string> CheckFamily(const char* family, void (*initEntry)(), const std::vector<ExpectedPart>& parts) {
    std::vector<std::string> out;
    CWinApp app;
    initEntry();
    std::set<std::string> seen;
    for (CDocTemplate* t : app.DocTemplates()) {
        CString name;
        t->GetDocString(name, CDocTemplate::fileNewName);
        const std::string where = std::string(family) + "/" + name.str();
        seen.insert(name.str());
        const ExpectedPart* row = nullptr;
        for (const ExpectedPart& p : parts)
            if (name == p.part) row = &p;
        if (!row) {
            out.push_back(where + ": template without an expected row");
            continue;
        }
        std::unique_ptr<CDocument> doc(t->CreateNewDocument());
        auto* device = dynamic_cast<CDeviceDocument*>(doc.get());
        if (!device || !device->OnNewDocument()) {
            out.push_back(where + ": no new device document");
            continue;
        }
        for (std::string& line : CompareMap(device->deviceData.periphs, row->periphs, where)) out.push_back(line);
    }
    for (const ExpectedPart& p : parts)
        if (!seen.count(p.part)) out.push_back(std::string(family) + "/" + p.part + ": no template registered");
    return out;
}

std::string Report(const std::vector<std::string>& differences) {
    std::string out;
    for (const std::string& line : differences) out += line + "\n";
    return out;
}

std::vector<std::string> NewDocumentDifferences(const CDeviceDocument& doc, int deviceId, const char* cHeader,
                                                const std::array<int, 5>& clocks) {
    std::vector<std::string> out;
    auto check = [&](bool same, const std::string& what) {
        if (!same) out.push_back(what);
    };
    check(doc.deviceId == deviceId, "device id " + std::to_string(doc.deviceId));
    check(doc.deviceData.headerName.str() == cHeader, "header " + Quoted(doc.deviceData.headerName.str()));
    check(doc.deviceData.cInclude.str() == "#include \"compiler_defs.h\"\r\n",
          "include line " + Quoted(doc.deviceData.cInclude.str()));
    check(doc.deviceData.codeFormat == 0, "code format " + std::to_string(doc.deviceData.codeFormat));
    for (int c = 0; c < 5; ++c)
        check(doc.clocks[c] == clocks[size_t(c)], "clock " + std::to_string(c) + " " + std::to_string(doc.clocks[c]));
    return out;
}

std::vector<std::string> ResetDifferences(CDeviceDocument& doc, const ExpectedMap& expected,
                                          const std::array<int, 5>& clocks, const std::string& where) {
    for (int c = 0; c < 5; ++c) doc.clocks[c] = c + 1;
    for (auto& [id, p] : doc.deviceData.periphs)
        for (Reg& r : p.regs) r.value = BYTE(r.value ^ 0x5A);
    if (!doc.deviceData.periphs.empty()) doc.deviceData.periphs.erase(doc.deviceData.periphs.begin());
    doc.InitializePeripherals();
    std::vector<std::string> out = CompareMap(doc.deviceData.periphs, expected, where);
    for (int c = 0; c < 5; ++c)
        if (doc.clocks[c] != clocks[size_t(c)])
            out.push_back(where + " clock " + std::to_string(c) + " " + std::to_string(doc.clocks[c]));
    return out;
}

} // namespace regcheck
