// The Imbral SMBus and UART1 dialogs group their controls by function under their own captions:
// each caption appears once and holds exactly the listed controls.
#include "DialogItemCheck.h"
#include "ImbralView.h"

#include <gtest/gtest.h>

namespace {

using namespace dlgcheck;

struct GroupCase {
    UINT dialog;
    const char* caption;
    Ids controls;
};

const GroupCase kGroups[] = {
    {21005, "SMBus0 Enable", {21006}},
    {21005, "SMBus0 Slave Inhibit", {21007}},
    {21005, "Timeout Detection", {21009, 21050, 21012, 21010}},
    {21005, "SMBus0 Clock Source Select", Range(21016, 21019)},
    {21005, "SMBus0 Interrupt", {21013, 21015}},
    {21005, "SMBus0 on the Crossbar", {21011, 20547}},
    {21005, "SMBus0 Slave Address", Join({{20997, 21021, 21022}, Range(20998, 21004)})},
    {21005, "SMBus0 Start Detection Window", {20995}},
    {20984, "SMBus1 Enable", {21006}},
    {20984, "SMBus1 Slave Inhibit", {21007}},
    {20984, "Timeout Detection", {21009, 21050, 20994, 21010}},
    {20984, "SMBus1 Slave Address", Join({{21111, 20985, 20986}, Range(20987, 20993)})},
    {20984, "SMBus1 Start Detection Window", {20996}},
    {20872, "Extra Bit Enable", {20887}},
    {20872, "Receive Enable", {20875}},
    {20872, "Stop Bit Length", {20888, 20889}},
    {20872, "Parity Type", Range(20876, 20880)},
    {20872, "Data Length", Range(20883, 20886)},
    {20872, "Multiprocessor Communications Enable", {20881, 20882}},
    {20872, "Baud Rate Generator Control", {20892, 20897}},
    {20872, "Prescaled Clock Inputs", Range(20893, 20896)},
    {20872, "Baud Rate Generator Reload Value", {20890, 20891}},
    {20872, "UART Baud Rate", {20968, 20963}},
    {20872, "UART Interrupt", {20873, 20962}},
    {20872, "UART on the Crossbar", {20874, 20547}},
};

TEST(ImbralSerialTemplates, GroupsHoldTheirControls) {
    CResourceModule module("imbral-test");
    imbral::Registry().AddTemplates(module);
    for (const GroupCase& c : kGroups) {
        SCOPED_TRACE(std::string(c.caption) + " in " + std::to_string(c.dialog));
        const DlgTemplate* t = module.FindDialog(c.dialog);
        ASSERT_NE(t, nullptr);
        int count = 0;
        for (const DlgItem& item : t->items) count += item.text == c.caption && !item.children.empty();
        EXPECT_EQ(count, 1);
        const DlgItem* group = FindText(t->items, c.caption);
        ASSERT_NE(group, nullptr);
        Ids held;
        for (const DlgItem& child : group->children)
            if (child.id && child.id != 0xFFFF) held.insert(child.id); // not the static labels
        EXPECT_EQ(held, c.controls);
    }
}

TEST(ImbralSerialTemplates, ReloadBytesLabelledByByte) {
    CResourceModule module("imbral-test");
    imbral::Registry().AddTemplates(module);
    const DlgTemplate* t = module.FindDialog(20872);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(FindText(t->items, "SBRLH1 (High Byte):"), nullptr);
    EXPECT_NE(FindText(t->items, "SBRLL1 (Low Byte):"), nullptr);
}

} // namespace
