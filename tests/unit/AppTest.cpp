// Family binding, recent-file opening and the start-up measurement of the main program.
#include "DeviceDlg.h"
#include "PreviewPropPage.h"
#include "SetwiseApp.h"
#include "TestHost.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A program folder with copies of the test family modules.
struct ProgramFolder {
    fs::path root;
    ProgramFolder() {
        char tmpl[] = "/tmp/setwise-app-XXXXXX";
        root = mkdtemp(tmpl);
        fs::create_directories(root / "DeviceDLLs");
        fs::path built = fs::path(TEST_PROGRAM_DIR) / "DeviceDLLs";
        for (const char* m : {"DevSolvek.so", "DevBelvor.so"}) fs::copy_file(built / m, root / "DeviceDLLs" / m);
    }
    ~ProgramFolder() { fs::remove_all(root); }
};

struct AppFixture : ::testing::Test {
    RecordingHost host;
    ProgramFolder folder;
    CSetwiseApp app;
    AppFixture() { app.programFolder = folder.root.c_str(); }
    ~AppFixture() override { app.ExitInstance(); }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& m : host.shown) out.push_back(m.text);
        host.shown.clear();
        return out;
    }
};

} // namespace

TEST_F(AppFixture, FamilyNamesMatchWholeAndCaseSensitive) {
    for (const char* name : {"solvek", "Solvek ", " Solvek", "SOLVEK", ""}) {
        EXPECT_EQ(app.BindFamily(name), 0) << name;
        EXPECT_EQ(Texts(), std::vector<std::string>{"Device family not recognized."}) << name;
        EXPECT_EQ(host.shown.size(), 0u);
    }
    EXPECT_EQ(app.BindFamily("Solvek"), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(app.DocTemplates().size(), 2u);
}

TEST_F(AppFixture, ABoundFamilyIsNotLookedForAgain) {
    ASSERT_EQ(app.BindFamily("Solvek"), 1);
    fs::remove(folder.root / "DeviceDLLs" / "DevSolvek.so");
    EXPECT_EQ(app.BindFamily("Solvek"), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(app.DocTemplates().size(), 2u); // the init entry ran once
}

TEST_F(AppFixture, AMissingModuleIsLookedForEachTime) {
    fs::path module = folder.root / "DeviceDLLs" / "DevSolvek.so";
    fs::rename(module, folder.root / "elsewhere.so");
    EXPECT_EQ(app.BindFamily("Solvek"), 0);
    EXPECT_EQ(app.BindFamily("Solvek"), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Unable to locate the selected device DLL.",
                                                  "Unable to locate the selected device DLL."}));
    // Not a loadable module: the same message.
    std::ofstream(module) << "not a module";
    EXPECT_EQ(app.BindFamily("Solvek"), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Unable to locate the selected device DLL."});
    fs::remove(module);
    fs::rename(folder.root / "elsewhere.so", module);
    EXPECT_EQ(app.BindFamily("Solvek"), 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(AppFixture, AModuleWithoutItsInitEntryIsNamedOnce) {
    EXPECT_EQ(app.BindFamily("Belvor"), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: Found DeviceDLLs/DevBelvor.so, Failed to Initialize."});
    EXPECT_EQ(app.BindFamily("Belvor"), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(app.DocTemplates().empty());
}

TEST_F(AppFixture, TemplatesAreFoundByTheirDocumentNameWithItsBlank) {
    ASSERT_EQ(app.BindFamily("Solvek"), 1);
    EXPECT_NE(app.FindTemplateByDocName("Solvek01 "), nullptr);
    EXPECT_EQ(app.FindTemplateByDocName("Solvek01"), nullptr);
    EXPECT_EQ(app.FindTemplateByDocName("solvek01 "), nullptr);
    EXPECT_EQ(app.FindTemplateForDeviceId(177), app.FindTemplateByDocName("Solvek02 "));
    EXPECT_EQ(app.FindTemplateForDeviceId(178), nullptr); // Solvek03 has no template here
    EXPECT_EQ(app.FindTemplateForDeviceId(190), nullptr);
}

TEST_F(AppFixture, ARecentFileWithoutTemplateOpensNothing) {
    // 178 is Solvek03, whose module registers no template: never handed to another template.
    fs::path file = folder.root / "solvek03.tqn";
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
    EXPECT_EQ(page.TwipsToPixels(1439, 0), 95);
    EXPECT_DOUBLE_EQ(GridScale(53 + 20 * 23, 513), 514.0 / 513.0);
    EXPECT_DOUBLE_EQ(GridScale(999, 500), 2.0);
    EXPECT_DOUBLE_EQ(GridScale(10, 0), 1.0);
}

TEST(SheetScaling, WindowsKeepTheirCentreAndChildrenScale) {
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
    EXPECT_EQ(app.DocTemplates().size(), 39u);
    EXPECT_NE(app.familyDll[26], nullptr);
    EXPECT_EQ(app.familyDll[26], app.familyDll[27]);
    EXPECT_NE(app.FindTemplateByDocName("Brisko11/19 "), nullptr);
    EXPECT_EQ(app.FindTemplateByDocName("Brisko11 "), nullptr);
    EXPECT_EQ(app.FindTemplateByDocName("Abrel20 "), nullptr);
    CString name;
    app.FindTemplateByDocName("Brisko14/22 ")->GetDocString(name, CDocTemplate::fileNewName);
    EXPECT_EQ(name, "Brisko14/22");
    std::string module = std::string(TEST_BIN_DIR) + "/DeviceDLLs/DevAbrel.so";
    app.ExitInstance();
    // After exit no reference to the module remains.
    EXPECT_EQ(dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    for (HMODULE slot : app.familyDll) EXPECT_EQ(slot, nullptr);
}
