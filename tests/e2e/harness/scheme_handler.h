#pragma once

#include <optional>
#include <string>

namespace e2e {

// Makes the shell open the addresses of a scheme (http, mailto) with a command of the test's,
// from the object's making until its end, and then puts back the command that was there.
// Wine's shell reads the handler from HKEY_CLASSES_ROOT alone: one in HKCU\Software\Classes,
// where a user would register it, goes unseen.
class SchemeHandlerOverride {
  public:
    // The command as the registry holds it: "%1" stands for the address.
    SchemeHandlerOverride(const std::string& scheme, const std::string& command);
    ~SchemeHandlerOverride();
    SchemeHandlerOverride(const SchemeHandlerOverride&) = delete;
    SchemeHandlerOverride& operator=(const SchemeHandlerOverride&) = delete;

  private:
    std::wstring key_;
    std::optional<std::wstring> saved_;
};

} // namespace e2e
