// The dialogs of the Jastel sheets: each has its caption, carries every control its page binds,
// its code preview 1814, and no control id twice.
#include "DialogItemCheck.h"
#include "JastelView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

constexpr UINT kPreview = 1814;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls;     // each exactly once
    bool page = true; // a property page, with the code preview
};

// The dialogs are built into a module of the test's own and looked up there by id, so no window is
// opened. Counts are taken per dialog, which is why an id such as 1653 may stand in the UART,
// timer and ADC rows at once.
TEST(JastelPageTemplates, EveryControlOnce) {
    CResourceModule module("jastel-page-templates-test");
    jastel::Registry().AddTemplates(module);
    // A row lists the controls its page binds, not the whole dialog: a control found in the
    // template but not named here passes as long as its id occurs once.
    const DialogCase cases[] = {
        {1766, "Port I/O Mux", Join({{1768}, Range(1777, 1811), Range(1847, 1870), Range(1879, 1882)})},
        {1767, "Ports 3 Input/Output", Join({Range(1769, 1776), Range(1871, 1878), {1883}})},
        {1737, "Enable Interrupts", Join({Range(1739, 1751), {1765, 1736, 1892, 1893}, Range(1884, 1887)})},
        {1738, "Interrupt Priority", Join({Range(1752, 1764), {1736, 1894, 1895}, Range(1888, 1891)})},
        {1713, "Reset Sources", {15201, 15203, 15202, 15204, 15205}},
        {1641, "Watchdog Timer", {1642, 1643, 1644, 1645, 1721, 1722}},
        {1812, "Internal Oscillator", {15061, 15062, 15063, 15057, 15058, 15059, 15060}},
        {1813, "External Oscillator", {15065, 15066, 15067, 15068, 15069, 15070, 15071, 15072, 15073, 15074, 15075,
                                       15076, 15077, 15078, 15064, 15062, 15063}},
        {1634, "UART", {1653, 1654, 1655, 1656, 1635, 1633, 1637, 1638, 1626, 1628, 1629, 1630, 1632, 1627, 1636,
                        1631, 1837}},
        {1719, "SPI0", Join({Range(1723, 1735), {1837}})},
        {1649, "Timer 0", {1653, 1654, 1655, 1656, 1657, 1658, 1664, 1665, 1672, 1669, 1680, 1659, 1660, 1661, 1662,
                           1682, 1675, 1677, 1676, 1666}},
        {1650, "Timer 1", {1653, 1654, 1655, 1656, 1657, 1658, 1664, 1665, 1671, 1669, 1681, 1674, 1673, 1667, 1668,
                           1683, 1670, 1639, 1640, 1679, 1678}},
        {1652, "Timer 2", {1653, 1654, 1655, 1684, 1685, 1663, 1664, 1648, 1690, 1646, 1647, 1686, 1687, 1688, 1689,
                           1679, 1678, 1691, 1669, 1692, 1693}},
        {1651, "Calculate Baud Rate", {1721, 1679, 1722, IDOK, IDCANCEL}, false},
        {1600, "ADC", Join({Range(1601, 1625), {1653, 1654, 1837, 1899, 1900, 1901}})},
        {1694, "Comparator0", Join({Range(1696, 1709)})},
        {1695, "Comparator1", Join({{1696}, Range(1698, 1705), {1707, 1709, 1710, 1711, 1712}})},
        {1896, "Reference Control 0", {1897, 1898}},
        {1720, "Calculate SCK", {1721, 1728, 1722, IDOK, IDCANCEL}, false},
    };
    for (const DialogCase& c : cases) {
        // All rows share the same checks, so the dialog id in the trace is what tells which row
        // failed.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // A missing dialog ends the whole test here, because the pointer is read on the next
        // lines; the rows after it are then not checked.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // The map is a local, non-const copy because the lookup by ids[id] below adds a missing
        // control with count 0, which then fails against 1 instead of throwing.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // The preview is looked up with count(), which adds nothing to the map. The two
        // calculators, 1651 and 1720, have OK and Cancel instead and must not carry it.
        EXPECT_EQ(ids.count(kPreview), c.page ? 1u : 0u);
    }
}

} // namespace
