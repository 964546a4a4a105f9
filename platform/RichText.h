// Character formats of a rich-text window (the code window): the text is the window's text,
// the runs colour parts of it.
#pragma once

#include "afxwin.h"

struct CharFormat {
    CString face = "Courier New";
    int pointSize = 10;
    COLORREF color = 0;
    bool bold = false;
    bool operator==(const CharFormat&) const = default;
};

class RichTextExtra : public WndExtra {
public:
    struct Run {
        int start = 0;
        int length = 0;
        CharFormat format;
    };
    CharFormat defaultFormat;
    std::vector<Run> runs; // later runs override earlier ones where they overlap
    int selStart = 0, selEnd = 0;

    // The rich-text state of a window, created on first use.
    static RichTextExtra& Of(WndState* wnd);
    static const RichTextExtra* Find(const WndState* wnd);
    // The format in effect at a character position.
    CharFormat FormatAt(int pos) const;
};
