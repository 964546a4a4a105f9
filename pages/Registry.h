// A family module's peripheral commands and page templates, each registered by the file that
// builds the pages, so that adding a page touches no shared list. A command with no entry has no
// handler, so its menu item is greyed.
#pragma once

#include "afxmsg.h"
#include "afxtypes.h"

#include <map>
#include <vector>

class CDeviceDocument;
class CDeviceView;
class CResourceModule;

namespace pages {

class PageRegistry {
public:
    using Command = void (*)(CDeviceView& view);
    using Templates = void (*)(CResourceModule& module);
    // What an engine re-derives on an imported document (the view runs it once, before FixImport).
    using ImportRule = void (*)(CDeviceDocument& doc);
    // What an engine re-derives on a project opened from a file (the view runs it once, at its
    // first update).
    struct OpenRule {
        void (*run)(CDeviceDocument& doc);
    };

    // Registers at load time: `static const PageRegistry::Entry e{Registry(), id, &Run};`
    struct Entry {
        Entry(PageRegistry& r, UINT id, Command run) { r.m_commands[id] = run; }
        Entry(PageRegistry& r, Templates add) { r.m_templates.push_back(add); }
        Entry(PageRegistry& r, ImportRule rule) { r.m_importRules.push_back(rule); }
        Entry(PageRegistry& r, OpenRule rule) { r.m_openRules.push_back(rule); }
    };

    Command Find(UINT id) const {
        auto it = m_commands.find(id);
        return it == m_commands.end() ? nullptr : it->second;
    }
    // A view's command routing: a registered command `id` runs on `view` (only reported when
    // `query`); false when none is registered, so the view's own map comes next.
    bool Dispatch(UINT id, int code, CDeviceView& view, bool query) const {
        if (code != CN_COMMAND) return false;
        Command run = Find(id);
        if (run && !query) run(view);
        return run != nullptr;
    }
    void AddTemplates(CResourceModule& module) const {
        for (Templates add : m_templates) add(module);
    }
    void ApplyImportRules(CDeviceDocument& doc) const {
        for (ImportRule rule : m_importRules) rule(doc);
    }
    void ApplyOpenRules(CDeviceDocument& doc) const {
        for (OpenRule rule : m_openRules) rule.run(doc);
    }

private:
    std::map<UINT, Command> m_commands;
    std::vector<Templates> m_templates;
    std::vector<ImportRule> m_importRules;
    std::vector<OpenRule> m_openRules;
};

} // namespace pages
