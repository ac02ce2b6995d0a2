#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/memory_canvas.h"
#include "platform/shell.h"

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

// An icon of one colour whose tag tells tests where it came from.
class TaggedIcon : public MemoryIcon {
  public:
    // Gives the base a size x size picture filled with the colour and a second size x size bitmap
    // filled with 1; the default makes a 32 x 32 icon.
    TaggedIcon(std::string tag, Color color, int size = 32)
        : MemoryIcon(solid(size, color), solid(size, 1)), tag(std::move(tag)) {}
    std::string tag;

  private:
    static Bitmap solid(int size, Color color) {
        Bitmap b(size, size);
        for (auto& p : b.pixels())
            p = color;
        return b;
    }
};

// A Windows shell made of tables. Paths compare exactly as written.
class FakeShell : public Shell {
  public:
    std::set<std::string> files;
    std::set<std::string> folders;
    std::map<std::string, std::string> displayNames;
    // "file|index" for icons inside programs and libraries, the path for the shell's file icons.
    std::set<std::string> icons;
    // A link missing from the map resolves to nullopt, while one mapped to an empty string
    // resolves to that empty string; tests use the two for an unreadable shortcut and for a
    // shortcut to a shell item.
    std::map<std::string, std::optional<std::string>> shortcuts;
    struct Start {
        std::string file, parameters, folder;
        int showMode;
        bool operator==(const Start&) const = default;
    };
    std::vector<Start> starts;

    bool fileExists(const std::string& path) override { return files.count(path) != 0; }
    bool folderExists(const std::string& path) override { return folders.count(path) != 0; }
    std::vector<std::string> namesAsked;
    // An unknown path gives an empty name, and the hot key tests then expect the path itself as
    // the title.
    std::string displayName(const std::string& path) override {
        namesAsked.push_back(path);
        const auto it = displayNames.find(path);
        return it == displayNames.end() ? std::string() : it->second;
    }
    // Variables by upper-case name; %NAME% of an unknown one stays as it is, as in Windows.
    std::map<std::string, std::string> environment{{"SYSTEMROOT", "C:\\Windows"}};
    // Scans for pairs of % marks, upper-cases the name between them and substitutes a known value.
    // For "%NOSUCH% 100%" the unknown name is copied without its closing mark, and that mark then
    // opens the next pair, " 100". That name is unknown too, and the last lone % finds no partner,
    // so the text comes back unchanged.
    std::string expandEnvironment(const std::string& text) override {
        std::string out;
        std::size_t at = 0;
        while (at < text.size()) {
            const auto open = text.find('%', at),
                       close = open == std::string::npos ? open : text.find('%', open + 1);
            // With no closing mark left, everything from at onwards is appended unchanged after
            // the loop.
            if (close == std::string::npos) break;
            std::string name = text.substr(open + 1, close - open - 1);
            for (char& c : name)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            const auto value = environment.find(name);
            out += text.substr(at, open - at);
            if (value == environment.end()) {
                // The closing mark may open the next variable.
                out += text.substr(open, close - open);
                at = close;
            } else {
                out += value->second;
                at = close + 1;
            }
        }
        return out + text.substr(at);
    }
    std::unique_ptr<Icon> extractIcon(const std::string& file, int index) override {
        return iconFor(file + "|" + std::to_string(index));
    }
    std::unique_ptr<Icon> fileIcon(const std::string& path) override { return iconFor(path); }
    std::optional<std::string> resolveShortcut(const std::string& link) override {
        const auto it = shortcuts.find(link);
        return it == shortcuts.end() ? std::nullopt : it->second;
    }
    void shellOpen(const std::string& file, const std::string& parameters, const std::string& folder,
                   int showMode) override {
        starts.push_back({file, parameters, folder, showMode});
    }

    static std::string tagOf(const Icon* icon) {
        const auto* tagged = dynamic_cast<const TaggedIcon*>(icon);
        return tagged ? tagged->tag : std::string();
    }

  private:
    // Returns null unless the key is listed in icons; a found icon is green and tagged with the
    // key.
    std::unique_ptr<Icon> iconFor(const std::string& key) {
        if (!icons.count(key)) return nullptr;
        return std::make_unique<TaggedIcon>(key, 0x00FF00);
    }
};

class FakeDialogs : public Dialogs {
  public:
    std::vector<std::string> messages;
    void showMessage(const std::string& text) override { messages.push_back(text); }
};

class FakeClock : public Clock {
  public:
    std::uint32_t now = 0;
    std::uint32_t tickCount() override { return now; }
};
