// Family binding, recent-file opening and the start-up measurement of the main program.
#include "TestFolders.h"
#include "DeviceDlg.h"
#include "NewProjectDlg.h"
#include "PreviewPropPage.h"
#include "SetwiseApp.h"
#include "TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A program folder with copies of the test family modules.
struct ProgramFolder {
    fs::path root;
    // The tests delete, rename and replace modules, so they work on copies and leave the build's
    // own files alone. mkdtemp writes the final folder name into `tmpl`, which is why that is a
    // local, writable string.
    ProgramFolder() {
        std::string tmpl = TempTemplate("setwise-app");
        root = mkdtemp(tmpl.data());
        fs::create_directories(root / "DeviceDLLs");
        fs::path built = fs::path(TEST_PROGRAM_DIR) / "DeviceDLLs";
        for (const char* m : {"DevSolvek.so", "DevBelvor.so"}) fs::copy_file(built / m, root / "DeviceDLLs" / m);
    }
    ~ProgramFolder() { fs::remove_all(root); }
};

// The member order matters: the host and the folder exist before the application and are destroyed
// after it. ExitInstance runs in the destructor's body, while all three are still alive.
struct AppFixture : ::testing::Test {
    RecordingHost host;
    ProgramFolder folder;
    CSetwiseApp app;
    AppFixture() { app.programFolder = folder.root.c_str(); }
    ~AppFixture() override { app.ExitInstance(); }
    // Hands over the texts shown since the last call and empties the list, so each check sees only
    // the messages of the step before it.
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& m : host.shown) out.push_back(m.text);
        host.shown.clear();
        return out;
    }
};

} // namespace

TEST_F(AppFixture, FamilyNamesMatchWholeAndCaseSensitive) {
    // Differences in case, a blank on either side and the empty name must each be refused with one
    // message; nothing is trimmed or folded.
    for (const char* name : {"solvek", "Solvek ", " Solvek", "SOLVEK", ""}) {
        EXPECT_EQ(app.BindFamily(name), 0) << name;
        EXPECT_EQ(Texts(), std::vector<std::string>{"Device family not recognized."}) << name;
        EXPECT_EQ(host.shown.size(), 0u);
    }
    EXPECT_EQ(app.BindFamily("Solvek"), 1);
    EXPECT_TRUE(Texts().empty());
    // The count shows that the refused names registered nothing: both templates come from the one
    // successful bind.
    EXPECT_EQ(app.DocTemplates().size(), 2u);
}

TEST_F(AppFixture, ABoundFamilyIsNotLookedForAgain) {
    ASSERT_EQ(app.BindFamily("Solvek"), 1);
    // With the file gone, a second search would fail and show a message, so the quiet success
    // below proves that the bound module is reused.
    fs::remove(folder.root / "DeviceDLLs" / "DevSolvek.so");
    EXPECT_EQ(app.BindFamily("Solvek"), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(app.DocTemplates().size(), 2u); // the init entry ran once
}

TEST_F(AppFixture, AMissingModuleIsLookedForEachTime) {
    fs::path module = folder.root / "DeviceDLLs" / "DevSolvek.so";
    fs::rename(module, folder.root / "elsewhere.so");
    // Two failing binds must give two messages: a failure is not remembered as an answer for the
    // family.
    EXPECT_EQ(app.BindFamily("Solvek"), 0);
    EXPECT_EQ(app.BindFamily("Solvek"), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Unable to locate the selected device DLL.",
                                                  "Unable to locate the selected device DLL."}));
    // Not a loadable module: the same message.
    std::ofstream(module) << "not a module";
    EXPECT_EQ(app.BindFamily("Solvek"), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Unable to locate the selected device DLL."});
    // Once the real module is back in place, the bind succeeds within the same application, so the
    // three failures before it left nothing behind.
    fs::remove(module);
    fs::rename(folder.root / "elsewhere.so", module);
    EXPECT_EQ(app.BindFamily("Solvek"), 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(AppFixture, AModuleWithoutItsInitEntryIsNamedOnce) {
    // The first bind reports the missing entry and returns 0, yet the second returns 1 without a
    // message. A return of 1 therefore does not promise templates, and the list is still empty at
    // the end.
    EXPECT_EQ(app.BindFamily("Belvor"), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: Found DeviceDLLs/DevBelvor.so, Failed to Initialize."});
    EXPECT_EQ(app.BindFamily("Belvor"), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(app.DocTemplates().empty());
}

TEST_F(AppFixture, TemplatesAreFoundByTheirDocumentNameWithItsBlank) {
    ASSERT_EQ(app.BindFamily("Solvek"), 1);
    // The document name ends in a blank that belongs to it: the lookup is exact, so leaving out
    // the blank or changing the case finds nothing.
    EXPECT_NE(app.FindTemplateByDocName("Solvek01 "), nullptr);
    EXPECT_EQ(app.FindTemplateByDocName("Solvek01"), nullptr);
    EXPECT_EQ(app.FindTemplateByDocName("solvek01 "), nullptr);
    // Both lookups must lead to the same template object, here by id 177 and by name.
    EXPECT_EQ(app.FindTemplateForDeviceId(177), app.FindTemplateByDocName("Solvek02 "));
    EXPECT_EQ(app.FindTemplateForDeviceId(178), nullptr); // Solvek03 has no template here
    EXPECT_EQ(app.FindTemplateForDeviceId(190), nullptr);
}

TEST_F(AppFixture, ARecentFileWithoutTemplateOpensNothing) {
    // 178 is Solvek03, whose module registers no template: never handed to another template.
    fs::path file = folder.root / "solvek03.tqn";
    // The length is given because the data holds zero bytes, at which a plain string would end.
    // After the first byte come b2 00 00 00, which is 178 with the low byte first.
    std::ofstream(file, std::ios::binary).write("\xff\xb2\x00\x00\x00", 5);
    EXPECT_EQ(app.OpenDocumentFile(file.c_str()), nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: Could Not Find Specified Part Number."});
}

TEST(Measuring, TwipsArithmeticAndScaleFactors) {
    // 96 pixels per inch: 800 twips are 53 pixels, 350 twips 23 (each truncated alone).
    CPreviewPropPage page;
    EXPECT_EQ(page.TwipsToPixels(800, 0), 53);
    EXPECT_EQ(page.TwipsToPixels(350, 0), 23);
    EXPECT_EQ(page.TwipsToPixels(240, 1), 16);
    // At 1440 twips to the inch, 1439 * 96 / 1440 is 95.93, which must give 95 and not round up to
    // 96.
    EXPECT_EQ(page.TwipsToPixels(1439, 0), 95);
    // The expected values follow (first + 1) / second: 53 + 20 * 23 is 513, giving 514 / 513, and
    // 999 over 500 gives exactly 2. A second argument of 0 gives 1, so nothing is scaled.
    EXPECT_DOUBLE_EQ(GridScale(53 + 20 * 23, 513), 514.0 / 513.0);
    EXPECT_DOUBLE_EQ(GridScale(999, 500), 2.0);
    EXPECT_DOUBLE_EQ(GridScale(10, 0), 1.0);
}

TEST(SheetScaling, WindowsKeepTheirCentreAndChildrenScale) {
    // Only the client area scales; the frame around it keeps its size. In the second case the
    // window is 208 by 130 and the client 200 by 100, so the frame takes 8 by 30. Scaled by 1.5
    // and 2 the client is 300 by 200 and the window 308 by 230, which around the centre (204, 165)
    // starts at (50, 50). In the last case 4.5 is cut to 4, the window grows by one pixel, and
    // half of that is cut to 0, so the left and top edges stay.
    struct Case {
        CRect window, client;
        double sx, sy;
        CRect want;
    } cases[] = {
        {{100, 100, 308, 230}, {0, 0, 200, 100}, 1.0, 1.0, {100, 100, 308, 230}},
        {{100, 100, 308, 230}, {0, 0, 200, 100}, 1.5, 2.0, {50, 50, 358, 280}},
        {{100, 100, 308, 230}, {0, 0, 200, 100}, 0.5, 0.5, {150, 125, 258, 205}},
        {{0, 0, 11, 11}, {0, 0, 3, 3}, 1.5, 1.5, {0, 0, 12, 12}},
    };
    for (const Case& c : cases) {
        CRect r = CDeviceDlg::ScaleWindowRect(c.window, c.client, c.sx, c.sy);
        EXPECT_EQ(r.left, c.want.left);
        EXPECT_EQ(r.top, c.want.top);
        EXPECT_EQ(r.right, c.want.right);
        EXPECT_EQ(r.bottom, c.want.bottom);
    }
    // Children scale from the origin, not around their centre, and fractions are cut: 7 * 1.25 =
    // 8.75 gives 8, and 9 * 1.5 = 13.5 gives 13.
    CRect child = CDeviceDlg::ScaleChildRect({7, 9, 107, 29}, 1.25, 1.5);
    EXPECT_EQ(child.left, 8);
    EXPECT_EQ(child.top, 13);
    EXPECT_EQ(child.right, 133);
    EXPECT_EQ(child.bottom, 43);
}

TEST(AppModules, TheSharedModuleIsFreedOncePerFamily) {
    RecordingHost host;
    CSetwiseApp app;
    app.programFolder = fs::path(TEST_BIN_DIR).c_str();
    ASSERT_EQ(app.BindFamily("Abrel"), 1);
    ASSERT_EQ(app.BindFamily("Brisko"), 1);
    EXPECT_TRUE(host.shown.empty());
    // The total covers both families: the second bind adds its templates to those of the first,
    // although both come from one module file.
    EXPECT_EQ(app.DocTemplates().size(), 39u);
    // Slots 26 and 27 belong to Abrel and Brisko. Equal handles mean that the module is loaded
    // once and held twice, so each slot needs a release of its own.
    EXPECT_NE(app.familyDll[26], nullptr);
    EXPECT_EQ(app.familyDll[26], app.familyDll[27]);
    EXPECT_NE(app.FindTemplateByDocName("Brisko11/19 "), nullptr);
    EXPECT_EQ(app.FindTemplateByDocName("Brisko11 "), nullptr);
    EXPECT_EQ(app.FindTemplateByDocName("Abrel20 "), nullptr);
    CString name;
    // The File New name has no blank at its end, unlike the document name used for the lookup.
    app.FindTemplateByDocName("Brisko14/22 ")->GetDocString(name, CDocTemplate::fileNewName);
    EXPECT_EQ(name, "Brisko14/22");
    std::string module = std::string(TEST_BIN_DIR) + "/DeviceDLLs/DevAbrel.so";
    // With RTLD_NOLOAD, dlopen loads nothing and returns a handle only if the module is still in
    // memory. A null result thus shows that the references of both families were given up;
    // releasing just one would leave the module loaded.
    app.ExitInstance();
    // After exit no reference to the module remains.
    EXPECT_EQ(dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    for (HMODULE slot : app.familyDll) EXPECT_EQ(slot, nullptr);
}

// Every family binds the module file and init entry of its row in the family table; every family
// of the New Project list is one of them.
TEST(AppModules, EveryFamilyBindsItsOwnModuleAndEntry) {
    struct Row {
        const char *family, *module, *entry;
    };
    // The order of the rows is part of the check: a row's position is the family's slot in
    // familyDll, so a new family must go in at its slot number. Abrel and Brisko name the same
    // module and differ only in the entry.
    const Row table[] = {
        {"Solvek", "DevSolvek", "InitSolvekDLL"},    {"Belvor", "DevBelvor", "InitBelvorDLL"},
        {"Ostrel", "DevOstrel", "InitOstrelDLL"},    {"Nalvor", "DevNalvor", "InitNalvorDLL"},
        {"Parvik", "DevParvik", "InitParvikDLL"},    {"Zorvan", "DevZorvan", "InitZorvanDLL"},
        {"Jastel", "DevJastel", "InitJastelDLL"},    {"Isvar", "DevIsvar", "InitIsvarDLL"},
        {"Wendal", "DevWendal", "InitWendalDLL"},    {"Hennik", "DevHennik", "InitHennikDLL"},
        {"Kovrin", "DevKovrin", "InitKovrinDLL"},    {"Corvish", "DevCorvish", "InitCorvishDLL"},
        {"Dravik", "DevDravik", "InitDravikDLL"},    {"Kelmar", "DevKelmar", "InitKelmarDLL"},
        {"Forsk", "DevForsk", "InitForskDLL"},       {"Quenmar", "DevQuenmar", "InitQuenmarDLL"},
        {"Marrek", "DevMarrek", "InitMarrekDLL"},    {"Imbral", "DevImbral", "InitImbralDLL"},
        {"Yelvik", "DevYelvik", "InitYelvikDLL"},    {"Helvik", "DevHelvik", "InitHelvikDLL"},
        {"Ulvric", "DevUlvric", "InitUlvricDLL"},    {"Rivask", "DevRivask", "InitRivaskDLL"},
        {"Dunmar", "DevDunmar", "InitDunmarDLL"},    {"Erwold", "DevErwold", "InitErwoldDLL"},
        {"Faskin", "DevFaskin", "InitFaskinDLL"},    {"Calvet", "DevCalvet", "InitCalvetDLL"},
        {"Abrel", "DevAbrel", "InitAbrelDLL"},       {"Brisko", "DevAbrel", "InitBriskoDLL"},
        {"Elvrin", "DevElvrin", "InitElvrinDLL"},    {"Vantor", "DevVantor", "InitVantorDLL"},
        {"Tarven", "DevTarven", "InitTarvenDLL"},    {"Galmor", "DevGalmor", "InitGalmorDLL"},
        {"Ambrek", "DevAmbrek", "InitAmbrekDLL"},    {"Jorvek", "DevJorvek", "InitJorvekDLL"},
        {"Gorvan", "DevGorvan", "InitGorvanDLL"},    {"Lorvin", "DevLorvin", "InitLorvinDLL"},
    };
    // One program folder where each module file is a copy of a module with every entry.
    std::string tmpl = TempTemplate("setwise-families");
    const fs::path root = mkdtemp(tmpl.data());
    fs::create_directories(root / "DeviceDLLs");
    // Skipping existing files is needed for DevAbrel, which two rows name; the second copy would
    // otherwise throw.
    for (const Row& row : table)
        fs::copy_file(TEST_MODULE_EVERY_ENTRY, root / "DeviceDLLs" / (std::string(row.module) + ".so"),
                      fs::copy_options::skip_existing);
    {
        // This block ends the application and its host before the folder with the module files is
        // deleted.
        RecordingHost host;
        CSetwiseApp app;
        app.programFolder = root.c_str();
        for (size_t slot = 0; slot < std::size(table); ++slot) {
            const Row& row = table[slot];
            // Cleared before each bind, so that a value left by the row before cannot pass for
            // this one when no entry runs.
            unsetenv("SETWISE_BOUND_ENTRY");
            EXPECT_EQ(app.BindFamily(row.family), 1) << row.family;
            const char* bound = getenv("SETWISE_BOUND_ENTRY");
            EXPECT_STREQ(bound ? bound : "", row.entry) << row.family;
            EXPECT_NE(app.familyDll[slot], nullptr) << row.family;
            Dl_info info{};
            // The module files are copies of one another, so finding the entry does not tell which
            // file was loaded. dladdr names the file that the entry's address lies in; for Brisko
            // that must be DevAbrel.so.
            if (app.familyDll[slot] && dladdr(GetProcAddress(app.familyDll[slot], row.entry), &info)) {
                EXPECT_EQ(fs::path(info.dli_fname).filename(), std::string(row.module) + ".so") << row.family;
            }
        }
        // No bind in the loop may show a message; any that did is reported with its text.
        for (const auto& shown : host.shown) ADD_FAILURE() << shown.text;
        app.ExitInstance();
    }
    // This checks one direction only: a listed family without a row fails, while a row that the
    // list does not offer passes.
    for (const CString& family : CNewProjectDlg::Families())
        EXPECT_TRUE(std::any_of(std::begin(table), std::end(table), [&](const Row& r) { return family == r.family; }))
            << family.c_str();
    fs::remove_all(root);
}
