// Helpers shared by the unit tests: a host that records message boxes, and a byte builder.
#pragma once

#include "CString.h"
#include "DeviceData.h"
#include "Host.h"

#include <string>
#include <vector>

struct ShownMessage {
    std::string text, caption;
    UINT type;
};

// Records every message box while it lives; answers with the first button.
class RecordingHost : public CHost {
public:
    RecordingHost() { CHost::Set(this); }
    ~RecordingHost() override { CHost::Set(nullptr); }
    int MessageBox(const CString& text, const CString& caption, UINT type) override {
        shown.push_back({text.str(), caption.str(), type});
        if (!answers.empty()) {
            int a = answers.front();
            answers.erase(answers.begin());
            return a;
        }
        return DefaultMessageBoxAnswer(type);
    }
    std::vector<ShownMessage> shown;
    std::vector<int> answers; // given in order, then the first button
};

// Builds file bytes by hand, in the archive's encodings and the old counted-text forms.
class Bytes {
public:
    Bytes& u8(int b) {
        v.push_back(BYTE(b));
        return *this;
    }
    Bytes& i32(int x) {
        for (int i = 0; i < 4; ++i) v.push_back(BYTE(uint32_t(x) >> (8 * i)));
        return *this;
    }
    Bytes& raw(const std::string& s) {
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& text(const std::string& s); // archive text
    Bytes& shortText(const std::string& s) { return i32(int(s.size())).u8(0xEE).raw(s); }
    Bytes& longText(const std::string& s) {
        i32(int(s.size()));
        int skip = std::max(1, int(s.size()) / 255);
        for (int i = 0; i < skip; ++i) u8(0xEE);
        return raw(s);
    }
    Bytes& plainText(const std::string& s) { return i32(int(s.size())).raw(s); }
    // A register in the current layout.
    Bytes& reg(int index, const std::string& name, int value, int resetValue, const std::string& cBefore = "",
               const std::string& asmBefore = "", const std::string& cAfter = "", const std::string& asmAfter = "",
               int emitOr = 0, int alwaysEmit = 0) {
        i32(index).text(name).text(cBefore).text(asmBefore).text(cAfter).text(asmAfter);
        return u8(value).u8(resetValue).i32(emitOr).i32(alwaysEmit);
    }
    std::vector<BYTE> v;
};

// Loads a whole project file; rethrows archive errors.
struct LoadedProject {
    int deviceId = -1;
    int clocks[5] = {};
    CDeviceData data;
};
void LoadProject(const std::vector<BYTE>& bytes, LoadedProject& out);
std::vector<BYTE> StoreProject(LoadedProject& p);

// The lines of a CR LF text, without their line ends; fails the test on a bare LF or CR.
std::vector<std::string> SplitCrLf(const CString& text);
