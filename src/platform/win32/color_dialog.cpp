/*
 * Runs the system colour chooser starting at color (CC_RGBINIT), writing the pick back only on
 * confirm; the custom colours array is lent to the dialog.
 */
#include "platform/win32/color_dialog.h"

#include <commdlg.h>

namespace win32 {

bool ColorDialog::execute(HWND owner) {
    CHOOSECOLORW chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = owner;
    chooser.rgbResult = color;
    chooser.lpCustColors = custom_.data();
    chooser.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorW(&chooser)) return false;
    color = chooser.rgbResult;
    return true;
}

} // namespace win32
