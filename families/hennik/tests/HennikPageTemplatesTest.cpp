// The dialogs of the Hennik sheets: each has its caption, carries every control its page binds,
// its code preview 8521, and no control id twice.
#include "DialogItemCheck.h"
#include "HennikView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

// Kept out of the control lists below, since the first loop checks it for every page dialog.
constexpr UINT kPreview = 8521;

// One expected dialog. The list names the controls that must exist; it need not name every control
// the template holds.
struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

// Builds the templates through the family registry and looks each one up by dialog id. Page
// dialogs and calculators are checked in separate passes, because the calculators are not expected
// to have a code preview.
TEST(HennikPageTemplates, EveryControlOnce) {
    CResourceModule module("hennik-page-templates-test");
    // Must come before the lookups, as this call puts the dialogs registered by the page sources
    // into the module. A page source that fails to register its templates shows up below as a
    // dialog not found.
    hennik::Registry().AddTemplates(module);
    // The same control id may stand in several rows: 8502 is on UART0 and on all four timer pages,
    // and 8870 is on both the Clock Multiplier and USB Clock Source pages. Counting is therefore
    // done for each dialog alone, not over the module.
    const DialogCase cases[] = {
        {8901, "Enable Interrupts", {8603, 8604, 8605, 8606, 8607, 8608, 8609, 8610, 8611, 8612, 8613, 8614, 8615,
                                     8616, 8618, 8879, 8880}},
        {8902, "Interrupt Priority", {8617, 8619, 8620, 8621, 8622, 8623, 8624, 8625, 8626, 8627, 8628, 8629, 8630,
                                      8631, 8881, 8882}},
        {8903, "INT0/INT1 Configuration", {9030, 9031, 9032, 9033, 9034, 9035, 9036, 8696}},
        // The crossbar: grid, signal boxes, switches, then the skip, analog/digital and output boxes by pin.
        {8887, "Priority Crossbar", {8683, 8684, 8685, 8686, 8687, 8730, 8691, 8759, 8688, 8731, 8732, 8733, 8755, 8757,
                                     8735, 8736, 8738, 8689, 8690,
                                     8712, 8714, 8715, 8716, 8717, 8718, 8719, 8720, 8721, 8722, 8723, 8724, 8725, 8726,
                                     8727, 8728, 8742, 8743, 8744, 8751,
                                     8692, 8693, 8695, 8697, 8700, 8702, 8704, 8706, 8708, 8710, 8711, 8713, 8729, 8739,
                                     8740, 8741, 8746, 8748, 8749, 8753,
                                     8766, 8768, 8770, 8771, 8772, 8773, 8774, 8776, 8778, 8780, 8782, 8784, 8786, 8788,
                                     8790, 8792, 8794, 8795, 8797, 8799}},
        {8913, "Ports 2/3 Input/Output", {8886, 8885, 8884, 8883, 8909, 8894, 8892, 8890, 8947, 8911, 8914, 8915}},
        {8906, "Internal Oscillator", {8575, 8571, 8572, 8573, 8574}},
        {8907, "External Oscillator", Join({Range(8588, 8602), {8586, 8798, 8800, 8696}})},
        {8908, "Clock Multiplier", {8869, 8870, 8871, 8872, 8876, 8877, 8932}},
        {8910, "USB Clock Source", {8870, 8871, 8872, 8873, 8874, 8875, 8582, 8878, 8876, 8877}},
        {8942, "SYSCLK Select", {8943, 8944, 8945, 8582}},
        {8936, "Reset Sources", {9001, 9002, 9003, 9004, 9005, 9006}},
        {8937, "Power-Fail Reset/VDD Monitor", {9010}},
        {8935, "Voltage Regulator", {9020, 9021, 9022, 9023, 9024}},
        {8912, "SMBus", {8844, 8845, 8846, 8847, 8848, 8850, 8764, 8849, 8696, 8853, 8855, 8856, 8857, 8858, 8859,
                         8581, 8863, 8854}},
        {8904, "SPI0", {8654, 8646, 8647, 8648, 8649, 8652, 8653, 8655, 8656, 8657, 8658, 8660, 8650, 8661, 8696,
                        8651, 8662, 8705}},
        {8893, "UART0", {8502, 8503, 8561, 8562, 8563, 8564, 8565, 8566, 8567, 8696, 8579, 8659, 8694}},
        {8895, "Timer 0", {8502, 8503, 8504, 8505, 8506, 8507, 8508, 8509, 8514, 8515, 8516, 8528, 8510, 8511, 8512,
                           8513, 8532, 8537, 8539, 8540, 8520, 8533, 8524, 8569, 8581, 8663, 8793}},
        {8896, "Timer 1", {8502, 8503, 8504, 8505, 8506, 8507, 8508, 8509, 8514, 8515, 8516, 8527, 8530, 8529, 8522,
                           8523, 8525, 8535, 8534, 8524, 8568, 8569, 8579, 8581, 8664, 8796}},
        {8897, "Timer 2", {8502, 8503, 8517, 8518, 8519, 8558, 8559, 8560, 8531, 8541, 8576, 8542, 8543, 8538, 8536,
                           8524, 8570, 8862, 8584, 8861, 8666}},
        {8898, "Timer 3", {8502, 8503, 8552, 8553, 8554, 8555, 8556, 8557, 8545, 8547, 8576, 8548, 8549, 8550, 8551,
                           8524, 8526, 8860, 8665}},
        {8916, "PCA0", Join({{8801, 8807, 8804, 8824, 8825, 8803, 8802}, Range(8808, 8813)})},
        {8917, "Module 0", Join({Range(8814, 8822), {8946, 8830, 8831, 8828, 8696, 8829, 8832, 8833, 9040}})},
        {8919, "Module 1", Join({Range(8814, 8822), {8946, 8834, 8835, 8828, 8696, 8829, 8832, 8833, 9040}})},
        {8923, "Module 2", Join({Range(8814, 8822), {8946, 8865, 8866, 8828, 8696, 8829, 8832, 8833, 9040}})},
        {8925, "Module 3", Join({Range(8814, 8822), {8946, 8867, 8868, 8828, 8696, 8829, 8832, 8833, 9040}})},
        {8921, "Module 4/WDT",
         Join({Range(8814, 8822), {8946, 8826, 8827, 8828, 8696, 8829, 8832, 8833, 9040, 8806, 8805}})},
        {8940, "ADC0", {8734, 8737, 8765, 8767, 8769, 8544, 8546, 8758, 8750, 8752, 8775, 8777, 8779, 8781, 8783,
                        8785, 8760, 8756, 8696, 8754, 8761, 8762, 8707, 8709, 8763, 8764, 8745, 8747}},
        {8938, "Comparator0", Join({Range(8667, 8680), {8750, 8752, 8707, 8709, 8699, 8701, 8703}})},
        {8939, "Comparator1", Join({Range(8667, 8680), {8750, 8752, 8707, 8709, 8928, 8930, 8703}})},
        {8934, "Reference Control", {8636, 8637, 8789, 8696, 8638, 8639, 8641}},
    };
    for (const DialogCase& c : cases) {
        // Adds the dialog id to each failure message of this pass, since the checks below
        // otherwise name at most the control.
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // A fatal check, because the next line dereferences the pointer. One missing dialog
        // therefore ends the whole test, and the rows after it are not tried.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        // Left non-const because the lookups by operator[] below insert into it.
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        // Covers the controls the row does not list as well. It has to run before the next loop:
        // looking up a missing id there inserts it with count 0, which would then be reported here
        // a second time.
        for (const auto& [id, count] : ids) EXPECT_EQ(count, 1u) << "control " << id;
        // A missing control reads as 0 and a doubled one as 2, so both fail the comparison with 1.
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
        // This asks whether the key is in the map, giving 0 or 1 and not the number of controls;
        // the duplicate loop has already dealt with that. It is reliable only while 8521 stays out
        // of the lists, as the lookup above would insert the key even for a missing control.
        EXPECT_EQ(ids.count(kPreview), 1u);
    }
    // The calculators: SYSCLK, the target, "Change Clock Frequency", OK and Cancel.
    const DialogCase calculators[] = {
        {8905, "Calculate SCK", {8578, 8651, 8585, 1, 2}},
        {8899, "Calculate Baud Rate", {8578, 8579, 8585, 1, 2}},
        {8900, "Calculate Bit Rate", {8578, 8579, 8585, 1, 2}},
        {8941, "Calculate SAR", {8578, 8754, 8585, 1, 2}},
        {8933, "Calculate CEX Frequency", {8842, 8840, 1, 2}},
        {8929, "Duty Cycle", {8843, 1, 2}},
        {8927, "ECI Pin Frequency", {8864, 1, 2}},
        {8931, "Calculate Timeout Interval", {8578, 8580, 8583, 8587, 8837, 8838, 8839, 8841, 8836, 8585, 1, 2}},
    };
    // A narrower pass than the one above: it counts the listed controls only, so a duplicate among
    // unlisted ids is not noticed. Ids 1 and 2 are the Windows IDOK and IDCANCEL.
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        // Fatal for the same reason as in the first pass: the caption is read through this
        // pointer.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        std::map<UINT, size_t> ids = dlgcheck::IdCounts(*t);
        for (UINT id : c.controls) EXPECT_EQ(ids[id], 1u) << "control " << id;
    }
}

} // namespace
