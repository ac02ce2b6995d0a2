/*
 * Creates and runs the main window. create makes a window owned by the application window, then in
 * turn paints the glyphs and fonts, makes the child controls, builds both popup menus, starts the
 * 100 ms timer and runs FormCreate, marking each step on the startup timeline. handleMessage sends
 * keys, ticks, dropped files, menu commands, owner-drawn menu items, tray events and minimising to
 * the form's handlers. WM_CLOSE only ends the message loop; WM_DESTROY saves. finishStart loads
 * the hook component once, after create. menuTexts_ records every menu entry so showTexts can set
 * all captions again from uiText.
 */
#include "forms/main_form.h"

#include "forms/glyphs.h"
#include "forms/main_form_commands.h"
#include "platform/startup_timeline.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/work_area.h"
#include "version/program_version.h"

#include <shellapi.h>

namespace {

constexpr COLORREF clSkyBlue = 0xF0CAA6;
constexpr UINT_PTR timer1 = 1;
constexpr UINT timer1Interval = 100;

constexpr const char* hookFile = "hook_dll\\hook_dll.dll";

// A negative height asks Windows for that character height in pixels, rather than a cell height.
win32::UniqueFont fontOf(const wchar_t* face, int pixels) {
    return win32::UniqueFont(CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                         DEFAULT_PITCH | FF_DONTCARE, face));
}

// Turns a width and height into right and bottom edges: at(57, 2, 32, 32) gives {57, 2, 89, 34}.
Rect at(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

} // namespace

TForm1::TForm1(KeyboardApplication& application, Win32Shell& shell, HWND applicationWindow)
    : OpenFile(Text::programFileFilter,
               // ofEnableIncludeNotify asks the dialog to report each item to a hook procedure;
               // without a hook it has no effect, so it is left out.
               OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER),
      application_(application), shell_(shell), applicationWindow_(applicationWindow) {}

bool TForm1::create() {
    // Static, so the brush is made once and outlives the window that paints with it.
    static const win32::UniqueBrush background(CreateSolidBrush(clSkyBlue));
    applicationIcon_.reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                                         IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                         GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR)));
    Creation c;
    c.className = L"TForm1";
    c.style = WS_POPUP | WS_CLIPCHILDREN;
    // What DragAcceptFiles sets, without loading the shell library before the window shows.
    c.exStyle = WS_EX_ACCEPTFILES;
    c.title = L"Clavant";
    c.place = {0, 0, clientWidth, clientHeight};
    c.clientPlace = true;
    // Owned by the application window, as every form: no task-bar button of its own.
    c.parent = applicationWindow_;
    c.background = background.get();
    // If the window cannot be made, none of the later steps run.
    if (!Window::create(c)) return false;
    timeline::mark("main window");
    // The tray icon and the timer both need the window's handle, so they come after
    // Window::create.
    tray_ = TrayIcon(handle());
    // The message number is registered at run time; handleMessage compares against it to put the
    // tray icon back.
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    // Glyphs and fonts come before the controls and menus, which take their handles and the filled
    // ImageList1.
    paintPictures();
    timeline::mark("glyphs");
    createControls();
    timeline::mark("controls");
    buildKeyMenu();
    buildTrayMenu();
    timeline::mark("menus");
    SetTimer(handle(), timer1, timer1Interval, nullptr);
    FormCreate();
    return true;
}

// Some glyphs are painted at 33 by 33 or 30 by 29 on the 32-unit grid, so their signs stay the
// same size. Menu icons are added in index order, so each ImageList1 position equals its
// paintMenuIcon index.
void TForm1::paintPictures() {
    Image2 = glyphBitmap(Glyph::stayShown, {32, 32});
    Image3 = glyphBitmap(Glyph::hideWhenInactive, {32, 32});
    settingsGlyph_ = glyphBitmap(Glyph::settings, {33, 33});
    aboutGlyph_ = glyphBitmap(Glyph::about, {32, 32});
    helpGlyph_ = glyphBitmap(Glyph::help, {30, 29});
    closeGlyph_ = glyphBitmap(Glyph::close, {32, 32});
    hideToolBarGlyph_ = glyphBitmap(Glyph::hideToolBar, {16, 16});
    showToolBarGlyph_ = glyphBitmap(Glyph::showToolBar, {16, 16});
    closeSmallGlyph_ = glyphBitmap(Glyph::closeSmall, {16, 16});
    toTrayGlyph_ = glyphBitmap(Glyph::toTray, {16, 16});
    for (int i = 0; i < menuIconCount; ++i)
        ImageList1.add(menuIconBitmap(i));
    formFont_ = fontOf(L"MS Sans Serif", 11);
    toolBarFont_ = fontOf(L"Times New Roman", 19);
}

void TForm1::createControls() {
    // Later siblings lie above earlier ones where they overlap: the panel over the picture's last
    // row and the tool bar's first two.
    Image1.create(handle(), {0, 0});
    createToolBar();
    createPanel();
    connectStatusAndDragging();
    // The panel, tool bar, labels and buttons all start in the system's active-caption gradient
    // colour with the button text colour.
    const COLORREF panel = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    applySkinColor(panel, GetSysColor(COLOR_BTNTEXT));
}

void TForm1::createToolBar() {
    // The tool bar fills the bottom toolBarHeight rows of the client area.
    ToolBar1.create(handle(), at(0, clientHeight - toolBarHeight, clientWidth, toolBarHeight));
    // The separators ToolButton4, 5, 11 and 9 are the gaps between these.
    SpeedButton4.create(ToolBar1.handle(), at(57, 2, 32, 32));
    SpeedButton5.create(ToolBar1.handle(), at(137, 2, 32, 32));
    // Label1 fills the gap between SpeedButton5 and SpeedButton6: 137 + 32 = 169 and 169 + 272 =
    // 441.
    Label1.create(ToolBar1.handle(), at(169, 2, 272, 32), L"", win32::Label::Alignment::centre);
    SpeedButton6.create(ToolBar1.handle(), at(441, 2, 32, 32));
    SpeedButton7.create(ToolBar1.handle(), at(513, 2, 32, 32));
    SpeedButton8.create(ToolBar1.handle(), at(627, 2, 32, 32));
    Label1.setFont(toolBarFont_.get());
    Label1.setShrinkToFit(true);
    SpeedButton4.setGlyph(settingsGlyph_.get());
    SpeedButton6.setGlyph(aboutGlyph_.get());
    SpeedButton7.setGlyph(helpGlyph_.get());
    SpeedButton8.setGlyph(closeGlyph_.get());
    SpeedButton4.onClick = [this] { SpeedButton4Click(); };
    SpeedButton5.onClick = [this] { SpeedButton5Click(); };
    SpeedButton6.onClick = [this] { SpeedButton6Click(); };
    SpeedButton7.onClick = [this] { SpeedButton7Click(); };
    SpeedButton8.onClick = [this] { closeWindow(); };
}

void TForm1::createPanel() {
    Panel1.create(handle(), at(0, 200, clientWidth, 20));
    // Right to left: the tool bar toggle at 656 (17 wide), close at 632, to tray at 608.
    SpeedButton1.create(Panel1.handle(), at(656, 2, 17, 16));
    SpeedButton2.create(Panel1.handle(), at(632, 2, 16, 16));
    SpeedButton3.create(Panel1.handle(), at(608, 2, 16, 16));
    Label2.create(Panel1.handle(), at(5, 4, 56, 13), win32::toWide(uiText(Text::loading)),
                  win32::Label::Alignment::left);
    ProgressBar1.create(Panel1.handle(), at(56, 2, 535, 16));
    ProgressBar1.setPosition(5);
    Label2.setFont(formFont_.get());
    // The glyph shows what a click will do: hide while the tool bar is shown, show while it is
    // hidden.
    SpeedButton1.setGlyph(toolBarShown_ ? hideToolBarGlyph_.get() : showToolBarGlyph_.get());
    SpeedButton2.setGlyph(closeSmallGlyph_.get());
    SpeedButton3.setGlyph(toTrayGlyph_.get());
    SpeedButton1.onClick = [this] { SpeedButton1Click(); };
    SpeedButton2.onClick = [this] { closeWindow(); };
    // Posted as a minimise command, so handleMessage sends it on to minimizeToTray like any other
    // minimise.
    SpeedButton3.onClick = [this] { PostMessageW(handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0); };
}

// The form is "<name> v <version>".
std::string TForm1::productLine() {
    return std::string(programName) + " v " + programVersion;
}

void TForm1::connectStatusAndDragging() {
    // status makes one handler per text. product takes any arguments, so one lambda fits handlers
    // with and without a Point.
    const auto status = [this](Text text) { return [this, text](Point) { ShowStatus(text); }; };
    const auto product = [this](auto...) { ShowStatus(productLine()); };
    ToolBar1.onMouseMove = product;
    Panel1.onMouseMove = product;
    Label1.mouse.onMouseMove = product;
    Label2.mouse.onMouseMove = product;
    progressBar1Mouse_.onMouseMove = status(Text::statusProgress);
    SpeedButton4.mouse.onMouseMove = status(Text::statusSettings);
    SpeedButton5.mouse.onMouseMove = status(Text::statusHideWhenInactive);
    SpeedButton6.mouse.onMouseMove = status(Text::statusAbout);
    SpeedButton7.mouse.onMouseMove = status(Text::statusHelp);
    SpeedButton8.mouse.onMouseMove = status(Text::statusCloseProgram);
    SpeedButton1.mouse.onMouseMove = status(Text::statusHideToolBar);
    SpeedButton2.mouse.onMouseMove = status(Text::statusCloseWindow);
    SpeedButton3.mouse.onMouseMove = status(Text::statusToTray);

    const auto drag = [this](UINT button, Point) { dragByControl(button); };
    // These mouse-down handlers take only the button, so they get their own lambdas instead of
    // drag.
    ToolBar1.onMouseDown = [this](UINT button) { dragByControl(button); };
    Panel1.onMouseDown = [this](UINT button) { dragByControl(button); };
    Label1.mouse.onMouseDown = drag;
    Label2.mouse.onMouseDown = drag;
    progressBar1Mouse_.onMouseDown = drag;
    // Every message is reported to progressBar1Mouse_. Presses return 0 so the bar does not handle
    // them itself; other messages return nullopt and go on to the bar.
    progressBar1Watch_.attach(ProgressBar1.handle(), [this](UINT message, WPARAM, LPARAM lParam) {
        // The bar keeps its own handling of moves; a press becomes a drag of the window.
        const bool press =
            message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
        progressBar1Mouse_.report(message, lParam);
        return press ? std::optional<LRESULT>(0) : std::nullopt;
    });

    image1Mouse_.onMouseMove = [this](Point at) { Image1MouseMove(at); };
    image1Mouse_.onMouseDown = [this](UINT button, Point at) { Image1MouseDown(button, at); };
    // A message is kept from the picture only when image1Mouse_ reports it handled.
    image1Watch_.attach(Image1.handle(), [this](UINT message, WPARAM, LPARAM lParam) {
        return image1Mouse_.report(message, lParam) ? std::optional<LRESULT>(0) : std::nullopt;
    });
}

// Icons by ImageList1 index: 6 file for the Assign submenu and its file item, 7 folder, 2 picture
// for change icon, 4 gear for settings, 5 bin for delete, 3 cancel.
void TForm1::buildKeyMenu() {
    using namespace keyMenu;
    win32::MenuItems menu = PopupMenu1.items();
    win32::MenuItems N1 = appendSubmenu(menu, Text::menuAssignKey);
    appendItem(N1, Forfile1, Text::menuForFile);
    appendItem(N1, Forfolder1, Text::menuForFolder);
    appendItem(menu, N3, Text::menuChangeIcon);
    appendItem(menu, KeySetting1, Text::menuKeySettings);
    menu.appendSeparator();
    // Kept as a member, so addApplet can append to it later.
    Setapplet1 = appendSubmenu(menu, Text::menuSetApplet);
    menu.appendSeparator();
    appendItem(menu, N2, Text::menuDeleteKey);
    menu.appendSeparator();
    appendItem(menu, Abord1, Text::menuCancel);

    // Submenus have no id, so this one is attached by position 0.
    ImageList1.attach(menu.handle(), 0, true, 6); // N1
    ImageList1.attach(N1.handle(), Forfile1, false, 6);
    ImageList1.attach(N1.handle(), Forfolder1, false, 7);
    ImageList1.attach(menu.handle(), N3, false, 2);
    ImageList1.attach(menu.handle(), KeySetting1, false, 4);
    ImageList1.attach(menu.handle(), N2, false, 5);
    ImageList1.attach(menu.handle(), Abord1, false, 3);
}

// Open gets the window icon (1), settings the gear (4), close the small close glyph (0).
void TForm1::buildTrayMenu() {
    using namespace trayMenu;
    win32::MenuItems menu = PopupMenu2.items();
    appendItem(menu, N5, Text::trayOpen);
    appendItem(menu, N6, Text::traySettings);
    appendItem(menu, N7, Text::trayClose);
    ImageList1.attach(menu.handle(), N5, false, 1);
    ImageList1.attach(menu.handle(), N6, false, 4);
    ImageList1.attach(menu.handle(), N7, false, 0);
}

void TForm1::appendItem(win32::MenuItems menu, UINT id, Text text) {
    menu.appendItem(id, win32::toWide(uiText(text)));
    menuTexts_.push_back({menu.handle(), id, false, text});
}

// A submenu has no id, so it is recorded by position. The position is taken before appending, so
// it is the new entry's index: in the key menu the Assign submenu is 0 and Setapplet1 is 4, after
// N3, KeySetting1 and a separator.
win32::MenuItems TForm1::appendSubmenu(win32::MenuItems menu, Text text) {
    const UINT position = UINT(menu.count());
    const win32::MenuItems submenu = menu.appendSubmenu(win32::toWide(uiText(text)));
    menuTexts_.push_back({menu.handle(), position, true, text});
    return submenu;
}

// The status line is set again only when a status was shown. The tray tip is updated only while
// the icon is shown. Applet entries were never recorded in menuTexts_, so they keep their titles.
void TForm1::showTexts() {
    Label2.setCaption(win32::toWide(uiText(Text::loading)));
    if (statusText_ != Text::none) ShowStatus(statusText_);
    for (const MenuText& item : menuTexts_)
        win32::MenuItems(item.menu).setText(item.item, item.byPosition, win32::toWide(uiText(item.text)));
    if (tray_.shown()) Trayn(TrayIcon::modify, applicationIcon_.get());
    if (dialogs.showTexts) dialogs.showTexts();
}

// The application paints onto Image1's canvas at its size. Only a minimise command on the
// application window is taken and turned into AppMinimize; every other message goes on unchanged.
void TForm1::FormCreate() {
    application_.initialise(&Image1.canvas, Image1.canvas.size().width, Image1.canvas.size().height);
    FormActive = true;
    applicationWindowWatch_.attach(applicationWindow_, [this](UINT message, WPARAM wParam, LPARAM) {
        if (message != WM_SYSCOMMAND || (wParam & 0xFFF0) != SC_MINIMIZE) return std::optional<LRESULT>();
        AppMinimize();
        return std::optional<LRESULT>(0);
    });
    refreshHideGlyph();
}

// started_ makes later calls return at once, so the hook is loaded at most once.
void TForm1::finishStart() {
    if (started_) return;
    started_ = true;
    loadHookComponent();
    timeline::mark("hook");
}

// If the component cannot be loaded, a message is shown when dialogs exist and nothing is
// installed.
void TForm1::loadHookComponent() {
    if (!hook_.load(application_.programDir + hookFile)) {
        if (application_.services.keyboard.dialogs)
            application_.services.keyboard.dialogs->showMessage(uiText(Text::hookNotLoaded));
        return;
    }
    hook_.install(handle(), applicationWindow_);
}

// The timer is killed first, so no tick arrives while the form is torn down. Settings are saved
// last.
void TForm1::FormDestroy() {
    KillTimer(handle(), timer1);
    Trayn(TrayIcon::remove, applicationIcon_.get());
    // A hook never loaded because the window closed before it was painted is no failure to unload.
    if (!hook_.unload(handle(), applicationWindow_) && started_ && application_.services.keyboard.dialogs)
        application_.services.keyboard.dialogs->showMessage(uiText(Text::hookNotUnloaded));
    application_.shutdownSave();
}

// The session ends: the icon goes and everything is saved; the hook component stays until the
// process ends. When the session goes on after all, so does the program.
void TForm1::endSession(bool ending) {
    if (!ending) return;
    Trayn(TrayIcon::remove, applicationIcon_.get());
    application_.shutdownSave();
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A registered message number cannot be a case label, so it is checked before the switch.
    // RegisterWindowMessageW returns 0 on failure, and without the 0 check message 0 would match.
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        tray_.restore(applicationIcon_.get());
        return 0;
    }
    switch (message) {
    case WM_KEYDOWN:
        FormKeyDown(int(wParam));
        return 0;
    case WM_KEYUP:
        FormKeyUp(int(wParam));
        return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        // Alt, F10 and keys held with Alt come as system keys; they are keys of the keyboard too.
        if (message == WM_SYSKEYDOWN)
            FormKeyDown(int(wParam));
        else
            FormKeyUp(int(wParam));
        // Alt and F10 alone would put the window into menu mode and take the next key away.
        if (wParam == VK_MENU || wParam == VK_F10) return 0;
        // Other system keys go on to the default handling, so combinations such as Alt+F4 still
        // reach the window.
        break;
    case WM_TIMER:
        if (wParam == timer1) Timer1Timer();
        return 0;
    case WM_DROPFILES:
        dropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
        // ImageList1 measures and draws the owner-drawn menu items. Anything it does not claim
        // goes to the default handling.
        if (ImageList1.handle(message, lParam)) return TRUE;
        break;
    case WM_COMMAND:
        // A high word of 0 marks a menu command; accelerators and control notifications carry
        // other values and are ignored.
        if (HIWORD(wParam) == 0) menuCommand(LOWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) FormActive = true; // FormActivate
        break; // the default handling gives the window the keyboard focus
    case WM_ACTIVATEAPP:
        if (!wParam) ApplicationEvents1Deactivate();
        break;
    case WM_SYSCOMMAND:
        // The low four bits of the command are used by the system, so they are masked before
        // comparing.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            minimizeToTray();
            return 0;
        }
        break;
    case TrayIcon::callbackMessage:
        // The tray event is in the low word of lParam.
        trayCallback(UINT(LOWORD(lParam)));
        return 0;
    case WM_CLOSE:
        // The message loop ends first; the window is destroyed, and the settings saved, after it.
        PostQuitMessage(0);
        return 0;
    case WM_DESTROY:
        FormDestroy();
        return 0;
    case WM_ENDSESSION:
        // The default handling runs before endSession decides anything.
        Window::handleMessage(message, wParam, lParam);
        endSession(wParam != FALSE);
        return 0;
    default:
        break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

Point TForm1::position() {
    RECT r;
    GetWindowRect(handle(), &r);
    return {r.left, r.top};
}

void TForm1::moveTo(Point topLeft) {
    // Only the position changes: size, z-order and activation are kept.
    SetWindowPos(handle(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Size TForm1::windowSize() {
    RECT r;
    GetWindowRect(handle(), &r);
    return {r.right - r.left, r.bottom - r.top};
}

Size TForm1::screenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Rect TForm1::workAreaNear(Rect window) {
    return win32::workAreaNear(window);
}

// The early return keeps a repeated call from growing or shrinking the window twice. Showing adds
// toolBarHeight to the height and hiding takes it away, without moving the window.
void TForm1::setToolBarVisible(bool visible) {
    if (visible == toolBarShown_) return;
    toolBarShown_ = visible;
    ShowWindow(ToolBar1.handle(), visible ? SW_SHOW : SW_HIDE);
    SpeedButton1.setGlyph(visible ? hideToolBarGlyph_.get() : showToolBarGlyph_.get());
    const Size size = windowSize();
    SetWindowPos(handle(), nullptr, 0, 0, size.width,
                 size.height + (visible ? toolBarHeight : -toolBarHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::setProgressRange(int maximum) {
    ProgressBar1.setRange(maximum);
}

void TForm1::setProgressPosition(int position) {
    ProgressBar1.setPosition(position);
}

void TForm1::applySkinColor(Color color, Color fontColor) {
    Panel1.setColors(color, fontColor);
    ToolBar1.setColors(color, fontColor);
    Label1.setColors(color, fontColor);
    Label2.setColors(color, fontColor);
    for (win32::SpeedButton* button : {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4,
                                       &SpeedButton5, &SpeedButton6, &SpeedButton7, &SpeedButton8})
        button->setBackground(color);
}

void TForm1::addApplet(const std::string& title) {
    // Applet ids run on from firstApplet in the order added, so an applet's index in appletHints_
    // is its id minus firstApplet.
    Setapplet1.appendItem(keyMenu::firstApplet + UINT(appletHints_.size()), win32::toWide(title));
    appletHints_.push_back(title);
}

// kind is a TrayIcon operation such as modify or remove, passed straight to tray_.
void TForm1::Trayn(int kind, HICON icon) {
    tray_.apply(kind, icon);
}
