/*
 * Attaches rich-text state to a window on demand and finds the character format in effect at a
 * position.
 */
#include "RichText.h"

RichTextExtra& RichTextExtra::Of(WndState* wnd) {
    if (auto* r = dynamic_cast<RichTextExtra*>(wnd->extra.get())) return *r;
    // Extra state of another type on this window is destroyed here.
    wnd->extra = std::make_unique<RichTextExtra>();
    return *static_cast<RichTextExtra*>(wnd->extra.get());
}

const RichTextExtra* RichTextExtra::Find(const WndState* wnd) {
    return wnd ? dynamic_cast<const RichTextExtra*>(wnd->extra.get()) : nullptr;
}

CharFormat RichTextExtra::FormatAt(int pos) const {
    CharFormat f = defaultFormat;
    for (const Run& r : runs)
        if (pos >= r.start && pos < r.start + r.length) f = r.format;
    return f;
}
