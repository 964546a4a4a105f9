#include "CodeColorizer.h"

#include <cstring>

namespace {
enum Code : BYTE { None, StringStart, StringEnd, CharStart, CharEnd, CommentStart, LineCommentEnd, BlockCommentEnd };
}

CCodeColorizer::CCodeColorizer() {
    defaultFormat.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_COLOR | CFM_FACE |
                           CFM_OFFSET | CFM_CHARSET;
    defaultFormat.dwEffects = 0;
    defaultFormat.yHeight = 200;
    defaultFormat.yOffset = 0;
    defaultFormat.crTextColor = RGB(0, 0, 0);
    defaultFormat.bCharSet = 0;
    defaultFormat.bPitchAndFamily = 0x31;
    std::strcpy(defaultFormat.szFaceName, "Courier New");
    commentFormat = defaultFormat;
    commentFormat.dwMask = CFM_COLOR;
    commentFormat.crTextColor = RGB(0, 170, 0);
    literalFormat = defaultFormat;
    literalFormat.dwMask = CFM_COLOR;
    literalFormat.crTextColor = RGB(55, 0, 200);
    SetCMode(1);
}

void CCodeColorizer::SetCMode(int cMode) {
    m_cMode = cMode;
    Build();
}

void CCodeColorizer::Build() {
    for (BYTE* t : {normal, inString, inChar, inLineComment, inBlockComment}) std::memset(t, None, 256);
    normal[BYTE('"')] = StringStart;
    normal[BYTE('\'')] = CharStart;
    normal[BYTE(m_cMode ? '/' : ';')] = CommentStart;
    inString[BYTE('"')] = StringEnd;
    inChar[BYTE('\'')] = CharEnd;
    inLineComment[BYTE('\n')] = LineCommentEnd;
    inBlockComment[BYTE('*')] = BlockCommentEnd;
}

void CCodeColorizer::Span(CRichEditCtrl& ctrl, int from, int to, const CHARFORMAT& f) {
    ctrl.SetSel(from, to);
    ctrl.SetSelectionCharFormat(f);
}

void CCodeColorizer::Colorize(int start, int end, CRichEditCtrl& ctrl) {
    int length = int(ctrl.GetTextLength());
    if (end < 0 || end > length) end = length;
    if (start < 0) start = 0;
    ctrl.SetSel(start, end);
    CString text = ctrl.GetSelText();
    ctrl.SetSelectionCharFormat(defaultFormat);
    Scan(text.c_str(), ctrl, start);
}

void CCodeColorizer::Scan(const char* text, CRichEditCtrl& ctrl, int start) {
    const BYTE* table = normal;
    int spanStart = 0;
    int n = int(std::strlen(text));
    for (int i = 0; i < n; ++i) {
        int p = start + i;
        switch (table[BYTE(text[i])]) {
        case StringStart:
            table = inString;
            spanStart = p;
            break;
        case CharStart:
            table = inChar;
            spanStart = p;
            break;
        case CommentStart:
            if (!m_cMode) {
                table = inLineComment;
                spanStart = p;
            } else if (i + 1 < n && text[i + 1] == '/') {
                table = inLineComment;
                spanStart = p;
                ++i;
            } else if (i + 1 < n && text[i + 1] == '*') {
                table = inBlockComment;
                spanStart = p;
                ++i;
            }
            break;
        case StringEnd:
            table = normal;
            Span(ctrl, spanStart, p + 1, literalFormat);
            break;
        case CharEnd:
            if (i > 0 && text[i - 1] == '\\' && i + 1 < n && text[i + 1] == '\'') break;
            table = normal;
            Span(ctrl, spanStart, p + 1, literalFormat);
            break;
        case LineCommentEnd:
            if (i >= 2 && text[i - 2] == '\\') break;
            table = normal;
            Span(ctrl, spanStart, p + 1, commentFormat);
            break;
        case BlockCommentEnd:
            if (i + 1 < n && text[i + 1] == '/') {
                ++i;
                table = normal;
                Span(ctrl, spanStart, start + i + 1, commentFormat);
            }
            break;
        default: break;
        }
    }
    if (table == inString || table == inChar)
        Span(ctrl, spanStart, start + n, literalFormat);
    else if (table == inLineComment || table == inBlockComment)
        Span(ctrl, spanStart, start + n, commentFormat);
}
