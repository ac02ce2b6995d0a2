#pragma once

#include "platform/win32/com_scope.h"
#include "platform/win32/control.h"

#include <shlobj.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win32 {

// The shell's folder tree (SysTreeView32) rooted at the desktop: folders only, hidden ones
// included, with the shell's own icons. A folder's children are read when it is first opened.
class ShellFolderTree : public SystemControl {
  public:
    bool create(const ControlSetup& setup) override;
    std::optional<LRESULT> notify(const NMHDR& header) override;

    // The selected folder's file-system path, a drive root with its backslash and any other
    // folder without one; empty when nothing is selected or the folder has no path (Computer).
    std::string path() const;
    // Opens the tree down to the folder and selects it. Throws std::runtime_error with the
    // system's message when the shell cannot resolve the text to a folder; the tree stays as it was.
    void setPath(const std::string& folder);
    // The text of the selected node; empty when none.
    std::wstring selectedName() const;
    // The text a node shows.
    std::wstring itemText(HTREEITEM item) const;

  private:
    struct IdListDeleter {
        void operator()(ITEMIDLIST_ABSOLUTE* list) const { CoTaskMemFree(list); }
    };
    using IdList = std::unique_ptr<ITEMIDLIST_ABSOLUTE, IdListDeleter>;
    struct Node {
        IdList item;
        bool filled = false;
    };

    HTREEITEM addNode(HTREEITEM parent, IdList item);
    Node* nodeOf(HTREEITEM item) const;
    // Reads the node's subfolders into the tree once.
    void fill(HTREEITEM item);
    HTREEITEM childLeadingTo(HTREEITEM parent, PCIDLIST_ABSOLUTE target);
    void selectUnderPointer();

    // Begun when the tree is made, not when its dialog object is: the program starts without COM.
    std::optional<ComScope> com_;
    std::vector<std::unique_ptr<Node>> nodes_;
    HTREEITEM root_ = nullptr;
};

} // namespace win32
