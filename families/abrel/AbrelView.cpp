#include "AbrelView.h"

#include "AbrelDocs.h"
#include "ImportFixup.h"

namespace abrel {

IMPLEMENT_DYNCREATE(CAbrelView, CDeviceView)

BEGIN_MESSAGE_MAP(CAbrelView, CDeviceView)
END_MESSAGE_MAP()

void CAbrelView::HeaderNames(int id, CString& cName, CString& asmName) const {
    const char* base = "Abrel07";
    if (id >= 230 && id <= 233)
        base = "Abrel04";
    else if (id >= 0x02000000 && id <= 0x02000009)
        base = "Abrel18";
    else if (IsBriskoId(id))
        base = "Brisko01";
    asmName = base;
    cName = CString(base) + "_defs";
}

void CAbrelView::FixImport(CDeviceDocument* doc) {
    CImportFixup fixup(doc);
    fixup.Apply();
}

} // namespace abrel
