#include "FamilyView.h"

namespace pages {

IMPLEMENT_DYNAMIC(CFamilyView, CDeviceView)

CFamilyView::CFamilyView(const ViewBinding& binding) : m_binding(binding) {
    menuIds = {binding.menu.codeC, binding.menu.codeAsm, binding.menu.lowRes, binding.menu.highRes};
    highRes = 0;
}

void CFamilyView::HeaderNames(int, CString& cName, CString& asmName) const {
    cName = m_binding.cHeader;
    asmName = m_binding.asmHeader;
}

BOOL CFamilyView::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (m_binding.registry().Dispatch(id, code, *this, query)) return TRUE;
    const PartMenuIds& ids = m_binding.menu;
    const struct {
        UINT id;
        void (CDeviceView::*run)();
    } commands[] = {
        {ids.saveSource, &CDeviceView::OnFileSaveSource},
        {ids.help, &CDeviceView::OnHelpHelp},
        {ids.codeC, &CDeviceView::OnOptionsCodeformatC},
        {ids.codeAsm, &CDeviceView::OnOptionsCodeformatAsm},
        {ids.highRes, &CDeviceView::OnViewResolutionHighres},
        {ids.lowRes, &CDeviceView::OnViewResolutionLowres},
        {m_binding.resetAll, &CDeviceView::OnPeripheralsResetall},
    };
    if (code == CN_COMMAND && id != 0) {
        for (const auto& c : commands) {
            if (c.id != id) continue;
            if (!query) (this->*c.run)();
            return TRUE;
        }
    }
    return CDeviceView::OnCmdMsg(id, code, args, query);
}

void CFamilyView::ApplyImportRules(CDeviceDocument* doc) {
    if (doc) m_binding.registry().ApplyImportRules(*doc);
}

void CFamilyView::ApplyOpenRules(CDeviceDocument* doc) {
    if (doc) m_binding.registry().ApplyOpenRules(*doc);
}

void RegisterFamily(CResourceModule& module, const ViewBinding& binding, const std::vector<FamilyPart>& parts,
                    const CRuntimeClass* view) {
    if (!module.FindMenu(parts.front().resourceId)) {
        for (const FamilyPart& p : parts)
            AddPartResources(module, p.resourceId, p.name, PartMenu(p.resourceId, binding.menu, p.peripherals), true);
        binding.registry().AddTemplates(module);
        CResourceModule::Register(&module);
    }
    CResourceScope scope(&module);
    for (const FamilyPart& p : parts)
        AfxGetApp()->AddDocTemplate(
            new CMultiDocTemplate(p.resourceId, p.docClass, RUNTIME_CLASS(CMDIChildWnd), view));
}

} // namespace pages
