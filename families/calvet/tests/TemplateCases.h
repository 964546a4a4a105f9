// Table-driven checks of the module's dialog templates: each dialog's caption and each listed
// control once, with its caption.
#pragma once

#include "CalvetView.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace calvet_tests {

struct Control {
    UINT id;
    const char* caption; // null: any text
};

struct DialogCase {
    UINT id;
    const char* caption;
    std::vector<Control> controls;
};

inline void CollectIds(const std::vector<DlgItem>& items, std::map<UINT, std::vector<std::string>>& out) {
    for (const DlgItem& item : items) {
        if (item.id != 0 && item.id != 0xFFFF) out[item.id].push_back(item.text.c_str());
        CollectIds(item.children, out);
    }
}

// The module's template of a dialog; a missing one fails the test.
inline const DlgTemplate* Template(UINT id) {
    static CResourceModule module("calvet-templates-test");
    static const bool added = (calvet::Registry().AddTemplates(module), true);
    (void)added;
    const DlgTemplate* t = module.FindDialog(id);
    if (!t) ADD_FAILURE() << "no dialog " << id;
    return t;
}

inline void ExpectDialogs(const std::vector<DialogCase>& cases) {
    for (const DialogCase& c : cases) {
        const DlgTemplate* t = Template(c.id);
        if (!t) continue;
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption) << c.id;
        std::map<UINT, std::vector<std::string>> ids;
        CollectIds(t->items, ids);
        for (const Control& control : c.controls) {
            EXPECT_EQ(ids[control.id].size(), 1u) << "dialog " << c.id << " control " << control.id;
            if (control.caption && ids[control.id].size() == 1) {
                EXPECT_EQ(ids[control.id][0], control.caption) << "dialog " << c.id << " control " << control.id;
            }
        }
    }
}

} // namespace calvet_tests
