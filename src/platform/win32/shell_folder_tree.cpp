/*
 * Shows the shell namespace as a tree view of folders under the desktop. Each tree item's lParam
 * points to a Node kept in nodes_, which owns the item's absolute ID list; addNode creates both,
 * and nodeOf reads the Node back. fill enumerates a folder's children only when the folder is
 * first expanded; before that, an expand button comes from the shell's has-subfolders attribute.
 * setPath parses text to an ID list, walks down from the root filling and expanding each level,
 * and then selects the folder.
 */
#include "platform/win32/shell_folder_tree.h"

#include "platform/win32/com_ptr.h"
#include "platform/win32/wide_text.h"
#include "texts/ui_text.h"

#include <shellapi.h>

#include <algorithm>
#include <stdexcept>

namespace win32 {

namespace {

constexpr int indent = 19;

// The system's own text for a failure, as its error boxes show it.
std::string systemMessage(HRESULT result) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        DWORD(result), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // On failure FormatMessageW returns 0 and leaves text null, which gives an empty string and
    // falls back to the invalid-path text.
    std::wstring message(text ? text : L"", length);
    LocalFree(text);
    // Trailing line breaks and spaces are cut so the text fits an error box.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message.empty() ? uiText(Text::invalidPath) : toUtf8(message);
}

std::wstring displayNameOf(PCIDLIST_ABSOLUTE item) {
    SHFILEINFOW info{};
    if (!SHGetFileInfoW(reinterpret_cast<LPCWSTR>(item), 0, &info, sizeof info,
                        SHGFI_PIDL | SHGFI_DISPLAYNAME))
        return {};
    return info.szDisplayName;
}

// open is 0 or SHGFI_OPENICON. The result indexes the system image list set in create, and is 0 on
// failure.
int iconOf(PCIDLIST_ABSOLUTE item, UINT open) {
    SHFILEINFOW info{};
    if (!SHGetFileInfoW(reinterpret_cast<LPCWSTR>(item), 0, &info, sizeof info,
                        SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | open))
        return 0;
    return info.iIcon;
}

bool isFolder(PCIDLIST_ABSOLUTE item) {
    if (ILIsEmpty(item)) return true; // the desktop
    ComPtr<IShellFolder> parent;
    PCUITEMID_CHILD last = nullptr;
    SFGAOF attributes = SFGAO_FOLDER;
    // Only SFGAO_FOLDER is requested from the parent folder for the last item, and any failed step
    // counts as not a folder.
    return SUCCEEDED(SHBindToParent(item, IID_IShellFolder, parent.out(), &last)) &&
           SUCCEEDED(parent->GetAttributesOf(1, &last, &attributes)) && (attributes & SFGAO_FOLDER);
}

ComPtr<IShellFolder> folderOf(PCIDLIST_ABSOLUTE item) {
    ComPtr<IShellFolder> desktop, folder;
    if (FAILED(SHGetDesktopFolder(reinterpret_cast<IShellFolder**>(desktop.out())))) return {};
    if (ILIsEmpty(item)) return desktop;
    if (FAILED(desktop->BindToObject(item, nullptr, IID_IShellFolder, folder.out()))) folder.reset();
    return folder;
}

} // namespace

bool ShellFolderTree::create(const ControlSetup& setup) {
    // COM is started on the first create and kept for the tree's lifetime.
    if (!com_) com_.emplace();
    // No lines at the root level: the desktop stands alone at the top.
    if (!createWindow(WC_TREEVIEWW, setup, TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS,
                      WS_EX_CLIENTEDGE))
        return false;
    TreeView_SetIndent(window(), indent);
    SHFILEINFOW info{};
    // Querying a drive root with SHGFI_SYSICONINDEX returns the system's small image list handle;
    // the indices from iconOf refer to it.
    const auto images = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    // The system's list: a tree view never destroys its image lists.
    TreeView_SetImageList(window(), images, TVSIL_NORMAL);
    PIDLIST_ABSOLUTE desktop = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &desktop))) return false;
    root_ = addNode(TVI_ROOT, IdList(desktop));
    TreeView_Expand(window(), root_, TVE_EXPAND);
    return root_ != nullptr;
}

HTREEITEM ShellFolderTree::addNode(HTREEITEM parent, IdList item) {
    // The Node lives on the heap so its address, stored as lParam, stays valid as nodes_ grows. It
    // is kept only if the insert succeeds; otherwise it and its ID list are freed on return.
    auto node = std::make_unique<Node>();
    node->item = std::move(item);
    const PCIDLIST_ABSOLUTE id = node->item.get();
    std::wstring name = displayNameOf(id);
    // The desktop, which has no parent, always has subfolders.
    SFGAOF attributes = SFGAO_HASSUBFOLDER;
    ComPtr<IShellFolder> parentFolder;
    PCUITEMID_CHILD last = nullptr;
    // For items other than the desktop, the parent folder reports has-subfolders. If that query
    // fails, the attribute stays set and the item gets a button.
    if (!ILIsEmpty(id) && SUCCEEDED(SHBindToParent(id, IID_IShellFolder, parentFolder.out(), &last)))
        parentFolder->GetAttributesOf(1, &last, &attributes);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM;
    insert.item.pszText = name.data();
    insert.item.iImage = iconOf(id, 0);
    insert.item.iSelectedImage = iconOf(id, SHGFI_OPENICON);
    // A value of 1 shows an expand button before any child is read; fill clears it if no child
    // turns up.
    insert.item.cChildren = (attributes & SFGAO_HASSUBFOLDER) ? 1 : 0;
    insert.item.lParam = reinterpret_cast<LPARAM>(node.get());
    const HTREEITEM added = TreeView_InsertItem(window(), &insert);
    if (added) nodes_.push_back(std::move(node));
    return added;
}

ShellFolderTree::Node* ShellFolderTree::nodeOf(HTREEITEM item) const {
    TVITEMW data{};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    if (!item || !TreeView_GetItem(window(), &data)) return nullptr;
    return reinterpret_cast<Node*>(data.lParam);
}

void ShellFolderTree::fill(HTREEITEM item) {
    Node* node = nodeOf(item);
    // filled is set before reading, so a folder that fails to enumerate is not retried on later
    // expansions.
    if (!node || node->filled) return;
    node->filled = true;
    const ComPtr<IShellFolder> folder = folderOf(node->item.get());
    ComPtr<IEnumIDList> children;
    if (!folder ||
        folder->EnumObjects(window(), SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN,
                            reinterpret_cast<IEnumIDList**>(children.out())) != S_OK ||
        !children) {
        return;
    }
    std::vector<PITEMID_CHILD> found;
    PITEMID_CHILD child = nullptr;
    while (children->Next(1, &child, nullptr) == S_OK)
        found.push_back(child);
    // In the shell's own order, as the Explorer lists them.
    std::stable_sort(found.begin(), found.end(), [&](PCUITEMID_CHILD a, PCUITEMID_CHILD b) {
        // CompareIDs returns the order as a signed value in the low 16 bits of the result:
        // negative means a comes before b. Column 0 is the default sort.
        return short(HRESULT_CODE(folder->CompareIDs(0, a, b))) < 0;
    });
    for (PITEMID_CHILD each : found) {
        // ILCombine builds an absolute list from the parent's list and the child's relative one.
        // The relative list is freed either way, and a failed combine skips the child.
        IdList absolute(ILCombine(node->item.get(), each));
        CoTaskMemFree(each);
        if (absolute) addNode(item, std::move(absolute));
    }
    if (found.empty()) {
        // No subfolders after all: no button to open it.
        TVITEMW data{};
        data.mask = TVIF_CHILDREN;
        data.hItem = item;
        TreeView_SetItem(window(), &data);
    }
}

std::optional<LRESULT> ShellFolderTree::notify(const NMHDR& header) {
    switch (header.code) {
    case TVN_ITEMEXPANDINGW: {
        const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
        // Children are filled only on expansion; returning FALSE lets the expansion go on.
        if (change.action & TVE_EXPAND) fill(change.itemNew.hItem);
        return FALSE;
    }
    case NM_RCLICK:
        // The right-clicked item is selected so a following action applies to it; the notification
        // is not marked handled.
        selectUnderPointer();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void ShellFolderTree::selectUnderPointer() {
    TVHITTESTINFO hit{};
    GetCursorPos(&hit.pt);
    ScreenToClient(window(), &hit.pt);
    if (const HTREEITEM item = TreeView_HitTest(window(), &hit); item && (hit.flags & TVHT_ONITEM))
        TreeView_SelectItem(window(), item);
}

std::string ShellFolderTree::path() const {
    const Node* node = nodeOf(TreeView_GetSelection(window()));
    if (!node) return {};
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(node->item.get(), path)) return {};
    return toUtf8(path);
}

std::wstring ShellFolderTree::selectedName() const {
    const HTREEITEM item = TreeView_GetSelection(window());
    return item ? itemText(item) : std::wstring();
}

std::wstring ShellFolderTree::itemText(HTREEITEM item) const {
    wchar_t name[MAX_PATH] = {};
    TVITEMW data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = name;
    data.cchTextMax = MAX_PATH;
    return TreeView_GetItem(window(), &data) ? std::wstring(name) : std::wstring();
}

HTREEITEM ShellFolderTree::childLeadingTo(HTREEITEM parent, PCIDLIST_ABSOLUTE target) {
    fill(parent);
    for (HTREEITEM child = TreeView_GetChild(window(), parent); child;
         child = TreeView_GetNextSibling(window(), child)) {
        const Node* node = nodeOf(child);
        // A child matches when it is the target or any ancestor of it (FALSE lets ILIsParent
        // accept any depth), and the first match is taken.
        if (node && (ILIsEqual(node->item.get(), target) || ILIsParent(node->item.get(), target, FALSE)))
            return child;
    }
    return nullptr;
}

void ShellFolderTree::setPath(const std::string& folder) {
    PIDLIST_ABSOLUTE parsed = nullptr;
    const HRESULT result = SHParseDisplayName(toWide(folder).c_str(), nullptr, &parsed, 0, nullptr);
    if (FAILED(result) || !parsed) throw std::runtime_error(systemMessage(result));
    const IdList target(parsed);
    if (!isFolder(target.get())) throw std::runtime_error(systemMessage(HRESULT_FROM_WIN32(ERROR_DIRECTORY)));
    // Down from the desktop, one level at a time, each opened as it is passed.
    HTREEITEM item = root_;
    // For a target such as C:\Data, the walk goes from the desktop to the child whose list leads
    // to the target, then the next, down to Data. It ends when the target is reached or no child
    // leads further.
    while (item && !ILIsEqual(nodeOf(item)->item.get(), target.get())) {
        item = childLeadingTo(item, target.get());
        if (item) TreeView_Expand(window(), TreeView_GetParent(window(), item), TVE_EXPAND);
    }
    // The text parsed to a folder, but the folder could not be reached from the desktop.
    if (!item) throw std::runtime_error(systemMessage(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)));
    TreeView_SelectItem(window(), item);
    TreeView_EnsureVisible(window(), item);
}

} // namespace win32
