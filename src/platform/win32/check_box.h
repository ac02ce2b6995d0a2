#pragma once

#include "platform/win32/control.h"

namespace win32 {

// A check box (BUTTON) that ticks itself when clicked. Its event: a click.
class CheckBox : public SystemControl {
  public:
    bool create(const ControlSetup& setup) override;
    std::optional<LRESULT> command(WORD code) override;

    bool checked() const;
    void setChecked(bool checked);
};

} // namespace win32
