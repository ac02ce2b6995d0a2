/*
 * Moves the settings between the application and the settings dialog. prepareSettingsDialog copies
 * them into a fill for the dialog to show, and saveSettingsDialog puts the user's choice back,
 * then saves and applies it. The two catalogue helpers look up and extend the skin list. Catalogue
 * entries are compared without regard to letter case.
 */
#include "app/settings_dialog.h"

#include "platform/text_case.h"
#include "texts/ui_text.h"

#include <algorithm>

namespace {

// Gives the index of the first entry equal to entry in any letter case, or -1 when there is none.
int entryOf(const std::vector<std::string>& list, const std::string& entry) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const std::string& e) { return caseBlindEqual(e, entry); });
    return found == list.end() ? -1 : int(found - list.begin());
}

// Windows reads "/" in a path as "\": the default picture "Skin/WoodEN.jpg" is the catalogue's
// "Skin\WoodEN.jpg".
std::string withBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

bool isAbsolute(const std::string& path) {
    // A drive letter with a colon (C:...) or a leading backslash counts as absolute; a leading
    // forward slash does not.
    return (path.size() >= 2 && path[1] == ':') || path.rfind('\\', 0) == 0;
}

void showMessage(const KeyboardApplication& application, const std::string& text) {
    if (application.services.keyboard.dialogs) application.services.keyboard.dialogs->showMessage(text);
}

bool fileExists(const KeyboardApplication& application, const std::string& path) {
    Shell* shell = application.services.keyboard.shell;
    return shell && shell->fileExists(path);
}

// The bindings are saved and the keys redrawn right after clearing, rather than left to the later
// settings save.
void deleteAllKeys(Clavant& keyboard) {
    for (int i = 0; i < keyboard.keyCount; ++i)
        keyboard.keys[std::size_t(i)]->clear();
    keyboard.saveBindings();
    keyboard.redraw();
}

} // namespace

SettingsDialogFill prepareSettingsDialog(const KeyboardApplication& application) {
    const Clavant& keyboard = *application.keyboard;
    SettingsDialogFill fill;
    fill.autorun = application.inAutoRun;
    fill.picturePath = application.mask;
    // A key counts as bound when its target is not empty.
    for (int i = 0; i < keyboard.keyCount; ++i)
        fill.boundKeys += !keyboard.keys[std::size_t(i)]->target.empty();
    fill.hideWhenInactive = application.hiddenWhereNotAct;
    // The value is clamped into the dialog's range 0..10000, so a hold time of 25000 from the file
    // shows as 10000; the keyboard keeps its own value until a save.
    fill.holdTime = std::clamp(keyboard.holdTime, minimumHoldTime, maximumHoldTime);
    fill.textColor = keyboard.labelColor;
    fill.backColor = keyboard.labelBackColor;
    fill.language = application.language;
    fill.skinTitles = application.skinTitles;
    std::vector<std::string> files;
    std::transform(application.skinFiles.begin(), application.skinFiles.end(), std::back_inserter(files),
                   withBackslashes);
    // The mask is made relative first, as catalogue entries are kept relative to the program
    // folder when they can be; both sides carry backslashes before the comparison.
    fill.selectedSkin =
        entryOf(files, relativeToProgram(withBackslashes(application.mask), application.programDir));
    return fill;
}

bool saveSettingsDialog(KeyboardApplication& application, const SettingsDialogChoice& choice) {
    Clavant& keyboard = *application.keyboard;
    if (choice.deleteAllKeys) deleteAllKeys(keyboard);
    application.inAutoRun = choice.autorun;
    application.hiddenWhereNotAct = choice.hideWhenInactive;
    keyboard.holdTime = choice.holdTime;
    keyboard.labelColor = choice.textColor;
    keyboard.labelBackColor = choice.backColor;
    application.language = choice.language;
    // Only a changed picture switches the skin. A missing file is reported, yet the choice is
    // still taken and handed to changeSkin.
    if (choice.picturePath != application.mask) {
        if (!fileExists(application, choice.picturePath))
            showMessage(application, uiText(Text::fileNotFound, choice.picturePath));
        application.skinName = choice.skinTitle;
        application.mask = choice.picturePath;
        keyboard.changeSkin(application.mask);
    }
    // On a failed save the choice is already in the application but has not been applied.
    if (!application.saveSettings()) return false;
    application.applySettings();
    return true;
}

std::string skinPictureOf(const KeyboardApplication& application, int entry) {
    if (entry < 0 || entry >= int(application.skinFiles.size())) return {};
    const std::string& file = application.skinFiles[std::size_t(entry)];
    return isAbsolute(file) ? file : application.programDir + file;
}

bool addSkin(KeyboardApplication& application, const std::string& picture, const std::string& title) {
    // The picture is stored relative, so the duplicate check and later lookups match how catalogue
    // entries are kept.
    const std::string relative = relativeToProgram(picture, application.programDir);
    if (entryOf(application.skinFiles, relative) >= 0 || entryOf(application.skinTitles, title) >= 0)
        return false;
    application.skinFiles.push_back(relative);
    application.skinTitles.push_back(title);
    return true;
}
