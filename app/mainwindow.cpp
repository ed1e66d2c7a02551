#include "app/mainwindow.h"

#include "app/language.h"
#include "app/lazyicon.h"
#include "app/settingswindows.h"
#include "catalog/settingscatalog.h"
#include "text/u8.h"

#include "controls/candybutton/buttondesign.h"
#include "controls/candybutton/candybutton.h"
#include "dialogs/allsettings/allsettingsdialog.h"
#include "dialogs/allsettings/allsettingsmodel.h"
#include "dialogs/apply/applytoscriptsdialog.h"
#include "dialogs/changes/changesview.h"
#include "dialogs/character/characterdialog.h"
#include "dialogs/check/checkdialog.h"
#include "dialogs/common/scriptfile.h"
#include "dialogs/common/scriptpreview.h"
#include "dialogs/common/settingsdialog.h"
#include "dialogs/common/uitexts.h"
#include "dialogs/mule/muledialog.h"
#include "dialogs/sidebyside/sidebysidedialog.h"
#include "dialogs/upgrade/upgradedialog.h"
#include "dialogs/versions/versionsdialog.h"
#include "document/versionstore.h"
#include "platform/filestore.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

// The picture and icons are compiled into the library; make sure the linker keeps them.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace orv {

namespace {

// The translation context of the main window's texts (its tr() and its tables).
constexpr char kContext[] = "orv::MainWindow";

// The class selector's entries, in the order the user sees them, and what choosing each does:
// show its class window, or (the barbarian) take the character window's second skills away.
// The other classes have nothing of their own.
enum class ClassChoice { Nothing, ShowWindow, DisableSecondSkills };
struct ClassEntry {
    const char* caption;
    ClassChoice choice;
    const char* window = nullptr; // its id in settingsWindowKinds()
};
constexpr ClassEntry kClasses[] = {
    {QT_TRANSLATE_NOOP("orv::MainWindow", "바바리안"), ClassChoice::DisableSecondSkills,
     "character"},
    {QT_TRANSLATE_NOOP("orv::MainWindow", "소서리스"), ClassChoice::ShowWindow, "sorceress"},
    {QT_TRANSLATE_NOOP("orv::MainWindow", "팔라딘"), ClassChoice::Nothing},
    {QT_TRANSLATE_NOOP("orv::MainWindow", "네크로맨서"), ClassChoice::ShowWindow, "necromancer"},
    {QT_TRANSLATE_NOOP("orv::MainWindow", "어쌔신"), ClassChoice::ShowWindow, "assassin"},
    {QT_TRANSLATE_NOOP("orv::MainWindow", "드루이드"), ClassChoice::Nothing},
    {QT_TRANSLATE_NOOP("orv::MainWindow", "아마존"), ClassChoice::Nothing},
};

// The index of the settings window of that id; an id no kind has stops the program, in every
// build, the first time it is asked for.
std::size_t kindIndex(const char* id) {
    const std::span<const SettingsWindowKind> kinds = settingsWindowKinds();
    for (std::size_t index = 0; index < kinds.size(); ++index)
        if (qstrcmp(kinds[index].id, id) == 0)
            return index;
    qFatal("MainWindow: no settings window has the id %s", id);
}

// The window's buttons as its saved design places them.
constexpr ButtonDesign kOpenButton = {
    "cn1", QT_TRANSLATE_NOOP("orv::MainWindow", "Script File Open"), 89, 25, true};
constexpr ButtonDesign kResetButton = {
    "cn2", QT_TRANSLATE_NOOP("orv::MainWindow", "Script File Reset"), 89, 25, false};
constexpr ButtonDesign kSaveButton = {"cn3", QT_TRANSLATE_NOOP("orv::MainWindow", "Save"), 185, 25,
                                      false};

// A menu's name is its caption without the accelerator mark.
QString nameOf(const QString& caption) {
    return QString(caption).remove(QLatin1Char('&'));
}

// The window's picture, kept as the pixels it shows (tools/art/figure.cpp writes them from
// app/images/figure.png): nothing to decode, and no image reader that would first look through
// every image format plugin installed. Its edge is one colour, its background.
struct Figure {
    QPixmap pixmap;
    QColor background;
};
Figure figure() {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the picture's words are little-endian");
    constexpr int kSide = 300;
    const QResource pixels(QStringLiteral(":/images/figure.argb32"));
    const QByteArray words = pixels.uncompressedData();
    if (words.size() != qsizetype(kSide) * kSide * 4)
        return {};
    const QImage image(reinterpret_cast<const uchar*>(words.constData()), kSide, kSide, kSide * 4,
                       QImage::Format_ARGB32_Premultiplied);
    return {QPixmap::fromImage(image), image.pixelColor(0, 0)};
}

} // namespace

QIcon MainWindow::applicationIcon() {
    // One icon for the program and its main window; each size is decoded when first asked for.
    static const QIcon icon = [] {
        initResources();
        QList<IconFile> sizes;
        for (int size : {16, 32, 48, 64, 128, 256})
            sizes.append({size, QStringLiteral(":/icons/orvandel-%1.png").arg(size)});
        return lazyIcon(sizes);
    }();
    return icon;
}

QString MainWindow::cafeAddress() {
    return QStringLiteral("https://cafe.naver.com/orvandeleditor");
}
QString MainWindow::videoAddress() {
    return QStringLiteral("https://www.youtube.com/@orvandeleditor");
}

MainWindow::MainWindow(PlatformServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_scriptFile(m_document, services),
      m_settingsWindows(settingsWindowKinds().size()) {
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setWindowIcon(applicationIcon());

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    // The picture reaches the window's edges; the frame keeps a small gap to the right and
    // below.
    row->setContentsMargins(0, 0, 4, 0);
    row->setSpacing(4);

    auto* image = new QLabel(central);
    image->setObjectName(QStringLiteral("Image1"));
    const Figure drawn = figure();
    image->setPixmap(drawn.pixmap);
    image->setMinimumSize(twips(4500), twips(4500));
    image->setAlignment(Qt::AlignCenter);
    // A larger window shows more of the picture's own background around it, never a band of
    // the window's colour.
    QPalette background = image->palette();
    background.setColor(QPalette::Window, drawn.background);
    image->setPalette(background);
    image->setAutoFillBackground(true);
    row->addWidget(image, 1);

    auto* frame = new QGroupBox(central);
    ui::keep(frame, "title", ORV_TEXT("orv::MainWindow", "Script"));
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setMinimumWidth(twips(3495));
    auto* frameSide = new QVBoxLayout;
    frameSide->setContentsMargins(0, 0, 0, 4);
    frameSide->addWidget(frame);
    row->addLayout(frameSide);

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(twips(360), twips(240), twips(360), twips(240));
    auto* label1 = new QLabel(frame);
    ui::keep(label1, "text", ORV_TEXT("orv::MainWindow", "캐릭터 스크립트 확인"));
    label1->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(label1, 0, 0, 1, 2, Qt::AlignHCenter);

    m_scriptPreview = new QLineEdit(frame);
    m_scriptPreview->setObjectName(QStringLiteral("rb"));
    m_scriptPreview->setReadOnly(true);
    m_scriptPreview->setFixedHeight(twips(375));
    grid->addWidget(m_scriptPreview, 1, 0, 1, 2);

    // The buttons come from the window's saved design: name, size, caption, look.
    m_openButton = new CandyButton(frame, &m_services, CandyButton::Start::AwaitingDesign);
    applyButtonDesign(m_openButton, kOpenButton);
    ui::keep(m_openButton, "Caption", {kContext, kOpenButton.caption});
    m_resetButton = new CandyButton(frame, &m_services, CandyButton::Start::AwaitingDesign);
    applyButtonDesign(m_resetButton, kResetButton);
    ui::keep(m_resetButton, "Caption", {kContext, kResetButton.caption});
    grid->addWidget(m_openButton, 2, 0);
    grid->addWidget(m_resetButton, 2, 1);
    grid->setRowMinimumHeight(3, twips(360));

    auto* label3 = new QLabel(frame);
    ui::keep(label3, "text", ORV_TEXT("orv::MainWindow", "캐릭터 특수전용 스크립트 설정"));
    label3->setObjectName(QStringLiteral("Label3"));
    grid->addWidget(label3, 4, 0, 1, 2, Qt::AlignHCenter);
    m_classSelector = new QComboBox(frame);
    m_classSelector->setObjectName(QStringLiteral("Combo1"));
    for (const ClassEntry& entry : kClasses) {
        const int index = m_classSelector->count();
        m_classSelector->addItem(QString());
        ui::keep(
            m_classSelector, entry.caption, {kContext, entry.caption},
            [this, index](const QString& shown) { m_classSelector->setItemText(index, shown); });
    }
    m_classSelector->setCurrentIndex(-1);
    grid->addWidget(m_classSelector, 5, 0, 1, 2);
    grid->setRowMinimumHeight(6, twips(480));

    auto* label2 = new QLabel(frame);
    ui::keep(label2, "text", ORV_TEXT("orv::MainWindow", "모든 설정이 끝나고 저장"));
    label2->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(label2, 7, 0, 1, 2, Qt::AlignHCenter);
    m_saveButton = new CandyButton(frame, &m_services, CandyButton::Start::AwaitingDesign);
    applyButtonDesign(m_saveButton, kSaveButton);
    ui::keep(m_saveButton, "Caption", {kContext, kSaveButton.caption});
    grid->addWidget(m_saveButton, 8, 0, 1, 2, Qt::AlignHCenter);
    grid->setRowStretch(9, 1);

    setCentralWidget(central);
    buildFileAndEditMenus();
    buildMenu();
    // Every menu of the menu bar shows: the window is at least as wide as they are, the
    // picture's side taking the width the window's own layout does not need.
    setMinimumWidth(std::max(minimumSizeHint().width(), menuBar()->sizeHint().width()));
    setAcceptDrops(true);

    connect(m_openButton, &CandyButton::Click, this, &MainWindow::openScript);
    connect(m_resetButton, &CandyButton::Click, this, &MainWindow::resetScript);
    connect(m_saveButton, &CandyButton::Click, this, &MainWindow::askThenSaveAs);
    // Only a choice the user makes is a command; the selector remembers nothing.
    connect(m_classSelector, &QComboBox::activated, this, qOverload<int>(&MainWindow::chooseClass));
    showScriptIn(m_scriptPreview, m_document);
    connect(&m_document, &ScriptDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_document, &ScriptDocument::restored, this, &MainWindow::refreshOpenWindows);
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    connect(m_recoveryTimer, &QTimer::timeout, this, &MainWindow::writeRecovery);
    connect(m_document.history(), &QUndoStack::indexChanged, this,
            &MainWindow::scheduleRecoveryWrite);
    connect(&m_document, &ScriptDocument::modifiedChanged, this,
            &MainWindow::scheduleRecoveryWrite);

    setScriptLoaded(false);
}

MainWindow::~MainWindow() {
    // The document outlives this window's members only briefly; its history clears itself as
    // it goes and says so, which must not reach a window whose members are gone.
    disconnect(m_document.history(), nullptr, this, nullptr);
    disconnect(&m_document, nullptr, this, nullptr);
    // The program ends as it meant to: nothing is left to recover.
    m_recovery.remove();
    // Settings windows have no owner; they edit this window's document, so they go with it.
    for (SettingsDialog* window : openSettingsWindows())
        delete window;
    delete m_sideBySide;
}

SettingsDialog* MainWindow::settingsWindow(const char* id) {
    const std::size_t index = kindIndex(id);
    QPointer<SettingsDialog>& slot = m_settingsWindows[index];
    if (slot)
        return slot;
    slot = settingsWindowKinds()[index].make(m_document, m_services);
    if (&slot->editedDocument() != &m_document)
        followHistory(slot->editedDocument());
    if (auto* all = qobject_cast<AllSettingsDialog*>(slot.data())) {
        // A value changed in the table of every setting shows in the other open windows.
        connect(all->model(), &AllSettingsModel::wrote, this, [this, all] {
            for (SettingsDialog* window : windowsEditingTheScript())
                if (window != all)
                    window->showScriptState();
        });
    }
    // A mistake the check found leads to its row in the table of every setting.
    if (auto* check = qobject_cast<CheckDialog*>(slot.data()))
        connect(check, &CheckDialog::settingRequested, this, &MainWindow::showSettingInAllSettings);
    return slot;
}

void MainWindow::showSettingsWindow(const char* id) {
    SettingsDialog* window = settingsWindow(id);
    window->bringForward();
    if (settingsWindowKinds()[kindIndex(id)].refreshWhenShown)
        window->refreshFromScript();
}

void MainWindow::showSettingInAllSettings(const QString& key, int occurrence) {
    showSettingsWindow("all settings");
    static_cast<AllSettingsDialog*>(settingsWindow("all settings"))->showSetting(key, occurrence);
}

QMenu* MainWindow::addTopMenu(UiText caption) {
    QMenu* menu = menuBar()->addMenu(QString());
    ui::keep(menu, "title", caption);
    menu->setObjectName(nameOf(caption.korean()));
    menu->menuAction()->setObjectName(nameOf(caption.korean()));
    return menu;
}

template <class Handler>
QAction* MainWindow::addMenuItem(QMenu* menu, UiText caption, const QList<QKeySequence>& keys,
                                 Handler handler) {
    QAction* action = menu->addAction(QString());
    ui::keep(action, "text", caption);
    action->setObjectName(caption.korean());
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void MainWindow::buildMenu() {
    // Each settings window with a menu, in its top menu.
    QHash<QByteArray, QMenu*> topMenus;
    for (const SettingsWindowKind& kind : settingsWindowKinds()) {
        if (kind.menu.isEmpty())
            continue;
        QMenu*& menu = topMenus[QByteArray(kind.menu.source)];
        if (!menu)
            menu = addTopMenu(kind.menu);
        addMenuItem(menu, kind.item, {}, [this, id = kind.id] { showSettingsWindow(id); });
        if (!kind.comingSoonItem.isEmpty())
            addMenuItem(menu, kind.comingSoonItem, {},
                        [this, notice = kind.comingSoonNotice] { showNotice(notice.shown()); });
    }
    QMenu* home = addTopMenu(ORV_TEXT("orv::MainWindow", "홈페이지(&H)"));
    addMenuItem(home, ORV_TEXT("orv::MainWindow", "네이버카페"), {}, [this] {
        copyAddress(tr("카페주소를 복사 하시겠습니까?"), cafeAddress(),
                    tr("카페주소가 복사 되었습니다."));
    });
    addMenuItem(home, ORV_TEXT("orv::MainWindow", "유튜브"), {}, [this] {
        copyAddress(tr("유튜브 주소를 복사 하시겠습니까?"), videoAddress(),
                    tr("유튜브 주소가 복사 되었습니다."));
    });
    // The help menu has no items: choosing the menu itself shows the About box.
    QAction* help = menuBar()->addAction(QString());
    ui::keep(help, "text", ORV_TEXT("orv::MainWindow", "도움말(&P)"));
    help->setObjectName(nameOf(u8("도움말(&P)")));
    connect(help, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::buildFileAndEditMenus() {
    QMenu* file = addTopMenu(ORV_TEXT("orv::MainWindow", "파일(&F)"));
    // The same commands as the buttons, with the same questions and dialog.
    addMenuItem(file, ORV_TEXT("orv::MainWindow", "스크립트 열기"), {QKeySequence::Open},
                [this] { openScript(); });
    // Ctrl+S writes the open script where it came from, from every window (the mule window's
    // own script while that window is in front); the Save button and "다른 이름으로 저장" ask
    // where.
    m_saveAction = addMenuItem(file, ORV_TEXT("orv::MainWindow", "저장"), {QKeySequence::Save},
                               [this] { saveInPlaceInFront(); });
    m_saveAction->setShortcutContext(Qt::ApplicationShortcut);
    m_saveAsAction =
        addMenuItem(file, ORV_TEXT("orv::MainWindow", "다른 이름으로 저장..."),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this] { saveAs(); });
    m_recentMenu = file->addMenu(QString());
    ui::keep(m_recentMenu, "title", ORV_TEXT("orv::MainWindow", "최근 파일"));
    m_recentMenu->setObjectName(u8("최근 파일"));
    m_recentMenu->menuAction()->setObjectName(u8("최근 파일"));
    rebuildRecentMenu();
    // Earlier versions of the open script, kept before each save overwrote it.
    m_versionsAction = addMenuItem(file, ORV_TEXT("orv::MainWindow", "이전 버전..."), {},
                                   [this] { showVersions(); });
    file->addSeparator();
    // The steps recorded since the script was opened, applied to the player's other scripts.
    addMenuItem(file, ORV_TEXT("orv::MainWindow", "다른 스크립트에 적용"), {}, [this] {
        auto* dialog = new ApplyToScriptsDialog(m_document.recordedSteps(), m_document.filePath(),
                                                knownSettings(), m_services, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
    // Every character's settings carried into a new stock script the bot came with.
    addMenuItem(file, ORV_TEXT("orv::MainWindow", "새 기본 스크립트로 옮기기"), {}, [this] {
        auto* dialog =
            new UpgradeDialog(knownSettings(), m_services, VersionStore::standard(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
    // Every character's script side by side, edited across them.
    addMenuItem(file, ORV_TEXT("orv::MainWindow", "캐릭터 한눈에 보기"),
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, [this] { showSideBySide(); })
        ->setShortcutContext(Qt::ApplicationShortcut);
    file->addSeparator();
    buildLanguageMenu(file);

    // Undo, redo and the changes view act on the document of the window in front, from
    // every window of the program: the script's, or the mule window's own.
    QMenu* edit = addTopMenu(ORV_TEXT("orv::MainWindow", "편집(&E)"));
    m_undoAction = addMenuItem(edit, ORV_TEXT("orv::MainWindow", "실행 취소"),
                               {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] {
                                   if (SideBySideDialog* window = sideBySideInFront())
                                       window->undoStack()->undo();
                                   else
                                       documentInFront().history()->undo();
                               });
    m_redoAction = addMenuItem(
        edit, ORV_TEXT("orv::MainWindow", "다시 실행"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        [this] {
            if (SideBySideDialog* window = sideBySideInFront())
                window->undoStack()->redo();
            else
                documentInFront().history()->redo();
        });
    followHistory(m_document);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::updateEditCommands);
    updateEditCommands();
    edit->addSeparator();
    QAction* changes = addMenuItem(edit, ORV_TEXT("orv::MainWindow", "변경 내용 보기"),
                                   {QKeySequence(Qt::CTRL | Qt::Key_D)}, [this] { showChanges(); });
    for (QAction* action : {m_undoAction, m_redoAction, changes})
        action->setShortcutContext(Qt::ApplicationShortcut);
    edit->addSeparator();
    // Every assignment of the script in one table; Ctrl+F reaches it from every window.
    addMenuItem(edit, ORV_TEXT("orv::MainWindow", "모든 설정"), {},
                [this] { showSettingsWindow("all settings"); });
    QAction* find =
        addMenuItem(edit, ORV_TEXT("orv::MainWindow", "설정 찾기"), {QKeySequence::Find}, [this] {
            // The side-by-side window searches its own table.
            if (SideBySideDialog* window = sideBySideInFront()) {
                window->focusSearch();
                return;
            }
            showSettingsWindow("all settings");
            static_cast<AllSettingsDialog*>(settingsWindow("all settings"))->focusSearch();
        });
    find->setShortcutContext(Qt::ApplicationShortcut);
    // The mistakes the bot would make of the script, each leading to its row in 모든 설정.
    addMenuItem(edit, ORV_TEXT("orv::MainWindow", "점검"), {QKeySequence(Qt::Key_F7)}, [this] {
        showSettingsWindow("check");
    })->setShortcutContext(Qt::ApplicationShortcut);
}

void MainWindow::buildLanguageMenu(QMenu* file) {
    // Readable whichever language is shown, so it reads the same in both.
    const QString caption = QStringLiteral("언어 / Language");
    QMenu* languages = file->addMenu(caption);
    languages->setObjectName(caption);
    languages->menuAction()->setObjectName(caption);
    auto* group = new QActionGroup(languages);
    const std::pair<Language, QString> choices[] = {{Language::Korean, QStringLiteral("한국어")},
                                                    {Language::English, QStringLiteral("English")}};
    for (const auto& [language, name] : choices) {
        QAction* action = languages->addAction(name);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setActionGroup(group);
        action->setChecked(language == languageInUse());
        const Language chosen = language;
        connect(action, &QAction::triggered, this, [this, chosen] { chooseLanguage(chosen); });
    }
    m_languageMenu = languages;
}

void MainWindow::chooseLanguage(Language language) {
    rememberLanguage(language);
    useLanguage(*qApp, language);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The texts made from the state: the edit commands name their steps, and the language
        // menu ticks the language in use.
        updateEditCommands();
        // Every menu of the menu bar still shows in the other language's words.
        setMinimumWidth(std::max(minimumSizeHint().width(), menuBar()->sizeHint().width()));
        const QList<QAction*> choices = m_languageMenu->actions();
        for (QAction* action : choices)
            action->setChecked((action->objectName() == QStringLiteral("English")) ==
                               (languageInUse() == Language::English));
    }
    QMainWindow::changeEvent(event);
}

ScriptDocument& MainWindow::documentInFront() {
    if (auto* window = qobject_cast<SettingsDialog*>(QApplication::activeWindow()))
        return window->editedDocument();
    return m_document;
}

SideBySideDialog* MainWindow::sideBySideInFront() const {
    return m_sideBySide && QApplication::activeWindow() == m_sideBySide ? m_sideBySide.data()
                                                                        : nullptr;
}

QString MainWindow::sideBySideRecoveryRoot() const {
    return m_recovery.root() + QStringLiteral("/sidebyside");
}

SideBySideDialog* MainWindow::sideBySideWindow() {
    if (!m_sideBySide) {
        // A window of its own, without owner, as the settings windows are; it goes when closed.
        m_sideBySide = new SideBySideDialog(m_services);
        m_sideBySide->setAttribute(Qt::WA_DeleteOnClose);
        m_sideBySide->setWindowIcon(windowIcon());
        QUndoStack* stack = m_sideBySide->undoStack();
        connect(stack, &QUndoStack::indexChanged, this, &MainWindow::updateEditCommands);
        m_sideBySide->setRecoveryRoot(sideBySideRecoveryRoot());
    }
    return m_sideBySide;
}

SideBySideDialog* MainWindow::showSideBySide(const QStringList& paths) {
    sideBySideWindow();
    m_sideBySide->show();
    m_sideBySide->raise();
    m_sideBySide->activateWindow();
    if (!paths.isEmpty())
        m_sideBySide->openPaths(paths);
    return m_sideBySide;
}

void MainWindow::followHistory(ScriptDocument& document) {
    connect(document.history(), &QUndoStack::indexChanged, this, &MainWindow::updateEditCommands);
    connect(document.history(), &QUndoStack::cleanChanged, this, &MainWindow::updateEditCommands);
}

void MainWindow::updateEditCommands() {
    // The items say which step they take back or do again.
    auto label = [](const QString& command, const QString& step) {
        return step.isEmpty() ? command : command + QStringLiteral(": ") + step;
    };
    // Described anew each time, so that they follow a change of language.
    if (SideBySideDialog* window = sideBySideInFront()) {
        m_undoAction->setEnabled(window->undoStack()->canUndo());
        m_undoAction->setText(label(tr("실행 취소"), window->undoDescription()));
        m_redoAction->setEnabled(window->undoStack()->canRedo());
        m_redoAction->setText(label(tr("다시 실행"), window->redoDescription()));
        m_saveAction->setEnabled(true);
        return;
    }
    ScriptDocument& document = documentInFront();
    m_undoAction->setEnabled(document.history()->canUndo());
    m_undoAction->setText(label(tr("실행 취소"), document.undoDescription()));
    m_redoAction->setEnabled(document.history()->canRedo());
    m_redoAction->setText(label(tr("다시 실행"), document.redoDescription()));
    updateSaveCommand();
}

void MainWindow::updateSaveCommand() {
    m_saveAction->setEnabled(sideBySideInFront() || &documentInFront() != &m_document ||
                             m_scriptLoaded);
}

void MainWindow::rebuildRecentMenu() {
    m_recentMenu->clear();
    const QStringList files = m_recentFiles.list();
    for (const QString& path : files) {
        QAction* action = m_recentMenu->addAction(QDir::toNativeSeparators(path));
        action->setObjectName(path);
        connect(action, &QAction::triggered, this, [this, path] { openScriptFile(path); });
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

void MainWindow::setScriptLoaded(bool loaded) {
    m_openButton->setEnabled(!loaded);
    m_resetButton->setEnabled(loaded);
    m_saveButton->setEnabled(loaded);
    m_classSelector->setEnabled(loaded);
    m_scriptLoaded = loaded;
    updateSaveCommand();
    m_saveAsAction->setEnabled(loaded);
    m_versionsAction->setEnabled(loaded);
}

void MainWindow::showCaption(const QString& path) {
    // "[*]" shows that the script has unsaved changes. The path as the system writes it: a
    // name from the file dialog comes with forward slashes on Windows too.
    setWindowTitle(QDir::toNativeSeparators(path) + QStringLiteral("[*]"));
    setWindowModified(m_document.isModified());
}

void MainWindow::openScript() {
    if (!settleUnsavedChanges())
        return;
    if (m_scriptFile.open() != ScriptFile::Result::Done)
        return;
    showOpened();
}

void MainWindow::showOpened() {
    showScriptInOpenWindows();
    showCaption(m_scriptFile.fileName());
    setScriptLoaded(true);
    m_recentFiles.add(m_scriptFile.fileName());
    rebuildRecentMenu();
}

bool MainWindow::openScriptFile(const QString& path) {
    // Over an open script as well: its unsaved changes are settled first, and a file that
    // cannot be read leaves it as it was.
    if (!settleUnsavedChanges())
        return false;
    if (m_scriptFile.load(path) != ScriptFile::Result::Done)
        return false;
    showOpened();
    return true;
}

void MainWindow::resetScript() {
    if (!settleUnsavedChanges())
        return;
    m_document.clear();
    setScriptLoaded(false);
    // The window no longer names a file it does not hold (the file dialog keeps the name).
    setWindowTitle(applicationTitle() + QStringLiteral("[*]"));
    setWindowModified(false);
    showScriptInOpenWindows();
}

void MainWindow::showScriptInOpenWindows() {
    // The class chosen was the last script's; the next one is chosen anew.
    m_classSelector->setCurrentIndex(-1);
    refreshOpenWindows();
}

bool MainWindow::settleUnsavedChanges() {
    if (!m_document.isModified())
        return true;
    switch (m_services.messageBox(tr("저장하지 않은 변경 내용이 있습니다. 저장하시겠습니까?"),
                                  applicationTitle(), PlatformServices::Icon::Warning,
                                  PlatformServices::Buttons::YesNoCancel)) {
    case PlatformServices::Answer::Yes:
        return saveInPlace();
    case PlatformServices::Answer::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The side-by-side window asks about its own scripts first.
    if (m_sideBySide && m_sideBySide->isVisible() && !m_sideBySide->close()) {
        event->ignore();
        return;
    }
    // The settings windows close first: their own closing questions may write back, and
    // those write-backs are changes too.
    for (SettingsDialog* window : openSettingsWindows()) {
        if (window->isVisible() && !window->close()) {
            event->ignore();
            return;
        }
    }
    if (!settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    // Saved or discarded: the user has decided about the work.
    m_recoveryTimer->stop();
    m_recovery.remove();
    event->accept();
}

void MainWindow::scheduleRecoveryWrite() {
    if (!m_document.isModified()) {
        m_recoveryTimer->stop();
        m_recovery.remove();
        return;
    }
    if (m_recoveryTimer->isActive())
        return;
    constexpr qint64 kInterval = 1000;
    const qint64 since =
        m_sinceRecoveryWrite.isValid() ? m_sinceRecoveryWrite.elapsed() : kInterval;
    m_recoveryTimer->start(int(std::max<qint64>(0, kInterval - since)));
}

void MainWindow::writeRecovery() {
    if (!m_document.isModified())
        return;
    m_sinceRecoveryWrite.start();
    QString error;
    if (!m_recovery.write({m_document.filePath(), m_document.fileBytes(), m_document.plainText()},
                          &error) &&
        !m_recoveryFailureLogged) {
        m_recoveryFailureLogged = true; // once a run, not at every edit
        m_services.logError(QStringLiteral("Orvandel"), error);
    }
}

bool MainWindow::offerRecovery() {
    bool recovered = false;
    for (const RecoveryFile::Orphan& orphan : m_recovery.takeOrphans()) {
        const RecoveryFile::Content& work = orphan.content;
        QString question = tr("저장하지 않은 작업이 남아 있습니다. 복구하시겠습니까?") +
                           QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(work.path);
        QByteArray onDisk;
        const bool readable = readWholeFile(work.path, &onDisk, nullptr);
        if (!readable)
            question += QStringLiteral("\r\n\r\n") +
                        tr("이 파일은 지금 읽을 수 없습니다. 복구하면 그 뒤에 저장할 때 새로 "
                           "만들어집니다.");
        else if (onDisk != work.fileBytes)
            question += QStringLiteral("\r\n\r\n") +
                        tr("이 파일은 그 작업 뒤에 다른 프로그램에서 변경되었습니다. 복구하면 "
                           "지금 파일의 내용 위에 그 작업을 되살립니다.");
        if (recovered || m_services.messageBox(
                             question, applicationTitle(), PlatformServices::Icon::Question,
                             PlatformServices::Buttons::YesNo) != PlatformServices::Answer::Yes) {
            if (!recovered)
                m_recovery.discard(orphan);
            continue;
        }
        // The script as it is now, with the work on top as one edit: modified, not saved,
        // and the changes view shows what it brings back.
        if (readable) {
            if (!openScriptFile(work.path))
                continue; // nothing taken up: the file stays for the next start
        } else {
            // The script is gone: its bytes as they were opened stand in for it.
            m_scriptFile.adopt(work.path, work.fileBytes);
            showOpened();
        }
        m_document.applyEdit(
            EditStep::wholeText({}).named(ORV_TEXT("orv::MainWindow", "복구한 작업")), work.text);
        m_recovery.discard(orphan);
        recovered = true;
    }
    // The side-by-side window's work, asked about once for all its scripts.
    if (!QDir(sideBySideRecoveryRoot()).isEmpty(QDir::Files)) {
        const bool created = !m_sideBySide;
        if (sideBySideWindow()->offerRecovery(sideBySideRecoveryRoot())) {
            showSideBySide();
            recovered = true;
        } else if (created) {
            delete m_sideBySide;
        }
    }
    return recovered;
}

namespace {

// The local script files a drag carries: .js or .rtf, as the open command would take them.
QStringList droppedScripts(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (path.endsWith(QStringLiteral(".js"), Qt::CaseInsensitive) ||
            path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
            paths << path;
    }
    return paths;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedScripts(event->mimeData()).size() == 1)
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList paths = droppedScripts(event->mimeData());
    if (paths.size() != 1)
        return;
    event->acceptProposedAction();
    openScriptFile(paths.first());
}

QList<SettingsDialog*> MainWindow::openSettingsWindows() const {
    QList<SettingsDialog*> windows;
    for (SettingsDialog* window : m_settingsWindows)
        if (window)
            windows << window;
    return windows;
}

QList<SettingsDialog*> MainWindow::windowsEditingTheScript() const {
    QList<SettingsDialog*> windows;
    for (SettingsDialog* window : openSettingsWindows())
        if (&window->editedDocument() == &m_document)
            windows << window;
    return windows;
}

void MainWindow::refreshOpenWindows() {
    // A window with a document of its own (the mule window) follows that document alone.
    for (SettingsDialog* window : windowsEditingTheScript())
        window->showScriptState();
}

void MainWindow::showVersions() {
    if (!m_versionsView)
        m_versionsView = new VersionsDialog(m_document, m_document.versionStore(), this);
    else
        m_versionsView->reload();
    m_versionsView->show();
    m_versionsView->raise();
    m_versionsView->activateWindow();
}

void MainWindow::showChanges() {
    const ScriptDocument& document = documentInFront();
    if (!m_changesView)
        m_changesView = new ChangesView(this);
    // The steps themselves, so that their descriptions follow a change of language.
    m_changesView->showSteps(document.recordedSteps(), document.savedText(), document.plainText());
}

bool MainWindow::askThenSaveAs() {
    if (m_services.messageBox(tr("모든설정을 저장하시겠습니까?"), saveQuestionTitle(),
                              PlatformServices::Icon::None,
                              PlatformServices::Buttons::YesNo) != PlatformServices::Answer::Yes)
        return false;
    return showSaved(m_scriptFile.save());
}

bool MainWindow::saveInPlace() {
    return showSaved(m_scriptFile.saveInPlace());
}

bool MainWindow::saveInPlaceInFront() {
    if (SideBySideDialog* window = sideBySideInFront())
        return window->saveAll();
    if (auto* window = qobject_cast<SettingsDialog*>(QApplication::activeWindow());
        window && &window->editedDocument() != &m_document)
        return window->saveOwnDocumentInPlace();
    return saveInPlace();
}

bool MainWindow::saveAs() {
    return showSaved(m_scriptFile.save());
}

bool MainWindow::showSaved(ScriptFile::Result result) {
    if (result != ScriptFile::Result::Done)
        return false;
    // Saved under another name, the document is now that file: the caption says which.
    showCaption(m_scriptFile.fileName());
    m_recentFiles.add(m_scriptFile.fileName());
    rebuildRecentMenu();
    return true;
}

void MainWindow::chooseClass(int index) {
    if (index < 0 || index >= int(std::size(kClasses)))
        return;
    const ClassEntry& entry = kClasses[index];
    switch (entry.choice) {
    case ClassChoice::ShowWindow:
        showSettingsWindow(entry.window);
        return;
    case ClassChoice::DisableSecondSkills:
        static_cast<CharacterDialog*>(settingsWindow(entry.window))->disableSecondSkills();
        break;
    case ClassChoice::Nothing:
        break;
    }
    // A class without a window of its own: its settings are in the table of every setting.
    showNotice(tr("%1은(는) 전용 설정 창이 없습니다. 모든 설정에서 이 캐릭터의 설정을 "
                  "바꿀 수 있습니다.")
                   .arg(QCoreApplication::translate(kContext, entry.caption)));
    showSettingsWindow("all settings");
}

void MainWindow::chooseClass(const QString& caption) {
    for (int index = 0; index < int(std::size(kClasses)); ++index)
        if (caption == u8(kClasses[index].caption) ||
            caption == QCoreApplication::translate(kContext, kClasses[index].caption))
            chooseClass(index);
}

void MainWindow::copyAddress(const QString& question, const QString& address, const QString& done) {
    if (m_services.messageBox(question, dialogTitle(), PlatformServices::Icon::Question,
                              PlatformServices::Buttons::YesNo) != PlatformServices::Answer::Yes)
        return;
    m_services.setClipboardText(address);
    m_services.messageBox(done + QStringLiteral("\r\n") + tr("주소창에 컨트롤 + V키를 입력하세요."),
                          dialogTitle(), PlatformServices::Icon::Information,
                          PlatformServices::Buttons::Ok);
}

void MainWindow::showNotice(const QString& text) {
    m_services.messageBox(text, dialogTitle(), PlatformServices::Icon::Information,
                          PlatformServices::Buttons::Ok);
}

void MainWindow::showAbout() {
    const QStringList lines = {
        tr("이프로그램과 연동되는 Kestrun버전은 20.6.7.100 버전입니다."),
        tr("Orvandel전용 Kestrun를 사용하셔야 오류가 없습니다."),
        tr("프로그램에 문제가 있을시 카페에오셔서 문의주세요."),
        tr("만든 사람: Orvandel 개발팀"),
    };
    m_services.messageBox(lines.join(QStringLiteral("\r\n")), applicationTitle(),
                          PlatformServices::Icon::Information, PlatformServices::Buttons::Ok);
}

} // namespace orv
