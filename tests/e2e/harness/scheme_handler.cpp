/*
 * Temporarily replaces the default value of a scheme's shell\open\command key under
 * HKEY_CLASSES_ROOT and puts it back on destruction. The constructor remembers the old value, or
 * that there was none, before writing the test's command. The destructor reopens the key and
 * writes the saved value back, or deletes the value when there was none.
 */
#include "scheme_handler.h"

#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <stdexcept>

namespace e2e {

namespace {

// Lets UniqueKey close the registry key when it goes out of scope, including when an exception is
// thrown.
struct RegistryKeyDeleter {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using UniqueKey = win32::unique<HKEY, RegistryKeyDeleter>;

// RegCreateKeyExW creates any missing part of the path, so a scheme that has no handler yet can
// still be overridden; the key is opened only to query and to set values.
UniqueKey openCommandKey(const std::wstring& path) {
    HKEY key = nullptr;
    const LONG status = RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0,
                                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        throw std::runtime_error("cannot open HKEY_CLASSES_ROOT\\" + win32::toUtf8(path) + ": error " +
                                 std::to_string(status));
    return UniqueKey(key);
}

std::optional<std::wstring> readDefault(HKEY key) {
    DWORD type = 0, bytes = 0;
    if (RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) return std::nullopt;
    // One wide character more than the reported size, so a value stored without a terminator still
    // gets one; the text is then cut to the bytes returned and stripped of trailing nulls.
    std::wstring data(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = DWORD(data.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    data.resize(bytes / sizeof(wchar_t));
    while (!data.empty() && data.back() == L'\0')
        data.pop_back();
    return data;
}

LONG writeDefault(HKEY key, const std::wstring& data) {
    return RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                          DWORD((data.size() + 1) * sizeof(wchar_t)));
}

} // namespace

SchemeHandlerOverride::SchemeHandlerOverride(const std::string& scheme, const std::string& command)
    : key_(win32::toWide(scheme) + L"\\shell\\open\\command") {
    const UniqueKey key = openCommandKey(key_);
    saved_ = readDefault(key.get());
    const LONG status = writeDefault(key.get(), win32::toWide(command));
    if (status != ERROR_SUCCESS)
        throw std::runtime_error("cannot set the handler of " + scheme + ": error " + std::to_string(status));
}

SchemeHandlerOverride::~SchemeHandlerOverride() {
    try {
        const UniqueKey key = openCommandKey(key_);
        // When there was no value before, the value is deleted rather than set to empty; a key
        // that the constructor created is left in place.
        if (saved_)
            writeDefault(key.get(), *saved_);
        else
            RegDeleteValueW(key.get(), nullptr);
    } catch (...) {
        // A destructor has no one to tell.
    }
}

} // namespace e2e
