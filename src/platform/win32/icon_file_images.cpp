/*
 * Loads one icon image, at a requested size in pixels, from a .ico file or from the icon resources
 * of an executable or library. loadFileIconImage picks the path by the file's extension alone. For
 * a .ico file, the whole file is read and its directory parsed. bestIconImage picks an entry, and
 * that entry's bytes are cut from the file. For a module, the file is loaded for its resources
 * only, an icon group is found by index, and the group's directory is parsed. The chosen entry
 * then names a second, RT_ICON resource. Both paths end in iconFromImage, and any failure gives an
 * empty UniqueIcon.
 */
#include "platform/win32/icon_file_images.h"

#include "platform/file_system.h"
#include "platform/win32/icon_directory.h"
#include "platform/win32/wide_text.h"

#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace win32 {

namespace {

// The version CreateIconFromResourceEx asks for with every icon made since Windows 3.
constexpr DWORD iconFormatVersion = 0x00030000;

// The API takes a non-const pointer, hence the const_cast. TRUE asks for an icon rather than a
// cursor, and the same pixels value for width and height makes the result square at that size.
UniqueIcon iconFromImage(std::span<const unsigned char> image, int pixels) {
    return UniqueIcon(CreateIconFromResourceEx(const_cast<PBYTE>(image.data()), DWORD(image.size()), TRUE,
                                               iconFormatVersion, pixels, pixels, LR_DEFAULTCOLOR));
}

// Compares the last four characters without regard to ASCII case: "PIC.ICO" and "a.ico" pass,
// while "ico" (shorter than the extension) and "x.icon" fail.
bool isIconFile(const std::string& file) {
    constexpr std::string_view extension = ".ico";
    if (file.size() < extension.size()) return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = file[file.size() - extension.size() + i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != extension[i]) return false;
    }
    return true;
}

// A .ico file holds a single icon, so only index 0 finds it. The file is read whole because the
// chosen entry's offset may point anywhere in it.
UniqueIcon fromIconFile(const std::string& file, int index, int pixels) {
    if (index != 0) return {};
    const auto data = readWholeFile(file);
    if (!data) return {};
    const auto entries = readIconFileDirectory(*data);
    if (!entries) return {};
    const IconImageEntry& best = bestIconImage(*entries, pixels);
    // The offset and length come from the file itself, so they are checked against the bytes
    // actually read before the slice is taken.
    if (std::size_t(best.where) + best.bytes > data->size()) return {};
    return iconFromImage(std::span(*data).subspan(best.where, best.bytes), pixels);
}

// Gives an empty span when the resource is missing or cannot be loaded or locked. The bytes belong
// to the loaded module, so the span is usable only while that module stays loaded.
std::span<const unsigned char> resourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
    HRSRC found = FindResourceW(module, name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const unsigned char*>(bytes), SizeofResource(module, found)};
}

// A resource name as EnumResourceNamesW gives it: a number or a text that must be copied.
struct ResourceName {
    WORD number = 0;
    std::wstring text;
    // A non-empty text means a named resource; otherwise number is turned into an integer resource
    // id.
    LPCWSTR get() const { return text.empty() ? MAKEINTRESOURCEW(number) : text.c_str(); }
};

// Enumeration state passed through the callback's LONG_PTR: wanted is a zero-based position and
// seen counts the groups visited so far.
struct GroupSearch {
    int wanted = 0;
    int seen = 0;
    std::optional<ResourceName> found;
};

// Called once per RT_GROUP_ICON name. Exceptions must not leave this system callback, so a failed
// copy leaves found empty, and FALSE still stops the enumeration.
BOOL CALLBACK visitIconGroup(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) noexcept {
    auto& search = *reinterpret_cast<GroupSearch*>(param);
    // Example: with wanted 2, the names seen at 0 and 1 return TRUE, and the third name is taken.
    if (search.seen++ < search.wanted) return TRUE;
    try {
        search.found = IS_INTRESOURCE(name) ? ResourceName{LOWORD(reinterpret_cast<ULONG_PTR>(name)), {}}
                                            : ResourceName{0, name};
    } catch (...) {
    }
    return FALSE;
}

// A negative index names a group id directly, so -5 means the group with id 5, with no
// enumeration. A non-negative index counts groups in enumeration order and gives nullopt when
// there are too few.
std::optional<ResourceName> iconGroupName(HMODULE module, int index) {
    if (index < 0) return ResourceName{WORD(-index), {}};
    GroupSearch search;
    search.wanted = index;
    EnumResourceNamesW(module, RT_GROUP_ICON, visitIconGroup, reinterpret_cast<LONG_PTR>(&search));
    return search.found;
}

UniqueIcon fromModule(const std::string& file, int index, int pixels) {
    // Loaded as a data file and image resource, so none of the file's code runs, and only its
    // resources are read.
    UniqueModule module(LoadLibraryExW(toWide(file).c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module) return {};
    const auto group = iconGroupName(module.get(), index);
    if (!group) return {};
    const auto entries = readIconGroupDirectory(resourceBytes(module.get(), group->get(), RT_GROUP_ICON));
    if (!entries) return {};
    const IconImageEntry& best = bestIconImage(*entries, pixels);
    // In a group directory, where holds the RT_ICON resource id of the image, not a file offset,
    // so the image is fetched as a resource of its own.
    const auto image = resourceBytes(module.get(), MAKEINTRESOURCEW(best.where), RT_ICON);
    return image.empty() ? UniqueIcon() : iconFromImage(image, pixels);
}

} // namespace

UniqueIcon loadFileIconImage(const std::string& file, int index, int pixels) {
    // A file too large for the memory left shows no icon, like a damaged one.
    try {
        // A file with any other extension is tried as a module. Only bad_alloc is caught here, so
        // other exceptions reach the caller.
        return isIconFile(file) ? fromIconFile(file, index, pixels) : fromModule(file, index, pixels);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace win32
