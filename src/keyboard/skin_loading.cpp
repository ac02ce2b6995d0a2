#include "keyboard/builtin_skin.h"
#include "keyboard/clavant.h"
#include "keyboard/dominant_color.h"
#include "keyboard/picture_file.h"
#include "keyboard/skin_fit.h"
#include "platform/image_decoder.h"
#include "platform/startup_timeline.h"
#include "texts/ui_text.h"

#include <new>

namespace {

const Bitmap& builtInSkin() {
    static const Bitmap picture = decodeBmp(builtInSkinBmp()).value_or(Bitmap());
    return picture;
}

} // namespace

bool Clavant::loadSkin(const std::string& file) {
    skinFile = file;
    skin = Bitmap();
    // A file that cannot be read or decoded, or no keyboard picture, is treated as missing: the
    // keyboard is always whole.
    if (auto picture = decodePictureFile(file, fitsAsSkin)) {
        skin = std::move(*picture);
    } else {
        fallBackToBuiltInSkin();
    }
    showSkinColor();
    return true;
}

bool Clavant::loadDefaultSkin() {
    skinFile.clear();
    skin = builtInSkin();
    if (services.dialogs) services.dialogs->showMessage(uiText(Text::defaultSkinLoaded));
    return true;
}

void Clavant::fallBackToBuiltInSkin() {
    if (services.dialogs) services.dialogs->showMessage(uiText(Text::skinNotLoaded));
    loadDefaultSkin();
}

void Clavant::showSkinColor() {
    const Color c = dominantColor();
    if (services.skinColorTarget) services.skinColorTarget->applySkinColor(c, c ^ 0xFFFFFF);
}

Color Clavant::dominantColor() const {
    return ::dominantColor(skin);
}

// Also the second half of init: everything from the skin on.
void Clavant::changeSkin(const std::string& file) {
    loadSkin(file);
    timeline::mark("skin");
    try {
        buildKeysOnSkin();
    } catch (const std::bad_alloc&) {
        // The keys' copies of a picture that fits may still find no memory: a skin like a damaged one.
        fallBackToBuiltInSkin();
        showSkinColor();
        buildKeysOnSkin();
    }
    timeline::mark("layout");
    loadBindings();
    timeline::mark("bindings and icons");
    redraw();
    linkKeysToColors();
    timeline::mark("keyboard drawn");
}

void Clavant::buildKeysOnSkin() {
    skinWidth = skin.width();
    skinHeight = skin.height();
    if (!passive) buildLayout(skin);
}
