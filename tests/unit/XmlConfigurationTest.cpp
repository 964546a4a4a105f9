// Reading the XML configuration file (.kvp): texts, register records, value conversion and load failures.
#include "TestHost.h"
#include "XmlConfiguration.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

namespace fs = std::filesystem;

namespace {

using Record = std::tuple<std::string, std::string, int>; // name, page, value

// Turns records into tuples of standard types, which GoogleTest can compare and print without
// help.
std::vector<Record> Records(const std::vector<ImportedSFR>& list) {
    std::vector<Record> out;
    for (const ImportedSFR& r : list) out.emplace_back(r.name.str(), r.page.str(), r.value);
    return out;
}

// The parts are inserted without escaping, so a case can pass markup on purpose, such as <n>5</n>
// as the value. Another tag gives a record of the same shape under a different element name.
std::string Sfr(const std::string& name, const std::string& page, const std::string& value,
                const std::string& tag = "Device_SFR") {
    return "<" + tag + "><SFR_Name>" + name + "</SFR_Name><SFR_Page>" + page + "</SFR_Page><SFR_Value>" + value +
           "</SFR_Value></" + tag + ">";
}

// A whole file: declaration, then the root with the given content.
std::string Doc(const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DeviceConfiguration>\n" + content + "\n</DeviceConfiguration>\n";
}

// The three texts that ReadsTextsAndRecordsOfANormalFile expects back. Their order in the file
// differs from the order of the reader's output parameters.
const std::string kHeader = "<WorkingDirectory>/home/u/work</WorkingDirectory>\n"
                            "<ProjectName>Demo</ProjectName>\n"
                            "<SelectedDevice>Abrel04</SelectedDevice>\n";

struct Result {
    // Starts at a value that is neither the 1 for success nor the 0 for a failed load, so a result
    // that was never filled in cannot pass for either.
    int rc = -1;
    CString project, workingDir, device;
    std::vector<ImportedSFR> sfrs;
};

// GoogleTest builds a new fixture for each test, so each one has its own folder and its own list
// of recorded messages. The host member registers itself when constructed and unregisters when
// destroyed, which covers SetUp, the test body and TearDown.
class XmlConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "setwise-xml-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // writable buffer. If it fails, the fatal assertion makes GoogleTest skip the test body,
        // and nothing is written to an unset folder.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // With an error code, remove_all reports trouble without throwing, so a failed cleanup
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    CString Write(const std::string& content, const std::string& name = "config.kvp") {
        fs::path p = dir / name;
        // Binary mode keeps CR LF and other bytes exactly as given. The stream is a temporary, so
        // the file is flushed and closed at the end of this statement, before a caller reads it.
        // Writing the same name again replaces the earlier content, which the loops over cases
        // rely on.
        std::ofstream(p, std::ios::binary) << content;
        return CString(p.string());
    }

    // Always starts with an empty record list. Tests that need records in the list beforehand call
    // ReadXmlConfiguration themselves.
    Result Read(const CString& path) {
        Result r;
        r.rc = ReadXmlConfiguration(path, r.project, r.workingDir, r.device, r.sfrs);
        return r;
    }
    Result ReadText(const std::string& content) { return Read(Write(content)); }

    RecordingHost host;
    fs::path dir;
};

TEST_F(XmlConfigurationTest, ReadsTextsAndRecordsOfANormalFile) {
    Result r = ReadText(Doc(kHeader + "<DeviceSFRs>\n" + Sfr("P0MDOUT", "0", "255") + "\n" +
                            Sfr("XBR1", "F", "64") + "\n</DeviceSFRs>"));
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.device, "Abrel04");
    EXPECT_EQ(r.project, "Demo");
    EXPECT_EQ(r.workingDir, "/home/u/work");
    EXPECT_EQ(Records(r.sfrs), (std::vector<Record>{{"P0MDOUT", "0", 255}, {"XBR1", "F", 64}}));
    EXPECT_TRUE(host.shown.empty());
}

// The reader must add to the caller's list without clearing it, so OLD stays in front of NEW.
TEST_F(XmlConfigurationTest, AppendsAfterRecordsAlreadyInTheList) {
    CString project, workingDir, device;
    std::vector<ImportedSFR> list{{"OLD", "1", 5}};
    int rc = ReadXmlConfiguration(Write(Doc(kHeader + "<DeviceSFRs>" + Sfr("NEW", "0", "7") + "</DeviceSFRs>")),
                                  project, workingDir, device, list);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(Records(list), (std::vector<Record>{{"OLD", "1", 5}, {"NEW", "0", 7}}));
}

TEST_F(XmlConfigurationTest, ValueConvertsLikeAtoiAndClamps) {
    // Conversion skips leading white space, takes one optional sign and stops at the first
    // character that is no digit: " 12abc" gives 12, "0x1F" gives 0, and "  -  3" gives 0 because
    // a blank follows the sign. The C standard leaves atoi undefined for values out of range, so
    // the last cases fix the result at INT_MAX or INT_MIN.
    const std::vector<std::pair<std::string, int>> cases = {
        {"255", 255},
        {" 12abc", 12},
        {"0x1F", 0},
        {"-1", -1},
        {"", 0},
        {"+7", 7},
        {"  -  3", 0},
        {"--3", 0},
        {"abc", 0},
        {"3 4", 3},
        {"\t 42", 42},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"123456789012345678901234567890", INT_MAX},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("value text \"" + text + "\"");
        Result r = ReadText(Doc("<DeviceSFRs>" + Sfr("R", "0", text) + "</DeviceSFRs>"));
        ASSERT_EQ(r.rc, 1);
        // Checked first because sfrs[0] is read next. Text that is no number must still give a
        // record, with value 0.
        ASSERT_EQ(r.sfrs.size(), 1u);
        EXPECT_EQ(r.sfrs[0].value, expected);
    }
}

// The tag matters only for finding the first record. BEFORE comes ahead of the first Device_SFR
// and is left out, while B is taken although its tag is Register. The comment and the loose text
// between records are passed over.
TEST_F(XmlConfigurationTest, RecordsStartAtFirstDeviceSfrAndTakeEveryFollowingElement) {
    Result r = ReadText(Doc("<DeviceSFRs>\n" + Sfr("BEFORE", "0", "1", "Other") + "\n" + Sfr("A", "0", "10") +
                            "\n<!-- comment -->\n" + Sfr("B", "1", "20", "Register") + "\ntext between\n" +
                            Sfr("C", "2", "30") + "\n</DeviceSFRs>"));
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(Records(r.sfrs), (std::vector<Record>{{"A", "0", 10}, {"B", "1", 20}, {"C", "2", 30}}));
}

// Records are not merged by name, so a register written twice keeps both values in file order.
TEST_F(XmlConfigurationTest, SameNameTwiceKeepsBothInOrder) {
    Result r = ReadText(Doc("<DeviceSFRs>" + Sfr("TMOD", "0", "1") + Sfr("TMOD", "0", "2") + "</DeviceSFRs>"));
    EXPECT_EQ(Records(r.sfrs), (std::vector<Record>{{"TMOD", "0", 1}, {"TMOD", "0", 2}}));
}

TEST_F(XmlConfigurationTest, ElementTextsAsTheReaderGivesThem) {
    struct Case {
        const char* label;
        std::string xml;      // element content as written in the file
        std::string expected; // text read back
    };
    // Plain text is trimmed and its runs of white space become one blank, but CDATA keeps its
    // blanks. Only the first child counts, so a leading element or comment gives an empty text
    // even when text follows. In the UTF-8 case the literal is split before the e, because e is a
    // hex digit and would otherwise become part of the \x9F escape.
    const std::vector<Case> cases = {
        {"empty element", "", ""},
        {"windows path with blanks", "C:\\My Projects\\demo dir", "C:\\My Projects\\demo dir"},
        {"surrounding blanks dropped", "  padded  ", "padded"},
        {"runs of white space become one blank", "\n  two \t\r\n words\n", "two words"},
        {"white space only", "  \n ", ""},
        {"entities replaced", "a &amp; b &lt;c&gt;", "a & b <c>"},
        {"utf-8 bytes unchanged", "Gr\xC3\xBC\xC3\x9F" "e", "Gr\xC3\xBC\xC3\x9F" "e"},
        {"cdata", "<![CDATA[x<y]]>", "x<y"},
        {"cdata keeps its blanks", "<![CDATA[ x  y ]]>", " x  y "},
        {"first child an element", "<b>inner</b>tail", ""},
        {"first child a comment", "<!-- c -->after", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const char* tag : {"WorkingDirectory", "ProjectName", "SelectedDevice", "SFR_Name", "SFR_Page"}) {
            SCOPED_TRACE(tag);
            std::string element = std::string("<") + tag + ">" + c.xml + "</" + tag + ">";
            // Both letters are needed, since SelectedDevice also starts with S but belongs
            // directly under the root.
            bool inRecord = tag[0] == 'S' && tag[1] == 'F';
            // The SFR_ elements are read only as part of a record, so they get a Device_SFR around
            // them; the others go straight into the root.
            std::string content = inRecord ? "<DeviceSFRs><Device_SFR>" + element + "</Device_SFR></DeviceSFRs>" : element;
            Result r = ReadText(Doc(content));
            ASSERT_EQ(r.rc, 1);
            std::string got;
            if (std::string(tag) == "WorkingDirectory") got = r.workingDir.str();
            if (std::string(tag) == "ProjectName") got = r.project.str();
            if (std::string(tag) == "SelectedDevice") got = r.device.str();
            if (inRecord) {
                ASSERT_EQ(r.sfrs.size(), 1u);
                got = std::string(tag) == "SFR_Name" ? r.sfrs[0].name.str() : r.sfrs[0].page.str();
            }
            EXPECT_EQ(got, c.expected);
        }
    }
}

// A failed load returns 0, shows exactly one message and leaves the outputs alone: the three texts
// stay empty and the record already in the list survives.
TEST_F(XmlConfigurationTest, LoadFailureShowsMessageAndFillsNothing) {
    struct Case {
        const char* label;
        const char* content; // nullptr: no file written
    };
    const std::vector<Case> cases = {
        {"missing file", nullptr},
        {"empty file", ""},
        {"unclosed element", "<DeviceConfiguration><SelectedDevice>Abrel04</SelectedDevice>"},
        {"mismatched end tag", "<DeviceConfiguration><ProjectName>x</Project></DeviceConfiguration>"},
        {"not xml", "SelectedDevice=Abrel04\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The host lives for the whole test, so messages of the previous case must go before this
        // one's are counted.
        host.shown.clear();
        // Only a null pointer means no file. The empty string is not null, so that case writes a
        // file of zero bytes.
        CString path = c.content ? Write(c.content, "bad.kvp") : CString((dir / "absent.kvp").string());
        CString project, workingDir, device;
        std::vector<ImportedSFR> list{{"KEEP", "3", 9}};
        int rc = ReadXmlConfiguration(path, project, workingDir, device, list);
        EXPECT_EQ(rc, 0);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, "XML File unable to load");
        EXPECT_EQ(host.shown[0].caption, "");
        EXPECT_EQ(host.shown[0].type, UINT(MB_OK));
        EXPECT_TRUE(project.IsEmpty());
        EXPECT_TRUE(workingDir.IsEmpty());
        EXPECT_TRUE(device.IsEmpty());
        EXPECT_EQ(Records(list), (std::vector<Record>{{"KEEP", "3", 9}}));
    }
}

// A well-formed file that lacks elements is not a load failure: the result is still 1 with no
// message, even when the root has another name. Missing texts come back empty and a missing value
// as 0.
TEST_F(XmlConfigurationTest, MissingElementsGiveEmptyResultsWithoutMessage) {
    const std::string wd = "<WorkingDirectory>W</WorkingDirectory>";
    const std::string pn = "<ProjectName>P</ProjectName>";
    const std::string sd = "<SelectedDevice>D</SelectedDevice>";
    const std::string sfrs = "<DeviceSFRs>" + Sfr("R", "1", "2") + "</DeviceSFRs>";
    struct Case {
        const char* label;
        std::string file;
        std::string wd, project, device;
        std::vector<Record> records;
    };
    // An empty Device_SFR still counts as a record and starts the list, so S after it is taken
    // although its tag is X. With repeated elements the first one wins, and LATER in the second
    // DeviceSFRs is ignored.
    const std::vector<Case> cases = {
        {"no DeviceConfiguration", "<Configuration>" + wd + pn + sd + sfrs + "</Configuration>", "", "", "", {}},
        {"no WorkingDirectory", Doc(pn + sd + sfrs), "", "P", "D", {{"R", "1", 2}}},
        {"no ProjectName", Doc(wd + sd + sfrs), "W", "", "D", {{"R", "1", 2}}},
        {"no SelectedDevice", Doc(wd + pn + sfrs), "W", "P", "", {{"R", "1", 2}}},
        {"no DeviceSFRs", Doc(wd + pn + sd), "W", "P", "D", {}},
        {"Device_SFR outside DeviceSFRs", Doc(wd + pn + sd + Sfr("R", "1", "2")), "W", "P", "D", {}},
        {"texts nested one level too deep", Doc("<Group>" + wd + pn + sd + "</Group>" + sfrs), "", "", "",
         {{"R", "1", 2}}},
        {"no Device_SFR", Doc(wd + pn + sd + "<DeviceSFRs>" + Sfr("R", "1", "2", "Other") + "</DeviceSFRs>"), "W",
         "P", "D", {}},
        {"empty DeviceSFRs", Doc(wd + pn + sd + "<DeviceSFRs/>"), "W", "P", "D", {}},
        {"record without SFR_Name",
         Doc("<DeviceSFRs><Device_SFR><SFR_Page>1</SFR_Page><SFR_Value>2</SFR_Value></Device_SFR></DeviceSFRs>"), "",
         "", "", {{"", "1", 2}}},
        {"record without SFR_Page",
         Doc("<DeviceSFRs><Device_SFR><SFR_Name>R</SFR_Name><SFR_Value>2</SFR_Value></Device_SFR></DeviceSFRs>"), "",
         "", "", {{"R", "", 2}}},
        {"record without SFR_Value",
         Doc("<DeviceSFRs><Device_SFR><SFR_Name>R</SFR_Name><SFR_Page>1</SFR_Page></Device_SFR></DeviceSFRs>"), "",
         "", "", {{"R", "1", 0}}},
        {"value without text", Doc("<DeviceSFRs>" + Sfr("R", "1", "<n>5</n>") + "</DeviceSFRs>"), "", "", "",
         {{"R", "1", 0}}},
        {"empty record", Doc("<DeviceSFRs><Device_SFR/>" + Sfr("S", "2", "3", "X") + "</DeviceSFRs>"), "", "", "",
         {{"", "", 0}, {"S", "2", 3}}},
        {"first of repeated elements",
         Doc("<SelectedDevice>First</SelectedDevice><SelectedDevice>Second</SelectedDevice>" + sfrs +
             "<DeviceSFRs>" + Sfr("LATER", "0", "1") + "</DeviceSFRs>"),
         "", "", "First", {{"R", "1", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        host.shown.clear();
        Result r = ReadText(c.file);
        EXPECT_EQ(r.rc, 1);
        EXPECT_TRUE(host.shown.empty());
        EXPECT_EQ(r.workingDir, c.wd.c_str());
        EXPECT_EQ(r.project, c.project.c_str());
        EXPECT_EQ(r.device, c.device.c_str());
        EXPECT_EQ(Records(r.sfrs), c.records);
    }
}

// The lists cover an empty one, a single record, and one with a repeated name, a negative value
// and an empty page.
TEST_F(XmlConfigurationTest, CopyHoldsAllRecords) {
    const std::vector<std::vector<ImportedSFR>> lists = {
        {},
        {{"ONE", "0", 1}},
        {{"A", "0", 1}, {"B", "F", -2}, {"A", "", 0}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        // The function returns a raw pointer that the caller must delete; the unique_ptr takes it
        // over at once. An empty list must also give a real, empty vector and not null.
        std::unique_ptr<std::vector<ImportedSFR>> copy(CopyImportedSFRs(list));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(Records(*copy), Records(list));
    }
}

} // namespace
