/*
 * The system open-file dialog with a picture preview beside its controls. execute builds a child
 * dialog template in memory and hands it over with a hook. In WM_INITDIALOG the hook stores this
 * object as a property of the child window; later messages find it there. Selection changes reach
 * selectionChanged, which decodes the file through decoder_ into preview_, and owner-draw of the
 * preview control reaches drawPreview. preview_ is emptied when execute starts and again when the
 * dialog ends.
 */
#include "platform/win32/open_picture_dialog.h"

#include "platform/win32/file_dialog.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace win32 {

namespace {

// The id of the owner-drawn preview control, matched in WM_DRAWITEM and looked up with GetDlgItem.
constexpr int previewId = 1100;
// The window property under which hook finds its OpenPictureDialog.
constexpr const wchar_t* selfProperty = L"MarlowinPictureDialog";
// Larger files are not decoded for a preview: choosing one must not stall the dialog.
constexpr std::uintmax_t largestPreviewFile = 64u << 20;

// A child dialog template, in dialog units: the system's controls go where stc32 lies, and the
// preview to its right, moved out as far as the system's controls reach.
class PreviewTemplate {
  public:
    // The header's item count of 2 must match the two item calls below.
    PreviewTemplate() {
        words_.reserve(64);
        header(WS_CHILD | WS_CLIPSIBLINGS | DS_3DLOOK | DS_CONTROL, 2, {0, 0, 110, 100});
        item(WS_CHILD | WS_VISIBLE, stc32, {0, 0, 1, 100});
        item(WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, previewId, {4, 12, 100, 84});
    }
    // The pointer stays valid while this object lives and no more words are added; execute keeps
    // the template alive for the whole dialog.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    void align() {
        // Items start on DWORD boundaries.
        if (words_.size() % 2) words_.push_back(0);
    }
    // Each DWORD is stored as its low word and then its high word.
    void dwords(std::initializer_list<DWORD> values) {
        for (DWORD v : values) {
            words_.push_back(WORD(v & 0xFFFF));
            words_.push_back(WORD(v >> 16));
        }
    }
    // The layout is: style, extended style 0, item count, then x, y, width and height. The RECT's
    // right and bottom serve as width and height, not as edges.
    void header(DWORD style, WORD items, RECT place) {
        dwords({style, 0});
        words_.insert(words_.end(),
                      {items, WORD(place.left), WORD(place.top), WORD(place.right), WORD(place.bottom)});
        words_.insert(words_.end(), {0, 0, 0}); // no menu, the default class, no title
    }
    // The layout is: style, extended style 0, x, y, width, height and id, then the class as 0xFFFF
    // and an atom, then the title and the creation data.
    void item(DWORD style, WORD id, RECT place) {
        align();
        dwords({style, 0});
        words_.insert(words_.end(),
                      {WORD(place.left), WORD(place.top), WORD(place.right), WORD(place.bottom), id});
        words_.insert(words_.end(), {0xFFFF, 0x0082}); // STATIC
        words_.insert(words_.end(), {0, 0});           // no text, no creation data
    }

    std::vector<WORD> words_;
};

} // namespace

OpenPictureDialog::OpenPictureDialog(Caption filter, Decoder decoder)
    : filter_(std::move(filter)), decoder_(std::move(decoder)) {}

std::optional<std::string> OpenPictureDialog::execute(HWND owner) {
    preview_ = Bitmap();
    const PreviewTemplate preview;
    const std::wstring filter = dialogFilter(toWide(filter_.shown()));
    // Room for long paths; nMaxFile tells the dialog the buffer's size.
    std::vector<wchar_t> file(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // With OFN_ENABLETEMPLATEHANDLE, hInstance carries the template's address instead of a module.
    dialog.hInstance = reinterpret_cast<HINSTANCE>(const_cast<DLGTEMPLATE*>(preview.get()));
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_ENABLEHOOK |
                   OFN_ENABLETEMPLATEHANDLE;
    dialog.lpfnHook = &OpenPictureDialog::hook;
    // lCustData comes back in WM_INITDIALOG's OPENFILENAMEW, which is how hook finds this object.
    dialog.lCustData = reinterpret_cast<LPARAM>(this);
    const BOOL chosen = GetOpenFileNameW(&dialog);
    // Emptied after the dialog, so the last decoded picture is not kept.
    preview_ = Bitmap();
    if (!chosen) return std::nullopt;
    // toUtf8 of data() stops at the first null, leaving just the chosen path.
    return toUtf8(file.data());
}

UINT_PTR CALLBACK OpenPictureDialog::hook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetPropW(child, selfProperty,
                 reinterpret_cast<HANDLE>(reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData));
        return 0;
    }
    // Messages that arrive before WM_INITDIALOG or after WM_DESTROY find no property and are
    // ignored.
    auto* self = static_cast<OpenPictureDialog*>(GetPropW(child, selfProperty));
    if (!self) return 0;
    // Exceptions from decoding or allocation must not cross into the dialog's own code.
    try {
        switch (message) {
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(lParam)->code == CDN_SELCHANGE) self->selectionChanged(child);
            break;
        case WM_DRAWITEM:
            if (reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlID != previewId) break;
            self->drawPreview(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            // TRUE tells the dialog that the item was drawn.
            return TRUE;
        case WM_DESTROY:
            RemovePropW(child, selfProperty);
            break;
        default:
            break;
        }
    } catch (...) {
        // No preview then; the dialog goes on.
    }
    return 0;
}

void OpenPictureDialog::selectionChanged(HWND child) {
    const HWND dialog = GetParent(child);
    std::wstring path(32768, L'\0');
    const LRESULT length =
        SendMessageW(dialog, CDM_GETFILEPATH, WPARAM(path.size()), reinterpret_cast<LPARAM>(path.data()));
    // Emptied first, so a folder or a large or undecodable file shows an empty preview instead of
    // the last picture.
    preview_ = Bitmap();
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (length > 0 && GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) &&
        !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && data.nFileSizeHigh == 0 &&
        data.nFileSizeLow <= largestPreviewFile) {
        // The buffer still holds trailing nulls, so it is trimmed to the path before conversion.
        path.resize(std::wcslen(path.c_str()));
        if (auto picture = decoder_(toUtf8(path))) preview_ = std::move(*picture);
    }
    // The preview is redrawn whether or not a picture was decoded.
    InvalidateRect(GetDlgItem(child, previewId), nullptr, TRUE);
}

void OpenPictureDialog::drawPreview(const DRAWITEMSTRUCT& item) const {
    const RECT& area = item.rcItem;
    FillRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
    FrameRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNSHADOW));
    if (preview_.empty()) return;
    // The whole picture, as large as fits, in its own proportions.
    const int roomWidth = area.right - area.left - 4, roomHeight = area.bottom - area.top - 4;
    // The scale is capped at 1, so small pictures are never enlarged. Example: 400 by 200 in a
    // room of 96 by 80 gives min(0.24, 0.4, 1) = 0.24, so the picture is drawn at 96 by 48.
    const double scale =
        std::min({double(roomWidth) / preview_.width(), double(roomHeight) / preview_.height(), 1.0});
    // At least one pixel each way, so a very thin picture still shows.
    const int width = std::max(1, int(preview_.width() * scale)),
              height = std::max(1, int(preview_.height() * scale));
    std::vector<std::uint32_t> pixels(preview_.pixels().size());
    // Swaps red and blue, the same conversion as in Picture::show.
    std::transform(preview_.pixels().begin(), preview_.pixels().end(), pixels.begin(),
                   [](std::uint32_t c) { return (c & 0x0000FF00u) | (c & 0xFFu) << 16 | (c >> 16 & 0xFFu); });
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = preview_.width();
    // A negative height makes the rows run top-down, matching the pixel order.
    info.bmiHeader.biHeight = -preview_.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(item.hDC, HALFTONE);
    // Centres the scaled picture in the item's area.
    StretchDIBits(item.hDC, area.left + (area.right - area.left - width) / 2,
                  area.top + (area.bottom - area.top - height) / 2, width, height, 0, 0, preview_.width(),
                  preview_.height(), pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

} // namespace win32
