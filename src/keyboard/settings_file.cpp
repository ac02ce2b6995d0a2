/*
 * Saves an IniFile, reporting a failed write through dialogs when present.
 */
#include "keyboard/settings_file.h"
#include "texts/ui_text.h"

bool saveOrReport(IniFile& file, Dialogs* dialogs) {
    if (file.save()) return true;
    if (dialogs) dialogs->showMessage(uiText(Text::unableToWrite, file.path()));
    return false;
}
