#pragma once

#include "platform/win32/control.h"

namespace win32 {

// A number in an edit box with up and down arrows inside its place (EDIT and its up-down
// buddy). Any text can be typed; leaving the box puts a number in range back into it.
// Its event: the text changed.
class NumberBox : public SystemControl {
  public:
    bool create(const ControlSetup& setup) override;
    std::optional<LRESULT> command(WORD code) override;

    void setRange(int minimum, int maximum);
    // How much one press of an arrow adds or takes away.
    void setStep(int step);
    // The box's text as a number: 0 when it is not one.
    int value() const;
    void setValue(int value);
    HWND arrows() const { return arrows_; }

  private:
    void correct();
    void fillPlace(int right);

    HWND arrows_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 100;
};

// A decimal integer with an optional sign and blanks around it; 0 for anything else or out of range.
int numberOrZero(const std::wstring& text);

} // namespace win32
