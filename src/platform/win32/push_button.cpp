/*
 * A push button that reports BN_CLICKED as its click event. It can show a bitmap through a button
 * image list, which it owns in glyphs_ and destroys when the list is replaced or the button is
 * destroyed.
 */
#include "platform/win32/push_button.h"

namespace win32 {

PushButton::~PushButton() {
    if (glyphs_) ImageList_Destroy(glyphs_);
}

bool PushButton::create(const ControlSetup& setup) {
    if (!createWindow(WC_BUTTONW, setup, BS_PUSHBUTTON)) return false;
    if (setup.glyph) setGlyph(setup.glyph);
    return true;
}

std::optional<LRESULT> PushButton::command(WORD code) {
    if (code != BN_CLICKED) return std::nullopt;
    fire();
    return 0;
}

void PushButton::setGlyph(HBITMAP glyph) {
    BITMAP info{};
    if (!GetObjectW(glyph, sizeof info, &info)) return;
    // The image list keeps its own copy of the bitmap, alpha and all.
    HIMAGELIST list = ImageList_Create(info.bmWidth, info.bmHeight, ILC_COLOR32, 1, 0);
    if (!list) return;
    if (ImageList_Add(list, glyph, nullptr) < 0) {
        ImageList_Destroy(list);
        return;
    }
    // Without a caption the glyph is centred; with one, it sits left of the caption with a 2-pixel
    // left margin.
    const bool glyphOnly = GetWindowTextLengthW(window()) == 0;
    BUTTON_IMAGELIST images{
        list, {2, 0, 0, 0}, UINT(glyphOnly ? BUTTON_IMAGELIST_ALIGN_CENTER : BUTTON_IMAGELIST_ALIGN_LEFT)};
    if (!SendMessageW(window(), BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images))) {
        ImageList_Destroy(list);
        return;
    }
    // The old list is destroyed only after the button has accepted the new one.
    if (glyphs_) ImageList_Destroy(glyphs_);
    glyphs_ = list;
}

} // namespace win32
