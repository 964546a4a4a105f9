// The dialogs of the Isvar sheets: each has its caption, carries every control its page binds,
// its code preview 1225, and no control id twice; and the texts the pages show.
#include "DialogItemCheck.h"
#include "IsvarView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

constexpr UINT kPreview = 1225;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(IsvarPageTemplates, EveryControlOnce) {
    CResourceModule module("isvar-page-templates-test");
    isvar::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {1495, "Enable Interrupts", dlgcheck::Join({dlgcheck::Range(1293, 1304), {1484}})},
        {1496, "Interrupt Priority", dlgcheck::Join({dlgcheck::Range(1305, 1315), {1485}})},
        {1497, "INT0/INT1 Configuration", {1316, 1317, 1318, 1319, 1412, 1414, 1358, 1360}},
        {1514, "Reset Sources", {1324, 1325, 1326, 1344, 1345}},
        {1490, "Priority Crossbar",
         dlgcheck::Join({dlgcheck::Range(1346, 1355), dlgcheck::Range(1370, 1380),
                         {1357, 1359, 1362, 1364, 1366, 1367, 1382, 1383, 1385, 1398, 1400, 1401, 1402, 1403, 1404,
                          1405, 1407}})},
        {1505, "PCA0", dlgcheck::Join({dlgcheck::Range(1419, 1422), dlgcheck::Range(1425, 1431), {1442, 1443}})},
        {1506, "Module 0", dlgcheck::Join({dlgcheck::Range(1432, 1441), dlgcheck::Range(1446, 1451), {1518, 1358}})},
        {1507, "Module 1", dlgcheck::Join({dlgcheck::Range(1432, 1441), {1446, 1447, 1450, 1451, 1452, 1453, 1518,
                                                                          1358}})},
        {1508, "Module 2/WDT", dlgcheck::Join({dlgcheck::Range(1432, 1441), {1423, 1424, 1444, 1445, 1446, 1447, 1450,
                                                                              1451, 1518, 1358}})},
        {1516, "ADC0", dlgcheck::Join({dlgcheck::Range(1386, 1397), dlgcheck::Range(1486, 1489),
                                       {1381, 1384, 1399, 1406, 1408, 1409, 1410, 1411, 1248, 1358, 1368, 1369}})},
        {1513, "Comparator0", dlgcheck::Join({dlgcheck::Range(1331, 1343), {1361, 1363, 1365, 1368, 1369, 1388, 1389}})},
        {1515, "Reference Control", {1320, 1321, 1322, 1323, 1413, 1358}},
        {1498, "SMBus", {1462, 1463, 1464, 1465, 1466, 1467, 1468, 1472, 1473, 1474, 1475, 1476, 1477, 1478, 1272,
                         1482, 1397, 1358}},
        {1499, "UART0", {1206, 1207, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 1327, 1356, 1269, 1358}},
        {1500, "Timer 0", dlgcheck::Join({dlgcheck::Range(1206, 1220), {1224, 1228, 1232, 1236, 1237, 1241, 1243, 1244,
                                                                         1260, 1272, 1328, 1415}})},
        {1501, "Timer 1", dlgcheck::Join({dlgcheck::Range(1206, 1213), {1218, 1219, 1220, 1226, 1227, 1228, 1229, 1231,
                                                                         1233, 1234, 1238, 1239, 1259, 1260, 1269, 1272,
                                                                         1329, 1416}})},
        {1502, "Timer 2", {1206, 1207, 1221, 1222, 1223, 1249, 1250, 1251, 1245, 1235, 1246, 1247, 1242, 1240, 1261,
                           1481, 1275, 1480, 1228, 1230, 1330, 1479}},
        {1493, "Internal Oscillator", {1266, 1267, 1271, 1262, 1263, 1264, 1265}},
        {1494, "External Oscillator", dlgcheck::Join({dlgcheck::Range(1278, 1292), {1274, 1417, 1418, 1358, 1267, 1271}})},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
    // The calculators: their boxes, OK and Cancel.
    const DialogCase calculators[] = {
        {1503, "Calculate Baud Rate", {1268, 1269, 1276, 1, 2}},
        {1504, "Calculate Bit Rate", {1268, 1269, 1276, 1, 2}},
        {1517, "Calculate SAR", {1268, 1390, 1276, 1, 2}},
        {1511, "Calculate CEX Frequency", {1459, 1457, 1, 2}},
        {1510, "Duty Cycle", {1461, 1, 2}},
        {1509, "ECI Pin Frequency", {1483, 1, 2}},
        {1512, "Calculate Timeout Interval", {1268, 1270, 1273, 1277, 1454, 1455, 1456, 1458, 1460, 1276, 1, 2}},
    };
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
    }
}

// The texts the pages show, as the family's dialogs have them.
TEST(IsvarPageTemplates, BoxTexts) {
    CResourceModule module("isvar-page-texts-test");
    isvar::Registry().AddTemplates(module);
    dlgcheck::ExpectTexts(module, {
        {1495, "Enable All Interrupts   (If not checked, all interrupts are ignored)"},
        {1495, "Enable CP0 Falling Interrupt"},
        {1496, "Set AD0WINT Priority High"},
        {1514, "Enable Comparator 0 as an Active-Low Reset Source"},
        {1514, "Enable VDD Monitor as a Reset Source"},
        {1500, "Enable Timer TH0 (Mode 3 Only)"},
        {1500, "Configure /INT0 Ports"},
        {1500, "Enable Timer (TL0 in Mode 3)"},
        {1501, "Timer 1 Disabled"},
        {1501, "Configure External T1"},
        {1502, "Set Overflow to 25 ms"},
        {1502, "Enable Timer 2 Low Byte Overflow"},
        {1502, "Two 8 Bit Auto Reload Timers"},
        {1490, "Crossbar Priority Decoder Setup"},
        {1490, "Analog / Digital -->"},
        {1490, "Push-Pull / Open Drain -->"},
        {1490, "Pin Skip -->"},
        {1490, "VREF"},
        {1490, "X1"},
        {1490, "X2"},
        {1490, "CNV STR"},
        {1490, "Assigned"},
        {1490, "Skipped"},
        {1490, "D - Digital\nA - Analog\n\nO- Open Drain\nP - Push-Pull"},
        {1505, "Enable PCA Counter/Timer Overflow Interrupt (occurs when CF is set)"},
        {1505, "Suspend PCA operation while system controller is in Idle Mode"},
        {1505, "High to Low Transitions on ECI"},
        {1506, "Capture on negative edge of CEX0"},
        {1507, "Capture on positive edge of CEX1"},
        {1508, "Watchdog Timer"},
        {1508, "Lock Watchdog Timer Enable"},
        {1508, "Enable Watchdog Timer"},
        {1508, "Capture on transition of CEX2"},
        {1508, "16-Bit Pulse Width Modulator"},
        {1516, "every write of '1' to AD0BUSY"},
        {1516, "Enable Low Power Track Mode"},
        {1516, "Gain = 4"},
        {1516, "AD0SC Value (Hex)"},
        {1513, "Fastest Response Time"},
        {1513, "Lowest Power Consumption"},
        {1513, "Configure CP Interrupts"},
        {1515, "Enable Internal Bias Generator"},
        {1498, "Configure Timer 2"},
        {1498, "Configure SMBus Bit Rate"},
        {1498, "Timer 2 High Byte Overflow"},
        {1498, "Enable SDA Extended Setup and Hold Times"},
        {1499, "RI0 is set and an interrupt is generated only when the ninth bit is logic 1"},
        {1499, "Configure UART Baud Rate"},
        {1493, "Enable Internal Oscillator"},
        {1493, "Use Internal Oscillator as SYSCLK"},
        {1493, "Internal Oscillator / 8  (3.0625 MHz)"},
        {1493, "Internal Oscillator / 1  (24.5 MHz)"},
        {1494, "External CMOS / 2 "},
        {1494, "Capacitor Oscillator / 2"},
        {1494, "Crystal Oscillator / 2"},
        {1494, "10MHz  < f <= 30MHz"},
        {1494, "Use External Oscillator as SYSCLK"},
    });
}

} // namespace
