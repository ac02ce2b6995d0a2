/*
 * Creates the check box as a self-ticking button and turns its click notifications into the
 * control's event.
 */
#include "platform/win32/check_box.h"

namespace win32 {

bool CheckBox::create(const ControlSetup& setup) {
    return createWindow(WC_BUTTONW, setup, BS_AUTOCHECKBOX);
}

std::optional<LRESULT> CheckBox::command(WORD code) {
    if (code != BN_CLICKED) return std::nullopt;
    fire();
    return 0;
}

bool CheckBox::checked() const {
    // Any state other than checked, such as indeterminate, reads as false.
    return SendMessageW(window(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::setChecked(bool checked) {
    SendMessageW(window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

} // namespace win32
