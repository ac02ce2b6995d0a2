// The tool bar's help button: the guide of the program's language (help.chm, or help_en.chm in
// English) opens in the system's help viewer, whose contents are the guide's own; without the
// file the button does nothing visible.
#include "desktop_fixture.h"

#include "bounded_wait.h"
#include "child_windows.h"
#include "clicks.h"
#include "scratch_program_folder.h"
#include "synthetic_input.h"
#include "top_level_windows.h"

#include "platform/win32/wide_text.h"

#include <commctrl.h>

#include <fstream>
#include <iterator>
#include <regex>

using namespace e2e;

namespace {

constexpr Rect helpButton{513, 2, 545, 34};
// The window class of the HTML Help viewer (hh.exe), on Windows and under Wine.
constexpr const char* viewerClass = "HH Parent";

std::vector<HWND> helpViewers() {
    WindowQuery query;
    query.className = viewerClass;
    query.visibleOnly = true;
    return topLevelWindows(query);
}

// The sources of the guide in a language: the folder ru or en of help/.
std::string sourceFile(const char* language, const char* name) {
    std::ifstream in(pathOf(MARLOWIN_HELP_SOURCES) / language / name, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("no help source ") + language + "/" + name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the guide's sources promise the viewer shows: its title and the top level of its contents.
std::string expectedTitle(const char* language) {
    std::smatch title;
    const std::string project = sourceFile(language, "marlowin.hhp");
    if (!std::regex_search(project, title, std::regex("\nTitle=([^\r\n]*)")))
        throw std::runtime_error("marlowin.hhp has no title");
    return title[1];
}

std::vector<std::string> expectedContents(const char* language) {
    const std::string contents = sourceFile(language, "contents.hhc");
    const std::regex name("<param name=\"Name\" value=\"([^\"]*)\">");
    std::vector<std::string> names;
    for (auto m = std::sregex_iterator(contents.begin(), contents.end(), name); m != std::sregex_iterator();
         ++m)
        names.push_back((*m)[1]);
    return names;
}

// A process that the test made start, ended with the test whatever happens.
struct Viewer {
    explicit Viewer(HWND window) : window(window) {
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_TERMINATE |
                                  SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION,
                              FALSE, id);
    }
    ~Viewer() {
        if (!process) return;
        if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) TerminateProcess(process, 1);
        CloseHandle(process);
    }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    // The texts of the top-level items of the viewer's contents tree, read through memory of the
    // viewer's process (a tree view answers with pointers into its caller's memory); none while
    // the viewer has no tree yet.
    std::vector<std::string> contentsItems() const {
        const std::vector<HWND> trees = descendantsOfClass(window, WC_TREEVIEWA);
        if (trees.empty()) return {};
        constexpr int textLength = 256;
        void* remote = VirtualAllocEx(process, nullptr, sizeof(TVITEMW) + textLength * sizeof(wchar_t),
                                      MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (!remote) throw std::runtime_error("cannot reach the help viewer's memory");
        auto* remoteText = reinterpret_cast<wchar_t*>(static_cast<char*>(remote) + sizeof(TVITEMW));
        std::vector<std::string> items;
        for (auto item = HTREEITEM(SendMessageW(trees.front(), TVM_GETNEXTITEM, TVGN_ROOT, 0)); item;
             item = HTREEITEM(SendMessageW(trees.front(), TVM_GETNEXTITEM, TVGN_NEXT, LPARAM(item)))) {
            TVITEMW request{};
            request.mask = TVIF_TEXT;
            request.hItem = item;
            request.pszText = remoteText;
            request.cchTextMax = textLength;
            WriteProcessMemory(process, remote, &request, sizeof request, nullptr);
            SendMessageW(trees.front(), TVM_GETITEMW, 0, LPARAM(remote));
            wchar_t text[textLength]{};
            ReadProcessMemory(process, remoteText, text, sizeof text - sizeof(wchar_t), nullptr);
            items.push_back(win32::toUtf8(text));
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        return items;
    }

    bool closeAndWait() const {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
    }

    HWND window;
    HANDLE process = nullptr;
};

} // namespace

class HelpButton : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        ASSERT_TRUE(helpViewers().empty()) << "a help viewer is open before the test";
    }

    // Clicks the button as a user does; a click that comes before Wine has mapped the button is
    // lost, so it is clicked once more while nothing has opened.
    void clickHelp(const Launcher& launcher, std::chrono::milliseconds wait) {
        const HWND button = controlAt(launcher.window, "MarlowinSpeedButton", helpButton);
        for (int attempt = 0; attempt < 2 && helpViewers().empty(); ++attempt) {
            leftClickAt(centreOnScreen(button));
            waitUntil(wait, [] { return !helpViewers().empty(); });
        }
    }
};

// The guide of the language the program speaks: help.chm, or help_en.chm beside it.
TEST_F(HelpButton, OpensTheGuideOfTheProgramsLanguageInTheHelpViewer) {
    for (const char* language : {"ru", "en"}) {
        SCOPED_TRACE(language);
        writeSettings(Settings().language(language));
        const Launcher launcher = startInForeground();
        clickHelp(launcher, 15s);
        const std::vector<HWND> viewers = helpViewers();
        ASSERT_EQ(viewers.size(), 1u)
            << "the launcher's windows:" << describeWindowsOf(launcher.process.id());
        const Viewer viewer(viewers.front());
        ASSERT_NE(viewer.process, nullptr);

        EXPECT_EQ(windowTitle(viewer.window), expectedTitle(language));
        // The contents fill in once the viewer has read the file.
        std::vector<std::string> items;
        waitUntil(10s, [&] { return !(items = viewer.contentsItems()).empty(); });
        EXPECT_EQ(items, expectedContents(language));
        // The launcher goes on: the viewer is a window of its own.
        EXPECT_TRUE(IsWindowVisible(launcher.window));

        EXPECT_TRUE(viewer.closeAndWait()) << "the help viewer does not end when closed";
        EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
    }
}

TEST_F(HelpButton, WithoutTheHelpFileDoesNothingVisible) {
    std::filesystem::remove(folder.path() / "help.chm");
    writeSettings(Settings());
    const Launcher launcher = startInForeground();
    clickHelp(launcher, 3s);
    EXPECT_TRUE(helpViewers().empty());
    WindowQuery shown;
    shown.processId = launcher.process.id();
    shown.visibleOnly = true;
    EXPECT_EQ(topLevelWindows(shown), std::vector<HWND>{launcher.window})
        << "the launcher's windows:" << describeWindowsOf(launcher.process.id());
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}
