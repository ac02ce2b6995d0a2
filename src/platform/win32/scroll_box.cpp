#include "platform/win32/scroll_box.h"

#include "platform/win32/unique_handle.h"

#include <algorithm>

namespace win32 {

namespace {

constexpr int lineStep = 16;

int clientExtent(HWND window, int bar) {
    RECT client;
    GetClientRect(window, &client);
    return bar == SB_HORZ ? client.right : client.bottom;
}

// Moves the content by hand: ScrollWindowEx leaves the children where they are while the box is
// hidden under Wine, and the next picture would then start scrolled.
void moveChildren(HWND box, Point by) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT place = placeInParent(child);
        SetWindowPos(child, nullptr, place.left + by.x, place.top + by.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

} // namespace

Size scrollBarSizes() {
    return {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
}

ScrollBars scrollBarsFor(Size content, Size box, Size bars) {
    ScrollBars need;
    need.horizontal = content.width > box.width;
    need.vertical = content.height > box.height - (need.horizontal ? bars.height : 0);
    // A vertical bar takes width, which may make the content too wide after all.
    need.horizontal = need.horizontal || content.width > box.width - (need.vertical ? bars.width : 0);
    return need;
}

Size scrollBoxSize(Size content, Size room, Size bars) {
    const ScrollBars need = scrollBarsFor(content, room, bars);
    return {std::min(content.width + (need.vertical ? bars.width : 0), room.width),
            std::min(content.height + (need.horizontal ? bars.height : 0), room.height)};
}

bool ScrollBox::create(const ControlSetup& setup) {
    const Rect& p = setup.place;
    if (!createChild(L"MarlowinScrollBox", setup.parent, {p.left, p.top, p.right, p.bottom},
                     WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT))
        return false;
    attach(handle());
    updateScrollBars();
    return true;
}

void ScrollBox::resize(Size size) {
    SetWindowPos(handle(), nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    updateScrollBars();
}

void ScrollBox::setContentSize(Size content) {
    scrollTo({0, 0});
    content_ = content;
    updateScrollBars();
}

void ScrollBox::scrollTo(Point at) {
    const Point limit{std::max(0, content_.width - clientExtent(handle(), SB_HORZ)),
                      std::max(0, content_.height - clientExtent(handle(), SB_VERT))};
    const Point to{std::clamp(at.x, 0, limit.x), std::clamp(at.y, 0, limit.y)};
    if (to == position_) return;
    moveChildren(handle(), {position_.x - to.x, position_.y - to.y});
    // Wine leaves the part of a child that comes out from beyond the box unpainted.
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    position_ = to;
    SetScrollPos(handle(), SB_HORZ, to.x, TRUE);
    SetScrollPos(handle(), SB_VERT, to.y, TRUE);
}

void ScrollBox::updateScrollBars() {
    // Decided from the whole box, not from the client area that the bars shown now leave: a
    // bar is shown exactly when its page is smaller than the content. Showing or hiding a bar
    // resizes the client area, and WM_SIZE comes back here meanwhile.
    if (updating_) return;
    updating_ = true;
    RECT frame;
    GetWindowRect(handle(), &frame);
    const Size box{frame.right - frame.left, frame.bottom - frame.top}, bars = scrollBarSizes();
    const ScrollBars need = scrollBarsFor(content_, box, bars);
    const Size page{box.width - (need.vertical ? bars.width : 0),
                    box.height - (need.horizontal ? bars.height : 0)};
    for (const int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = std::max(0, (bar == SB_HORZ ? content_.width : content_.height) - 1);
        info.nPage = UINT(std::max(0, bar == SB_HORZ ? page.width : page.height));
        info.nPos = bar == SB_HORZ ? position_.x : position_.y;
        SetScrollInfo(handle(), bar, &info, TRUE);
    }
    updating_ = false;
    // A larger view leaves less to scroll over.
    scrollTo(position_);
}

void ScrollBox::scrolled(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle(), bar, &info);
    int to = info.nPos;
    switch (request) {
    case SB_LINEUP:
        to -= lineStep;
        break;
    case SB_LINEDOWN:
        to += lineStep;
        break;
    case SB_PAGEUP:
        to -= int(info.nPage);
        break;
    case SB_PAGEDOWN:
        to += int(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        to = info.nTrackPos;
        break;
    case SB_TOP:
        to = 0;
        break;
    case SB_BOTTOM:
        to = info.nMax;
        break;
    default:
        return;
    }
    scrollTo(bar == SB_HORZ ? Point{to, position_.y} : Point{position_.x, to});
}

LRESULT ScrollBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto routed = routeToControl(message, wParam, lParam)) return *routed;
    switch (message) {
    case WM_HSCROLL:
        scrolled(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        scrolled(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        scrollTo({position_.x, position_.y - notches * 3 * lineStep});
        return 0;
    }
    case WM_SIZE:
        updateScrollBars();
        return 0;
    case WM_ERASEBKGND: {
        // Only where the content leaves the box uncovered.
        RECT client;
        GetClientRect(handle(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    default:
        return Window::handleMessage(message, wParam, lParam);
    }
}

} // namespace win32
