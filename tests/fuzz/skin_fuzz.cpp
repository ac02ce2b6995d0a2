// Arbitrary bytes as a skin file, its first byte choosing BMP or JPEG: the keyboard is always
// whole, either on the file's picture or, after both messages, on the built-in one.
#include "fake_shell.h"
#include "keyboard/clavant.h"
#include "keyboard/skin_fit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Made once per process under the temporary folder and named with the process id, so fuzz
// processes running side by side never share skin files; it also serves as the keyboard's program
// folder.
const fs::path& programFolder() {
    static const fs::path folder = [] {
        const fs::path made =
            fs::temp_directory_path() / ("marlowin-skin-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}

std::string writeSkin(const std::uint8_t* data, std::size_t size) {
    // An odd first byte picks the .jpg name and an even one the .bmp name, and that byte is not
    // written: input 03 FF D8 writes FF D8 to skin.jpg. Empty input writes an empty skin.bmp.
    const bool jpeg = size > 0 && data[0] % 2 == 1;
    const std::string path = (programFolder() / (jpeg ? "skin.jpg" : "skin.bmp")).string();
    // The bool (size > 0) adds one to the pointer to skip the selector byte when there is one; the
    // stream is a temporary, so the file is closed before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data) + (size > 0), std::streamsize(size > 0 ? size - 1 : 0));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = writeSkin(data, size);
    FakeShell shell;
    FakeDialogs dialogs;
    FakeClock clock;
    // 681 by 201 is the built-in picture's size, which a refused file must leave as the skin size.
    MemoryCanvas canvas{{681, 201}};
    canvas.logCalls = false;
    Clavant keyboard;
    keyboard.services = {&shell, &dialogs, &clock, nullptr};
    keyboard.programDir = programFolder().string() + "/";
    keyboard.init(false, &canvas, 681, 201, path);

    require(keyboard.keyCount == 104, "the keyboard has all its keys");
    require(keyboard.skinWidth == keyboard.skin.width() && keyboard.skinHeight == keyboard.skin.height(),
            "the skin's size is the picture's");
    // An empty skinFile means the file was refused and the built-in picture taken.
    if (keyboard.skinFile.empty()) {
        require(dialogs.messages ==
                    std::vector<std::string>{"Ошибка загрузки скина", "Загружен скин по умолчанию"},
                "a refused file shows both messages");
        require(keyboard.skinWidth == 681 && keyboard.skinHeight == 201,
                "a refused file gives the built-in skin");
    } else {
        require(keyboard.skinFile == path && dialogs.messages.empty(), "a loaded file shows no message");
        require(fitsAsSkin({keyboard.skinWidth, keyboard.skinHeight}), "a loaded picture fits its keyboard");
    }
    return 0;
}
