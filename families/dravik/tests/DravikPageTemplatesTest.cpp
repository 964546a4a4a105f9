// The dialogs of the Dravik sheets: each has its caption, carries every control its page binds,
// its code preview 9048, and no control id twice.
#include "DialogItemCheck.h"
#include "DravikView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;

// Written out here and not taken from the family's own constant, so changing the id in the
// templates alone makes the test fail.
constexpr UINT kPreview = 9048;

// One expected dialog. The ids are literal numbers, independent of the binding tables, so an
// accidental edit to a binding shows up as a difference.
struct DialogCase {
    UINT id;
    // Compared as a whole string, so case, spaces and punctuation count.
    const char* caption;
    Ids controls; // each exactly once
};

// Builds all templates of the family once, then looks each dialog up by id. The page dialogs get
// the full check; the calculators, which have no preview, get a shorter one.
TEST(DravikPageTemplates, EveryControlOnce) {
    CResourceModule module("dravik-page-templates-test");
    // Runs the template functions that the page files registered, so those files must be linked
    // into the test. Without one of them its dialogs are not found below.
    dravik::Registry().AddTemplates(module);
    // A new control belongs in its dialog's list as well as in the binding. An id that is in the
    // dialog but not listed still passes if it occurs once, so the list is what guards against a
    // control getting lost. The same id may stand in several rows, as 9014 does for the timers and
    // UART0.
    const DialogCase cases[] = {
        {9031, "Internal High Frequency Oscillator", {9113, 9108, 9109, 9110, 9111, 9114, 9119}},
        {9032, "Internal Low Frequency Oscillator", {9115, 9108, 9109, 9110, 9111, 9114, 9119}},
        {9033, "External Oscillator", {9126, 9127, 9128, 9129, 9130, 9131, 9132, 9133, 9134, 9135, 9136, 9137, 9138,
                                       9139, 9140, 9114, 9123, 9119, 9221, 9257, 9258}},
        {9036, "Enable Interrupts", {9141, 9148, 9149, 9142, 9143, 9144, 9145, 9146, 9147, 9150, 9152, 9154, 9153,
                                     9151, 9156, 9326, 9327, 9329}},
        {9038, "Interrupt Priority", {9155, 9157, 9168, 9167, 9166, 9165, 9164, 9163, 9158, 9159, 9160, 9161, 9162,
                                      9170, 9328, 9330, 9331}},
        {9040, "INT0/INT1 Configuration", {9169, 9171, 9172, 9173, 9252, 9254, 9223, 9221}},
        {9022, "Timer 0", {9014, 9015, 9016, 9017, 9018, 9019, 9020, 9021, 9035, 9037, 9039, 9024, 9026, 9027,
                           9029, 9068, 9070, 9072, 9047, 9063, 9106, 9054, 9062, 9058, 9200, 9255, 9121}},
        {9023, "Timer 1", {9014, 9015, 9016, 9017, 9018, 9019, 9020, 9021, 9035, 9037, 9039, 9060, 9059, 9052,
                           9053, 9066, 9064, 9105, 9106, 9054, 9055, 9057, 9201, 9256, 9117, 9121}},
        {9025, "Timer 2", {9014, 9015, 9073, 9061, 9113, 9095, 9096, 9097, 9041, 9043, 9045, 9074, 9076, 9069,
                           9067, 9107, 9322, 9054, 9203, 9124, 9321}},
        {9028, "Timer 3", {9014, 9015, 9081, 9079, 9113, 9440, 9441, 9442, 9443, 9444, 9445, 9446, 9447, 9083,
                           9085, 9087, 9089, 9056, 9054, 9202, 9320}},
        {9030, "UART0", {9014, 9015, 9098, 9099, 9100, 9101, 9102, 9103, 9104, 9221, 9117, 9196, 9220}},
        {9092, "SMBus", {9306, 9307, 9308, 9309, 9310, 9316, 9317, 9318, 9319, 9004, 9448, 9449, 9005, 9006, 9007,
                         9008, 9009, 9010, 9011, 9314, 9312, 9315, 9221, 9121, 9323, 9242, 9313, 9311}},
        {9049, "SPI0", {9191, 9183, 9184, 9185, 9186, 9189, 9190, 9192, 9193, 9194, 9195, 9197, 9187, 9198, 9221,
                        9188, 9199, 9226}},
        {9332, "Priority Crossbar", {9333, 9334, 9335, 9336, 9337, 9338, 9339, 9340, 9341, 9342, 9343, 9344, 9345,
                                     9346, 9347, 9348, 9368, 9369, 9388, 9389, 9408, 9409, 9410, 9450, 9451, 9452,
                                     9453}},
        {9411, "Port Match", {9412, 9413, 9414, 9415, 9416, 9417, 9418, 9419, 9420, 9421, 9422, 9423, 9424, 9425,
                              9426, 9427}},
        {9078, "PCA0", {9272, 9278, 9275, 9012, 9279, 9280, 9281, 9282, 9283, 9284, 9286, 9287, 9274, 9273}},
        {9084, "Module 0", {9454, 9455, 9456, 9457, 9458, 9459, 9460, 9461, 9462, 9463, 9464, 9465, 9325, 9013,
                            9292, 9293, 9290, 9221, 9295, 9291, 9294, 9285}},
        {9086, "Module 1", {9454, 9465, 9325, 9013, 9296, 9297, 9290, 9221, 9295, 9291, 9294, 9285}},
        {9082, "Module 2/WDT", {9454, 9465, 9325, 9013, 9288, 9289, 9290, 9221, 9295, 9291, 9294, 9285, 9277,
                                9276}},
        {9044, "Reset Sources", {9180, 9181, 9182, 9178, 9218}},
        {9046, "Power-Fail Reset/VDD Monitor", {9219}},
        {9065, "ADC0", {9229, 9230, 9243, 9246, 9247, 9248, 9249, 9250, 9251, 9233, 9234, 9244, 9245, 9077, 9080,
                        9237, 9236, 9238, 9221, 9239, 9240, 9235, 9241, 9227, 9228, 9242, 9231, 9232}},
        {9051, "Comparator0", {9204, 9214, 9215, 9206, 9207, 9208, 9209, 9210, 9211, 9212, 9213, 9217, 9233, 9234,
                               9216, 9225, 9205, 9222, 9224, 9227, 9228}},
        {9075, "IDA0", {9183, 9184, 9185, 9186, 9190, 9191, 9192, 9193, 9194, 9195, 9196, 9197, 9199, 9221}},
        {9042, "Reference Control", {9174, 9175, 9177, 9176, 9179, 9221, 9253}},
    };
    for (const DialogCase& c : cases) {
        // Adds the dialog id to each failure message, since the checks below run for all rows from
        // the same lines.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // A missing dialog ends the whole test here, before the pointer is used; the rows after it
        // are then not checked.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // Maps each control id of the dialog to the number of times it occurs.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // This has to come before the lookups below. Indexing the map inserts a zero count for an
        // absent id, and this loop would then report that id a second time as not occurring once.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // An absent control reads as 0 and a doubled one as 2 or more, so both fail, with the id
        // in the message.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // The map's count only tells whether the key is present, 0 or 1. That is enough, as the
        // loop over all ids has already caught a doubled preview, and unlike indexing it inserts
        // nothing.
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
    // The calculators: their inputs, OK and Cancel.
    const DialogCase calculators[] = {{9034, "Calculate Baud Rate", {9116, 9118, 9112, 1, 2}},
                                      {9093, "Calculate Bit Rate", {9116, 9118, 9112, 1, 2}},
                                      {9050, "Calculate SCK", {9116, 9118, 9112, 1, 2}},
                                      {9088, "Calculate Timeout Interval",
                                       {9299, 9300, 9301, 9304, 9298, 9116, 9122, 9125, 9120, 9112, 1, 2}},
                                      {9090, "Calculate CEX Frequency", {9116, 9118, 1, 2}},
                                      {9091, "Duty Cycle", {9118, 1, 2}},
                                      {9094, "ECI Pin Frequency", {9118, 1, 2}},
                                      {9071, "Calculate SAR", {9116, 9118, 9112, 1, 2}}};
    // Here only the listed ids are counted. Ids 1 and 2 are the Windows IDOK and IDCANCEL.
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // The counts are taken afresh for each id, so the entry that indexing may insert goes away
        // with the temporary map.
        for (UINT id : c.controls) EXPECT_EQ(dlgcheck::IdCounts(*t)[id], 1u) << "control " << id;
    }
}

} // namespace
