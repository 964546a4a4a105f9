// Colours generated source in a rich-text control: comments green, string and character literals
// blue-violet, everything else black Courier New 10 points. Table-driven, one pass.
#pragma once

#include "afxrich.h"

class CCodeColorizer {
public:
    CCodeColorizer();
    virtual ~CCodeColorizer() = default;

    void SetCMode(int cMode);
    // Colours [start, end) of the control's text; (0, -1) is the whole text.
    void Colorize(int start, int end, CRichEditCtrl& ctrl);
    void Scan(const char* text, CRichEditCtrl& ctrl, int start);

    CHARFORMAT defaultFormat, commentFormat, literalFormat;

private:
    void Build();
    void Span(CRichEditCtrl& ctrl, int from, int to, const CHARFORMAT& f);

    int m_cMode = 1;
    BYTE normal[256], inString[256], inChar[256], inLineComment[256], inBlockComment[256];
};
