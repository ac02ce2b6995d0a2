// The folder chooser and the key settings dialog, in this process, driven through their controls.
#include "application_window.h"
#include "icon_file_writer.h"
#include "modal_driver.h"
#include "temp_folder.h"

#include "forms/about_form.h"
#include "forms/folder_chooser.h"
#include "forms/key_settings_form.h"
#include "forms/settings_form.h"
#include "forms/skin_preview_form.h"
#include "platform/ini_file.h"
#include "platform/win32/control_table.h"
#include "platform/win32/number_box.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/window_subclass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr Color magenta = 0xFF00FF;
constexpr Color white = 0xFFFFFF;

// A control of a form as its design gives it.
struct Expected {
    std::string name;
    Rect place;
    std::wstring text;
    bool visible = true; // a panel may wait hidden for its turn
};

// Converts the control's rectangle, relative to its parent, into the test's Rect with the same
// four edges.
Rect placeInParent(HWND control) {
    const RECT r = win32::placeInParent(control);
    return {r.left, r.top, r.right, r.bottom};
}

// Reads the control's current font through WM_GETFONT and counts a weight of FW_BOLD (700) or
// heavier as bold.
bool boldFontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfWeight >= FW_BOLD;
}

// The live windows of a form against its table and its design: caption, client size, the fixed
// frame, and each control's parent, place, text, style and place in the tab order.
void expectFormAsDesigned(const win32::Form& form, const std::wstring& caption, Size client,
                          const std::vector<Expected>& design, const std::vector<std::string>& tabOrder) {
    const HWND window = form.handle();
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    EXPECT_EQ(title, caption);
    RECT r;
    GetClientRect(window, &r);
    EXPECT_EQ((Size{r.right, r.bottom}), client);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    // A dialog frame must have a caption but no sizing border and no minimize or maximize box.
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) << "a dialog frame is fixed";

    const auto& table = form.controlTable();
    // Rows are compared with the design by index, so the counts must match first; ASSERT stops
    // before either list is read past its end.
    ASSERT_EQ(table.size(), design.size());
    std::map<HWND, std::string> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const win32::ControlRow& row = table[i];
        const Expected& expected = design[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(row.name, expected.name) << "the table lists the controls in the design's order";
        const HWND control = row.control.window();
        ASSERT_TRUE(IsWindow(control));
        // Handles are mapped to names so the tab order walked afterwards can be reported by name.
        names[control] = row.name;
        // A row with a parent must sit inside that panel, any other directly inside the form.
        EXPECT_EQ(GetParent(control), row.parent ? row.parent->window() : window);
        Rect place = placeInParent(control);
        // A NumberBox has its arrows in a separate window, and its designed place spans both, so
        // the right edge is taken from the arrows.
        if (const auto* numberBox = dynamic_cast<const win32::NumberBox*>(&row.control)) {
            // Its arrows lie inside its place, beside the edit box.
            place.right = placeInParent(numberBox->arrows()).right;
        }
        if (expected.place.right == expected.place.left && expected.place.bottom == expected.place.top) {
            // Sized to its text: only where it starts is designed.
            EXPECT_EQ((Point{place.left, place.top}), (Point{expected.place.left, expected.place.top}));
            EXPECT_GT(place.right - place.left, 0);
        } else {
            EXPECT_EQ(place, expected.place);
        }
        EXPECT_EQ(row.control.text(), expected.text);
        // Panels waiting hidden are listed with visible false, and every other control must be
        // visible.
        EXPECT_EQ((GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0, expected.visible);
        const LONG_PTR controlStyle = GetWindowLongPtrW(control, GWL_STYLE);
        // Right alignment and read-only are checked only when the row asks for them, while bold is
        // checked both ways, so a control not marked bold must not be bold.
        if (row.style & win32::alignRight) {
            EXPECT_EQ(controlStyle & SS_TYPEMASK, SS_RIGHT);
        }
        if (row.style & win32::readOnly) {
            EXPECT_TRUE(controlStyle & ES_READONLY);
        }
        EXPECT_EQ(boldFontOf(control), (row.style & win32::boldText) != 0);
        // A glyph button must have an image list attached, read back through BCM_GETIMAGELIST.
        if (row.glyph) {
            BUTTON_IMAGELIST images{};
            SendMessageW(control, BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images));
            EXPECT_NE(images.himl, nullptr) << "the button shows no glyph";
        }
    }
    std::vector<std::string> tabs;
    // Walks the dialog's tab order from the first tab stop until it wraps back, naming windows
    // outside the table ?; the size bound ends a walk that never returns to first.
    const HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
    for (HWND at = first; at && tabs.size() <= table.size(); at = GetNextDlgTabItem(window, at, FALSE)) {
        tabs.push_back(names.count(at) ? names[at] : "?");
        if (GetNextDlgTabItem(window, at, FALSE) == first) break;
    }
    EXPECT_EQ(tabs, tabOrder);
}

// Lets the design tables below read as left, top, width, height.
Rect at(int left, int top, int width, int height) {
    return win32::at(left, top, width, height);
}

TEST(FormTables, EveryControlIsWhereItsDesignPutsIt) {
    // All five forms are created under one application window, and each must be created before its
    // windows can be compared.
    const ApplicationWindow application;
    Win32Shell shell;
    KeyboardApplication keyboardApplication;
    TForm4 Form4(keyboardApplication, shell);
    TdirDialog dirDialog(shell);
    TForm2 Form2(keyboardApplication);
    TAboutFrm AboutFrm(nullptr);
    TShowSkinForm ShowSkinForm;
    ASSERT_TRUE(Form2.create(application.handle));
    ASSERT_TRUE(Form4.create(application.handle));
    ASSERT_TRUE(dirDialog.create(application.handle));
    ASSERT_TRUE(AboutFrm.create(application.handle));
    ASSERT_TRUE(ShowSkinForm.create(application.handle));
    {
        SCOPED_TRACE("Form2");
        // In Form2's table LanguageLabel and LanguageBox come last, after the buttons placed below
        // them, so the table order is the design's order, not top to bottom; labels, images and
        // panels take no tab stop.
        expectFormAsDesigned(
            Form2, L"Настройки", {297, 545},
            {
                {"Label1", at(0, 0, 297, 19), L"Настройки"},
                {"Label10", at(0, 32, 217, 17), L"Настройки загрузки"},
                {"CheckBox1", at(8, 56, 209, 17), L"Авто запуск программы при старте Windows"},
                {"CheckBox2", at(8, 80, 201, 17), L"Исчезать когда не активно"},
                {"Label11", at(96, 112, 201, 16), L"Настройки вида"},
                {"Label2", at(8, 140, 0, 0), L"Скин клавиатуры"},
                {"ComboBox1", at(112, 136, 137, 24), L""},
                {"BitBtn6", at(256, 136, 25, 25), L""},
                {"Label6", at(8, 177, 0, 0), L"Расположение"},
                {"Edit1", at(112, 172, 135, 24), L""},
                {"BitBtn1", at(256, 172, 25, 25), L""},
                {"Label13", at(8, 208, 0, 0), L"Загруженный скин..?"},
                {"Image2", at(88, 208, 193, 65), L""},
                {"Label9", at(8, 277, 0, 0), L"Установление цвета надписи"},
                {"Label14", at(144, 296, 0, 0), L"Цвет текста"},
                {"BitBtn7", at(261, 291, 25, 25), L""},
                {"Panel1", at(8, 312, 129, 25), L"Это текст =)"},
                {"Label15", at(144, 328, 0, 0), L"Цвет фона"},
                {"BitBtn2", at(261, 328, 25, 25), L""},
                {"Label12", at(0, 352, 177, 16), L"Рабочее настройки"},
                {"Label7", at(7, 382, 0, 0), L"Время до старта программы"},
                {"SpinEdit1", at(192, 376, 57, 26), L"1000"},
                {"Label8", at(256, 384, 0, 0), L"мс"},
                {"Label4", at(8, 414, 0, 0), L"Созданные клавиши: "},
                {"Label5", at(151, 414, 0, 0), L"0"},
                {"BitBtn5", at(168, 409, 121, 25), L"Удалить все клавиши"},
                {"Label3", at(8, 444, 0, 0), L"Клавиатура показываеть по нажанию..."},
                {"Image1", at(232, 466, 41, 41), L""},
                {"BitBtn4", at(104, 512, 81, 25), L"Сохранить"},
                {"BitBtn3", at(200, 512, 81, 25), L"Закрыть"},
                {"LanguageLabel", at(8, 476, 0, 0), L"Язык / Language"},
                {"LanguageBox", at(112, 472, 105, 24), L""},
            },
            {"CheckBox1", "CheckBox2", "ComboBox1", "BitBtn6", "Edit1", "BitBtn1", "BitBtn7", "BitBtn2",
             "SpinEdit1", "BitBtn5", "BitBtn4", "BitBtn3", "LanguageBox"});
    }
    {
        SCOPED_TRACE("Form4");
        expectFormAsDesigned(
            Form4, L"Настройки клавиши", {357, 267},
            {
                {"Label1", at(0, 8, 106, 13), L"Файл программы"},
                {"Edit1", at(80, 23, 225, 21), L""},
                {"BitBtn3", at(320, 21, 25, 25), L""},
                {"Label5", at(0, 48, 105, 13), L"Параметры"},
                {"Edit4", at(80, 64, 225, 21), L""},
                {"Label2", at(0, 88, 105, 13), L"Рабочая директория"},
                {"Edit2", at(80, 102, 225, 21), L""},
                {"BitBtn4", at(320, 100, 25, 25), L""},
                {"Label3", at(0, 128, 105, 13), L"Файл иконки"},
                {"Edit3", at(80, 143, 225, 21), L""},
                {"BitBtn5", at(320, 142, 25, 25), L""},
                {"Label4", at(0, 173, 105, 15), L"Иконка"},
                {"Image1", at(40, 192, 64, 64), L""},
                {"BitBtn1", at(120, 232, 75, 25), L"Сохранить"},
                {"BitBtn2", at(216, 232, 75, 25), L"Закрыть"},
            },
            {"Edit1", "Edit2", "Edit3", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "Edit4"});
        // Form4's four caption labels must draw their text in white.
        for (const win32::StaticLabel* label : {&Form4.Label1, &Form4.Label2, &Form4.Label3, &Form4.Label4})
            EXPECT_EQ(label->textColor(), white);
    }
    {
        SCOPED_TRACE("dirDialog");
        expectFormAsDesigned(dirDialog, L"Выберете директорию", {261, 396},
                             {
                                 {"ShellTreeView1", at(0, 0, 261, 350), L""},
                                 {"Panel1", at(0, 350, 261, 46), L""},
                                 {"OK", at(24, 9, 75, 25), L"Применить"},
                                 {"Cancel", at(160, 9, 75, 25), L"Отмена"},
                             },
                             {"ShellTreeView1", "OK", "Cancel"});
        const HWND tree = dirDialog.ShellTreeView1.window();
        // The folder tree must use an indent of 19 pixels, draw no root lines and carry an image
        // list for shell icons.
        EXPECT_EQ(TreeView_GetIndent(tree), 19u);
        EXPECT_FALSE(GetWindowLongPtrW(tree, GWL_STYLE) & TVS_LINESATROOT) << "no lines at the root level";
        EXPECT_NE(TreeView_GetImageList(tree, TVSIL_NORMAL), nullptr) << "no shell icons";
    }
    {
        SCOPED_TRACE("AboutFrm");
        const std::wstring site = L"marlowin.example.org/"; // the links show their addresses
        // Panel2 and Panel3 share Panel1's place and start hidden, so only Panel1's labels show at
        // first; the empty tab order means no control of this form is a tab stop.
        expectFormAsDesigned(AboutFrm, L"Информация", {284, 376},
                             {
                                 {"Image1", at(0, 0, 275, 106), L""},
                                 {"Panel1", at(0, 104, 281, 169), L""},
                                 {"Label4", at(8, 10, 92, 19), L"Программа:"},
                                 {"Label5", at(104, 14, 170, 13), L"\"Marlowin\""},
                                 {"Label6", at(8, 36, 62, 19), L"Версия:"},
                                 {"Label7", at(104, 40, 170, 13), L"0.9.5.2"},
                                 {"Label8", at(8, 62, 174, 19), L"Главный программист:"},
                                 {"Label9", at(186, 66, 92, 13), L"Команда Marlowin"},
                                 {"Label10", at(8, 88, 116, 19), L"Дата создания:"},
                                 {"Label11", at(128, 92, 60, 13), L"25.03.07"},
                                 {"Label12", at(8, 114, 226, 19), L"Дата последнего обновления:"},
                                 {"Label13", at(236, 118, 44, 13), L"12.10.07"},
                                 {"Label14", at(8, 140, 82, 19), L"От автора:"},
                                 {"Label16", at(94, 144, 176, 13), L"Клавиатура быстрее, чем мышь!"},
                                 {"Panel2", at(0, 104, 281, 169), L"", false},
                                 {"Label19", at(8, 10, 120, 19), L"Сайт программы:"},
                                 {"Label15", at(132, 14, 140, 13), site},
                                 {"Label20", at(8, 36, 124, 19), L"Написать автору:"},
                                 {"Label17", at(134, 40, 144, 13), L"team@marlowin.example.org"},
                                 {"Label21", at(8, 62, 140, 19), L"Поддержать проект"},
                                 {"Label22", at(8, 82, 268, 13), site + L"Information.cgi?type=support"},
                                 {"Panel3", at(0, 104, 281, 169), L"", false},
                                 {"Label23", at(8, 6, 94, 19), L"Ваша версия"},
                                 {"Label25", at(106, 10, 60, 13), L"0.9.5.2"},
                                 {"Label27", at(8, 28, 272, 19), L"Проверить обновление русской версии"},
                                 {"Label24", at(8, 47, 268, 13), site + L"Soft.cgi?type=File&id=9"},
                                 {"Label28", at(8, 66, 268, 34), L"Проверить обновление английской версии"},
                                 {"Label30", at(8, 101, 268, 13), site + L"Soft.cgi?type=File&id=11"},
                                 {"Label29", at(8, 120, 268, 19), L"Скачать новые скины"},
                                 {"Label26", at(8, 139, 268, 13), site + L"Doc.cgi"},
                                 {"Label1", at(0, 280, 289, 17), L"О программе"},
                                 {"Label18", at(0, 304, 289, 16), L"Скачать обновление или новые скины"},
                                 {"Label2", at(0, 328, 289, 17), L"Обратная связь"},
                                 {"Label3", at(0, 352, 289, 17), L"Закрыть"},
                             },
                             {});
        // The banner lies under the panels, which cover its last two rows.
        EXPECT_EQ(GetWindow(AboutFrm.Image1.window(), GW_HWNDNEXT), nullptr);
    }
    {
        SCOPED_TRACE("ShowSkinForm");
        // The picture and its scroll box both fill the form's client area exactly.
        expectFormAsDesigned(ShowSkinForm, L"Больше скинов на http://marlowin.example.org/", {862, 466},
                             {
                                 {"ScrollBox1", at(0, 0, 862, 466), L""},
                                 {"Image1", at(0, 0, 862, 466), L""},
                             },
                             {});
    }
}

// The names of the children of the tree's selected node, as the tree shows them.
std::vector<std::wstring> childrenOfSelection(const win32::ShellFolderTree& tree) {
    // The selected node is expanded first so its children are present, then they are read in tree
    // order through sibling links.
    std::vector<std::wstring> names;
    const HWND window = tree.window();
    const HTREEITEM selected = TreeView_GetSelection(window);
    TreeView_Expand(window, selected, TVE_EXPAND);
    for (HTREEITEM child = TreeView_GetChild(window, selected); child;
         child = TreeView_GetNextSibling(window, child))
        names.push_back(tree.itemText(child));
    return names;
}

// Each test gets a newly created chooser and a temporary folder holding a plain and a hidden
// subfolder with Cyrillic names; shownAt gathers the tree's path at each moment the chooser shows.
class FolderChooser : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dirDialog.create(application.handle));
        fs::create_directories(projects);
        fs::create_directories(hidden);
        // The hidden attribute lets a test check that hidden folders are listed as well.
        SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
    }

    // Shows the chooser at a start, and presses a button (or the close box) once it shows.
    std::optional<std::string> chooseAndPress(const std::optional<std::string>& start, HWND button) {
        // choose returns only once the chooser closes, so the press is handed to runSoon before
        // the call; the path is recorded before pressing, giving one shownAt entry per show.
        runSoon([this, button] {
            shownAt.push_back(dirDialog.ShellTreeView1.path());
            if (button)
                SendMessageW(button, BM_CLICK, 0, 0);
            else
                SendMessageW(dirDialog.handle(), WM_CLOSE, 0, 0);
        });
        return dirDialog.choose(start);
    }

    ApplicationWindow application;
    Win32Shell shell;
    TdirDialog dirDialog{shell};
    TempFolder folder;
    fs::path projects = folder.path() / pathOf("Проекты");
    fs::path hidden = folder.path() / pathOf("Скрытая");
    std::vector<std::string> shownAt;
};

// A chosen folder comes back as the file system spells it with no trailing backslash, and shownAt
// proves the tree opened at each start.
TEST_F(FolderChooser, OpensDownToAFolderAndGivesItBackAsTheFileSystemWritesIt) {
    EXPECT_EQ(chooseAndPress(utf8Path(projects), dirDialog.OK.window()), utf8Path(projects));
    EXPECT_TRUE(dirDialog.selected);
    EXPECT_EQ(dirDialog.ShellTreeView1.selectedName(), L"Проекты");
    // A drive root is the one folder that keeps its backslash.
    EXPECT_EQ(chooseAndPress("C:\\", dirDialog.OK.window()), "C:\\");
    EXPECT_EQ(shownAt, (std::vector<std::string>{utf8Path(projects), "C:\\"}));

    // Hidden folders are listed too.
    dirDialog.ShellTreeView1.setPath(utf8Path(folder.path()));
    const auto children = childrenOfSelection(dirDialog.ShellTreeView1);
    // Both subfolders are listed, the hidden one included.
    EXPECT_EQ(children, (std::vector<std::wstring>{L"Проекты", L"Скрытая"}));
}

TEST_F(FolderChooser, EveryShowStartsWithNothingChosen) {
    ASSERT_EQ(chooseAndPress(utf8Path(projects), dirDialog.OK.window()), utf8Path(projects));
    // The tree keeps its folder between shows.
    EXPECT_EQ(chooseAndPress(std::nullopt, dirDialog.OK.window()), utf8Path(projects));
    // Cancel and the close box must both return nothing and clear selected and directory, even
    // after an earlier OK.
    for (const HWND cancel : {dirDialog.Cancel.window(), HWND(nullptr)}) {
        EXPECT_EQ(chooseAndPress(std::nullopt, cancel), std::nullopt);
        EXPECT_FALSE(dirDialog.selected);
        EXPECT_EQ(dirDialog.directory, "");
    }
    // The computer has no path in the file system.
    EXPECT_EQ(chooseAndPress("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", dirDialog.OK.window()),
              std::nullopt);
    // A start with no file-system path leaves the tree's path empty when shown, and OK then yields
    // nothing.
    EXPECT_EQ(shownAt.back(), "");
}

TEST_F(FolderChooser, APathTheShellCannotResolveToAFolderIsRefusedAndNothingShows) {
    const std::string file = folder.write("файл.txt", "x");
    ASSERT_EQ(chooseAndPress(utf8Path(projects), dirDialog.OK.window()), utf8Path(projects));
    // Each bad start, a missing drive path, a missing subfolder and a file, must throw a
    // runtime_error with a message, leave the chooser hidden and leave the tree at the last folder
    // chosen.
    for (const std::string& path : {std::string("Q:\\Нет\\такой"), utf8Path(projects / "нет"), file}) {
        SCOPED_TRACE(path);
        try {
            dirDialog.choose(path);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STRNE(error.what(), "");
        }
        EXPECT_FALSE(IsWindowVisible(dirDialog.handle()));
        EXPECT_EQ(dirDialog.ShellTreeView1.path(), utf8Path(projects)) << "the tree moved";
    }
}

// The key settings dialog over a keyboard whose bindings are saved in a scratch folder.
class KeySettingsDialog : public ::testing::Test {
  protected:
    // Indices into the keyboard's keys; the save test expects an edit of rightShift to reach
    // leftShift too, while F1 stays apart.
    static constexpr int F1 = 1, leftShift = 57, rightShift = 68;

    void SetUp() override {
        // The program folder ends in a backslash and is given to the keyboard, with the shell,
        // before init.
        application.programDir = utf8Path(folder.path()) + "\\";
        application.keyboard = std::make_unique<Clavant>();
        Clavant& keyboard = *application.keyboard;
        keyboard.services.shell = &shell;
        keyboard.programDir = application.programDir;
        keyboard.init(false, &canvas, 681, 201, "");
        // Three keys are bound to a magenta icon file with images of 16, 24 and 32, and get
        // arguments -old so any change shows.
        icon = folder.write("пурпур.ico", iconFileBytes({{16, magenta}, {24, magenta}, {32, magenta}}));
        for (int i : {F1, leftShift, rightShift}) {
            key(i).bind(icon, icon);
            key(i).arguments = "-old";
        }
        // Both forms are created under app, and the dialog's folder button reaches this fixture's
        // chooser through chooseFolder.
        ASSERT_TRUE(Form4.create(app.handle));
        ASSERT_TRUE(dirDialog.create(app.handle));
        Form4.chooseFolder = [this](const std::optional<std::string>& start) {
            return dirDialog.choose(start);
        };
    }

    // No bounds check: the index must name a key that exists after init.
    HotKey& key(int index) { return *application.keyboard->keys[std::size_t(index)]; }
    // Shows the dialog filled from a key; act runs while it shows.
    void showFilledFrom(int index, std::function<void()> act) {
        // The boxes are filled before the show; act runs through runSoon while showModal waits,
        // and the dialog is closed afterwards if act left it open, so showModal always returns.
        Form4.fillFromKey(index);
        runSoon([this, act = std::move(act)] {
            act();
            if (Form4.isShowing()) Form4.close();
        });
        Form4.showModal();
    }
    void click(const win32::PushButton& button) { SendMessageW(button.window(), BM_CLICK, 0, 0); }
    // The file the keyboard saves its settings to inside the program folder.
    fs::path settingsFile() const { return folder.path() / "setting.ini"; }

    // Members are destroyed in reverse order, so app, the owner window, and application, which
    // Form4 refers to, outlive the forms declared after them.
    ApplicationWindow app;
    TempFolder folder;
    Win32Shell shell;
    DibCanvas canvas{{681, 201}};
    KeyboardApplication application;
    TForm4 Form4{application, shell};
    TdirDialog dirDialog{shell};
    std::string icon;
};

TEST_F(KeySettingsDialog, FillShowsTheKeysBoxesAndItsIconAtTheKeysSize) {
    Form4.fillFromKey(F1);
    EXPECT_EQ(Form4.editedKey, F1);
    // Both bind arguments were the icon file, so Edit1 and Edit3 show it; Edit2 shows the program
    // folder with its backslash and Edit4 the arguments.
    EXPECT_EQ(Form4.Edit1.value(), icon);
    EXPECT_EQ(Form4.Edit2.value(), utf8Path(folder.path()) + "\\");
    EXPECT_EQ(Form4.Edit3.value(), icon);
    EXPECT_EQ(Form4.Edit4.value(), "-old");
    int magentaPixels = 0, whitePixels = 0;
    // The 64 x 64 preview must hold the icon's 24 x 24 image in its top-left corner over white:
    // 576 magenta pixels and 4096 - 576 = 3520 white ones.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Color c = Form4.Image1.canvas.pixel(x, y);
            magentaPixels += c == magenta && x < 24 && y < 24;
            whitePixels += c == white;
        }
    EXPECT_EQ(magentaPixels, 24 * 24) << "the icon at the key's icon size, in the corner";
    EXPECT_EQ(whitePixels, 64 * 64 - 24 * 24) << "the rest of the preview is white";
}

TEST_F(KeySettingsDialog, SaveChangesTheWholeGroupAndWritesTheFileAtOnce) {
    const fs::path tools = folder.path() / pathOf("Инструменты");
    fs::create_directories(tools);
    // Pressing BitBtn1 must hide the dialog, give both shift keys the new folder and arguments,
    // and have setting.ini hold them already with no further save step.
    showFilledFrom(rightShift, [&] {
        Form4.Edit2.setValue(utf8Path(tools));
        Form4.Edit4.setValue("-new");
        click(Form4.BitBtn1);
    });
    EXPECT_FALSE(IsWindowVisible(Form4.handle()));
    const IniFile file(utf8Path(settingsFile()));
    for (int i : {leftShift, rightShift}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(key(i).arguments, "-new");
        EXPECT_EQ(key(i).workDir, utf8Path(tools) + "\\") << "the folder the box names, not its parent";
        // Each key is stored in a section named Key and its index, e.g. Key68 for rightShift.
        EXPECT_EQ(file.readString("Key" + std::to_string(i), "Argument", ""), "-new");
    }
    EXPECT_EQ(key(F1).arguments, "-old");
}

TEST_F(KeySettingsDialog, CloseAndEscapeKeepTheKeysAsTheyWere) {
    // Both ways out, BitBtn2 and Escape in an edit box, must leave the key's arguments unchanged.
    for (const bool escape : {false, true}) {
        showFilledFrom(F1, [&] {
            Form4.Edit4.setValue("-new");
            if (escape) {
                SetFocus(Form4.Edit4.window());
                // Escape is posted as a key press to the focused edit box, so it travels through
                // the dialog's own message handling as a typed key would.
                PostMessageW(Form4.Edit4.window(), WM_KEYDOWN, VK_ESCAPE, 1);
                runSoon([] {});
            } else {
                click(Form4.BitBtn2);
            }
        });
        EXPECT_EQ(key(F1).arguments, "-old");
    }
    // No settings file after either pass shows that neither way out saved.
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(KeySettingsDialog, TheProgramButtonOpensTheChooserWhenTheBoxNamesAFolder) {
    const fs::path tools = folder.path() / pathOf("Инструменты");
    fs::create_directories(tools);
    std::string chooserAt;
    showFilledFrom(F1, [&] {
        Form4.Edit1.setValue(utf8Path(tools));
        // This inner action is queued before BitBtn3 opens the chooser, so it runs while the
        // chooser shows, notes where the tree stands and presses OK.
        runSoon([&] {
            chooserAt = dirDialog.isShowing() ? dirDialog.ShellTreeView1.path() : "not shown";
            click(dirDialog.OK);
        });
        click(Form4.BitBtn3);
    });
    EXPECT_EQ(chooserAt, utf8Path(tools));
    // The box ends holding the folder the chooser returned.
    EXPECT_EQ(Form4.Edit1.value(), utf8Path(tools));
}

TEST_F(KeySettingsDialog, AWorkingFolderTheShellCannotResolveShowsTheErrorAndNoChooser) {
    // The answerer collects each message box text shown while it lives, and the subclass notes any
    // WM_SHOWWINDOW that shows the chooser.
    const MessageBoxAnswerer answerer;
    bool chooserShown = false;
    win32::WindowSubclass watch;
    watch.attach(dirDialog.handle(), [&](UINT message, WPARAM wParam, LPARAM) {
        chooserShown |= message == WM_SHOWWINDOW && wParam;
        return std::optional<LRESULT>();
    });
    showFilledFrom(F1, [&] {
        Form4.Edit2.setValue("Q:\\Нет\\такой");
        click(Form4.BitBtn4);
    });
    // An unresolvable working folder must give exactly one message box with text, never show the
    // chooser, and leave the typed path in the box.
    EXPECT_FALSE(chooserShown);
    ASSERT_EQ(answerer.texts().size(), 1u);
    EXPECT_NE(answerer.texts().front(), "");
    EXPECT_EQ(Form4.Edit2.value(), "Q:\\Нет\\такой");
}

} // namespace
