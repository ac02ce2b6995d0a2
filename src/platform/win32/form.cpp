/*
 * Builds and runs modal dialog forms: createForm makes the hidden popup with its brush and font,
 * and createControls creates the table's controls in tab order and wraps their events in guarded.
 * showModal disables the thread's other windows and runs its own message loop until close clears
 * modal_. Inside that loop dialogKey takes Enter and Escape ahead of IsDialogMessage.
 * handleMessage first routes child notifications to their Control, then paints the form's
 * background and keeps the focused child across deactivation. Fonts that a row asks for are cached
 * in fonts_ by face, size, boldness and underline.
 */
#include "platform/win32/form.h"

#include "platform/win32/message_dialogs.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/work_area.h"
#include "platform/window_placement.h"
#include "texts/ui_text.h"

#include <algorithm>
#include <exception>

namespace win32 {

namespace {

// The negative height asks for a character height in pixels, so 11 gives -11.
UniqueFont makeFont(const wchar_t* face, int pixels, int weight, bool underline) {
    return UniqueFont(CreateFontW(-pixels, 0, 0, 0, weight, FALSE, underline, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, face));
}

// Every window of the thread that takes input now, but for the form and its own pop-ups.
struct OtherWindows {
    HWND form;
    HWND owner;
    std::vector<HWND> found;
};

BOOL CALLBACK collectEnabled(HWND window, LPARAM context) {
    auto& others = *reinterpret_cast<OtherWindows*>(context);
    // The owner is taken even when hidden, so a hidden application window takes no input either.
    const bool takesInput = IsWindowEnabled(window) && (IsWindowVisible(window) || window == others.owner);
    if (window != others.form && GetWindow(window, GW_OWNER) != others.form && takesInput)
        others.found.push_back(window);
    return TRUE;
}

// Returns the windows it disabled, so showModal enables exactly these again and leaves alone any
// that were already disabled.
std::vector<HWND> disableOtherWindows(HWND form) {
    OtherWindows others{form, GetWindow(form, GW_OWNER), {}};
    EnumThreadWindows(GetCurrentThreadId(), &collectEnabled, reinterpret_cast<LPARAM>(&others));
    for (HWND window : others.found)
        EnableWindow(window, FALSE);
    return others.found;
}

bool isPushButton(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // Case-insensitive; BS_TYPEMASK then tells push buttons from the check boxes and radio buttons
    // that share the BUTTON class.
    if (CompareStringOrdinal(name, -1, WC_BUTTONW, -1, TRUE) != CSTR_EQUAL) return false;
    const LONG_PTR kind = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

// A list that is dropped down takes Enter and Escape itself.
bool droppedDownList(HWND focus) {
    // Walks up from the focus through its parents, so a focused child of a combo box counts too;
    // the first combo box found decides.
    for (HWND w = focus; w; w = GetParent(w)) {
        wchar_t name[16] = {};
        GetClassNameW(w, name, 16);
        if (CompareStringOrdinal(name, -1, WC_COMBOBOXW, -1, TRUE) == CSTR_EQUAL)
            return SendMessageW(w, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    }
    return false;
}

} // namespace

void showErrorBox(HWND owner, const std::string& text) {
    MessageBoxW(owner, toWide(text).c_str(), programTitle().c_str(), MB_OK | MB_ICONERROR);
}

bool Form::createForm(HWND owner, const Look& look) {
    caption_ = look.caption;
    background_ = look.background;
    backgroundBrush_.reset(CreateSolidBrush(look.background));
    fontFace_ = look.fontFace;
    fontPixels_ = look.fontPixels;
    font_ = makeFont(look.fontFace, look.fontPixels, FW_NORMAL, false);
    Creation c;
    c.className = L"MarlowinForm";
    // A fixed dialog frame: no sizing border, no minimise or maximise box.
    c.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    c.exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    c.title = toWide(look.caption.shown());
    c.place = {0, 0, look.client.width, look.client.height};
    c.clientPlace = true;
    c.parent = owner;
    return create(c);
}

bool Form::createControls(std::vector<ControlRow> table) {
    table_ = std::move(table);
    std::vector<const ControlRow*> order;
    for (const ControlRow& row : table_)
        order.push_back(&row);
    // Windows tabs through the children in the order they were made.
    std::stable_sort(order.begin(), order.end(),
                     [](const ControlRow* a, const ControlRow* b) { return a->tab < b->tab; });
    int id = 100;
    for (const ControlRow* row : order) {
        ControlSetup setup;
        setup.parent = parentOf(*row);
        setup.place = row->place;
        setup.caption = toWide(row->caption.shown());
        setup.style = row->style;
        setup.font = fontFor(*row);
        setup.glyph = row->glyph;
        setup.tabStop = row->tab != ControlRow::noTab;
        setup.id = id++;
        // Stops at the first failure; the controls already made stay.
        if (!row->control.create(setup)) return false;
        // Runs through guarded, so an error escaping the handler shows a box with the form as
        // owner.
        if (row->event) row->control.onEvent = [this, event = row->event] { guarded(event); };
        if (!row->hint.empty()) hints_.add(setup.parent, row->control.window(), row->hint.shown());
    }
    return true;
}

HWND Form::parentOf(const ControlRow& row) const {
    return row.parent ? row.parent->window() : handle();
}

void Form::showTexts() {
    SetWindowTextW(handle(), toWide(caption_.shown()).c_str());
    for (const ControlRow& row : table_) {
        // Only rows whose caption or hint is translated are set again.
        if (row.caption.translated()) row.control.setCaption(toWide(row.caption.shown()));
        if (row.hint.translated()) hints_.setText(parentOf(row), row.control.window(), row.hint.shown());
    }
    textsChanged();
}

HFONT Form::fontFor(const ControlRow& row) {
    const bool bold = row.style & boldText, underline = row.style & linkText;
    // The key fills in the form's face and size, so a row that names the form's own face with bold
    // shares its font with a row that asks only for bold.
    if (!row.font.face && !row.font.pixels && !bold && !underline) return font_.get();
    const auto key = std::make_tuple(std::wstring(row.font.face ? row.font.face : fontFace_),
                                     row.font.pixels ? row.font.pixels : fontPixels_, bold, underline);
    UniqueFont& font = fonts_[key];
    if (!font)
        font = makeFont(std::get<0>(key).c_str(), std::get<1>(key), bold ? FW_BOLD : FW_NORMAL, underline);
    return font.get();
}

void Form::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorBox(handle(), error.what());
    } catch (...) {
        showErrorBox(handle(), uiText(Text::unknownError));
    }
}

void Form::showModal() {
    // An open show, or a form that was never created, makes this return at once without entering a
    // second loop.
    if (modal_ || !handle()) return;
    const std::vector<HWND> disabled = disableOtherWindows(handle());
    const HWND caller = GetActiveWindow();
    placeOverActiveWindow();
    modal_ = true;
    // Cleared so that each show starts on the first control in the tab order.
    focus_ = nullptr;
    ShowWindow(handle(), SW_SHOW);
    SetForegroundWindow(handle());
    SetActiveWindow(handle());
    bool quit = false;
    WPARAM quitCode = 0;
    MSG msg;
    while (modal_) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // GetMessage returns 0 for WM_QUIT; its code is posted again after cleanup, so the outer
        // loop ends too.
        if (got == 0) {
            quit = true;
            quitCode = msg.wParam;
            break;
        }
        if (got == -1) break;
        // Keys that dialogKey handles are neither translated nor dispatched.
        if (dialogKey(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    modal_ = false;
    // The others first: hiding the active form hands the activation to an enabled window.
    for (HWND window : disabled)
        if (IsWindow(window)) EnableWindow(window, TRUE);
    ShowWindow(handle(), SW_HIDE);
    // The window active before the show gets the activation back when it still exists and is
    // visible.
    if (caller && IsWindow(caller) && IsWindowVisible(caller)) SetActiveWindow(caller);
    if (quit) PostQuitMessage(int(quitCode));
}

void Form::close() {
    if (!modal_) {
        ShowWindow(handle(), SW_HIDE);
        return;
    }
    modal_ = false;
    // Wakes the modal loop should it be waiting, so it sees the form has closed.
    PostMessageW(handle(), WM_NULL, 0, 0);
}

bool Form::dialogKey(MSG& msg) {
    // Only messages for the form or its children; the form's own pop-ups go on to TranslateMessage
    // and DispatchMessage.
    if (msg.hwnd != handle() && !IsChild(handle(), msg.hwnd)) return false;
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) &&
        !droppedDownList(GetFocus())) {
        if (msg.wParam == VK_ESCAPE) {
            guarded([this] { FormClose(); });
            return true;
        }
        const HWND focus = GetFocus();
        // A focused push button is clicked, otherwise the default button; Enter is consumed even
        // when no enabled button is found.
        const HWND button = isPushButton(focus) ? focus : defaultButton_ ? defaultButton_->window() : nullptr;
        if (button && IsWindowEnabled(button)) SendMessageW(button, BM_CLICK, 0, 0);
        return true;
    }
    return IsDialogMessageW(handle(), &msg) != FALSE;
}

void Form::placeOverActiveWindow() {
    RECT form;
    GetWindowRect(handle(), &form);
    const Size size{form.right - form.left, form.bottom - form.top};
    const HWND active = GetActiveWindow();
    RECT over;
    if (!active || !IsWindowVisible(active) || !GetWindowRect(active, &over))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
    const Rect overRect{over.left, over.top, over.right, over.bottom};
    // Centred over the active window: over (0, 0, 800, 600), a form 200 by 100 goes to (300, 250)
    // before keptInside adjusts it.
    const Point centred{(overRect.left + overRect.right - size.width) / 2,
                        (overRect.top + overRect.bottom - size.height) / 2};
    const Point at = keptInside(workAreaNear(overRect), centred, size);
    SetWindowPos(handle(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::activated(WPARAM state) {
    if (LOWORD(state) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        // Remembers only a child of the form; focus elsewhere leaves the next activation on the
        // first tab item.
        focus_ = IsChild(handle(), focus) ? focus : nullptr;
        return;
    }
    // Back where the user left it, or on the first control of the tab order.
    HWND focus = focus_ && IsWindow(focus_) && IsWindowEnabled(focus_)
                     ? focus_
                     : GetNextDlgTabItem(handle(), nullptr, FALSE);
    // With nothing to focus, the form itself takes the focus, so keys still reach it. FormActivate
    // runs after the focus is set.
    SetFocus(focus ? focus : handle());
    guarded([this] { FormActivate(); });
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // First, so a control's own answer (a read-only EditBox's colours, say) wins over the form's
    // handling below.
    if (const auto routed = routeToControl(message, wParam, lParam)) return *routed;
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(handle(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush_.get());
        return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Labels, check boxes and the corners of buttons lie on the form's own colour.
        SetBkColor(reinterpret_cast<HDC>(wParam), background_);
        return reinterpret_cast<LRESULT>(backgroundBrush_.get());
    case WM_ACTIVATE:
        activated(wParam);
        return 0;
    case WM_CLOSE:
        // FormClose takes the place of the default handling, which would destroy the window;
        // closing only hides the form, so it can be shown again.
        guarded([this] { FormClose(); });
        return 0;
    default:
        return Window::handleMessage(message, wParam, lParam);
    }
}

} // namespace win32
