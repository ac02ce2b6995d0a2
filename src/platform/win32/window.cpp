/*
 * Binds each Windows window to the C++ object that creates it and routes its messages to that
 * object's handleMessage. create registers the class when needed and passes the object as the
 * creation parameter. procedure stores the object in the window's user data on WM_NCCREATE and
 * drops it on WM_NCDESTROY, so hwnd_ holds the handle from the first of these messages until the
 * last. The destructor unbinds before it destroys, so no message reaches a half-destroyed object.
 */
#include "platform/win32/window.h"

namespace win32 {

namespace {

// Registers a class only if this module has none by that name, so a later call with another
// background, icon or procedure leaves the first registration in force. A failed RegisterClassExW
// is not reported here; it shows up as create returning false.
void registerClassOnce(const wchar_t* name, HBRUSH background, HICON icon, WNDPROC procedure) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, name, &existing)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

} // namespace

Window::~Window() {
    if (hwnd_) {
        // Unbinding first sends the messages that DestroyWindow triggers to default handling,
        // because the derived part of this object has already been destroyed.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

bool Window::create(const Creation& c) {
    registerClassOnce(c.className, c.background, c.icon, &Window::procedure);
    RECT place = c.place;
    // Grows a client rectangle by the frame that style and exStyle add, so the client area gets
    // exactly place's size. With a one-pixel border on every side, 0,0,200,100 becomes
    // -1,-1,201,101.
    if (c.clientPlace) AdjustWindowRectEx(&place, c.style, FALSE, c.exStyle);
    // Passing this as the creation parameter lets procedure set hwnd_ during WM_NCCREATE, before
    // CreateWindowExW returns, so the returned handle is not needed.
    CreateWindowExW(c.exStyle, c.className, c.title.c_str(), c.style, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, c.parent, nullptr,
                    GetModuleHandleW(nullptr), this);
    // A creation that fails after WM_NCCREATE still ends with WM_NCDESTROY, which clears hwnd_, so
    // false is returned in that case too.
    return hwnd_ != nullptr;
}

bool Window::createChild(const wchar_t* className, HWND parent, RECT place, DWORD extraStyle, DWORD exStyle) {
    Creation c;
    c.className = className;
    c.style = WS_CHILD | WS_VISIBLE | extraStyle;
    c.exStyle = exStyle;
    c.place = place;
    c.parent = parent;
    return create(c);
}

namespace {

// A window without border, caption, frame or scroll bars has no non-client area to paint: the
// system's handling would take a device context for nothing, which under Wine costs about 2 ms a
// window, 16 of them as the keyboard shows.
bool withoutFrame(HWND window) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    return !(style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL)) &&
           !(exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME));
}

} // namespace

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Frameless windows skip the non-client paint. Every other message, and WM_NCPAINT of a framed
    // window, gets default handling.
    if (message == WM_NCPAINT && withoutFrame(hwnd_)) return 0;
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object first becomes known at WM_NCCREATE. Any message that comes before it finds no
    // user data and gets default handling below.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    // WM_NCDESTROY is the window's last message. Unbinding here keeps destroy() and the destructor
    // from acting on a handle that no longer exists.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (...) {
        // Nothing may unwind through Windows; the message is handled as if we had none.
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace win32
