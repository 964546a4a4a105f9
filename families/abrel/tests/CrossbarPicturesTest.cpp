// The crossbar pages show pictures, not texts, for the legend's colour samples and the region
// indicator of the low-resolution page.
#include "CrossbarPages.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// Checks the pictures on the crossbar dialogs by filling a resource module with the templates and
// reading back controls and bitmap pixels, without opening a window. FindItem searches depth
// first, taking an item before its children, and returns a pointer into the template, which is
// valid only while the module lives. A picture control carries its bitmap's number as decimal
// text, which links the control to the pixels.
const DlgItem* FindItem(const std::vector<DlgItem>& items, UINT id, const char* text = nullptr) {
    for (const DlgItem& i : items) {
        if (i.id == id && (!text || i.text == text)) return &i;
        if (const DlgItem* c = FindItem(i.children, id, text)) return c;
    }
    return nullptr;
}

// The colour most of a picture shows (its frame aside).
COLORREF InnerColor(const BitmapResource& b) { return b.pixels[size_t(b.cy / 2) * size_t(b.cx) + size_t(b.cx / 2)]; }

TEST(CrossbarPictures, LegendSamplesShowTheGridColours) {
    CResourceModule module("test");
    abrel::AddCrossbarTemplates(module);
    struct Sample {
        UINT bitmap;
        const char* caption;
        // COLORREF holds red in its lowest byte, so 0x0000EA is a red and 0x808040 a muted teal.
        COLORREF color;
    } samples[] = {{23055, "Assigned", 0x0000EA}, {23056, "Skipped", 0x808040}};
    for (UINT dialog : {23054u, 23094u}) {
        const DlgTemplate* t = module.FindDialog(dialog);
        ASSERT_NE(t, nullptr);
        for (const Sample& s : samples) {
            SCOPED_TRACE(std::string(s.caption) + " on " + std::to_string(dialog));
            // Both lookups use the id 0xFFFF, so only the text tells the picture and its caption
            // apart.
            const DlgItem* picture = FindItem(t->items, 0xFFFF, std::to_string(s.bitmap).c_str());
            const DlgItem* label = FindItem(t->items, 0xFFFF, s.caption);
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(label, nullptr);
            // The static control type is a value within the masked bits, not a single flag, so it
            // has to be compared whole.
            EXPECT_EQ(picture->style & SS_TYPEMASK, DWORD(SS_BITMAP));
            EXPECT_EQ(picture->y, label->y);
            EXPECT_LE(picture->x + picture->cx, label->x);
            const BitmapResource* b = module.FindBitmap(s.bitmap);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(InnerColor(*b), s.color);
        }
    }
}

TEST(CrossbarPictures, RegionIndicatorIsAPicturePerQuarter) {
    CResourceModule module("test");
    abrel::AddCrossbarTemplates(module);
    const DlgTemplate* t = module.FindDialog(23094);
    ASSERT_NE(t, nullptr);
    // The order is top left, top right, bottom left, bottom right, which the k % 2 and k / 2
    // arithmetic below relies on.
    const UINT controls[4] = {23250, 23247, 23248, 23249}, bitmaps[4] = {23020, 23021, 23022, 23023};
    std::set<std::vector<COLORREF>> distinct;
    for (int k = 0; k < 4; ++k) {
        const DlgItem* i = FindItem(t->items, controls[k]);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->style & SS_TYPEMASK, DWORD(SS_BITMAP));
        EXPECT_EQ(UINT(std::atoi(i->text.c_str())), bitmaps[k]);
        const BitmapResource* b = module.FindBitmap(bitmaps[k]);
        ASSERT_NE(b, nullptr);
        // Stopping here on a size mismatch keeps the pixel lookups below within the vector.
        ASSERT_EQ(b->pixels.size(), size_t(b->cx) * size_t(b->cy));
        distinct.insert(b->pixels);
        // The quarter in view is the one drawn dark: left or right, top or bottom.
        const int h = k % 2, v = k / 2;
        // Samples the centre of a quarter. For k = 1, h is 1 and v is 0, so this reads row cy / 4
        // and column 3 * cx / 4, while the next line reads the diagonally opposite quarter.
        COLORREF marked = b->pixels[size_t((v ? 3 : 1) * b->cy / 4) * size_t(b->cx) + size_t((h ? 3 : 1) * b->cx / 4)];
        COLORREF other = b->pixels[size_t((v ? 1 : 3) * b->cy / 4) * size_t(b->cx) + size_t((h ? 1 : 3) * b->cx / 4)];
        EXPECT_NE(marked, other);
        EXPECT_EQ(other, RGB(255, 255, 255));
    }
    // The set merges equal pixel vectors, so a size of four proves that no two pictures are alike.
    EXPECT_EQ(distinct.size(), 4u);
}

} // namespace
