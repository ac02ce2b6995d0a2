/*
 * Builds the skin preview window as an image inside a scroll box, then fills it from a picture
 * file. showPicture decodes the file before touching any control, so a failure throws and leaves
 * the window as it was. After decoding, it sizes the image to the picture and the window to what
 * fits. The scroll box is told the full picture size to scroll over. Wheel messages reach the form
 * and are passed on to the scroll box.
 */
#include "forms/skin_preview_form.h"

#include "forms/web_site.h"
#include "keyboard/picture_file.h"
#include "platform/file_system.h"
#include "platform/win32/client_size.h"

#include <stdexcept>

using win32::at;
using win32::ControlRow;

namespace {

Bitmap loadPicture(const std::string& path) {
    // The checks run in this order so the message names the first problem: no path, no file, then
    // content that does not decode or has no pixels.
    if (path.empty()) throw std::runtime_error(uiText(Text::noPictureGiven));
    if (!fileExists(path)) throw std::runtime_error(uiText(Text::pictureNotFound, path));
    auto picture = decodePictureFile(path);
    if (!picture || picture->empty()) throw std::runtime_error(uiText(Text::notAPicture, path));
    return std::move(*picture);
}

} // namespace

bool TShowSkinForm::create(HWND owner) {
    // Both controls start at the designed size; each showPicture resizes them to its picture.
    const Size designed{862, 466};
    if (!createForm(owner, {{Text::moreSkinsAt, web_site::home}, designed, GetSysColor(COLOR_BTNFACE)}))
        return false;
    std::vector<ControlRow> table{
        {.name = "ScrollBox1", .control = ScrollBox1, .place = at(0, 0, designed.width, designed.height)},
        {.name = "Image1",
         .control = Image1,
         .place = at(0, 0, designed.width, designed.height),
         .parent = &ScrollBox1},
    };
    return createControls(std::move(table));
}

void TShowSkinForm::showPicture(const std::string& path) {
    const Bitmap picture = loadPicture(path);
    const Size size{picture.width(), picture.height()};
    Image1.show(picture, win32::Picture::Fit::natural);
    Image1.resize(size);
    const Size box = win32::scrollBoxSize(size, win32::largestClientSize(handle()), win32::scrollBarSizes());
    win32::setClientSize(handle(), box);
    ScrollBox1.resize(box);
    ScrollBox1.setContentSize(size);
}

LRESULT TShowSkinForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The wheel turns at the focused window, which is the form: it scrolls the picture.
    if (message == WM_MOUSEWHEEL) return SendMessageW(ScrollBox1.window(), message, wParam, lParam);
    return Form::handleMessage(message, wParam, lParam);
}
