/*
 * Checks how script text becomes a tree of lines, each with an action, arguments, a source line
 * number and a depth. Parse results are compared in two ways: Outline flattens the tree into text
 * to show nesting and numbering, while the argument tests compare Arg values built with W and T.
 * Failed parses must give a message, a line number and no lines. ExpandScn is tested last, as a
 * separate step that changes an already parsed tree in place.
 */
#include "ScriptParser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using scenario::Arg;
using scenario::Line;
using scenario::Parse;

namespace scenario {
// Has to stand in Arg's own namespace: the vector comparison inside EXPECT_EQ finds it by
// argument-dependent lookup, not through the using declarations here.
bool operator==(const Arg& a, const Arg& b) {
    return a.kind == b.kind && a.value == b.value && a.key == b.key;
}
// GoogleTest calls this to print an Arg in a failure message. It writes the script form, such as
// caption="A b", but does not put escapes back, so a line feed in a text prints as a real one.
void PrintTo(const Arg& a, std::ostream* os) {
    if (!a.key.empty()) *os << a.key << '=';
    if (a.kind == Arg::Text) {
        *os << '"' << a.value << '"';
    } else {
        *os << a.value;
    }
}
}  // namespace scenario

namespace {

// The key comes second here although the script writes it first: W("question", "icon") stands for
// icon=question. An empty key means a plain argument.
Arg W(const std::string& v, const std::string& key = "") { return {Arg::Word, v, key}; }
Arg T(const std::string& v, const std::string& key = "") { return {Arg::Text, v, key}; }

// "number action" per line, two spaces per depth, so a tree reads like the script.
void Outline(const std::vector<Line>& lines, int depth, std::string& out) {
    for (const Line& l : lines) {
        // Compares the stored depth with the real nesting, because the outline's blanks come from
        // the recursion and would not show a wrong l.depth.
        EXPECT_EQ(l.depth, depth) << "line " << l.number;
        out += std::string(depth * 2, ' ') + std::to_string(l.number) + " " + l.action + "\n";
        Outline(l.children, depth + 1, out);
    }
}
std::string Outline(const std::vector<Line>& lines) {
    std::string out;
    Outline(lines, 0, out);
    return out;
}

}  // namespace

TEST(ScriptParser, BuildsHandlerTreeFromIndentation) {
    const std::string script =
        "new \"Abrel\" \"Abrel04\"\n"
        "command 55012\n"
        "  dialog \"Timers\"\n"
        "    page \"Timer 1\"\n"
        "    reset\n"
        "      msgbox \"Reset?\" no icon=question\n"
        "        nested\n"
        "    ok\n"
        "  msgbox \"Saved\" ok\n"
        "      # an indented comment does not count as a level\n"
        "close\n"
        "  msgbox \"Save?\" no\n";
    scenario::ParseResult r = Parse(script);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.errorLine, 0);
    EXPECT_EQ(Outline(r.lines),
              "1 new\n"
              "2 command\n"
              "  3 dialog\n"
              "    4 page\n"
              "    5 reset\n"
              "      6 msgbox\n"
              "        7 nested\n"
              "    8 ok\n"
              "  9 msgbox\n"
              "11 close\n"
              "  12 msgbox\n");
}

TEST(ScriptParser, SplitsArguments) {
    // The # cases fix where a comment begins. Before a digit at the start of a word it belongs to
    // an argument, so #3 stays, while "# 2 3" and "#x" are dropped. In "#3# third item" the second
    // # ends the word. A key ends at the first equals sign, so a=b=c gives key a and value b=c.
    struct Case {
        const char* line;
        const char* action;
        std::vector<Arg> args;
    } cases[] = {
        {"ok", "ok", {}},
        {"click 23360", "click", {W("23360")}},
        {"type 23381 \"96\"", "type", {W("23381"), T("96")}},
        {"expect-selected 1001 \"\"", "expect-selected", {W("1001"), T("")}},
        {"expect-code \"a\\\"b\\\\c\\nd\\re\\tf\"", "expect-code", {T("a\"b\\c\nd\re\tf")}},
        {"expect-code \"    CKCON     = 0x08;\"", "expect-code", {T("    CKCON     = 0x08;")}},
        {"expect-code \"x # not a comment\" # a comment", "expect-code", {T("x # not a comment")}},
        {"msgbox \"Reset?\" no icon=question caption=\"A b\"",
         "msgbox",
         {T("Reset?"), W("no"), W("question", "icon"), T("A b", "caption")}},
        {"msgbox \"x\" ok caption=\"\"", "msgbox", {T("x"), W("ok"), T("", "caption")}},
        {"opt a=b=c", "opt", {W("b=c", "a")}},
        {"select 1002 #3", "select", {W("1002"), W("#3")}},
        {"select 1002 #3 # third item", "select", {W("1002"), W("#3")}},
        {"select 1002 #3# third item", "select", {W("1002"), W("#3")}},
        {"click 1 # 2 3", "click", {W("1")}},
        {"click 1 #x", "click", {W("1")}},
        {"ok# pressed", "ok", {}},
        {"expect-text 5 \"a\"# c", "expect-text", {W("5"), T("a")}},
        {"grid\t7  2\t 3   ", "grid", {W("7"), W("2"), W("3")}},
        {"expect-cell-color 9 0 1 0xBBGGRR", "expect-cell-color", {W("9"), W("0"), W("1"), W("0xBBGGRR")}},
    };
    for (const Case& c : cases) {
        scenario::ParseResult r = Parse(c.line);
        ASSERT_EQ(r.error, "") << c.line;
        // Must stop the test here, since lines[0] is read next and would not exist in an empty
        // result.
        ASSERT_EQ(r.lines.size(), 1u) << c.line;
        EXPECT_EQ(r.lines[0].action, c.action) << c.line;
        EXPECT_EQ(r.lines[0].args, c.args) << c.line;
    }
}

// Skipped lines still advance the numbering, and their indentation is not checked: a comment after
// three blanks or a tab passes, though an action there would be an error.
TEST(ScriptParser, SkipsBlankAndCommentLinesAndCountsLines) {
    struct Case {
        const char* name;
        std::string text;
        std::string outline;
    } cases[] = {
        {"empty", "", ""},
        {"only comments", "# a\n\n   \n\t# b\n", ""},
        {"no final line end", "start\nok", "1 start\n2 ok\n"},
        {"CR LF", "start\r\n\r\n  file cancel\r\nok\r\n", "1 start\n  3 file\n4 ok\n"},
        {"odd or tab indented comment", "start\n   # x\n\t# y\n  dialog \"A\"\n", "1 start\n  4 dialog\n"},
        {"byte order mark", "\xEF\xBB\xBFstart\n", "1 start\n"},
        {"deep line back to top", "a\n  b\n    c\n      d\ne\n", "1 a\n  2 b\n    3 c\n      4 d\n5 e\n"},
    };
    for (const Case& c : cases) {
        scenario::ParseResult r = Parse(c.text);
        ASSERT_EQ(r.error, "") << c.name;
        EXPECT_EQ(Outline(r.lines), c.outline) << c.name;
    }
    // The CR of a CR LF line end must not stick to the last argument.
    scenario::ParseResult r = Parse("click 7\r\ntype 1 \"x\"\r\n");
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].args[0].value, "7");
    EXPECT_EQ(r.lines[1].args[1].value, "x");
}

// Each text fails for one reason on a known line. In the five-line case, e has six blanks, which
// is depth 3, but follows d at depth 1, so it is one level too deep. In the last case the line
// opens with an unterminated quote, and the missing action word is what gets reported.
TEST(ScriptParser, ReportsFirstErrorWithItsLine) {
    struct Case {
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {"start\n\tdialog \"A\"\n", 2, "tab in indentation"},
        {"start\n \tdialog \"A\"\n", 2, "tab in indentation"},
        {"start\n   dialog \"A\"\n", 2, "indentation is not a multiple of two spaces"},
        {"  start\n", 1, "first action must not be indented"},
        {"# intro\n\n  start\n", 3, "first action must not be indented"},
        {"start\n    dialog \"A\"\n", 2, "indented more than one level below the line before"},
        {"a\n  b\n    c\n  d\n      e\n", 5, "indented more than one level below the line before"},
        {"expect-code \"abc\n", 1, "unterminated text"},
        {"expect-code \"abc\\\"\n", 1, "unterminated text"},
        {"expect-code \"abc\\", 1, "unterminated text"},
        {"msgbox \"x\" ok caption=\"A\n", 1, "unterminated text"},
        {"ok\r\nok\r\nexpect-code \"a\\qb\"\r\n", 3, "unknown escape \\q"},
        {"expect-code \"a\"b\n", 1, "text must be followed by a blank"},
        {"expect-items 1 \"a\"\"b\"\n", 1, "text must be followed by a blank"},
        {"msgbox \"x\" ok caption=\"A\"b\n", 1, "text must be followed by a blank"},
        {"expect-code a\"b\"\n", 1, "quote inside a word"},
        {"msgbox \"x\" ok icon=a\"b\"\n", 1, "quote inside a word"},
        {"\"start\"\n", 1, "line must start with an action word"},
        {"icon=warning\n", 1, "line must start with an action word"},
        {"msgbox \"x\" ok =warning\n", 1, "missing name before '='"},
        {"msgbox \"x\" ok icon=\n", 1, "missing value after '='"},
        {"ok\n  \"bad\nok\n", 2, "line must start with an action word"},
    };
    for (const Case& c : cases) {
        scenario::ParseResult r = Parse(c.text);
        EXPECT_EQ(r.error, std::to_string(c.line) + ": " + c.message) << c.text;
        EXPECT_EQ(r.errorLine, c.line) << c.text;
        // Good lines before the error are dropped too, so a caller never gets part of a script.
        EXPECT_TRUE(r.lines.empty()) << c.text;
    }
}

// The replacement itself contains $SCN, which shows that inserted text is not expanded again.
// Words, the action and the shorter "$SC" must stay as written.
TEST(ScriptParser, ExpandScnReplacesOnlyInTexts) {
    scenario::ParseResult r = Parse(
        "open \"$SCN/a.tqn\" $SCN\n"
        "command 1\n"
        "  dialog \"$SCN\"\n"
        "    msgbox \"$SCN and $SCN\" ok caption=\"$SCN/c\"\n"
        "$SCN \"$SC\"\n");
    ASSERT_EQ(r.error, "");
    scenario::ExpandScn(r.lines, "/f/$SCN");
    const Line& open = r.lines[0];
    EXPECT_EQ(open.args, (std::vector<Arg>{T("/f/$SCN/a.tqn"), W("$SCN")}));
    // Children are checked as well, since the expansion has to reach nested lines: the dialog lies
    // one level down and its msgbox two.
    const Line& dialog = r.lines[1].children[0];
    EXPECT_EQ(dialog.args, (std::vector<Arg>{T("/f/$SCN")}));
    EXPECT_EQ(dialog.children[0].args,
              (std::vector<Arg>{T("/f/$SCN and /f/$SCN"), W("ok"), T("/f/$SCN/c", "caption")}));
    EXPECT_EQ(r.lines[2].action, "$SCN");
    EXPECT_EQ(r.lines[2].args, (std::vector<Arg>{T("$SC")}));
}
