#include "Layout.h"

namespace pages::layout {

DlgTemplate Page(UINT id, const char* caption, int cx, int cy, std::vector<DlgItem> items, UINT previewId, int previewY) {
    DlgTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.items = std::move(items);
    t.items.push_back(dlg::At(dlg::Preview(previewId), 7, previewY, cx - 14, cy - 7 - previewY));
    return t;
}

} // namespace pages::layout
