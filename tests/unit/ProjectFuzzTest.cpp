// Truncated and mutated project files must load or fail with an archive error, never crash.
#include "TestHost.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Supplies well-formed files of versions 4.21, 1.2, 1.3, 1.10, 1.50 and 2.5. Their layouts differ,
// so the mutations reach the reading code for older versions as well as the current one.
std::vector<std::vector<BYTE>> Seeds() {
    std::vector<std::vector<BYTE>> seeds;
    auto header = [](int major, int minor) {
        Bytes b;
        b.u8(0xFF).i32(96).i32(major).i32(minor);
        for (int i = 0; i < 5; ++i) b.i32(1000 * i);
        return b;
    };
    {
        Bytes b = header(4, 21);
        b.text("#include \"compiler_defs.h\"\r\n").text("").text("").text("").text("Abrel04_defs").i32(0).i32(2);
        b.i32(4).text("void UART_Init()\r\n{").text("UART_Init:\r\n").text(std::string(300, 'p')).text("").i32(2);
        b.reg(0, "SCON0", 0x10, 0).reg(1, "SBUF0", 0, 0, "x", "y", "z", "w", 1, 1).text("}").text("    ret");
        b.i32(12).text("void V()\r\n{").text("V:\r\n").text("").text("").i32(1).reg(0, "REF0CN", 8, 0x18);
        b.text("}").text("    ret");
        seeds.push_back(b.v);
    }
    {
        Bytes b = header(1, 2);
        b.plainText("Corvish01.h").i32(1).i32(3).shortText("void F()\r\n{").i32(300);
        // The 300 written just before is the length of these raw bytes, and a single byte 1 stands
        // between the two.
        b.u8(1).raw(std::string(300, 'c')).i32(1).i32(0).shortText("R").shortText("").shortText("");
        b.u8(1).u8(0).i32(0).i32(0).shortText("}");
        seeds.push_back(b.v);
    }
    {
        Bytes b = header(1, 3);
        b.shortText("Abrel01").i32(0).i32(1).i32(10).shortText("h").shortText("a").i32(0).u8(1).i32(0).u8(1);
        b.i32(2);
        for (int i = 0; i < 2; ++i)
            b.i32(i).shortText("R").shortText("").shortText("").shortText("").shortText("").u8(0x21).u8(0).i32(0).i32(0);
        b.shortText("}").shortText("    ret");
        seeds.push_back(b.v);
    }
    for (auto [major, minor, name] : {std::tuple{1, 10, "Corvish01"}, std::tuple{1, 50, "Quenmar01"},
                                      std::tuple{2, 5, "Kelmar01"}}) {
        Bytes b = header(major, minor);
        if (major == 2)
            b.text("").text("").text("").text("").text(name).i32(0).i32(1);
        else
            b.text(name).i32(0).i32(1);
        b.i32(major == 2 ? 14 : 13).text("h").text("a");
        // Version 1.10 has an extra integer before each of these two texts; 1.50 and 2.5 do not.
        if (major == 1 && minor <= 40) b.i32(0);
        b.text("");
        if (major == 1 && minor <= 40) b.i32(0);
        b.text("").i32(4);
        for (int i = 0; i < 4; ++i) b.reg(i, "R", i, 0);
        b.text("}").text("    ret");
        seeds.push_back(b.v);
    }
    return seeds;
}

// Accepts two outcomes: a load refused with one of the two expected exceptions, or a project that
// survives the full round trip. Any other exception escapes and fails the test.
void LoadAnything(const std::vector<BYTE>& bytes) {
    RecordingHost host;
    LoadedProject p;
    try {
        LoadProject(bytes, p);
    } catch (const CArchiveException&) {
        return;
    } catch (const CUserException&) {
        return;
    }
    // What loaded can be stored, reloaded and generated.
    std::vector<BYTE> stored = StoreProject(p);
    // This load stands outside the try block on purpose: whatever StoreProject writes must load
    // again without an exception.
    LoadedProject back;
    LoadProject(stored, back);
    CString code;
    back.data.GenerateCode(code);
}

} // namespace

TEST(ProjectFuzz, TruncatedAndMutatedFilesNeverCrash) {
    // The fixed seed gives the same sequence of mutations on every run, so a failure can be
    // repeated.
    std::mt19937 rng(20261217);
    auto seeds = Seeds();
    for (const auto& seed : seeds) {
        // The upper bound is inclusive, so the unchanged seed is tried as well.
        for (size_t n = 0; n <= seed.size(); ++n)
            LoadAnything(std::vector<BYTE>(seed.begin(), seed.begin() + long(n)));
        for (int round = 0; round < 3000; ++round) {
            std::vector<BYTE> f = seed;
            int edits = 1 + int(rng() % 4);
            // Erasing can empty the file, and rng() % 0 would be undefined, hence the check before
            // each edit.
            for (int e = 0; e < edits && !f.empty(); ++e) {
                size_t at = rng() % f.size();
                switch (rng() % 4) {
                case 0: f[at] = BYTE(rng()); break;
                // As the top byte of a count, 0xFF makes it negative and 0x7F makes it huge.
                case 1: f[at] = BYTE(rng() % 2 ? 0xFF : 0x7F); break;
                case 2: f.erase(f.begin() + long(at)); break;
                case 3: f.insert(f.begin() + long(at), BYTE(rng())); break;
                }
            }
            // About a third of the files are also cut to a random length from 0 to their full
            // size; adding 1 allows the full size and avoids a modulo by zero.
            if (rng() % 3 == 0) f.resize(rng() % (f.size() + 1));
            LoadAnything(f);
        }
    }
}
