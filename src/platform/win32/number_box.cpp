/*
 * An integer entry field made of an EDIT and an up-down control attached to it as its buddy.
 * create makes both windows, links them, widens them to fill the given place and sends the stored
 * range. Typing is free: EN_CHANGE fires the box's event, and EN_KILLFOCUS rewrites the text to a
 * number within minimum_ and maximum_. setRange may come before create; the range is kept and sent
 * once the arrows exist.
 */
#include "platform/win32/number_box.h"

#include <algorithm>
#include <cwctype>
#include <limits>
#include <string>

namespace win32 {

// Examples: " -42 " gives -42, "+7" gives 7, and "12a", "", "-" and "1 2" give 0.
int numberOrZero(const std::wstring& text) {
    std::size_t at = 0;
    const auto blanks = [&] {
        while (at < text.size() && std::iswspace(text[at]))
            ++at;
    };
    blanks();
    bool negative = false;
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) negative = text[at++] == L'-';
    long long value = 0;
    const std::size_t digits = at;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
        value = value * 10 + (text[at] - L'0');
        // The check after each digit keeps the long long from growing without bound. The magnitude
        // limit also turns "-2147483648" into 0.
        if (value > std::numeric_limits<int>::max()) return 0;
    }
    // A sign with no digits after it.
    if (at == digits) return 0;
    blanks();
    if (at != text.size()) return 0;
    return int(negative ? -value : value);
}

bool NumberBox::create(const ControlSetup& setup) {
    if (!createWindow(WC_EDITW, setup, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)) return false;
    // Aligned to the box's right edge, the arrows take their room from it: both fill the place.
    arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
                              WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS |
                                  UDS_NOTHOUSANDS | UDS_HOTTRACK,
                              0, 0, 0, 0, setup.parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!arrows_) return false;
    // Links the arrows to the edit box, so they show and change its number.
    SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(window()), 0);
    fillPlace(setup.place.right);
    // Sends the range held in the members (0 to 100 unless setRange came first) to the arrows,
    // which exist only from now on.
    setRange(minimum_, maximum_);
    return true;
}

void NumberBox::fillPlace(int right) {
    // The arrows lie over the box's edge, which leaves the pair short of the place's right edge.
    const RECT box = placeInParent(window()), arrows = placeInParent(arrows_);
    // Example: a place whose right edge is 200 and arrows ending at 190 widen the edit by 10 and
    // move the arrows 10 to the right. Arrows that already reach the edge change nothing.
    const int short_ = right - arrows.right;
    if (short_ <= 0) return;
    SetWindowPos(window(), nullptr, 0, 0, box.right - box.left + short_, box.bottom - box.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(arrows_, nullptr, arrows.left + short_, arrows.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<LRESULT> NumberBox::command(WORD code) {
    if (code == EN_KILLFOCUS) {
        correct();
        return 0;
    }
    // Other notification codes return nullopt and are not handled here.
    if (code != EN_CHANGE) return std::nullopt;
    fire();
    return 0;
}

void NumberBox::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    if (arrows_) SendMessageW(arrows_, UDM_SETRANGE32, WPARAM(minimum), LPARAM(maximum));
}

void NumberBox::setStep(int step) {
    // A single entry at 0 seconds: each press moves by step at once.
    UDACCEL acceleration{0, UINT(step)};
    SendMessageW(arrows_, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&acceleration));
}

int NumberBox::value() const {
    return numberOrZero(text());
}

void NumberBox::setValue(int value) {
    // The arrows count from the shown number, so both change together.
    SendMessageW(arrows_, UDM_SETPOS32, 0, LPARAM(value));
    setText(std::to_wstring(value));
}

// Rewrites the text when it is out of range or not written as its number would be. For example,
// "007" becomes 7, and 150 with a maximum of 100 becomes 100. "abc" reads as 0 and is then
// clamped, becoming 1 when the minimum is 1.
void NumberBox::correct() {
    const std::wstring shown = text();
    const int number = numberOrZero(shown);
    const int corrected = std::clamp(number, minimum_, maximum_);
    if (corrected != number || std::to_wstring(number) != shown) setValue(corrected);
}

} // namespace win32
