// What a page changes on some parts when it opens: controls it hides and texts it replaces.
#pragma once

#include "afxwin.h"

#include <span>

namespace pages {

struct ItemText {
    UINT id;
    const char* text;
};

struct PartVariant {
    bool (*applies)(int deviceId);
    std::span<const UINT> hidden;
    std::span<const ItemText> texts;
};

// Applies every variant whose parts include `deviceId`; ids the page does not have are skipped.
void ApplyPartVariants(CWnd& page, std::span<const PartVariant> variants, int deviceId);

} // namespace pages
