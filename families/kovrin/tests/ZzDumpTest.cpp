/*
 * Writes each dialog template that the Kovrin registry adds to a module, with its nested controls,
 * as indented text to /tmp/dump-kovrin.txt, and asserts nothing.
 */
#include "KovrinView.h"
#include <gtest/gtest.h>
#include <cstdio>
namespace {
void Dump(FILE* f, const std::vector<DlgItem>& items, int depth) {
    for (const DlgItem& i : items) {
        std::string t = (const char*)i.text;
        // The replacement is a backslash and an n, not a newline, so the search from the front
        // ends when no newline is left.
        for (size_t p; (p = t.find('\n')) != std::string::npos;) t.replace(p, 1, "\\n");
        std::fprintf(f, "%*s%u kind=%d \"%s\" %d,%d %dx%d\n", depth * 2, "", i.id, int(i.kind), t.c_str(), i.x, i.y, i.cx, i.cy);
        for (const CString& s : i.items) std::fprintf(f, "%*s  item \"%s\"\n", depth * 2, "", (const char*)s);
        Dump(f, i.children, depth + 1);
    }
}
TEST(ZzDump, All) {
    CResourceModule module("dump");
    kovrin::Registry().AddTemplates(module);
    FILE* f = std::fopen("/tmp/dump-kovrin.txt", "w");
    for (UINT id : module.DialogIds()) {
        const DlgTemplate* t = module.FindDialog(id);
        std::fprintf(f, "DIALOG %u \"%s\" %dx%d\n", id, (const char*)t->caption, t->cx, t->cy);
        Dump(f, t->items, 1);
    }
    std::fclose(f);
}
}
