/*
 * Copies a key's binding into the settings dialog's four boxes and writes edited boxes back to
 * every bindable key that shares the chosen key's code, then saves and redraws.
 */
#include "keyboard/key_settings.h"

#include "keyboard/path_text.h"

KeySettings keySettingsOf(const HotKey& key) {
    return {key.target, key.workDir, key.iconSource, key.arguments};
}

std::string workDirSource(Shell& shell, const std::string& box) {
    return !box.empty() && shell.folderExists(box) ? withTrailingBackslash(box) : box;
}

void applyKeySettings(Clavant& keyboard, int index, const KeySettings& settings) {
    // An index outside the keyboard changes nothing and saves nothing.
    if (index < 0 || index >= keyboard.keyCount) return;
    const std::uint32_t code = keyboard.keys[std::size_t(index)]->code;
    const std::string dirSource = keyboard.services.shell
                                      ? workDirSource(*keyboard.services.shell, settings.workDir)
                                      : settings.workDir;
    for (int i = 0; i < keyboard.keyCount; ++i) {
        HotKey& key = *keyboard.keys[std::size_t(i)];
        if (!key.bindable || key.code != code) continue;
        if (settings.target.empty()) {
            key.clear();
            // clear keeps arguments, so they are emptied here.
            key.arguments.clear();
            continue;
        }
        key.bind(settings.target, dirSource);
        // The icon box then replaces the icon source bind derived from the target.
        key.setIcon(settings.iconSource);
        key.arguments = settings.arguments;
    }
    keyboard.saveBindings();
    keyboard.redraw();
    // The pointer's key is raised again by the next move over it.
    keyboard.hoverCode = 0;
}
