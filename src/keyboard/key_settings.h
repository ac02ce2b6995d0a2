#pragma once

#include "keyboard/clavant.h"
#include "keyboard/hot_key.h"
#include "platform/shell.h"

#include <string>

// The four boxes of the key settings dialog.
struct KeySettings {
    std::string target;
    std::string workDir;
    std::string iconSource;
    std::string arguments;
    bool operator==(const KeySettings&) const = default;
};

KeySettings keySettingsOf(const HotKey& key);

// What bind takes the working folder from, for the text of the working-folder box: a folder that
// exists is the working folder itself (C:\Tools means C:\Tools, not C:\); any other text gives
// its folder part, as for a file.
std::string workDirSource(Shell& shell, const std::string& box);

// Writes the boxes into every key of the group of the key at index, then saves the bindings and
// redraws the keyboard, so the change is on screen and on disk at once. An empty target leaves
// the group unbound: no target, icon or title.
void applyKeySettings(Clavant& keyboard, int index, const KeySettings& settings);
