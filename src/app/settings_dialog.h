#pragma once

#include "app/keyboard_application.h"
#include "platform/bitmap.h"

#include <string>
#include <vector>

// What the settings dialog shows when it opens: the application's settings as they are now.
struct SettingsDialogFill {
    bool autorun = false;
    bool hideWhenInactive = false;
    std::string picturePath;
    int boundKeys = 0; // keys, not codes: both Shift keys bound count twice
    int holdTime = 0;
    Color textColor = 0;
    Color backColor = 0;
    std::vector<std::string> skinTitles;
    int selectedSkin = -1; // the catalogue entry of the picture in use; -1 when it has none
    Language language = Language::russian;
};

// What the user leaves in the dialog when pressing "Сохранить".
struct SettingsDialogChoice {
    bool deleteAllKeys = false;
    bool autorun = false;
    bool hideWhenInactive = false;
    int holdTime = 0;
    Color textColor = 0;
    Color backColor = 0;
    std::string picturePath;
    std::string skinTitle; // the selected entry's title, or empty
    Language language = Language::russian;
};

inline constexpr int minimumHoldTime = 0;
inline constexpr int maximumHoldTime = 10000;
inline constexpr int holdTimeStep = 10;

SettingsDialogFill prepareSettingsDialog(const KeyboardApplication& application);

// Puts the choice into the application, switches the skin when the picture changed, saves the
// settings and applies them. Deleting all keys takes effect here, and reaches the bindings file
// and the screen at once, so a skin changed in the same save does not read them back. False when
// the settings file could not be written: the user has been told, and the dialog stays open.
bool saveSettingsDialog(KeyboardApplication& application, const SettingsDialogChoice& choice);

// The full path of a catalogue entry's picture: relative entries lie in the program folder, an
// entry that stayed absolute (a picture on another drive) is used as it stands.
std::string skinPictureOf(const KeyboardApplication& application, int entry);

// Adds a picture to the catalogue under a title; false, with nothing added, when the picture or
// the title (in any letter case) is already there.
bool addSkin(KeyboardApplication& application, const std::string& picture, const std::string& title);
