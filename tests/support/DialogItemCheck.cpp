/*
 * Searches and measures the item trees of dialog templates for the tests. The walks recurse into
 * children, and the items they hand back are pointers into the template itself, so it must outlive
 * the results and stay unchanged.
 */
#include "DialogItemCheck.h"

#include <gtest/gtest.h>

namespace dlgcheck {

// Both ends belong to the range: 5 and 7 give 5, 6, 7. A first above last gives an empty set.
Ids Range(UINT first, UINT last) {
    Ids ids;
    for (UINT id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

Ids Join(std::initializer_list<Ids> parts) {
    Ids all;
    for (const Ids& p : parts) all.insert(p.begin(), p.end());
    return all;
}

// Adds to `out` without clearing it. An item with id 0xFFFF is left out, but its children are
// still visited; id 0 is kept.
void Collect(const std::vector<DlgItem>& items, std::multimap<UINT, const DlgItem*>& out) {
    for (const DlgItem& i : items) {
        if (i.id != 0xFFFF) out.insert({i.id, &i});
        Collect(i.children, out);
    }
}

std::map<UINT, size_t> IdCounts(const DlgTemplate& t) {
    std::multimap<UINT, const DlgItem*> items;
    Collect(t.items, items);
    std::map<UINT, size_t> ids;
    // An id that occurs three times is met three times, each time storing the same count of 3.
    for (const auto& item : items)
        if (item.first != 0) ids[item.first] = items.count(item.first);
    return ids;
}

// Depth first: an item comes before its children, and these before its next sibling. The whole
// text must match; null when none does.
const DlgItem* FindText(const std::vector<DlgItem>& items, const char* text) {
    for (const DlgItem& i : items) {
        if (i.text == text) return &i;
        if (const DlgItem* c = FindText(i.children, text)) return c;
    }
    return nullptr;
}

// Shared edges count as inside: in an outer width of 100 from 0, x 90 with cx 10 fits, cx 11 does
// not.
bool Inside(const DlgItem& inner, const DlgItem& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// Items that merely touch do not overlap: x 0 with cx 10 ends where x 10 begins.
bool Overlap(const DlgItem& a, const DlgItem& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

namespace {
void CollectStatics(const std::vector<DlgItem>& items, std::vector<const DlgItem*>& out) {
    for (const DlgItem& i : items) {
        // Statics without text or left of the origin are not candidates.
        if (i.kind == WndKind::Static && !i.text.IsEmpty() && i.x >= 0) out.push_back(&i);
        CollectStatics(i.children, out);
    }
}
bool Addressable(const DlgItem& i) { return i.id != 0 && i.id != 0xFFFF; }
} // namespace

std::vector<const DlgItem*> TextsDrawnTwice(const DlgTemplate& t) {
    std::vector<const DlgItem*> statics, twice;
    CollectStatics(t.items, statics);
    for (size_t j = 0; j < statics.size(); ++j)
        for (size_t i = 0; i < j; ++i) {
            const DlgItem &a = *statics[i], &b = *statics[j];
            if (a.text != b.text || a.x != b.x || a.y != b.y || a.cx != b.cx || a.cy != b.cy) continue;
            // Two texts the page addresses by their own ids can take turns there.
            if (Addressable(a) && Addressable(b) && a.id != b.id) continue;
            // Stopping at the first match enters each copy once: three equal texts give two
            // entries.
            twice.push_back(&b);
            break;
        }
    return twice;
}

void ExpectTexts(const CResourceModule& module, std::initializer_list<DialogText> texts) {
    for (const DialogText& t : texts) {
        SCOPED_TRACE(testing::Message() << "dialog " << t.dialog << ": " << t.text);
        const DlgTemplate* dialog = module.FindDialog(t.dialog);
        // A missing dialog ends the whole function, so the texts after it are not checked; a
        // missing text lets the loop go on.
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(FindText(dialog->items, t.text), nullptr);
    }
}

} // namespace dlgcheck
