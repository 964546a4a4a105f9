/*
 * Exercises CProfile, which stores strings and integers by section and entry, and CRecentFileList,
 * which keeps a bounded newest-first list in those same settings. A static object points
 * XDG_CONFIG_HOME at a temporary folder before the tests run, so real files are written there and
 * can be inspected. Organisation() derives a name from the running test, which keeps the tests
 * from seeing each other's entries. Many checks write through one CProfile and read through
 * another, so the answer has to come from what was stored. WriteCounter watches the folder to tell
 * how often a file is replaced.
 */
#include "Profile.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Settings of this test program go to a fresh folder, set before anything can read the
// variable, and never to the user's own configuration.
struct ConfigHome {
    ConfigHome() {
        // mkdtemp overwrites the six X characters in place, so the template has to be a mutable
        // string. If it fails, path stays empty, and tests that depend on the folder assert on
        // that.
        std::string tmpl = (fs::temp_directory_path() / "setwise-profile-XXXXXX").string();
        if (mkdtemp(tmpl.data())) {
            path = tmpl;
            // The last argument, 1, replaces a value inherited from the user's environment; with 0
            // an existing setting would win.
            setenv("XDG_CONFIG_HOME", tmpl.c_str(), 1);
        }
    }
    ~ConfigHome() {
        // The error_code overload reports a failed removal through ec, so a file system error does
        // not throw out of the destructor.
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    fs::path path;
};
// Being static, it lives until the program exits, so the folder outlasts every test and is removed
// afterwards.
ConfigHome configHome;

// Organisation name of its own for each test, so every test starts with no settings.
CString Organisation() {
    // current_test_info() is null while no test is running, so call this only from inside a test
    // body. In IntsRoundTrip the result is "Setwise Test IntsRoundTrip".
    return CString("Setwise Test ") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

const char* const kApp = "Setwise";

// Reads without newline translation. A file that cannot be opened gives an empty string, so
// callers check for existence first when the difference matters.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Copies the filled positions, not the capacity, into plain strings so that whole lists can be
// compared byte for byte, order included.
std::vector<std::string> Entries(const CRecentFileList& list) {
    std::vector<std::string> v;
    for (int i = 0; i < list.GetCount(); ++i) v.push_back(list[i].str());
    return v;
}

// Counts the times a file in a folder is saved: written to a temporary file beside it (a name
// of its own each time), which is then renamed into its place.
class WriteCounter {
public:
    // The watch sees only renames that happen after construction, so create the counter right
    // before the write to be measured. The folder must already exist.
    WriteCounter(const fs::path& folder, std::string name) : name_(std::move(name)) {
        // Non-blocking mode makes read() return -1 once the queue is empty, which ends the loop in
        // Count(); a blocking descriptor would hang there.
        fd_ = inotify_init1(IN_NONBLOCK);
        // IN_MOVED_FROM reports the old name of a rename, here the temporary file, so each save
        // gives one event. Watching the folder also keeps working when the target file itself is
        // replaced.
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM);
    }
    ~WriteCounter() {
        if (fd_ >= 0) close(fd_);
    }
    bool Ok() const { return fd_ >= 0; }
    // Drains the queued events and adds them to the running total, so a second call returns the
    // earlier count plus anything new.
    int Count() {
        // The buffer is read as inotify_event records, hence the alignment. One read() can deliver
        // several of them.
        alignas(inotify_event) char buf[16384];
        ssize_t n;
        while ((n = read(fd_, buf, sizeof buf)) > 0)
            for (char* at = buf; at < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(at);
                // rfind with position 0 matches only at the start. For "Setwise.conf" the name
                // "Setwise.conf.ab12" counts, while "Setwise.conf" itself does not, because of the
                // added dot.
                if (e->len && std::string(e->name).rfind(name_ + ".", 0) == 0) ++count_;
                // Records vary in length: e->len covers the name with its padding and is added to
                // the fixed part to reach the next record.
                at += sizeof(inotify_event) + e->len;
            }
        return count_;
    }

private:
    int fd_ = -1;
    std::string name_;
    int count_ = 0;
};

}  // namespace

TEST(Profile, TestsUseTheirOwnConfigFolder) {
    ASSERT_FALSE(configHome.path.empty());
    const char* env = getenv("XDG_CONFIG_HOME");
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(fs::path(env), configHome.path);
}

TEST(Profile, StringsRoundTripByteForByte) {
    ASSERT_FALSE(configHome.path.empty());
    // The values contain characters that an INI file could treat as syntax, escapes or line ends,
    // plus bytes that are not valid UTF-8. The Utf8 literal is split before its "e" because that
    // letter is a hex digit and would otherwise extend the \x9F escape.
    struct Case {
        const char* section;
        const char* entry;
        std::string value;
    } cases[] = {
        {"Settings", "Plain", "value"},
        {"Settings", "Empty", ""},
        {"Settings", "Spaces", "  leading and trailing  "},
        {"Settings", "Comma", "a, b,c"},
        {"Settings", "IniSyntax", "x=y;z # [not a section]"},
        {"Settings", "Quotes", "\"quoted\" 'single'"},
        {"Settings", "Lines", "line1\r\nline2\n"},
        {"Settings", "Marker", "@ByteArray(zz)"},
        {"Settings", "Percent", "%41%%20"},
        {"Settings", "WindowsPath", "C:\\Projects\\My Device\\board.swp"},
        {"Settings", "UnixPath", "/home/user/My Projects/board.swp"},
        {"Settings", "Utf8", "Gr\xC3\xBC\xC3\x9F" "e"},
        {"Settings", "Latin1", "\xE9t\xE9 \xFF"},
        {"Settings", "Control", "\x01\x1F\x7F"},
        {"Recent File List", "File1", "/tmp/a.swp"},
        {"General", "Entry", "general section"},
        {"Device Options", "Last Device", "PIC 16F84"},
    };
    CProfile writer(Organisation(), kApp);
    // All values are written before any is read back, so an entry that disturbs a neighbour is
    // noticed too. c_str() is enough because no value contains a zero byte.
    for (const Case& c : cases) EXPECT_EQ(writer.WriteProfileString(c.section, c.entry, c.value.c_str()), TRUE);

    CProfile reader(Organisation(), kApp);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.entry);
        // The default equals none of the stored values, so a lost entry cannot pass as a match,
        // not even for the empty string.
        EXPECT_EQ(reader.GetProfileString(c.section, c.entry, "<default>").str(), c.value);
    }
}

TEST(Profile, IntsRoundTrip) {
    const int values[] = {0, 1, -1, 42, 65535, INT_MAX, INT_MIN};
    CProfile writer(Organisation(), kApp);
    // The entry name is built from the value: -1 is stored under "N-1", so each number has its own
    // entry.
    for (int v : values) EXPECT_EQ(writer.WriteProfileInt("Numbers", FormatString("N%d", v), v), TRUE);

    CProfile reader(Organisation(), kApp);
    for (int v : values) {
        SCOPED_TRACE(v);
        // 7 is not among the values, so falling back to the default would show.
        EXPECT_EQ(reader.GetProfileInt("Numbers", FormatString("N%d", v), 7), v);
        // Integers are kept as decimal text, which makes them readable as strings as well.
        EXPECT_EQ(reader.GetProfileString("Numbers", FormatString("N%d", v)), FormatString("%d", v));
    }
}

TEST(Profile, AbsentOrUnreadableGivesDefault) {
    CProfile p(Organisation(), kApp);
    ASSERT_EQ(p.WriteProfileString("Numbers", "Text", "abc"), TRUE);
    // The whole text has to be a number: "12abc" gives the default and not 12. Likewise
    // 99999999999 does not fit an int and gives the default instead of a truncated value.
    ASSERT_EQ(p.WriteProfileString("Numbers", "Trailing", "12abc"), TRUE);
    ASSERT_EQ(p.WriteProfileString("Numbers", "TooBig", "99999999999"), TRUE);
    ASSERT_EQ(p.WriteProfileString("Numbers", "Empty", ""), TRUE);
    ASSERT_EQ(p.WriteProfileString("Numbers", "Written", "12"), TRUE);

    struct Case {
        const char* section;
        const char* entry;
        int expected;
    } cases[] = {
        {"Numbers", "Missing", -5}, {"Nowhere", "Written", -5}, {"Numbers", "Text", -5},
        {"Numbers", "Trailing", -5}, {"Numbers", "TooBig", -5}, {"Numbers", "Empty", -5},
        {"Numbers", "Written", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.entry);
        EXPECT_EQ(p.GetProfileInt(c.section, c.entry, -5), c.expected);
    }

    EXPECT_EQ(p.GetProfileString("Numbers", "Missing", "fallback"), "fallback");
    EXPECT_EQ(p.GetProfileString("Numbers", "Missing"), "");
    // A null default counts as an empty string.
    EXPECT_EQ(p.GetProfileString("Numbers", "Missing", nullptr), "");
    // Present but empty is not absent.
    EXPECT_EQ(p.GetProfileString("Numbers", "Empty", "fallback"), "");
}

TEST(Profile, StoredAsIniFileUnderConfigHome) {
    ASSERT_FALSE(configHome.path.empty());
    // Spaces, a comma and a full stop have to reach the folder name unchanged, as the path built
    // below uses the same text.
    const CString org = "Setwise - Quarrow, Inc.";
    const CString app = CString("Setwise ") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    CProfile p(org, app);
    ASSERT_EQ(p.WriteProfileString("Settings", "Colour", "blue"), TRUE);
    ASSERT_EQ(p.WriteProfileInt("Settings", "Width", 640), TRUE);

    // Saved on write, not when the object goes away.
    const fs::path file = configHome.path / org.str() / (app.str() + ".conf");
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    std::string text = ReadFile(file);
    EXPECT_NE(text.find("[Settings]"), std::string::npos) << text;
    EXPECT_NE(text.find("Colour=blue"), std::string::npos) << text;
    EXPECT_NE(text.find("Width=640"), std::string::npos) << text;
}

TEST(Profile, NamesKeepSettingsApart) {
    const CString org = Organisation();
    // Organisation, application and section all take part in the lookup. The same entry "E" is
    // written to four places that differ in one or more of these, and each must keep its own
    // value.
    CProfile a(org, "First"), b(org, "Second"), c(org + " Other", "First");
    ASSERT_EQ(a.WriteProfileString("S", "E", "a"), TRUE);
    ASSERT_EQ(b.WriteProfileString("S", "E", "b"), TRUE);
    ASSERT_EQ(c.WriteProfileString("S", "E", "c"), TRUE);
    ASSERT_EQ(a.WriteProfileString("T", "E", "a in T"), TRUE);

    EXPECT_EQ(CProfile(org, "First").GetProfileString("S", "E"), "a");
    EXPECT_EQ(CProfile(org, "Second").GetProfileString("S", "E"), "b");
    EXPECT_EQ(CProfile(org + " Other", "First").GetProfileString("S", "E"), "c");
    EXPECT_EQ(CProfile(org, "First").GetProfileString("T", "E"), "a in T");
    EXPECT_EQ(CProfile(org, "Second").GetProfileString("T", "E", "none"), "none");
}

TEST(Profile, NullValueRemovesEntryAndNullEntryRemovesSection) {
    CProfile p(Organisation(), kApp);
    ASSERT_EQ(p.WriteProfileString("A", "One", "1"), TRUE);
    ASSERT_EQ(p.WriteProfileString("A", "Two", "2"), TRUE);
    ASSERT_EQ(p.WriteProfileString("B", "One", "b1"), TRUE);

    EXPECT_EQ(p.WriteProfileString("A", "One", nullptr), TRUE);
    // A new object reads the stored state, and the default "gone" separates a removed entry from
    // one that is merely empty.
    EXPECT_EQ(CProfile(Organisation(), kApp).GetProfileString("A", "One", "gone"), "gone");
    EXPECT_EQ(CProfile(Organisation(), kApp).GetProfileString("A", "Two", "gone"), "2");

    EXPECT_EQ(p.WriteProfileString("A", nullptr, nullptr), TRUE);
    EXPECT_EQ(CProfile(Organisation(), kApp).GetProfileString("A", "Two", "gone"), "gone");
    // Section B also has an entry "One", so this shows that neither removal reached beyond section
    // A.
    EXPECT_EQ(CProfile(Organisation(), kApp).GetProfileString("B", "One", "gone"), "b1");
}

TEST(Profile, WriteReportsFailureToSave) {
    ASSERT_FALSE(configHome.path.empty());
    // A plain file where the organisation folder has to go.
    const CString org = Organisation();
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // profile tries to create a folder of that name.
    std::ofstream(configHome.path / org.str()) << "in the way";
    CProfile p(org, kApp);
    EXPECT_EQ(p.WriteProfileString("S", "E", "v"), FALSE);
    EXPECT_EQ(p.WriteProfileInt("S", "N", 1), FALSE);
}

TEST(Profile, RecentListKeepsMostRecentFirst) {
    CProfile p(Organisation(), kApp);
    CRecentFileList list(p, 4);
    EXPECT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list.GetCount(), 0);

    // The steps run on one list, so each expected result builds on the step before it.
    struct Step {
        const char* add;
        std::vector<std::string> expected;
    } steps[] = {
        {"/p/a.swp", {"/p/a.swp"}},
        {"/p/b.swp", {"/p/b.swp", "/p/a.swp"}},
        {"/p/c.swp", {"/p/c.swp", "/p/b.swp", "/p/a.swp"}},
        {"/p/d.swp", {"/p/d.swp", "/p/c.swp", "/p/b.swp", "/p/a.swp"}},
        {"/p/e.swp", {"/p/e.swp", "/p/d.swp", "/p/c.swp", "/p/b.swp"}},  // oldest dropped
        {"/p/c.swp", {"/p/c.swp", "/p/e.swp", "/p/d.swp", "/p/b.swp"}},  // moved to front
        {"/p/c.swp", {"/p/c.swp", "/p/e.swp", "/p/d.swp", "/p/b.swp"}},  // already first
        {"/p/b.swp", {"/p/b.swp", "/p/c.swp", "/p/e.swp", "/p/d.swp"}},  // last moved to front
        {"/p/B.swp", {"/p/B.swp", "/p/b.swp", "/p/c.swp", "/p/e.swp"}},  // other bytes, other file
        {"", {"/p/B.swp", "/p/b.swp", "/p/c.swp", "/p/e.swp"}},          // nothing to add
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.add);
        list.Add(s.add);
        EXPECT_EQ(Entries(list), s.expected);
        // GetSize() is the capacity and stays 4, while GetCount() follows the entries.
        EXPECT_EQ(list.GetSize(), 4);
    }
    // Positions outside the list, past the end or negative, read as an empty string.
    EXPECT_EQ(list[4], "");
    EXPECT_EQ(list[-1], "");
}

TEST(Profile, RecentListRemoves) {
    CProfile p(Organisation(), kApp);
    struct Case {
        int index;
        std::vector<std::string> expected;
    } cases[] = {
        {0, {"b", "c", "d"}}, {3, {"a", "b", "c"}}, {1, {"a", "c", "d"}},
        {4, {"a", "b", "c", "d"}}, {-1, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        CRecentFileList list(p, 4);
        // Add puts each name in front, so adding d, c, b, a yields a, b, c, d.
        for (const char* f : {"d", "c", "b", "a"}) list.Add(f);
        // Index 1 removes "b" and closes the gap. The indexes 4 and -1 are out of range and leave
        // the list as it was.
        list.Remove(c.index);
        EXPECT_EQ(Entries(list), c.expected);
    }
}

TEST(Profile, RecentListSurvivesWriteAndRead) {
    {
        CProfile p(Organisation(), kApp);
        CRecentFileList list(p, 4);
        // Five names go into four places, so "/p/a.swp", the oldest, drops out before the list is
        // written.
        for (const char* f : {"/p/a.swp", "/p/b b.swp", "/p/c,d.swp", "/p/\xE9.swp", "/p/e.swp"}) list.Add(f);
        list.WriteList();
    }
    const std::vector<std::string> written = {"/p/e.swp", "/p/\xE9.swp", "/p/c,d.swp", "/p/b b.swp"};
    {
        CProfile p(Organisation(), kApp);
        // Stored entries count from 1: position 0, the newest, is File1.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p.GetProfileString("Recent File List", FormatString("File%d", i + 1)).str(), written[size_t(i)]);

        CRecentFileList list(p, 4);
        list.ReadList();
        EXPECT_EQ(Entries(list), written);

        // A shorter list leaves nothing of the longer one behind.
        list.Remove(0);
        // The first removal moves the next name to position 0, so the two calls take out
        // "/p/e.swp" and "/p/\xE9.swp".
        list.Remove(0);
        list.WriteList();
    }
    CProfile p(Organisation(), kApp);
    CRecentFileList list(p, 4);
    // ReadList must replace what the list already holds; this name would otherwise remain.
    list.Add("/p/stale.swp");
    list.ReadList();
    EXPECT_EQ(Entries(list), std::vector<std::string>({"/p/c,d.swp", "/p/b b.swp"}));
    // Getting the default back proves that the entries were removed and not just blanked, since a
    // blank entry would read as "".
    EXPECT_EQ(p.GetProfileString("Recent File List", "File3", "none"), "none");
    EXPECT_EQ(p.GetProfileString("Recent File List", "File4", "none"), "none");
}

TEST(Profile, RecentListReadsWhatFitsAndSkipsGaps) {
    CProfile p(Organisation(), kApp);
    struct Stored {
        const char* entry;
        const char* value;
    } stored[] = {
        {"File1", "/p/one.swp"}, {"File2", ""}, {"File3", "/p/three.swp"},
        {"File4", "/p/one.swp"}, {"File5", "/p/five.swp"}, {"File6", "/p/six.swp"},
    };
    // The entries are written directly because Add ignores an empty name and moves a repeated one
    // to the front, so a list could not produce this state.
    for (const Stored& s : stored) ASSERT_EQ(p.WriteProfileString("Recent File List", s.entry, s.value), TRUE);

    // The size limits which entries are looked at, not how many names are found. Size 4 covers
    // File1 to File4, skips the empty File2 and the repeated File4, and gives two names; File5 is
    // not pulled in to fill up.
    struct Case {
        int size;
        std::vector<std::string> expected;
    } cases[] = {
        {0, {}},
        {1, {"/p/one.swp"}},
        {4, {"/p/one.swp", "/p/three.swp"}},
        {5, {"/p/one.swp", "/p/three.swp", "/p/five.swp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        CRecentFileList list(p, c.size);
        list.ReadList();
        EXPECT_EQ(list.GetSize(), c.size);
        EXPECT_EQ(Entries(list), c.expected);
    }
}

TEST(Profile, RecentListIsSavedInOneWrite) {
    ASSERT_FALSE(configHome.path.empty());
    const CString org = Organisation();
    CProfile p(org, kApp);
    // This first save also creates the organisation folder, which the watch below needs.
    ASSERT_EQ(p.WriteProfileString("Settings", "Kept", "yes"), TRUE);
    struct Case {
        int size;
        std::vector<const char*> files;
    } cases[] = {{4, {"/p/a.swp", "/p/b.swp", "/p/c.swp", "/p/d.swp", "/p/e.swp"}},
                 {8, {"/p/1.swp", "/p/2.swp", "/p/3.swp", "/p/4.swp", "/p/5.swp", "/p/6.swp", "/p/7.swp", "/p/8.swp"}},
                 {4, {"/p/only.swp"}},
                 {4, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.size());
        CRecentFileList list(p, c.size);
        for (const char* f : c.files) list.Add(f);
        // Created after the Add calls and just before WriteList, so only the list's own save is
        // counted.
        WriteCounter writes(configHome.path / org.str(), std::string(kApp) + ".conf");
        ASSERT_TRUE(writes.Ok());
        list.WriteList();
        // One save covers all entries, eight of them in the second case, and also the removal of
        // the leftover entry when the list is empty.
        EXPECT_EQ(writes.Count(), 1);
        CRecentFileList back(p, c.size);
        back.ReadList();
        EXPECT_EQ(Entries(back), Entries(list));
    }
    EXPECT_EQ(p.GetProfileString("Settings", "Kept"), "yes");
}
