/*
 * Gives each test a private copy of the shipped program folder in the temp directory, with helpers
 * to read, write and stamp files in it. The source folder comes from MARLOWIN_PROGRAM_DIR when
 * that is set and short enough, otherwise from a path fixed at build time. The constructor copies
 * that folder recursively, writes and copies go to paths relative to the copy, and the destructor
 * clears file attributes before removing the whole tree.
 */
#include "scratch_program_folder.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace e2e {

std::filesystem::path pathOf(std::string_view utf8) {
    return win32::toWide(utf8);
}

std::string utf8Of(const std::filesystem::path& path) {
    return win32::toUtf8(path.wstring());
}

std::optional<std::string> readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that is missing or cannot be opened gives nullopt, which is distinct from an empty
    // file's empty string.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& file) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    // Both halves of the FILETIME are joined into one 64-bit number, and so is the size; two
    // stamps differ when either the write time or the size changed.
    return FileStamp{std::uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32 |
                         data.ftLastWriteTime.dwLowDateTime,
                     std::uint64_t(data.nFileSizeHigh) << 32 | data.nFileSizeLow};
}

std::filesystem::path shippedProgramFolder() {
    wchar_t configured[MAX_PATH];
    // GetEnvironmentVariableW returns 0 when the variable is unset and the needed size, at least
    // MAX_PATH, when it does not fit; either case falls back to the built-in path.
    const DWORD length = GetEnvironmentVariableW(L"MARLOWIN_PROGRAM_DIR", configured, MAX_PATH);
    if (length > 0 && length < MAX_PATH) return std::filesystem::path(configured).make_preferred();
    return pathOf(MARLOWIN_E2E_PROGRAM_DIR).make_preferred();
}

ScratchProgramFolder::ScratchProgramFolder(const std::filesystem::path& from) {
    if (!std::filesystem::is_regular_file(from / "Marlowin.exe"))
        throw std::runtime_error("no Marlowin.exe in " + utf8Of(from));
    // The counter together with the process id makes each folder name unique, e.g.
    // marlowin-e2e-4242-1 and then marlowin-e2e-4242-2 within the same process.
    static int made = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("marlowin-e2e-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made));
    // A leftover folder of the same name is removed first, so the copy starts from an empty
    // folder.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::copy(from, path_, std::filesystem::copy_options::recursive);
}

ScratchProgramFolder::~ScratchProgramFolder() {
    std::error_code ignored;
    // Attributes are reset first because setSettingsReadOnly can leave setting.ini read-only, and
    // Windows will not delete a read-only file; the error_code overloads keep the destructor from
    // throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchProgramFolder::write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = path_ / pathOf(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // The flush checks that the bytes reached the stream; a file that failed to open also fails
    // here.
    if (!out.flush()) throw std::runtime_error("cannot write " + utf8Of(file));
    return file;
}

std::filesystem::path ScratchProgramFolder::copy(const std::filesystem::path& from,
                                                 std::string_view relative) const {
    const std::filesystem::path file = path_ / pathOf(relative);
    std::filesystem::create_directories(file.parent_path());
    // Replaces any file already at that place in the copy.
    std::filesystem::copy_file(from, file, std::filesystem::copy_options::overwrite_existing);
    return file;
}

std::optional<std::string> ScratchProgramFolder::readSettings() const {
    return readFileBytes(settingsFile());
}

void ScratchProgramFolder::setSettingsReadOnly(bool readOnly) const {
    // Throws when setting.ini is missing or its attributes cannot be changed.
    if (!SetFileAttributesW(settingsFile().c_str(),
                            readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL))
        throw std::runtime_error("cannot change the attributes of " + utf8Of(settingsFile()));
}

} // namespace e2e
