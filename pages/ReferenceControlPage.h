// The "Reference Control" voltage reference page: reference select (the VREF pin or VDD) with the
// VREF pin's status and "Configure Port I/O", ZeroTC mode, output level and the temperature
// sensor, bias generator and reference buffer bits, all in REF0CN.
#pragma once

#include "BoundPage.h"
#include "PartVariant.h"
#include "PeripheralCommand.h"

#include <span>

namespace pages {

// A reference radio that writes the whole register (then the bias and sensor bits again); it
// shows while REF0CN & testMask equals value & testMask (the most bits tested win, ties in list
// order). `pin`: the VREF pin's status and "Configure Port I/O" go with it.
struct ReferenceChoice {
    UINT radio;
    const char* text;
    BYTE value, testMask;
    bool pin;
};

struct ReferenceControlBinding {
    UINT dialogId;
    UINT vrefPin, vdd;          // reference select radios (bit 3 clear / set)
    UINT pinStatus;
    UINT configurePortIO;
    UINT zeroTcAuto, zeroTcOn;  // bit 5
    UINT lowLevel, highLevel;   // bit 4
    UINT tempSensor, bias, buffer; // bits 2, 1, 0
    const char* lowLevelText;   // "1.5V"
    const char* highLevelText;  // "2.2V"
    const char* pinName;        // the VREF pin, "P0.0"
    const char* initialStatus;  // the status text of the template
    int ref0cn = 0;
    // The VREF pin in the port I/O record: PnMDIN and PnSKIP positions and the pin's mask.
    int pinMdin = 0, pinSkip = 9;
    BYTE pinMask = 0x01;
    // The gain radios on bit 7: 2X when clear, 1X when set (0: none), and their captions.
    UINT gain2x = 0, gain1x = 0;
    const char* gain2xText = "2X Gain";
    const char* gain1xText = "1X Gain";
    // "Use Internal Regulator As Voltage Reference" on bit 4 (0: none): while checked the VREF
    // radio is the choice, the select radios and "Configure Port I/O" are disabled and the pin
    // status is empty.
    UINT regulatorRef = 0;
    const char* caption = "Voltage Reference";
    // On the parts `altPinParts` names the VREF pin is another: its name, PnMDIN and PnSKIP
    // positions and mask (null: pinName on every part).
    bool (*altPinParts)(int deviceId) = nullptr;
    const char* altPinName = nullptr;
    int altPinMdin = 0, altPinSkip = 0;
    BYTE altPinMask = 0;
    // A four-way select on bits 4-3 (VREF pin 0, VDD 0x08, internal supply 0x10, high-speed
    // reference 0x18) instead of the pair on bit 3 (0: the pair). The high-speed reference's level
    // radios on bit 7 are enabled with it alone; the other choices clear bit 7.
    UINT internalSupply = 0, highSpeed = 0;
    UINT hsLevelLow = 0, hsLevelHigh = 0;
    // The analog ground radios on bit 5 (0: none).
    UINT groundPin = 0, agndPin = 0;
    // Captions where the family words them otherwise; with a sensor group the temperature sensor
    // box stands alone in it.
    const char* selectGroup = "Reference Select";
    const char* sensorGroup = nullptr;
    const char* tempSensorText = "Enable Temperature Sensor";
    // Reference radios that each write a register value (empty: the pair or the four-way select),
    // the bias generator box in its group `biasGroup`, and the dialog's size (in the plain layout
    // only the width, 0: 250).
    std::span<const ReferenceChoice> choices = {};
    const char* biasGroup = nullptr;
    int cx = 0, cy = 0;
    // Reset brings back every register of the record, not REF0CN alone.
    bool resetAll = false;
    // Controls hidden on some parts.
    std::span<const PartVariant> variants = {};
    // With a buffer group: the bias generator and the buffer each in its group, then the select
    // pair in the group `selectGroupId` and the sensor in `sensorGroupId` (0: no such rows), no pin.
    const char* bufferGroup = nullptr;
    UINT selectGroupId = 0, sensorGroupId = 0;
    const char* vrefText = "VREF";
    const char* vddText = "VDD";
    // The level radios (bit 4) as a second select pair in the group `levelGroup`, above the select
    // pair (bit 3) in its group `selectGroup` (id selectGroupId), then the bias, buffer and sensor
    // boxes (null: no such layout); the four radios are enabled only on the parts
    // `selectsEnabled` names (null: every part).
    const char* levelGroup = nullptr;
    bool (*selectsEnabled)(int deviceId) = nullptr;
    // The bits of REF0CN that the choices write (the others stay).
    BYTE choiceMask = 0xFF;
    // On the parts `altPinParts` names the status shows in a label of its own (0: pinStatus),
    // which the template carries with its initial text; the other pin's label is hidden.
    UINT altPinStatus = 0;
    const char* altInitialStatus = "";
    // The regulator box's caption, and its other form: it writes bit 4 alone and, while checked,
    // greys the select radios, the pin status and "Configure Port I/O", which otherwise follow
    // bit 3 (false: it takes the VREF side of the select and empties the status).
    const char* regulatorRefText = "Use Internal Regulator As Voltage Reference";
    bool regulatorGreysSelect = false;
    // "Configure Port I/O" opens the crossbar page alone (the context's runCrossbarAlone).
    bool portIOAlone = false;
    // Parts on which the temperature sensor box is greyed and shows no bit (null: none).
    bool (*sensorGreyed)(int deviceId) = nullptr;
    // A box on REF0CN bit 7 with this text, last in the "Reference Control" group (0: none).
    UINT bit7Box = 0;
    const char* bit7Text = nullptr;
    // The buffer box's caption.
    const char* bufferText = "Enable Internal Reference Buffer";
    // The refresh shows the VREF pin's status with "VDD" checked too, empty only while the
    // regulator is the reference; the VDD radio's own click still empties it (false: the status
    // is empty whenever "VDD" is checked).
    bool vddKeepsPinStatus = false;
};

class CReferenceControlPage : public CBoundPage {
    DECLARE_DYNAMIC(CReferenceControlPage)
public:
    CReferenceControlPage(const ReferenceControlBinding& binding, const FamilyContext& context);

    Periph* portIOPeriph = nullptr;

    BOOL OnInitDialog() override;
    void UpdateControls() override;
    void UpdatePinStatus();
    // The label that shows the VREF pin's status on the active part.
    UINT StatusId() const;

private:
    void BindBit(UINT id, BYTE mask, bool on);
    void OnRegulatorReference();
    void EnableSelect(bool on);
    // The crossbar sheet "Configure Port I/O" opens, and whether the family has it.
    bool OpenPortIO();
    bool PortIOAvailable() const;
    void EnablePortIO(bool on);
    // The regulator form that greys the select.
    bool GreyingRegulator() const { return b.regulatorRef && b.regulatorGreysSelect; }
    bool FourWay() const { return b.highSpeed != 0; }
    bool Choices() const { return !b.choices.empty(); }
    void BindChoices();
    // The choice REF0CN shows (null: none).
    const ReferenceChoice* ShownChoice() const;
    void ShowChoice(const ReferenceChoice* shown);
    void BindPairSelect();
    void BindCommon();
    // The four-way select: field bits 4-3 and what follows it.
    void OnSelect(BYTE field);
    void ShowSelect(BYTE field);

    const ReferenceControlBinding& b;
};

// The status of the VREF pin: analog and skipped is the only proper setting.
CString ReferencePinStatus(const char* pin, bool digital, bool skipped);

// The "Voltage Reference" sheet with `page` on the caller's reference and port I/O copies; OK
// stores the reference into the active document.
INT_PTR RunReferenceControlSheet(CReferenceControlPage& page, Periph* reference, Periph* portIO, int referenceId);

// The view's "Voltage Reference" command: the page on copies of the reference and the port I/O;
// OK stores the reference.
template <class Page>
void RunReferenceControlCommand(CDeviceView& view, int referenceId, int portIOId) {
    CPeripheralCommand command(view, "Voltage Reference");
    Page page;
    page.periph = command.Copy(referenceId);
    page.portIOPeriph = command.Copy(portIOId);
    command.AddPage(&page);
    command.Run({referenceId});
}

DlgTemplate ReferenceControlTemplate(const ReferenceControlBinding& b, UINT previewId);

} // namespace pages
