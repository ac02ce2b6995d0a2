#pragma once

#include "platform/win32/control.h"

#include <string>

namespace win32 {

// A one-line edit box (EDIT), read-only when its row says so. Its event: the text changed.
class EditBox : public SystemControl {
  public:
    bool create(const ControlSetup& setup) override;
    std::optional<LRESULT> command(WORD code) override;
    // A read-only box looks like one: in the system's face colour, not the form's.
    HBRUSH color(HDC dc) override;

    // UTF-8.
    std::string value() const;
    void setValue(const std::string& text);
};

} // namespace win32
