/*
 * Runs the variants whose test accepts the device id in list order, so a later text wins; a
 * variant with a null test is skipped.
 */
#include "PartVariant.h"

namespace pages {

void ApplyPartVariants(CWnd& page, std::span<const PartVariant> variants, int deviceId) {
    for (const PartVariant& v : variants) {
        if (!v.applies || !v.applies(deviceId)) continue;
        for (UINT id : v.hidden)
            if (CWnd* w = page.GetDlgItem(int(id))) w->ShowWindow(SW_HIDE);
        for (const ItemText& t : v.texts)
            if (page.GetDlgItem(int(t.id))) page.SetDlgItemText(int(t.id), t.text);
    }
}

} // namespace pages
