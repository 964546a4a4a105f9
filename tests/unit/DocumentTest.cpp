// The register-page helper, hexadecimal entry, the device document's peripheral access,
// import and saving, and the code window's printing.
#include "TestFolders.h"
#include "DeviceDocument.h"
#include "DeviceView.h"
#include "RegisterPageHelper.h"
#include "TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

Periph OneRegister(BYTE value) {
    Periph p;
    p.id = 5;
    Reg r;
    r.name = "SMB0CF";
    r.value = value;
    p.regs.push_back(r);
    return p;
}

} // namespace

TEST(RegisterPageHelper, BitsAndFields) {
    Periph p = OneRegister(0x01);
    CRegisterPageHelper h;
    h.periph = &p;
    h.SetRegBits(TRUE, 0, 0x80);
    EXPECT_EQ(p.regs[0].value, 0x81);
    h.SetRegBits(FALSE, 0, 0x81);
    EXPECT_EQ(p.regs[0].value, 0x00);
    p.regs[0].value = 0xFF;
    h.SetRegField(0, 0x0C, 0x04);
    EXPECT_EQ(p.regs[0].value, 0xF7);
    p.regs[0].value = 0x00;
    h.SetRegField(0, 0x0C, 0x30); // bits outside the mask are set all the same
    EXPECT_EQ(p.regs[0].value, 0x30);
    p.regs[0].value = 0xA5;
    EXPECT_EQ(h.FormatRegField(0, 0xF0, 4), "0A");
    EXPECT_TRUE(h.TestRegBits(0, 0x04));
    EXPECT_FALSE(h.TestRegBits(0, 0x02));
    // Positions the peripheral does not have read 0 and are not written.
    h.SetRegBits(TRUE, 3, 0xFF);
    h.SetRegField(-1, 0xFF, 0xFF);
    EXPECT_EQ(p.regs.size(), 1u);
    EXPECT_FALSE(h.TestRegBits(7, 0xFF));
    EXPECT_EQ(h.FormatRegField(7, 0xFF, 0), "00");
}

TEST(RegisterPageHelper, CodePreviewIsCWhateverTheFormat) {
    Periph p = OneRegister(0x00);
    CRegisterPageHelper h;
    h.periph = &p;
    EXPECT_EQ(h.GetCodePreview(), "");
    p.regs[0].value = 0x5D;
    p.regs[0].cBefore = "    SFRPAGE   = CONFIG_PAGE;\r\n";
    EXPECT_EQ(h.GetCodePreview(), "    SFRPAGE   = CONFIG_PAGE;\r\n    SMB0CF    = 0x5D;\r\n");
}

TEST(HexEntry, HexToInt) {
    struct Case {
        const char* text;
        int digits;
        UINT value;
    } cases[] = {{"1F", 2, 31}, {"F", 2, 15}, {"ABC", 2, 0xAB}, {"1f", 2, 16}, {" 7 ", 2, 7},
                 {"", 2, 0},    {"FF", 0, 0}, {"FFFF", 4, 0xFFFF}, {"G1", 2, 1}};
    for (const Case& c : cases) EXPECT_EQ(HexToInt(c.text, c.digits), c.value) << c.text;
}

TEST(HexEntry, ValidateHex) {
    struct Case {
        const char* text;
        BOOL valid;
        const char* after;
        std::vector<std::string> messages;
    } cases[] = {
        {"1G", FALSE, "1", {"Error: Invalid HEX Character."}},
        {"123", FALSE, "12", {"Error: Exceeded Size For Initial Value."}},
        {"1gh", FALSE, "1g", {"Error: Exceeded Size For Initial Value."}},
        {" 7 ", TRUE, "7", {}},
        {"", TRUE, "", {}},
        {"  ", TRUE, "", {}},
        {"ab", FALSE, "a", {"Error: Invalid HEX Character."}},
        {"G", FALSE, "", {"Error: Invalid HEX Character."}},
        {"0F", TRUE, "0F", {}},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        CString text = c.text;
        EXPECT_EQ(ValidateHex(text, 2), c.valid) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
        std::vector<std::string> shown;
        for (auto& m : host.shown) {
            shown.push_back(m.text);
            EXPECT_EQ(m.caption, "");
            EXPECT_EQ(m.type, UINT(MB_OK | MB_ICONWARNING));
        }
        EXPECT_EQ(shown, c.messages) << c.text;
    }
}

TEST(DeviceDocument, PeripheralCopiesAndImport) {
    CDeviceDocument doc;
    Periph timers;
    timers.id = 3;
    for (const char* n : {"TCON", "TMOD"}) {
        Reg r;
        r.name = n;
        r.index = int(timers.regs.size());
        timers.regs.push_back(r);
    }
    doc.deviceData.periphs[3] = timers;
    doc.deviceData.periphs[4] = OneRegister(0);
    doc.deviceData.periphs[4].regs[0].name = "TMOD"; // the same name in two peripherals

    Periph out;
    doc.GetPeripheral(&out, 9); // an absent id is inserted empty
    EXPECT_EQ(doc.deviceData.periphs.count(9), 1u);
    EXPECT_TRUE(out.regs.empty());
    EXPECT_EQ(out.id, 9);
    Periph other = timers;
    other.id = 77;
    doc.SetPeripheral(&other, 6); // stored under the key given, keeping its own id
    EXPECT_EQ(doc.deviceData.periphs[6].id, 77);

    doc.ApplyImportedSFRs(); // no import: nothing happens
    doc.importedSFRs = new std::vector<ImportedSFR>{{"TMOD", "0x00", 0x21}, {"tmod", "", 5}, {"NONE", "", 1},
                                                    {"TMOD", "", 0x1FF}, {"TCON", "", -1}, {"tcon", "", 7}};
    doc.ApplyImportedSFRs();
    EXPECT_EQ(doc.deviceData.periphs[3].regs[1].value, 0xFF); // the later record wins, low byte
    EXPECT_EQ(doc.deviceData.periphs[4].regs[0].value, 0xFF); // every register of the name
    EXPECT_EQ(doc.deviceData.periphs[3].regs[0].value, 0xFF); // names match case-sensitively: the last "tcon" is not TCON
    EXPECT_EQ(doc.deviceData.periphs[3].regs[0].resetValue, 0x00);
    EXPECT_EQ(doc.deviceData.periphs.size(), 4u);
}

// A sheet's OK stores its copy: a record equal to the one held leaves the modified flag as it
// was, one that differs marks the document. A record that writes no code before or after is
// compared by its registers alone (its pin table or page switch lines are the pages' own).
TEST(DeviceDocument, StoringAnEqualRecordIsNoChange) {
    const struct {
        const char* name;
        BYTE value;            // the held record's register is written (0x3C) or at reset (0x00)
        void (*change)(Periph&);
        bool modifies;
    } cases[] = {
        {"the same record", 0x00, [](Periph&) {}, false},
        {"the same record, written", 0x3C, [](Periph&) {}, false},
        {"another value", 0x00, [](Periph& p) { p.regs[0].value = 0x01; }, true},
        {"always written", 0x00, [](Periph& p) { p.regs[0].alwaysEmit = 1; }, true},
        {"written with |=", 0x3C, [](Periph& p) { p.regs[0].emitOr = 1; }, true},
        {"a pin table, no code written", 0x00, [](Periph& p) { p.cPrefix = "    // P0.0  -  Unassigned,  \r\n"; }, false},
        {"a page switch line, no code written", 0x00, [](Periph& p) { p.regs[0].cBefore = "    SFRPAGE   = CONFIG_PAGE;\r\n"; }, false},
        {"a pin table in written code", 0x3C, [](Periph& p) { p.cPrefix = "    // P0.0  -  Unassigned,  \r\n"; }, true},
        {"a wait in written code", 0x3C, [](Periph& p) { p.regs[0].asmAfter = "Osc_Wait1:\r\n"; }, true},
        {"another footer in written code", 0x3C, [](Periph& p) { p.cFooter = "} "; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDeviceDocument doc;
        Periph held = OneRegister(c.value);
        doc.SetPeripheral(&held, 5);
        Periph copy;
        doc.GetPeripheral(&copy, 5);
        c.change(copy);
        doc.StorePeripheral(copy, 5);
        EXPECT_EQ(bool(doc.IsModified()), c.modifies);
        Periph stored;
        doc.GetPeripheral(&stored, 5);
        EXPECT_TRUE(stored == copy) << "the copy is stored in every case";
        // A flag already set stays set.
        doc.SetModifiedFlag();
        doc.StorePeripheral(held, 5);
        EXPECT_TRUE(doc.IsModified());
    }
    // A record the document did not hold is a change.
    CDeviceDocument doc;
    doc.StorePeripheral(OneRegister(0x00), 7);
    EXPECT_TRUE(doc.IsModified());
}

TEST(DeviceDocument, AFailedSaveKeepsTheOldFile) {
    RecordingHost host;
    namespace fs = std::filesystem;
    std::string tmpl = TempTemplate("setwise-doc");
    fs::path folder = mkdtemp(tmpl.data());
    fs::path target = folder / "a.tqn";
    std::ofstream(target, std::ios::binary) << "old";
    CDeviceDocument doc;
    doc.deviceId = 233;
    doc.m_strPathName = target.c_str();
    doc.SetModifiedFlag();
    // The folder cannot take the temporary file: the save fails and says so.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    bool canWrite = access(folder.c_str(), W_OK) == 0; // root writes anyway
    doc.OnSaveProject();
    fs::permissions(folder, fs::perms::owner_all);
    if (!canWrite) {
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, "Error: Could Not Open File For Save.");
        std::ifstream in(target);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content, "old");
        EXPECT_TRUE(doc.IsModified());
    }
    // A save that works replaces the file and clears the modified flag.
    doc.OnSaveProject();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(fs::file_size(target), 13u + 5 * 4 + 5 + 4 + 4);
    // A target in a folder that does not exist.
    host.shown.clear();
    doc.m_strPathName = (folder / "missing" / "b.tqn").c_str();
    doc.SetModifiedFlag();
    doc.OnSaveProject();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "Error: Could Not Open File For Save.");
    EXPECT_TRUE(doc.IsModified());
    fs::remove_all(folder);
}

namespace {

// A print dialog that picks another printer; the jobs are recorded.
class PrintingHost : public RecordingHost {
public:
    bool PrintDialog(CString& printerName) override {
        printerName = chosen;
        return dialogOk;
    }
    bool HasDefaultPrinter() override { return defaultPrinter; }
    bool Print(const CPrintJob& job) override {
        jobs.push_back(job);
        return printOk;
    }
    bool dialogOk = true, defaultPrinter = true, printOk = true;
    CString chosen;
    std::vector<CPrintJob> jobs;
};

class CodeView : public CDeviceView {
public:
    void HeaderNames(int, CString&, CString&) const override {}
};

} // namespace

TEST(DeviceView, PrintsOnThePrinterTheDialogChose) {
    struct Case {
        const char* label;
        bool dialogOk, defaultPrinter, printOk;
        const char* chosen; // the printer the dialog answers
        size_t jobs;
        const char* message; // "" for none
    };
    const Case cases[] = {
        {"printed", true, true, true, "Office", 1, ""},
        {"printed without a default printer", true, false, true, "Office", 1, ""},
        {"dialog cancelled", false, true, true, "Office", 0, ""},
        {"no printer at all", true, false, true, "", 0, "No printer is selected.\nPlease select a default printer."},
        {"job refused", true, true, false, "Office", 1, "Couldn't print document."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PrintingHost host;
        host.dialogOk = c.dialogOk;
        host.defaultPrinter = c.defaultPrinter;
        host.printOk = c.printOk;
        host.chosen = c.chosen;
        CodeView view;
        view.OnFilePrint();
        ASSERT_EQ(host.jobs.size(), c.jobs);
        if (c.jobs) {
            EXPECT_EQ(host.jobs[0].printerName, CString(c.chosen));
            EXPECT_EQ(host.jobs[0].docName, CString("Setwise"));
        }
        if (*c.message) {
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_EQ(host.shown[0].text, c.message);
            EXPECT_EQ(host.shown[0].caption, "Setwise");
            EXPECT_EQ(host.shown[0].type & 0xF0u, 0u); // no icon
        } else {
            EXPECT_TRUE(host.shown.empty());
        }
    }
}
