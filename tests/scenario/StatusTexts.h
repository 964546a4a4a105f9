// The status texts of a sheet's pages as the Qt host shows them: each text that a page has written
// (its text is not the template's) or that reads a state is measured in its widest form, each word
// that changes with the state in its widest alternative ("Analog" / "Digital", "Not Skipped" /
// "Skipped", "NOT Configured Properly" / "Configured Properly" ...), in the label's font, against
// the room of the label as the sheet shows it.
#pragma once

#include "afxwin.h"

#include <functional>
#include <memory>
#include <string>

namespace qthost {
class WidgetTree;
}

namespace scenario {

class StatusTextMeter {
public:
    // The sheet's widgets, made and placed as the Qt host shows a sheet; the host of the program
    // hands them the changes of the sheet's windows (Changed, Destroyed) while the meter lives.
    explicit StatusTextMeter(CWnd& sheet);
    ~StatusTextMeter();

    void Changed(WndState* wnd, UINT what);
    void Destroyed(WndState* wnd);

    // The texts of the active page that do not fit, one line each after `where`, as the page shows
    // them and after each of its radios in turn is chosen (an enabled, shown radio that is not
    // chosen yet when its turn comes). `ended` tells whether a choice closed the sheet, which is a
    // fault too.
    std::string PageFaults(const std::string& where, const std::function<bool()>& ended);

private:
    std::unique_ptr<qthost::WidgetTree> tree_;
};

} // namespace scenario
