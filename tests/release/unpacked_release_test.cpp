// The program as a user unpacks it from the release zip, in a Wine prefix of its own: it starts
// from a folder whose path has spaces and Cyrillic letters, binds a key by a drop, keeps its
// settings beside itself and shows the binding on the next start.
#include "bounded_wait.h"
#include "child_process.h"
#include "dropped_files.h"
#include "icon_file_writer.h"
#include "ini_text.h"
#include "marlowin_program.h"
#include "scratch_program_folder.h"
#include "window_capture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace e2e;
namespace fs = std::filesystem;

namespace {

// Where the test's script unpacks the zip.
const fs::path programFolder = pathOf("C:\\Мои программы\\Marlowin");

// A colour no skin of ours uses, so its pixels on a key can only be the icon's.
constexpr Color magenta = 0xFF00FF;

bool showsIcon(const Capture& capture) {
    return capture.count(marlowin::leftShift, [](Color c) { return c == magenta; }) >= 144;
}

} // namespace

TEST(UnpackedRelease, StartsBindsAKeyByADropAndShowsTheBindingOnTheNextStart) {
    for (const char* shipped : {"Marlowin.exe", "hook_dll\\hook_dll.dll", "Skin\\Skins.ini",
                                "Skin\\WoodEN.jpg", "Skin\\Template.bmp", "icons\\computadora.ico",
                                "Applets.ini", "help.chm", "help_en.chm", "readme.txt"})
        EXPECT_TRUE(fs::exists(programFolder / pathOf(shipped))) << shipped << " is not in the zip";
    ASSERT_FALSE(fs::exists(programFolder / "setting.ini")) << "the zip carries settings of its own";

    const fs::path icon = programFolder / pathOf("Значки\\значок.ico");
    fs::create_directories(icon.parent_path());
    {
        const std::string bytes = iconFileBytes({{16, magenta}, {24, magenta}, {32, magenta}, {48, magenta}});
        std::FILE* file = _wfopen(icon.c_str(), L"wb");
        ASSERT_TRUE(file);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    {
        const ChildProcess launcher(programFolder / "Marlowin.exe", {}, programFolder);
        const HWND window = waitForMainWindow(launcher);
        EXPECT_FALSE(showsIcon(captureClient(window)));
        dropFiles(window, {marlowin::leftShift.left + 10, marlowin::leftShift.top + 10}, {icon});
        EXPECT_TRUE(showsIcon(waitForCapture(window, showsIcon))) << "the drop does not show on the key";
        EXPECT_EQ(closeAndWaitForExit(launcher, window), 0u);
    }
    const auto settings = readFileBytes(programFolder / "setting.ini");
    ASSERT_TRUE(settings) << "no setting.ini beside the program";
    const std::vector<IniSection> sections = parseIni(*settings);
    const IniSection* key = findSection(sections, "Key57");
    ASSERT_TRUE(key) << *settings;
    EXPECT_EQ(valueOf(*key, "FileExeName"), utf8Of(icon));

    const ChildProcess again(programFolder / "Marlowin.exe", {}, programFolder);
    const HWND window = waitForMainWindow(again);
    EXPECT_TRUE(showsIcon(waitForCapture(window, showsIcon))) << "the binding is gone on the next start";
    EXPECT_EQ(closeAndWaitForExit(again, window), 0u);
}
