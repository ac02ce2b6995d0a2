/*
 * Models one key of a skinned on-screen keyboard: place records its rectangle and copies the skin
 * under it, and the draw methods paint that copy plain, enlarged with a title box, or as the icon
 * alone. bind, setTarget and setIcon attach a target, working folder and icon through the shell
 * pointer, which must be set before any of them or launch. launch opens the target with its
 * variables expanded at that moment.
 */
#include "keyboard/hot_key.h"

#include "keyboard/path_text.h"

#include <algorithm>

// Color holds red in its low byte, green in the next and blue in the third: 0x0080FF splits into
// {255, 128, 0}.
Rgb splitColor(Color color) {
    return {int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)};
}

std::string folderPart(const std::string& path) {
    const auto last = path.find_last_of("\\:");
    if (last == std::string::npos) return {};
    const bool innerBackslash =
        path[last] == '\\' && last > 1 && path[last - 1] != '\\' && path[last - 1] != ':';
    return innerBackslash ? path.substr(0, last) : path.substr(0, last + 1);
}

void HotKey::place(int x_, int y_, int width_, int height_, int iconWidth_, int iconHeight_,
                   std::uint32_t code_, bool bindable_, const Bitmap& skin) {
    x = x_;
    y = y_;
    bindable = bindable_;
    code = code_;
    width = width_;
    height = height_;
    iconWidth = iconWidth_;
    iconHeight = iconHeight_;
    patch = skin.copyRect(x, y, width, height);
}

void HotKey::drawNormal(Canvas& canvas) const {
    canvas.drawBitmap(patch, {x, y});
    if (hasIcon())
        canvas.drawIcon(*icon, {x + width / 2 - iconWidth / 2, y + height / 2 - iconHeight / 2},
                        {iconWidth, iconHeight});
}

void HotKey::drawHighlighted(Canvas& canvas) const {
    canvas.stretchBitmap(patch, {x - 8, y - 8, x + width + 8, y + height + 8});
    if (hasIcon()) {
        const int w = iconWidth + 16, h = iconHeight + 16;
        canvas.drawIcon(*icon, {x + width / 2 - w / 2, y + height / 2 - h / 2}, {w, h});
    }
    if (!title.empty()) drawTitleBox(canvas);
}

void HotKey::drawTitleBox(Canvas& canvas) const {
    const Color ink = labelColor ? *labelColor : 0;
    const Color back = labelBackColor ? *labelBackColor : 0xFFFFFF;
    const Font font{"Arial", 14, true, ink};
    const Size text = canvas.textExtent(font, title);
    const Size area = canvas.size();
    // Centred under the key, at least 8 pixels from the left edge and 32 from the right;
    // the right-hand limit wins when both cannot hold.
    const int left = std::min(area.width - 32 - text.width, std::max(x + width / 2 - text.width / 2, 8));
    // 16 pixels under the key, pushed up so that one text height stays free below it.
    const int top = std::min(y + height + 16, area.height - 2 * text.height);
    canvas.roundRect({left - 4, top, left + text.width + 4, top + text.height}, {8, 8}, ink, back);
    canvas.textOut(font, {left, top}, title, back);
}

void HotKey::drawIconOnly(Canvas& canvas) const {
    if (hasIcon()) canvas.drawIcon(*icon, {0, 0}, {iconWidth, iconHeight});
}

void HotKey::setTarget(const std::string& file) {
    target = file;
    if (target.empty()) return;
    // Variables stay in the target as typed, so the binding serves on another machine too.
    const std::string path = shell->expandEnvironment(target);
    const std::string name = shell->displayName(path);
    // The shell's display name is preferred, then the expanded path; an empty target returns
    // earlier and leaves the old title.
    title = name.empty() ? path : name;
}

void HotKey::bind(const std::string& file, const std::string& dirSource) {
    setTarget(file);
    // An empty dirSource gives no working folder; otherwise its folder part is used, so
    // C:\Tools\a.exe gives C:\Tools with a trailing backslash.
    workDir = dirSource.empty() ? std::string() : withTrailingBackslash(folderPart(dirSource));
    arguments.clear();
    const std::string path = shell->expandEnvironment(file);
    if (shell->fileExists(path)) {
        if (upperExtension(path) == ".LNK") {
            // For a shortcut, folder and arguments stay empty and the icon comes from what it
            // points to, or is empty when the shortcut cannot be resolved.
            workDir.clear();
            arguments.clear();
            const auto pointsTo = shell->resolveShortcut(path);
            // A shortcut to a shell item has no path to take an icon from: show the shortcut's own.
            iconSource = !pointsTo ? std::string() : pointsTo->empty() ? file : *pointsTo;
        } else {
            iconSource = file;
        }
    } else if (shell->folderExists(path)) {
        iconSource = folderIconSource;
    }
    // A target that is neither file nor folder keeps the previous iconSource, which setIcon then
    // tries again.
    setIcon(iconSource);
}

// source may end in ?index: C:\app.exe?2 loads icon 2 of C:\app.exe, and an index parseIconIndex
// rejects refuses the source, as a folder does. Files of other kinds, and failed extractions, fall
// back to the shell's icon for the file.
bool HotKey::loadIcon(const std::string& source) {
    icon.reset();
    std::string path = shell->expandEnvironment(source);
    if (shell->folderExists(path)) return false;
    int index = 0;
    if (const auto mark = path.find('?'); mark != std::string::npos) {
        const auto parsed = parseIconIndex(path.substr(mark + 1));
        if (!parsed) return false;
        index = *parsed;
        path.resize(mark);
    }
    const std::string ext = upperExtension(path);
    if (ext == ".EXE" || ext == ".ICO" || ext == ".DLL" || ext == ".CPL")
        icon = shell->extractIcon(path, index);
    if (!icon) icon = shell->fileIcon(path);
    return icon != nullptr;
}

void HotKey::setIcon(std::string source) {
    icon.reset();
    iconSource.clear();
    if (loadIcon(source)) {
        iconSource = std::move(source);
    } else if (programDir && loadIcon(*programDir + "icons\\computadora.ico")) {
        iconSource = defaultIconSource;
    }
}

void HotKey::launch() const {
    if (target.empty()) return;
    shell->shellOpen(shell->expandEnvironment(target), shell->expandEnvironment(arguments),
                     shell->expandEnvironment(workDir), 1);
}

// arguments survive clear; applyKeySettings empties them itself.
void HotKey::clear() {
    target.clear();
    workDir.clear();
    iconSource.clear();
    title.clear();
    icon.reset();
}

std::string resolveShortcut(Shell& shell, const std::string& linkFile) {
    // Both a failed resolution and a shortcut to a shell item give an empty string here, cases
    // bind tells apart.
    return shell.resolveShortcut(linkFile).value_or(std::string());
}

void shellOpen(Shell& shell, const std::string& file, const std::string& parameters,
               const std::string& folder, int showMode) {
    shell.shellOpen(file, parameters, folder, showMode);
}
