#pragma once

#include "platform/win32/control.h"

#include <string>
#include <vector>

namespace win32 {

// A drop-down list (COMBOBOX) whose text is always one of its items. Its event: another item chosen.
class DropDownList : public SystemControl {
  public:
    bool create(const ControlSetup& setup) override;
    std::optional<LRESULT> command(WORD code) override;

    // UTF-8 items; the choice is cleared.
    void setItems(const std::vector<std::string>& items);
    int count() const;
    // -1: nothing chosen.
    int selectedIndex() const;
    void select(int index);
    std::string selectedText() const;
};

} // namespace win32
