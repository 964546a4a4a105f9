// Colouring of generated source: which spans become comments and literals.
#include "CodeColorizer.h"
#include "TestHost.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kComment = RGB(0, 170, 0), kLiteral = RGB(55, 0, 200);

// Runs the colorizer over a text held in a WndState and turns the resulting colours into a string
// that can be compared with a map. The state is declared before the control, so it is destroyed
// after it.
struct Colored {
    std::unique_ptr<WndState> state = std::make_unique<WndState>();
    CRichEditCtrl ctrl;
    Colored(const std::string& text, int cMode) {
        state->text = CString(text);
        ctrl.m_hWnd = state.get();
        CCodeColorizer c;
        c.SetCMode(cMode);
        c.Colorize(0, -1, ctrl);
        ctrl.SetSel(0, 0);
    }
    // The control only borrows the handle from state, so it is cleared before the members are
    // destroyed.
    ~Colored() { ctrl.m_hWnd = nullptr; }
    // The colour of every character: '.' black, 'c' comment, 'l' literal.
    std::string Map() const {
        const RichTextExtra* r = RichTextExtra::Find(state.get());
        std::string out;
        // Carriage return and line feed each take a position, so a line break is two characters in
        // a map.
        for (int i = 0; i < state->text.GetLength(); ++i) {
            COLORREF c = r->FormatAt(i).color;
            // Any unexpected colour becomes '?', which no expected map contains, so it fails the
            // comparison.
            out += c == kComment ? 'c' : c == kLiteral ? 'l' : c == 0 ? '.' : '?';
        }
        return out;
    }
};

} // namespace

TEST(Colorizer, SpansByCodeFormat) {
    struct Case {
        const char* text;
        int cMode;
        const char* map;
    } cases[] = {
        {"// Init,\r\nx", 1, "cccccccccc."},
        {"#include \"compiler_defs.h\"\r\n", 1, ".........lllllllllllllllll.."},
        {"a / b", 1, "....."},
        {"/* 1 */ x", 1, "ccccccc.."},
        {"/* a\r\n*b */y", 1, "ccccccccccc."},
        {"; banner\r\n    mov  A, #010h ; c\r\n", 0, "cccccccccc..................ccccc"},
        {"a / b ; x", 0, "......ccc"},
        {"// end \\\r\nstill\r\nno", 1, "ccccccccccccccccc.."},
        {"x = '\\'';y", 1, "....llll.."},
        {"s = \"open", 1, "....lllll"},
        {"c = 'a", 1, "....ll"},
        {"\"a \\\" b\" z", 1, "lllll..lll"},
        {"// \"quote\" 'x'\r\n\"// no\"", 1, "cccccccccccccccclllllll"},
        {"/* unterminated", 1, "ccccccccccccccc"},
    };
    for (const Case& c : cases) {
        Colored col(c.text, c.cMode);
        EXPECT_EQ(col.Map(), c.map) << c.text;
    }
}

TEST(Colorizer, DefaultFormatAndCaret) {
    Colored col("// x\r\nint a;", 1);
    const RichTextExtra* r = RichTextExtra::Find(col.state.get());
    EXPECT_EQ(r->defaultFormat.face, "Courier New");
    EXPECT_EQ(r->defaultFormat.pointSize, 10);
    // The default stays black although the text begins with a coloured comment.
    EXPECT_EQ(r->defaultFormat.color, 0u);
    EXPECT_FALSE(r->defaultFormat.bold);
    EXPECT_EQ(r->FormatAt(0).face, "Courier New");
    EXPECT_EQ(r->selStart, 0);
    EXPECT_EQ(r->selEnd, 0);
    // New text starts plain again.
    CWnd::FromHandle(col.state.get())->SetWindowText("plain");
    EXPECT_TRUE(r->runs.empty());
}
