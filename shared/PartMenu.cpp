/*
 * Turns a family's list of parts into module resources and MFC document templates.
 * RegisterFamilyParts drives the rest: PartMenu assembles a menu tree for each part,
 * AddPartResources files it with the string and icon under the part's id, and the document
 * templates created last are given that same id.
 */
#include "PartMenu.h"

#include "afxdoc.h"

#include <set>

MenuResource PartMenu(UINT id, const PartMenuIds& ids, std::vector<MenuItem> peripherals) {
    using namespace menu;
    const bool m = ids.codeFormatMnemonics;
    std::vector<MenuItem> view = {Item(59392, "&Toolbar"), Item(59393, ids.statusBarText)};
    // A zero `lowRes` alone drops the popup; `highRes` is not looked at.
    if (ids.lowRes) view.push_back(Popup("&Resolution", {Item(ids.lowRes, "&Low Res"), Item(ids.highRes, "&High Res")}));
    return {id,
            {Popup("&File", {Item(57600, "&New"), Item(57601, "&Open Project..."), Item(57603, ids.saveProjectText),
                             Item(57604, ids.saveProjectAsText), Item(57602, "&Close Project"), Separator(),
                             Item(ids.saveSource, ids.saveSourceText), Separator(), Item(57607, "&Print..."),
                             Item(57606, "&Print Setup..."), Separator(), Item(57616, "Recent File", false, true),
                             Separator(), Item(57665, "E&xit")}),
             Popup("&Options", {Popup(m ? "&Code Format" : "Code Format",
                                      {Item(ids.codeC, m ? "&C" : "C", true), Item(ids.codeAsm, m ? "&Asm" : "Asm")})}),
             Popup("&Peripherals", std::move(peripherals)), Popup("&View", std::move(view)),
             Popup("&Help", {Item(ids.help, ids.helpText), Separator(), Item(57664, "&About Setwise...")})}};
}

void AddPartResources(CResourceModule& module, UINT id, const char* part, MenuResource menu, bool icon) {
    module.AddString(id, CString("\n") + part + " \n" + part);
    // Overrides the id the caller's menu came with, so string, menu and icon share one id.
    menu.id = id;
    module.AddMenu(std::move(menu));
    if (icon) module.AddIcon(id, part);
}

void RegisterFamilyParts(CResourceModule& module, const std::vector<PartTemplate>& parts, const PartMenuIds& ids,
                         const CRuntimeClass* view, void (*addPageTemplates)(CResourceModule& module)) {
    // Keyed by module address and kept for the life of the process: a second call for the same
    // module skips the resources but still adds its document templates.
    static std::set<const CResourceModule*> filled;
    if (filled.insert(&module).second) {
        for (const PartTemplate& p : parts)
            AddPartResources(module, p.id, p.name, PartMenu(p.id, ids, p.peripherals), true);
        if (addPageTemplates) addPageTemplates(module);
        CResourceModule::Register(&module);
    }
    // Stays in force until the function returns, so it covers every template built in the loop.
    CResourceScope scope(&module);
    for (const PartTemplate& p : parts)
        AfxGetApp()->AddDocTemplate(new CMultiDocTemplate(p.id, p.docClass, RUNTIME_CLASS(CMDIChildWnd), view));
}
