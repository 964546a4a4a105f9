// The dialogs of the Vantor sheets: each has its caption, carries every control its page binds,
// its code preview 9696, and no control id twice.
#include "DialogItemCheck.h"
#include "VantorView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using dlgcheck::Ids;
using dlgcheck::Join;
using dlgcheck::Range;

constexpr UINT kPreview = 9696;

struct DialogCase {
    UINT id;
    const char* caption;
    Ids controls; // each exactly once
};

TEST(VantorPageTemplates, EveryControlOnce) {
    CResourceModule module("vantor-page-templates-test");
    vantor::Registry().AddTemplates(module);
    const DialogCase cases[] = {
        {9693, "Reset Sources", {9572, 9596, 9595, 9574, 9573}},
        {9694, "Power-Fail Reset/VDD Monitor", {9575}},
        {9929, "Reference Control", {9925, 9926, 9928, 9781, 9927, 9930}},
        {9935, "Voltage Regulator", {9931, 9932, 9933, 9934, 9936, 9937}},
        {9691, "Comparator0", Join({Range(9581, 9594), {9831, 9602, 9789, 9601, 9598, 9599, 9600}})},
        {9692, "Comparator1", Join({Range(9581, 9594), {9831, 9602, 9789, 9601, 9671, 9672, 9600}})},
        {9674, "Timer 0", {9500, 9501, 9502, 9503, 9504, 9505, 9506, 9507, 9512, 9513, 9514, 9525, 9521, 9577, 9508,
                           9509, 9510, 9511, 9603, 9529, 9534, 9536, 9537, 9530, 9518, 9568, 9564}},
        {9675, "Timer 1", {9500, 9501, 9502, 9503, 9504, 9505, 9506, 9507, 9512, 9513, 9514, 9524, 9521, 9578, 9527,
                           9526, 9519, 9520, 9604, 9522, 9531, 9532, 9566, 9562, 9568, 9564}},
        {9676, "Timer 2", {9500, 9501, 9515, 9516, 9517, 9553, 9554, 9555, 9538, 9528, 9580, 9521, 9539, 9540, 9535,
                           9533, 9570, 9663, 9565, 9664}},
        {9677, "Timer 3", {9500, 9501, 9550, 9551, 9552, 9547, 9548, 9549, 9542, 9541, 9579, 9521, 9543, 9544, 9545,
                           9546, 9662, 9523}},
        {9896, "Internal Oscillator", {9703, 9704, 9706, 9699, 9700, 9701, 9702}},
        {9897, "External Oscillator", {9709, 9710, 9711, 9712, 9713, 9714, 9715, 9716, 9717, 9718, 9719, 9720, 9721,
                                       9708, 9869, 9781, 9704, 9706}},
        {9898, "Enable Interrupts", {9722, 9727, 9723, 9728, 9724, 9729, 9725, 9730, 9733, 9734, 9735, 9732, 9731,
                                     9890, 9726, 9903, 9904}},
        {9899, "Interrupt Priority", {9744, 9748, 9743, 9747, 9736, 9746, 9737, 9739, 9741, 9740, 9742, 9738, 9891,
                                      9745, 9905, 9906}},
        {9900, "INT0/INT1 Configuration", {9749, 9750, 9751, 9752, 9860, 9863, 9783, 9781}},
        {9673, "SMBus", {9648, 9649, 9650, 9651, 9652, 9658, 9659, 9660, 9661, 9656, 9654, 9657, 9781, 9655, 9653,
                         9568, 9665, 9843}},
        {9690, "UART0", {9500, 9501, 9556, 9557, 9558, 9559, 9560, 9563, 9561, 9781, 9566, 9576, 9597}},
        {9894, "SPI0", {9761, 9753, 9754, 9755, 9756, 9759, 9760, 9762, 9763, 9764, 9765, 9766, 9757, 9767, 9781,
                        9758, 9768, 9787}},
        // The crossbar: grid, signal boxes, switches, then the skip, analog/digital and output boxes by pin.
        {9892, "Priority Crossbar", {9769, 9770, 9771, 9772, 9773, 9811, 9777, 9839, 9774, 9812, 9813, 9814, 9835, 9837,
                                     9816, 9817, 9819, 9775, 9776,
                                     9793, 9795, 9796, 9797, 9798, 9799, 9800, 9801, 9802, 9803, 9804, 9805, 9806, 9807,
                                     9808, 9809, 9823, 9824, 9825, 9832,
                                     9778, 9779, 9780, 9782, 9784, 9785, 9786, 9788, 9790, 9791, 9792, 9794, 9810, 9820,
                                     9821, 9822, 9827, 9829, 9830, 9833,
                                     9845, 9847, 9849, 9850, 9851, 9852, 9853, 9854, 9855, 9856, 9857, 9858, 9859, 9861,
                                     9862, 9864, 9865, 9866, 9867, 9868}},
        {9680, "PCA0", {9605, 9611, 9608, 9612, 9613, 9614, 9615, 9616, 9617, 9628, 9629, 9607, 9606}},
        // The module pages: nine mode radios, the interrupt box, the compare boxes, the output line,
        // the crossbar group; module 4 adds the watchdog boxes.
        {9681, "Module 0", {9618, 9619, 9620, 9621, 9622, 9623, 9624, 9625, 9626, 9695, 9634, 9635, 9632, 9633, 9636,
                            9637, 9627, 9781}},
        {9683, "Module 1", {9618, 9619, 9620, 9621, 9622, 9623, 9624, 9625, 9626, 9695, 9638, 9639, 9632, 9633, 9636,
                            9637, 9627, 9781}},
        {9682, "Module 2", {9618, 9619, 9620, 9621, 9622, 9623, 9624, 9625, 9626, 9695, 9667, 9668, 9632, 9633, 9636,
                            9637, 9627, 9781}},
        {9684, "Module 3", {9618, 9619, 9620, 9621, 9622, 9623, 9624, 9625, 9626, 9695, 9669, 9670, 9632, 9633, 9636,
                            9637, 9627, 9781}},
        {9685, "Module 4/WDT", {9618, 9619, 9620, 9621, 9622, 9623, 9624, 9625, 9626, 9610, 9609, 9695, 9630, 9631,
                                9632, 9633, 9636, 9637, 9627, 9781}},
        {9901, "ADC0", {9815, 9818, 9844, 9913, 9915, 9917, 9907, 9908, 9910, 9909, 9911, 9831, 9846, 9848, 9697, 9698,
                        9838, 9836, 9834, 9840, 9781, 9789, 9843, 9841, 9842, 9826, 9828}},
        {9893, "Ports 2/3 Input/Output", {9873, 9872, 9871, 9870, 9886, 9880, 9879, 9878, 9884, 9877, 9876, 9875, 9874,
                                          9887, 9883, 9882, 9881, 9885, 9889}},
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
    // The calculators: the timer ones with system clock, target, "Change Clock Frequency", OK and
    // Cancel; the PCA ones.
    const DialogCase calculators[] = {{9679, "Calculate Baud Rate", {9705, 8083, 9707, 1, 2}},
                                      {9678, "Calculate Bit Rate", {9705, 8083, 9707, 1, 2}},
                                      {9895, "Calculate SCK", {9705, 8083, 9707, 1, 2}},
                                      {9902, "Calculate SAR", {9705, 9834, 9707, 1, 2}},
                                      {9688, "Calculate CEX Frequency", {9950, 9951, 1, 2}},
                                      {9689, "Duty Cycle", {9952, 1, 2}},
                                      {9686, "ECI Frequency", {9666, 1, 2}},
                                      {9687, "Calculate Timeout Interval",
                                       {9641, 9642, 9643, 9645, 9705, 9567, 9569, 9571, 9640, 9707, 1, 2}}};
    for (const DialogCase& c : calculators) {
        SCOPED_TRACE(c.id);
        const DlgTemplate* t = module.FindDialog(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->caption.c_str()), c.caption);
        for (UINT id : c.controls) EXPECT_EQ(dlgcheck::IdCounts(*t)[id], 1u) << "control " << id;
    }
}

} // namespace
