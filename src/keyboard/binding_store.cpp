/*
 * Saves the key bindings to the settings file, one "Key<n>" section per key index, and reads them
 * back. On write, each key with no target has its section erased, so old values cannot return. On
 * read, each key is set from its section, and a key with no section ends up with an empty target.
 * Its icon is reloaded when a source is stored. Both entry points do nothing when passive, and a
 * failed save is reported through the dialogs service.
 */
#include "keyboard/clavant.h"
#include "keyboard/path_text.h"
#include "keyboard/settings_file.h"

namespace {

std::string sectionOf(int index) {
    return "Key" + std::to_string(index);
}

// A stored working folder as a folder with exactly one trailing backslash.
std::string storedWorkDir(const std::string& value) {
    std::string dir = folderPart(value);
    // An empty folder part stays empty rather than becoming a lone backslash.
    if (dir.empty()) return dir;
    dir = withTrailingBackslash(dir);
    while (dir.size() >= 2 && dir[dir.size() - 1] == '\\' && dir[dir.size() - 2] == '\\')
        dir.pop_back();
    return dir;
}

} // namespace

void Clavant::writeBindings(IniFile& file) const {
    for (int n = 0; n < keyCount; ++n) {
        const HotKey& key = *keys[std::size_t(n)];
        const std::string section = sectionOf(n);
        if (key.target.empty()) {
            file.eraseSection(section);
            continue;
        }
        file.writeString(section, "FileExeName", key.target);
        file.writeString(section, "FileExeDefDir", key.workDir);
        file.writeString(section, "FileImageKey", key.iconSource);
        file.writeString(section, "Argument", key.arguments);
        // With no Title line for an empty title, the next readBindings asks the shell for the
        // target's name.
        if (!key.title.empty()) file.writeString(section, "Title", key.title);
    }
}

void Clavant::saveBindings() {
    if (passive) return;
    IniFile file(settingsPath(programDir));
    writeBindings(file);
    saveOrReport(file, services.dialogs);
}

void Clavant::readBindings(const IniFile& file) {
    for (int n = 0; n < keyCount; ++n) {
        HotKey& key = *keys[std::size_t(n)];
        const std::string section = sectionOf(n);
        const std::string target = file.readString(section, "FileExeName", "");
        // A stored title stands: the shell is asked for the target's name only without one, as
        // asking costs a few milliseconds a key.
        if (target.empty() || !file.valueExists(section, "Title"))
            key.setTarget(target);
        else
            key.target = target;
        // Without a Title line, the default keeps the title the key has after setTarget.
        key.title = file.readString(section, "Title", key.title);
        key.workDir = storedWorkDir(file.readString(section, "FileExeDefDir", ""));
        key.iconSource = file.readString(section, "FileImageKey", "");
        key.arguments = file.readString(section, "Argument", "");
        if (!key.iconSource.empty()) key.setIcon(key.iconSource);
    }
}

void Clavant::loadBindings() {
    if (passive) return;
    readBindings(IniFile(settingsPath(programDir)));
}
