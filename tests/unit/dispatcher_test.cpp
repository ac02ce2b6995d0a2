/*
 * Tests dispatchEvent, which takes key, mouse and menu events told apart by a kind number, and
 * dropFile. FakeHost stands in for the window: it records progress positions, message pumps, drags
 * and key-settings requests, and answers file and folder dialogs with preset results, nullopt
 * meaning cancelled. Each test starts on the built-in 681 by 201 layout with the canvas log and
 * messages cleared, so Copy calls count compositions, and setting.ini appearing in the folder
 * shows a save.
 */
#include "fake_shell.h"
#include "keyboard/clavant.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Op = MemoryCanvas::Op;

class FakeHost : public KeyboardHost {
  public:
    std::vector<int> progress;
    int pumps = 0, drags = 0;
    std::vector<int> keySettings;
    std::optional<std::string> file, folder;
    int fileDialogs = 0, folderDialogs = 0;
    // Runs at the next pump only, being cleared by std::exchange before it is called, so a pump it
    // causes does not run it again.
    std::function<void()> duringPump;

    void setProgressPosition(int position) override { progress.push_back(position); }
    void processPendingMessages() override {
        ++pumps;
        if (duringPump) std::exchange(duringPump, nullptr)();
    }
    std::optional<std::string> chooseFile() override {
        ++fileDialogs;
        return file;
    }
    std::optional<std::string> chooseFolder() override {
        ++folderDialogs;
        return folder;
    }
    void showKeySettings(int keyIndex) override { keySettings.push_back(keyIndex); }
    void dragWindow() override { ++drags; }
};

// Key indexes of the layout at height 201.
constexpr int F1 = 1, key1 = 17, tab = 30, keyQ = 31, keyA = 45, leftShift = 57, rightShift = 68,
              leftCtrl = 69, rightCtrl = 76, insert = 77, esc = 0;
// Windows virtual-key codes for Shift, Ctrl, A, Q and Caps Lock.
constexpr int vkShift = 0x10, vkCtrl = 0x11, vkA = 0x41, vkQ = 0x51, vkCaps = 0x14;

class DispatcherTest : public ::testing::Test {
  protected:
    fs::path folder = freshTestFolder("dispatch");
    FakeShell shell;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeHost host;
    MemoryCanvas canvas{{681, 201}};
    Clavant keyboard;

    void SetUp() override {
        keyboard.services = {&shell, &dialogs, &clock, nullptr, nullptr, &host};
        keyboard.programDir = folder.string() + "\\";
        keyboard.holdTime = 1000;
        keyboard.labelBackColor = 0xFFFFFF;
        shell.files = {"C:\\a.exe", "C:\\b.exe", "C:\\i.ico"};
        shell.folders = {"C:\\Docs"};
        shell.icons = {"C:\\a.exe|0", "C:\\b.exe|0", "C:\\i.ico|0", "C:\\Windows\\system32\\SHELL32.dll|3"};
        keyboard.init(false, &canvas, 681, 201, "");
        // Clearing after init leaves each test only its own calls and messages, not init's
        // fallback messages.
        canvas.calls.clear();
        dialogs.messages.clear();
    }
    void TearDown() override { fs::remove_all(folder); }

    void send(int kind, int code = 0, Point at = {}) {
        // Kinds used here: 0 key down, 1 key up, 2 hover, 3 click, and 5 to 10 menu commands aimed
        // at the key under the point.
        keyboard.dispatchEvent(code, at.x, at.y, std::uint8_t(kind));
    }
    void keyDown(int code) { send(0, code); }
    void keyUp(int code) { send(1, code); }
    void hover(Point at) { send(2, 0, at); }
    void click(Point at) { send(3, 0, at); }
    Point centreOf(int index) const {
        const HotKey& k = *keyboard.keys[std::size_t(index)];
        return {k.x + k.width / 2, k.y + k.height / 2};
    }
    HotKey& key(int index) { return *keyboard.keys[std::size_t(index)]; }
    void bind(int index, const std::string& file) { key(index).bind(file, file); }
    // setting.ini only exists in the fresh folder after a save, and tests remove it after checking
    // one.
    bool saved() const { return fs::exists(folder / "setting.ini"); }
    int compositions() const {
        return int(std::count_if(canvas.calls.begin(), canvas.calls.end(),
                                 [](auto& c) { return c.op == Op::Copy; }));
    }
    // Keys drawn raised in the last composition, by where their enlarged patch went.
    std::vector<int> raisedInLastComposition() const {
        std::vector<int> raised;
        // Starts after the last Copy that is not the final call, or at the beginning if there is
        // none. Example: Bitmap, Copy, Stretch, Copy starts at the Stretch.
        auto start = canvas.calls.end();
        for (auto it = canvas.calls.begin(); it != canvas.calls.end(); ++it)
            if (it->op == Op::Copy && std::next(it) != canvas.calls.end()) start = std::next(it);
        if (start == canvas.calls.end()) start = canvas.calls.begin();
        // A raised key is drawn by Stretch from its patch, so the source pointer gives its index.
        for (auto it = start; it != canvas.calls.end(); ++it)
            if (it->op == Op::Stretch)
                for (int i = 0; i < keyboard.keyCount; ++i)
                    if (it->source == &keyboard.keys[std::size_t(i)]->patch) raised.push_back(i);
        return raised;
    }
};

} // namespace

TEST_F(DispatcherTest, HitTestIsInclusiveAndTheLowerIndexWins) {
    bind(key1, "C:\\a.exe");
    const HotKey& k = key(key1);
    struct Case {
        Point at;
        int expectedHover;
    };
    // Hover sets hoverCode to the hit key's code, 0x31 for key 1, or 0 off any bindable key.
    const Case cases[] = {
        {{k.x, k.y}, 0x31},
        {{k.x + k.width, k.y + k.height}, 0x31}, // the right and bottom edges still hit
        {{k.x - 1, k.y}, 0},                     // the gap between "`" and "1"
        {centreOf(esc), 0},                      // not bindable
        {centreOf(insert), 0},
        {centreOf(tab), 0}, // code 0
        {{0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        // Reset to -1 so each case shows what hover wrote.
        keyboard.hoverCode = -1;
        hover(c.at);
        EXPECT_EQ(keyboard.hoverCode, c.expectedHover);
    }
    // Keys that touch: on a skin lower than 70 pixels there are no gaps.
    Clavant low;
    low.services = keyboard.services;
    low.programDir = keyboard.programDir;
    // Built by hand through buildLayout, with only the skin, canvas and area sizes set.
    low.skin = Bitmap(500, 63);
    low.skinHeight = 63;
    low.buildLayout(low.skin);
    const HotKey& two = *low.keys[18];
    ASSERT_EQ(low.keys[17]->x + low.keys[17]->width, two.x);
    MemoryCanvas lowCanvas({500, 63});
    low.canvas = &lowCanvas;
    low.areaWidth = 500;
    low.areaHeight = 63;
    // A hover one pixel below key 2's top-left corner, which lies on key 1's right edge.
    low.dispatchEvent(0, two.x, two.y + 1, 2);
    EXPECT_EQ(low.hoverCode, 0x31); // "1" (index 17) wins over "2" on their shared edge
}

TEST_F(DispatcherTest, HoverRedrawsOnlyWhenTheGroupChanges) {
    hover(centreOf(leftShift));
    EXPECT_EQ(compositions(), 1);
    // Both Shift keys carry one code and form a group, raised together.
    EXPECT_EQ(raisedInLastComposition(), (std::vector<int>{leftShift, rightShift}));
    hover(centreOf(rightShift)); // same group
    hover({centreOf(leftShift).x + 3, centreOf(leftShift).y});
    EXPECT_EQ(compositions(), 1);
    // Background; moving within it changes nothing.
    hover({600, 5}); // background
    EXPECT_EQ(compositions(), 2);
    EXPECT_TRUE(raisedInLastComposition().empty());
    hover({600, 6});
    EXPECT_EQ(compositions(), 2);
    // Raised keys are drawn after every other key.
    hover(centreOf(keyA));
    const auto last =
        std::find_if(canvas.calls.rbegin(), canvas.calls.rend(), [](auto& c) { return c.op == Op::Stretch; });
    EXPECT_EQ(std::find_if(canvas.calls.rbegin(), last, [](auto& c) { return c.op == Op::Bitmap; }), last);
}

TEST_F(DispatcherTest, HoldLongerThanTheHoldTimeLaunchesOnceOnRelease) {
    bind(leftShift, "C:\\a.exe");
    bind(rightShift, "C:\\a.exe");
    clock.now = 5000;
    keyDown(vkShift);
    // The first key down opens the hold on the group's lower index and stamps the press tick.
    EXPECT_EQ(keyboard.heldKey, leftShift);
    EXPECT_EQ(keyboard.pressTick, 5000u);
    EXPECT_EQ(raisedInLastComposition(), (std::vector<int>{leftShift, rightShift}));
    // Repeated key downs keep the hold and each moves the bar to the time held and pumps: 30
    // repeats 40 ms apart read 1200.
    for (int repeat = 1; repeat <= 30; ++repeat) {
        clock.now = 5000 + std::uint32_t(repeat) * 40;
        keyDown(vkShift);
    }
    EXPECT_EQ(host.progress.back(), 1200);
    EXPECT_EQ(host.pumps, 30);
    keyUp(vkShift);
    EXPECT_EQ(compositions(), 2); // once when the hold begins, once when it ends
    // 1200 ms exceeds the 1000 ms hold time, and one launch follows although both Shift keys are
    // bound.
    ASSERT_EQ(shell.starts.size(), 1u);
    EXPECT_EQ(shell.starts[0].file, "C:\\a.exe");
    EXPECT_EQ(keyboard.heldKey, 0);
    EXPECT_EQ(keyboard.pressTick, 0u);
    // The release resets the hold and the bar to 0.
    EXPECT_EQ(host.progress.back(), 0);
}

TEST_F(DispatcherTest, HoldTimeDecidesWhetherAReleaseLaunches) {
    bind(keyA, "C:\\a.exe");
    struct Case {
        int holdTime;
        std::uint32_t pressedAt, releasedAt;
        bool launches;
    };
    // Elapsed time wraps in unsigned 32 bits: 0x1E8 − 0xFFFFFE00 = 0x200 + 0x1E8 = 1000; 999 ms
    // fails, and zero or negative hold times launch at once.
    const Case cases[] = {
        {1000, 100, 1099, false},
        {1000, 100, 1100, true},
        {0, 100, 100, true},
        {-5, 100, 100, true},
        {1000, 0xFFFFFE00u, 0x000001E8u, true}, // across the wrap: 1000 ms
        {1000, 0xFFFFFE00u, 0x000001E7u, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.holdTime << " " << c.pressedAt << " " << c.releasedAt);
        shell.starts.clear();
        keyboard.holdTime = c.holdTime;
        clock.now = c.pressedAt;
        keyDown(vkA);
        clock.now = c.releasedAt;
        keyUp(vkA);
        EXPECT_EQ(shell.starts.size(), c.launches ? 1u : 0u);
    }
}

TEST_F(DispatcherTest, ASecondKeyDuringAHoldOnlyMovesTheBarAndItsReleaseEndsTheHold) {
    bind(keyA, "C:\\a.exe");
    bind(keyQ, "C:\\b.exe");
    keyDown(vkA);
    clock.now = 2000;
    keyDown(vkQ);
    // Q's key down only moves the bar to 2000 ms held; the hold stays on A.
    EXPECT_EQ(keyboard.heldKey, keyA);
    EXPECT_EQ(host.progress.back(), 2000);
    keyUp(vkQ);
    EXPECT_EQ(keyboard.heldKey, 0);
    keyUp(vkA);
    // A's release finds no hold, so nothing starts.
    EXPECT_TRUE(shell.starts.empty());
}

TEST_F(DispatcherTest, AKeyUpThatNeverCameLeavesTheHoldOpen) {
    bind(keyA, "C:\\a.exe");
    keyDown(vkA);
    clock.now = 60000; // the window lost the focus before the key went up
    keyDown(vkQ);
    // Without a key up the hold still runs 60 seconds later, so A's release launches.
    EXPECT_EQ(host.progress.back(), 60000);
    keyUp(vkA);
    EXPECT_EQ(shell.starts.size(), 1u);
}

TEST_F(DispatcherTest, KeysNoBindableKeyCarriesStartNoHold) {
    // Caps Lock, Insert and Windows have no bindable key: no hold, no redraw.
    keyDown(vkCaps);
    keyDown(0x2D); // Insert
    keyDown(0x5B); // Windows
    EXPECT_EQ(keyboard.heldKey, 0);
    EXPECT_EQ(compositions(), 0);
    keyUp(vkCaps);
    EXPECT_EQ(compositions(), 0);
    // An unbound key still highlights and holds; its release starts nothing.
    keyDown(vkQ);
    EXPECT_EQ(keyboard.heldKey, keyQ);
    clock.now = 5000;
    keyUp(vkQ);
    EXPECT_TRUE(shell.starts.empty());
}

TEST_F(DispatcherTest, AKeyPressRemovesTheMouseHighlightButKeepsTheHoverCode) {
    hover(centreOf(keyA));
    keyDown(vkQ);
    keyUp(vkQ);
    EXPECT_TRUE(raisedInLastComposition().empty());
    EXPECT_EQ(keyboard.hoverCode, vkA);
    // hoverCode still holds A's code, so this hover is no group change: three compositions, from
    // the hover, key down and key up.
    hover(centreOf(keyA));
    EXPECT_EQ(compositions(), 3); // the highlight comes back only through another group
}

TEST_F(DispatcherTest, ReentrantKeyUpDuringTheBarUpdateIsHarmless) {
    bind(keyA, "C:\\a.exe");
    keyDown(vkA);
    clock.now = 3000;
    // The pump inside the bar update calls keyUp while keyDown runs; the hold must end and launch
    // once.
    host.duringPump = [&] { keyUp(vkA); };
    keyDown(vkA);
    EXPECT_EQ(keyboard.heldKey, 0);
    EXPECT_EQ(shell.starts.size(), 1u);
}

TEST_F(DispatcherTest, ClickLaunchesBindsOrDrags) {
    bind(keyA, "C:\\a.exe");
    click(centreOf(keyA));
    EXPECT_EQ(shell.starts.size(), 1u);
    EXPECT_EQ(host.fileDialogs, 0);

    click(centreOf(keyQ)); // unbound, dialog cancelled
    EXPECT_EQ(host.fileDialogs, 1);
    EXPECT_FALSE(saved());
    EXPECT_EQ(key(keyQ).target, "");

    host.file = "C:\\b.exe";
    canvas.calls.clear();
    // A chosen file binds the Ctrl group, takes the file's folder as work folder, saves and raises
    // the group.
    click(centreOf(leftCtrl));
    EXPECT_EQ(key(leftCtrl).target, "C:\\b.exe");
    EXPECT_EQ(key(rightCtrl).target, "C:\\b.exe");
    EXPECT_EQ(key(leftCtrl).workDir, "C:\\");
    EXPECT_TRUE(saved());
    EXPECT_EQ(keyboard.hoverCode, vkCtrl);
    EXPECT_EQ(raisedInLastComposition(), (std::vector<int>{leftCtrl, rightCtrl}));

    // Background, Esc, Tab and Insert each start a window drag.
    for (Point background : {Point{600, 5}, centreOf(esc), centreOf(tab), centreOf(insert)})
        click(background);
    EXPECT_EQ(host.drags, 4);
    EXPECT_EQ(shell.starts.size(), 1u);
}

TEST_F(DispatcherTest, KeyMenuCommands) {
    bind(F1, "C:\\a.exe");
    host.file = "C:\\b.exe";
    host.folder = "C:\\Docs";

    send(5, 0, centreOf(F1)); // a bound key is bound anew
    EXPECT_EQ(key(F1).target, "C:\\b.exe");
    EXPECT_TRUE(saved());
    fs::remove(folder / "setting.ini");

    // Kind 6 binds a folder: no work folder, and the folder icon source.
    send(6, 0, centreOf(leftShift));
    EXPECT_EQ(key(leftShift).target, "C:\\Docs");
    EXPECT_EQ(key(rightShift).workDir, "");
    EXPECT_EQ(key(rightShift).iconSource, folderIconSource);
    EXPECT_TRUE(saved());
    fs::remove(folder / "setting.ini");

    send(8, 0, centreOf(keyA)); // unbound
    // Kinds 8 and 9 on an unbound key show only the reminder, with no dialog or save.
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"Сначало необходимо создать клавиши"}));
    send(9, 0, centreOf(keyA));
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(host.keySettings.empty());
    EXPECT_FALSE(saved());

    // Kind 8 picks an icon file for the whole group.
    host.file = "C:\\i.ico";
    send(8, 0, centreOf(leftShift));
    EXPECT_EQ(key(rightShift).iconSource, "C:\\i.ico");
    EXPECT_TRUE(saved());
    fs::remove(folder / "setting.ini");

    // Kind 9 passes the key index to the host and saves nothing.
    send(9, 0, centreOf(rightShift));
    EXPECT_EQ(host.keySettings, (std::vector<int>{rightShift}));
    EXPECT_FALSE(saved());

    // Kind 7 clears both Shift keys and saves.
    send(7, 0, centreOf(rightShift));
    EXPECT_EQ(key(leftShift).target, "");
    EXPECT_TRUE(saved());
    fs::remove(folder / "setting.ini");

    // Inactive keys, keys without a code and the background: nothing, no dialog, no save.
    const int dialogsBefore = host.fileDialogs + host.folderDialogs;
    for (int kind : {5, 6, 7, 8, 9, 10})
        for (Point at : {centreOf(esc), centreOf(tab), Point{600, 5}})
            send(kind, 0, at);
    EXPECT_EQ(host.fileDialogs + host.folderDialogs, dialogsBefore);
    EXPECT_FALSE(saved());
    // The icon command looks at the key itself, so the unbound Tab key gets the reminder.
    EXPECT_EQ(dialogs.messages.size(), 3u);

    // A cancelled dialog changes nothing and saves nothing.
    host.file.reset();
    // host.file reset makes the file dialog return nullopt.
    send(5, 0, centreOf(F1));
    EXPECT_EQ(key(F1).target, "C:\\b.exe");
    EXPECT_FALSE(saved());
}

TEST_F(DispatcherTest, SetAppletBindsTheGroupAndSavesAtOnce) {
    // Kind 10 binds the applet titled chosenApplet; an unknown title binds and saves nothing.
    keyboard.appletCount = 1;
    keyboard.applets[0] = {"Блокнот", "C:\\i.ico", "C:\\a.exe", "C:\\Work\\", "-n"};
    keyboard.chosenApplet = "Нет такого";
    send(10, 0, centreOf(leftCtrl));
    EXPECT_EQ(key(leftCtrl).target, "");
    EXPECT_FALSE(saved());
    keyboard.chosenApplet = "Блокнот";
    send(10, 0, centreOf(leftCtrl));
    for (int i : {leftCtrl, rightCtrl}) {
        EXPECT_EQ(key(i).target, "C:\\a.exe");
        EXPECT_EQ(key(i).workDir, "C:\\Work\\");
        EXPECT_EQ(key(i).iconSource, "C:\\i.ico");
        EXPECT_EQ(key(i).arguments, "-n");
        EXPECT_EQ(key(i).title, "Блокнот");
    }
    // A confirmed change is on disk at once, not only at the end of the program.
    ASSERT_TRUE(saved());
    // Read back through IniFile to show the argument is stored in the key's own section.
    const IniFile file((folder / "setting.ini").string());
    EXPECT_EQ(file.readString("Key" + std::to_string(rightCtrl), "Argument", ""), "-n");
    EXPECT_EQ(compositions(), 0); // the picture changes at the next composition, as for every menu command
}

TEST_F(DispatcherTest, DropsBindTheGroupUnderThePointAndAlwaysSave) {
    keyboard.dropFile(centreOf(leftCtrl), "C:\\a.exe");
    EXPECT_EQ(key(leftCtrl).target, "C:\\a.exe");
    EXPECT_EQ(key(rightCtrl).target, "C:\\a.exe");
    EXPECT_EQ(compositions(), 2); // redrawn once per bound key
    EXPECT_TRUE(saved());
    fs::remove(folder / "setting.ini");

    // Background and Tab drops bind nothing, yet setting.ini is still written.
    for (Point nowhere : {Point{600, 5}, centreOf(tab)})
        keyboard.dropFile(nowhere, "C:\\b.exe");
    EXPECT_EQ(key(tab).target, "");
    EXPECT_TRUE(saved());
    EXPECT_EQ(compositions(), 2);
}

TEST_F(DispatcherTest, KindsWithoutMeaningAreIgnored) {
    bind(keyA, "C:\\a.exe");
    // Kinds 4, 11 and 255 do nothing, even with a key code on a bound key.
    for (int kind : {4, 11, 255})
        send(kind, vkA, centreOf(keyA));
    EXPECT_EQ(compositions(), 0);
    EXPECT_TRUE(shell.starts.empty());
    EXPECT_EQ(host.drags, 0);
}
