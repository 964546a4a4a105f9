// The Calvet Port I/O dialogs hold every control of their pages once, with its kind, inside the
// group that frames it; the legend's samples show the grid's colours.
#include "CalvetView.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The pointers lead into the template's own item tree, so they may be used only while the template
// exists and its item lists are unchanged. The group is the direct parent of the match, or null
// for an item at the top level.
struct Found {
    const DlgItem* item = nullptr;
    const DlgItem* group = nullptr;
    int count = 0;
};

// The search does not stop at a match, since the count is there to reveal duplicates. With several
// matches the item and group are those of the last one visited.
void Find(const std::vector<DlgItem>& items, UINT id, const DlgItem* group, Found& f) {
    for (const DlgItem& i : items) {
        if (i.id == id) {
            f.item = &i;
            f.group = group;
            ++f.count;
        }
        Find(i.children, id, &i, f);
    }
}

Found FindOnce(const DlgTemplate& t, UINT id) {
    Found f;
    Find(t.items, id, nullptr, f);
    return f;
}

// Shared edges count as inside. The positions are compared as they stand, so both items must be
// measured from the same origin, even when one is nested in the other.
bool Inside(const DlgItem& inner, const DlgItem& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// The control exists exactly once, with this caption (null: any) and inside `frame`.
const DlgItem* ExpectControl(const DlgTemplate& t, UINT id, const char* caption, const DlgItem& frame) {
    SCOPED_TRACE(id);
    const Found f = FindOnce(t, id);
    EXPECT_EQ(f.count, 1);
    // No match leaves a null item, and several leave it unclear which one is meant. The null
    // result tells callers to skip their further checks of this control.
    if (f.count != 1) return nullptr;
    // Only a null pointer accepts every caption; "" demands that the control has an empty text.
    if (caption) {
        EXPECT_EQ(f.item->text, caption);
    }
    EXPECT_TRUE(Inside(*f.item, frame));
    return f.item;
}

// Returns the first match in depth-first order, so an item is preferred to its own children, and
// its children to its later siblings.
const DlgItem* FindText(const std::vector<DlgItem>& items, const char* text) {
    for (const DlgItem& i : items) {
        if (i.text == text) return &i;
        if (const DlgItem* c = FindText(i.children, text)) return c;
    }
    return nullptr;
}

// The framework builds a new fixture for each test, so every test fills a module of its own, and
// template pointers taken from it last for the test's body.
struct CalvetPortIOTemplates : ::testing::Test {
    CResourceModule module{"calvet-test"};
    void SetUp() override { calvet::Registry().AddTemplates(module); }
};

// Both ends are included: 20047 to 20054 gives eight ids.
std::vector<UINT> Range(UINT first, UINT last) {
    std::vector<UINT> ids;
    for (UINT id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

TEST_F(CalvetPortIOTemplates, CrossbarDialogHoldsEveryControlOnceInsideItsGroup) {
    const DlgTemplate* t = module.FindDialog(19833);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "Priority Crossbar");
    EXPECT_EQ(t->cx, 454);
    EXPECT_EQ(t->cy, 353);
    const DlgItem* group = FindText(t->items, "Crossbar Priority Decoder Setup");
    ASSERT_NE(group, nullptr);
    struct Kind {
        std::vector<UINT> ids;
        const char* caption;
        bool pushLike;
    };
    const std::vector<Kind> kinds = {
        {{20010}, "UART0", false}, {{20020}, "SPI0", false}, {{20012}, "SMBus", false}, {{20017}, "SYSCLK", false},
        {{20060}, "ECI", false}, {{20061}, "Timer 0", false}, {{20064}, "Timer 1", false},
        {{20013, 20056, 20057, 20058, 20059}, "", false},
        {{20074, 20075, 20076, 20077, 20099, 20111, 20112, 20113}, "", false},
        {Range(20047, 20054), "", false},
        {{20018, 20019, 20022, 20024, 20027, 20029, 20031, 20033, 20035, 20037, 20038, 20040, 20055, 20065, 20066, 20067},
         "A", true},
        {Range(20078, 20085), "O", true},
        {{20086, 20087, 20088, 20089, 20090, 20092, 20094, 20097, 20100}, "O", true},
        {{20334, 20336}, "X", false},
        {{20015}, "Enable Crossbar", false},
        {{20016}, "Disable Weak Pull-Up", false},
        {{20009, 19827}, nullptr, false},
    };
    for (const Kind& k : kinds)
        for (UINT id : k.ids)
            if (const DlgItem* item = ExpectControl(*t, id, k.caption, *group)) {
                EXPECT_EQ((item->style & BS_PUSHLIKE) != 0, k.pushLike) << id;
            }
    // The legend's samples are pictures in the grid's colours: assigned 234, skipped 8421440.
    const std::pair<UINT, COLORREF> samples[] = {{17001, 234}, {17000, 8421440}};
    // A sample is found by its text, which is the bitmap's number in decimal, such as "17001". The
    // colour 8421440 is 0x808040, the value the part rules expect in a skipped cell.
    for (const auto& [bitmap, color] : samples) {
        const DlgItem* picture = FindText(t->items, std::to_string(bitmap).c_str());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->style & SS_TYPEMASK, DWORD(SS_BITMAP));
        EXPECT_TRUE(Inside(*picture, *group));
        const BitmapResource* b = module.FindBitmap(bitmap);
        ASSERT_NE(b, nullptr);
        // Reads one pixel from the middle, away from a border: for 10 by 8 pixels the index is 40
        // + 5 = 45.
        EXPECT_EQ(b->pixels[b->pixels.size() / 2 + size_t(b->cx / 2)], color);
    }
    const Found grid = FindOnce(*t, 20009);
    ASSERT_NE(grid.item, nullptr);
    EXPECT_EQ(grid.item->cx, 296);
    EXPECT_EQ(grid.item->cy, 188);
    const Found preview = FindOnce(*t, 19872);
    ASSERT_EQ(preview.count, 1);
    EXPECT_FALSE(Inside(*preview.item, *group));
}

TEST_F(CalvetPortIOTemplates, PortMatchDialogHasThreeStateButtonsPerPin) {
    const DlgTemplate* t = module.FindDialog(19829);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "Port Match");
    EXPECT_EQ(t->cx, 371);
    EXPECT_EQ(t->cy, 290);
    const struct {
        const char* group;
        // This is the lowest of eight consecutive ids, which rise as the bit number falls: 20136
        // is bit 7 of P0 and 20143 is bit 0.
        UINT bit7;
    } ports[] = {{"When P0 Is Not Equal To", 20136}, {"When P1 Is Not Equal To", 20144}};
    for (const auto& p : ports) {
        const DlgItem* group = FindText(t->items, p.group);
        ASSERT_NE(group, nullptr);
        // Starts below zero so that a first button at x = 0 passes, and starts anew for each port.
        int lastX = -1;
        for (UINT id = p.bit7; id < p.bit7 + 8; ++id) {
            const DlgItem* item = ExpectControl(*t, id, "0", *group);
            if (!item) continue;
            // The button type is a number in the masked bits, not a set of flags, so the whole
            // field is compared.
            EXPECT_EQ(item->style & BS_TYPEMASK, DWORD(BS_AUTO3STATE)) << id;
            EXPECT_NE(item->style & BS_PUSHLIKE, 0u) << id;
            EXPECT_GT(item->x, lastX) << id; // bit 7 on the left
            lastX = item->x;
        }
    }
    EXPECT_NE(FindText(t->items, "Port Match Event"), nullptr);
    EXPECT_EQ(FindOnce(*t, 19872).count, 1);
}

} // namespace
