// The dialogs of the Wendal sheets: each has its caption, carries every control its page binds,
// its code preview 8025, and no control id twice.
#include "DialogItemCheck.h"
#include "WendalView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

constexpr UINT kPreview = 8025;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(WendalPageTemplates, EveryControlOnce) {
    CResourceModule module("wendal-page-templates-test");
    wendal::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {8401, "Enable Interrupts", {8107, 8108, 8109, 8110, 8111, 8112, 8113, 8114, 8115, 8116, 8117, 8118, 8119,
                                     8120, 8391}},
        {8402, "Interrupt Priority", {8121, 8122, 8123, 8124, 8125, 8126, 8127, 8128, 8129, 8130, 8131, 8132, 8133,
                                      8392}},
        {8403, "INT0/INT1 Configuration", {8134, 8135, 8136, 8137, 8287, 8291, 8198, 8196}},
        // The crossbar: grid, signal boxes, switches, then the skip, analog/digital and output boxes by pin.
        {8393, "Priority Crossbar", {8183, 8184, 8185, 8186, 8187, 8230, 8191, 8259, 8188, 8231, 8232, 8233, 8255, 8257,
                                     8235, 8236, 8238, 8189, 8190,
                                     8212, 8214, 8215, 8216, 8217, 8218, 8219, 8220, 8221, 8222, 8223, 8224, 8225, 8226,
                                     8227, 8228, 8242, 8243, 8244, 8251,
                                     8192, 8193, 8195, 8197, 8200, 8202, 8204, 8206, 8208, 8210, 8211, 8213, 8229, 8239,
                                     8240, 8241, 8246, 8248, 8249, 8253,
                                     8266, 8268, 8270, 8271, 8272, 8273, 8274, 8276, 8278, 8280, 8282, 8284, 8286, 8288,
                                     8290, 8292, 8294, 8295, 8297, 8299}},
        {8394, "Ports 2/3 Input/Output", {8372, 8371, 8370, 8369, 8385, 8379, 8378, 8377, 8383, 8376, 8375, 8374, 8373,
                                          8386, 8382, 8381, 8380, 8384, 8390}},
        {8399, "Internal Oscillator", {8079, 8081, 8085, 8075, 8076, 8077, 8078}},
        {8400, "External Oscillator", Join({Range(8092, 8106), {8089, 8298, 8300, 8196, 8081, 8085}})},
        {8405, "Timer 0", {8006, 8007, 8008, 8009, 8010, 8011, 8012, 8013, 8018, 8019, 8020, 8043, 8044, 8014, 8015,
                           8016, 8017, 8041, 8024, 8037, 8073, 8036, 8032, 8028, 8163, 8293, 8086}},
        {8406, "Timer 1", {8006, 8007, 8008, 8009, 8010, 8011, 8012, 8013, 8018, 8019, 8020, 8034, 8033, 8026, 8027,
                           8039, 8038, 8071, 8073, 8029, 8031, 8028, 8164, 8296, 8083, 8086}},
        {8407, "Timer 2", {8006, 8007, 8045, 8035, 8021, 8022, 8023, 8062, 8063, 8064, 8047, 8046, 8040, 8042, 8362,
                           8074, 8028, 8166, 8090, 8361}},
        {8408, "Timer 3", {8006, 8007, 8051, 8049, 8059, 8060, 8061, 8056, 8057, 8058, 8053, 8052, 8055, 8054, 8030,
                           8028, 8165, 8360}},
        {8426, "Reset Sources", {8142, 8143, 8144, 8181, 8182}},
        {8427, "Power-Fail Reset/VDD Monitor", {8145}},
        {8404, "SMBus", {8344, 8345, 8346, 8347, 8348, 8350, 8264, 8349, 8196, 8353, 8355, 8356, 8357, 8358, 8359,
                         8086, 8363, 8354}},
        {8397, "SPI0", {8154, 8146, 8147, 8148, 8149, 8152, 8153, 8155, 8156, 8157, 8158, 8160, 8150, 8161, 8196,
                        8151, 8162, 8205}},
        {8421, "UART0", {8006, 8007, 8065, 8066, 8067, 8068, 8069, 8070, 8072, 8196, 8083, 8159, 8194}},
        {8424, "Comparator0", Join({Range(8167, 8180), {8250, 8252, 8207, 8209, 8199, 8201, 8203}})},
        {8425, "Comparator1", Join({Range(8167, 8180), {8250, 8252, 8207, 8209, 8388, 8389, 8203}})},
        {8422, "ADC0", {8234, 8237, 8265, 8275, 8277, 8279, 8281, 8283, 8285, 8250, 8252, 8267, 8269, 8048, 8050,
                        8258, 8256, 8260, 8196, 8254, 8261, 8262, 8245, 8247, 8207, 8209, 8263, 8264}},
        {8428, "Voltage Reference", {8138, 8139, 8289, 8196, 8140, 8141}},
        {8411, "PCA0", Join({{8301, 8307, 8304, 8325, 8324, 8303, 8302}, Range(8308, 8313)})},
        {8412, "Module 0", Join({Range(8314, 8322), {8429, 8330, 8331, 8328, 8196, 8329, 8332, 8333, 8323}})},
        {8414, "Module 1", Join({Range(8314, 8322), {8429, 8334, 8335, 8328, 8196, 8329, 8332, 8333, 8323}})},
        {8413, "Module 2", Join({Range(8314, 8322), {8429, 8365, 8366, 8328, 8196, 8329, 8332, 8333, 8323}})},
        {8415, "Module 3", Join({Range(8314, 8322), {8429, 8367, 8368, 8328, 8196, 8329, 8332, 8333, 8323}})},
        {8416, "Module 4/WDT",
         Join({Range(8314, 8322), {8429, 8326, 8327, 8328, 8196, 8329, 8332, 8333, 8323, 8306, 8305}})},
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
    // The calculators: SYSCLK, the target, "Change Clock Frequency", OK and Cancel.
    const DialogCase calculators[] = {
        {8410, "Calculate Baud Rate", {8082, 8083, 8088, 1, 2}},
        {8409, "Calculate Bit Rate", {8082, 8083, 8088, 1, 2}},
        {8398, "Calculate SCK", {8082, 8151, 8088, 1, 2}},
        {8423, "Calculate SAR", {8082, 8254, 8088, 1, 2}},
        {8419, "Calculate CEX Frequency", {8342, 8340, 1, 2}},
        {8420, "Duty Cycle", {8343, 1, 2}},
        {8417, "ECI Frequency", {8364, 1, 2}},
        {8418, "Calculate Timeout Interval", {8082, 8084, 8087, 8091, 8337, 8338, 8339, 8341, 8336, 8088, 1, 2}},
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

} // namespace
