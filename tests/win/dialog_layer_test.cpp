// The dialog layer: modal shows, keys, errors in handlers, and the system controls' events.
#include "modal_driver.h"

#include "platform/win32/check_box.h"
#include "platform/win32/drop_down_list.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/form.h"
#include "platform/win32/number_box.h"
#include "platform/win32/push_button.h"
#include "platform/win32/static_label.h"
#include "platform/win32/window_subclass.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using win32::at;

// A form with one control of each kind that the forms of the program use.
class SampleForm : public win32::Form {
  public:
    bool create(HWND owner) {
        if (!createForm(owner, {Caption::value("Образец"), {300, 200}, RGB(200, 220, 240)})) return false;
        // Tab values 0 to 5 set the order the Tab test walks; Label1 has none and is never
        // visited. The events count into the public fields the tests read: CheckBox1 into checks,
        // ComboBox1 into choices, Button1 into yes, and Button2 throws.
        if (!createControls({
                {.name = "Label1",
                 .control = Label1,
                 .place = at(8, 8, 120, 13),
                 .caption = Caption::value("Метка"),
                 .hint = Caption::value("Подсказка метки")},
                {.name = "Edit1", .control = Edit1, .place = at(8, 24, 120, 21), .tab = 0},
                {.name = "CheckBox1",
                 .control = CheckBox1,
                 .place = at(8, 50, 120, 17),
                 .caption = Caption::value("Флажок"),
                 .event = [this] { ++checks; },
                 .tab = 1},
                {.name = "ComboBox1",
                 .control = ComboBox1,
                 .place = at(8, 72, 120, 21),
                 .event = [this] { ++choices; },
                 .tab = 2},
                {.name = "SpinEdit1", .control = SpinEdit1, .place = at(8, 100, 80, 21), .tab = 3},
                {.name = "Button1",
                 .control = Button1,
                 .place = at(140, 160, 75, 25),
                 .caption = Caption::value("Да"),
                 .event = [this] { ++yes; },
                 .tab = 4},
                {.name = "Button2",
                 .control = Button2,
                 .place = at(220, 160, 75, 25),
                 .caption = Caption::value("Сбой"),
                 .event = [this] { failingHandler(); },
                 .tab = 5},
            }))
            return false;
        // Enter in the edit box clicks this button, which is why the Enter-in-Edit1 case expects
        // yes to be 1.
        setDefaultButton(Button1);
        // The number box test relies on these values: typing 20000 is corrected to 10000, -5 to 0,
        // and the arrows' increment reads 10.
        SpinEdit1.setRange(0, 10000);
        SpinEdit1.setStep(10);
        return true;
    }

    void failingHandler() {
        throw std::runtime_error("Файл не найден");
        // yes staying 0 after a Button2 click shows the throw ended the handler at its first line.
        ++yes; // never reached: the error ends the handler
    }

    win32::StaticLabel Label1;
    win32::EditBox Edit1;
    win32::CheckBox CheckBox1;
    win32::DropDownList ComboBox1;
    win32::NumberBox SpinEdit1;
    win32::PushButton Button1, Button2;
    int checks = 0, choices = 0, yes = 0, activations = 0;

  protected:
    // The modal test compares this count across two shows to see the second show activate the form
    // again.
    void FormActivate() override { ++activations; }
};

// The form, owned by a hidden application window as every form of the program, beside a shown
// window that stands for the main window.
class DialogLayer : public ::testing::Test {
  protected:
    void SetUp() override {
        application = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"app", WS_POPUP, 0, 0, 0, 0, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
        // mainWindow is visible and owned by the hidden application window, giving the modal show
        // another enabled window it must disable and later enable again.
        mainWindow = CreateWindowExW(0, L"STATIC", L"main", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                     application, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(form.create(application));
    }
    void TearDown() override {
        // The form is destroyed before the windows it was shown beside and owned by.
        form.destroy();
        DestroyWindow(mainWindow);
        DestroyWindow(application);
    }

    // Posts a key to the focused control, as the keyboard would.
    void pressKey(WPARAM key) {
        // The key is posted, not sent, so it passes through the modal loop's message handling as a
        // real keystroke would. The key-up lParam carries a repeat count of 1 with the
        // previous-state and transition bits set.
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
        PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
    }

    static void setShift(bool down) {
        // Only the thread's key-state table changes, which is what GetKeyState reads. No key is
        // really pressed, so the state must be cleared after use.
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    HWND application = nullptr;
    HWND mainWindow = nullptr;
    SampleForm form;
};

TEST_F(DialogLayer, AModalShowDisablesTheOtherWindowsAndEnablesThemBeforeHiding) {
    bool enabledWhileShown = true, ownerEnabledWhileShown = true, shown = false;
    bool enabledWhenHidden = false;
    win32::WindowSubclass watch;
    // On the hiding WM_SHOWWINDOW (wParam false), the watcher records whether mainWindow is
    // already enabled. Returning an empty optional leaves the message to the form's own handling.
    watch.attach(form.handle(), [&](UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_SHOWWINDOW && !wParam) enabledWhenHidden = IsWindowEnabled(mainWindow);
        return std::optional<LRESULT>();
    });
    runSoon([&] {
        shown = IsWindowVisible(form.handle()) && form.isShowing();
        enabledWhileShown = IsWindowEnabled(mainWindow);
        ownerEnabledWhileShown = IsWindowEnabled(application);
        form.close();
    });
    form.showModal();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(enabledWhileShown) << "the main window took input under the dialog";
    EXPECT_FALSE(ownerEnabledWhileShown);
    EXPECT_TRUE(enabledWhenHidden) << "the others must be enabled before the dialog hides";
    EXPECT_TRUE(IsWindowEnabled(mainWindow) && IsWindowEnabled(application));
    EXPECT_TRUE(IsWindow(form.handle())) << "closing hides, never destroys";
    EXPECT_FALSE(IsWindowVisible(form.handle()));

    // Shown again, and activated again: the close box hides it as well.
    const int activations = form.activations;
    // Posting WM_CLOSE stands for the close box. The form must hide, not be destroyed.
    runSoon([&] { PostMessageW(form.handle(), WM_CLOSE, 0, 0); });
    form.showModal();
    EXPECT_GT(form.activations, activations);
    EXPECT_TRUE(IsWindow(form.handle()));
    EXPECT_FALSE(IsWindowVisible(form.handle()));
}

TEST_F(DialogLayer, AQuitMessageDuringAShowEndsItAndIsPassedOn) {
    // The quit code 7 marks the message so the check below knows it is the one posted here.
    runSoon([] { PostQuitMessage(7); });
    form.showModal();
    EXPECT_FALSE(IsWindowVisible(form.handle()));
    EXPECT_TRUE(IsWindowEnabled(mainWindow));
    MSG msg;
    // The show must end and leave WM_QUIT in the queue for the outer loop. Removing it here keeps
    // it from ending anything else in the test run.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit message was swallowed";
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(DialogLayer, EnterPressesTheFocusedOrTheDefaultButtonAndEscapeCloses) {
    struct Case {
        const char* focus;
        WPARAM key;
        int yes;
        bool stillShown;
    };
    // Enter in Edit1 clicks the default Button1, so yes is 1. Enter on Button2 runs its failing
    // handler, whose error box the answerer dismisses, so yes is 0 and the form stays. Escape
    // closes the form.
    for (const Case& c : {Case{"Edit1", VK_RETURN, 1, true}, Case{"Button2", VK_RETURN, 0, true},
                          Case{"Edit1", VK_ESCAPE, 0, false}}) {
        SCOPED_TRACE(std::string(c.focus) + (c.key == VK_RETURN ? " Enter" : " Escape"));
        const MessageBoxAnswerer answerer; // Button2 fails
        form.yes = 0;
        bool stillShown = false;
        runSoon([&] {
            SetFocus(std::string(c.focus) == "Edit1" ? form.Edit1.window() : form.Button2.window());
            pressKey(c.key);
            // The check is scheduled again so it runs after the posted key messages have been
            // handled.
            runSoon([&] {
                stillShown = form.isShowing();
                form.close();
            });
        });
        form.showModal();
        EXPECT_EQ(form.yes, c.yes);
        EXPECT_EQ(stillShown, c.stillShown);
    }
}

TEST_F(DialogLayer, TabAndShiftTabMoveThroughTheTableInItsOrder) {
    std::vector<HWND> visited;
    // Each step records the focus, presses Tab and schedules the next step. Tracing from step(8):
    // Edit1, CheckBox1, ComboBox1, SpinEdit1, Button1, Button2, then Edit1 after the wrap. Steps 2
    // and 1 hold Shift, giving Button2 and then Button1, and step 0 records the last focus and
    // closes.
    std::function<void(int)> step = [&](int left) {
        visited.push_back(GetFocus());
        if (left == 0) return form.close();
        // The last two go back: Shift is down as the thread's key state tells.
        setShift(left <= 2);
        pressKey(VK_TAB);
        // left is captured by value because the callback runs after this call of step has
        // returned.
        runSoon([&, left] { step(left - 1); });
    };
    runSoon([&] { step(8); });
    form.showModal();
    // Shift is released after the show so later tests do not see it held.
    setShift(false);
    const std::vector<HWND> order{form.Edit1.window(),     form.CheckBox1.window(), form.ComboBox1.window(),
                                  form.SpinEdit1.window(), form.Button1.window(),   form.Button2.window(),
                                  form.Edit1.window(),     form.Button2.window(),   form.Button1.window()};
    EXPECT_EQ(visited, order);
}

TEST_F(DialogLayer, AnErrorEscapingAHandlerIsShownWithItsTextAndEndsTheHandler) {
    const MessageBoxAnswerer answerer;
    runSoon([&] {
        // BM_CLICK goes through the button's normal click path, so the escaping error reaches the
        // form's error display.
        SendMessageW(form.Button2.window(), BM_CLICK, 0, 0);
        form.close();
    });
    form.showModal();
    EXPECT_EQ(answerer.texts(), std::vector<std::string>{"Файл не найден"});
    EXPECT_EQ(form.yes, 0);
}

TEST_F(DialogLayer, SystemControlsReportTheirOwnEvents) {
    // BM_CLICK toggles the check box and sends its notification, so the event fires once.
    SendMessageW(form.CheckBox1.window(), BM_CLICK, 0, 0);
    EXPECT_EQ(form.checks, 1);
    EXPECT_TRUE(form.CheckBox1.checked());

    form.ComboBox1.setItems({"Дерево", "Снег"});
    form.ComboBox1.select(1);
    EXPECT_EQ(form.ComboBox1.selectedText(), "Снег");
    // A choice of the user's arrives as the list's own notification.
    SendMessageW(form.handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(form.ComboBox1.window()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(form.ComboBox1.window()));
    EXPECT_EQ(form.choices, 1);

    int entered = 0, left = 0;
    form.Label1.pointer.onEnter = [&] { ++entered; };
    form.Label1.pointer.onLeave = [&] { ++left; };
    // Two moves and one leave should give exactly one enter and one leave, not one enter per move.
    SendMessageW(form.Label1.window(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    SendMessageW(form.Label1.window(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 3));
    SendMessageW(form.Label1.window(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(form.Label1.text(), L"Метка");
}

TEST_F(DialogLayer, TheNumberBoxStepsByItsStepAndCorrectsItsTextWhenLeft) {
    UDACCEL step{};
    // With a count of 1, UDM_GETACCEL fills only the first acceleration entry, whose nInc is the
    // step.
    SendMessageW(form.SpinEdit1.arrows(), UDM_GETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    EXPECT_EQ(step.nInc, 10u);
    struct Case {
        const wchar_t* typed;
        int value;
        const wchar_t* corrected;
    };
    // value() reads the text as typed, without clamping: 20000 stays 20000, "abc" reads 0 and
    // spaces are ignored. Losing focus then rewrites the text clamped to 0..10000.
    for (const Case& c : {Case{L"250", 250, L"250"}, Case{L"20000", 20000, L"10000"}, Case{L"-5", -5, L"0"},
                          Case{L"abc", 0, L"0"}, Case{L" 40 ", 40, L"40"}}) {
        SCOPED_TRACE(testing::Message() << c.typed);
        form.SpinEdit1.setText(c.typed);
        EXPECT_EQ(form.SpinEdit1.value(), c.value);
        SendMessageW(form.handle(), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(form.SpinEdit1.window()), EN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(form.SpinEdit1.window()));
        EXPECT_EQ(form.SpinEdit1.text(), c.corrected);
    }
    // The arrows count on from the corrected number.
    form.SpinEdit1.setValue(9995);
    // setValue also moves the arrows' position, so stepping continues from 9995.
    EXPECT_EQ(SendMessageW(form.SpinEdit1.arrows(), UDM_GETPOS32, 0, 0), 9995);
}

TEST_F(DialogLayer, HintsAreWhite) {
    ASSERT_NE(form.hints().window(), nullptr);
    // TTM_GETTIPBKCOLOR returns a COLORREF; 0xFFFFFF is white.
    EXPECT_EQ(SendMessageW(form.hints().window(), TTM_GETTIPBKCOLOR, 0, 0), 0xFFFFFF);
    EXPECT_EQ(form.hints().textOf(form.handle(), form.Label1.window()), L"Подсказка метки");
}

} // namespace

// The program's manifest, which this test program carries too: the windows are drawn at their own
// pixel size, never stretched by the system.
TEST(ProgramManifest, DeclaresTheProcessAwareOfTheScreensResolution) {
    // IsProcessDPIAware is true only when the process was declared aware, here by the manifest,
    // since nothing in these tests calls SetProcessDPIAware.
    EXPECT_TRUE(IsProcessDPIAware());
}
