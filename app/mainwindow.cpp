#include "app/mainwindow.h"
#include "text/u8.h"

#include "controls/candybutton/candybutton.h"
#include "controls/candybutton/candyinstances.h"
#include "dialogs/character/characterdialog.h"
#include "dialogs/classes/assassindialog.h"
#include "dialogs/classes/necromancerdialog.h"
#include "dialogs/classes/sorceressdialog.h"
#include "dialogs/common/settingsdialog.h"
#include "dialogs/cubing/cubingdialog.h"
#include "dialogs/hunting/huntingdialog.h"
#include "dialogs/mule/muledialog.h"
#include "dialogs/runewords/runeworddialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

// The picture and icons are compiled into the library; make sure the linker keeps them.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace orv {

namespace {

const char* const kFilter = "파일(js)|*.js;";
constexpr int kFileDialogFlags = 4; // hide the read-only box; nothing else

// The class selector's entries, in the order the user sees them.
constexpr const char* kClasses[] = {"바바리안", "소서리스", "팔라딘", "네크로맨서",
                                    "어쌔신",   "드루이드", "아마존"};

// A menu's name is its caption without the accelerator mark.
QString nameOf(const QString& caption) {
    return QString(caption).remove(QLatin1Char('&'));
}

} // namespace

QIcon MainWindow::applicationIcon() {
    initResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/orvandel-%1.png").arg(size), QSize(size, size));
    return icon;
}

QString MainWindow::cafeAddress() {
    return QStringLiteral("https://cafe.naver.com/orvandeleditor");
}
QString MainWindow::videoAddress() {
    return QStringLiteral("https://www.youtube.com/@orvandeleditor");
}

MainWindow::MainWindow(PlatformServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services) {
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setWindowIcon(applicationIcon());

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 4, 4);
    row->setSpacing(4);

    auto* image = new QLabel(central);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(QPixmap(QStringLiteral(":/images/figure.png")));
    image->setFixedSize(twips(4500), twips(4500));
    row->addWidget(image, 0, Qt::AlignTop);

    auto* frame = new QGroupBox(QStringLiteral("Script"), central);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setMinimumWidth(twips(3495));
    row->addWidget(frame);

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(twips(360), twips(240), twips(360), twips(240));
    auto* label1 = new QLabel(u8("캐릭터 스크립트 확인"), frame);
    label1->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(label1, 0, 0, 1, 2, Qt::AlignHCenter);

    m_rb = new QLineEdit(frame);
    m_rb->setObjectName(QStringLiteral("rb"));
    m_rb->setReadOnly(true);
    m_rb->setFixedHeight(twips(375));
    grid->addWidget(m_rb, 1, 0, 1, 2);

    // The buttons come from the window's saved design: name, size, caption, look.
    m_cn1 = new CandyButton(frame, &m_services, CandyButton::Start::AwaitingDesign);
    applyInstanceDesign(m_cn1, objectName(), QStringLiteral("cn1"));
    m_cn2 = new CandyButton(frame, &m_services, CandyButton::Start::AwaitingDesign);
    applyInstanceDesign(m_cn2, objectName(), QStringLiteral("cn2"));
    grid->addWidget(m_cn1, 2, 0);
    grid->addWidget(m_cn2, 2, 1);
    grid->setRowMinimumHeight(3, twips(360));

    auto* label3 = new QLabel(u8("캐릭터 특수전용 스크립트 설정"), frame);
    label3->setObjectName(QStringLiteral("Label3"));
    grid->addWidget(label3, 4, 0, 1, 2, Qt::AlignHCenter);
    m_combo1 = new QComboBox(frame);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    for (const char* entry : kClasses)
        m_combo1->addItem(u8(entry));
    m_combo1->setCurrentIndex(-1);
    grid->addWidget(m_combo1, 5, 0, 1, 2);
    grid->setRowMinimumHeight(6, twips(480));

    auto* label2 = new QLabel(u8("모든 설정이 끝나고 저장"), frame);
    label2->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(label2, 7, 0, 1, 2, Qt::AlignHCenter);
    m_cn3 = new CandyButton(frame, &m_services, CandyButton::Start::AwaitingDesign);
    applyInstanceDesign(m_cn3, objectName(), QStringLiteral("cn3"));
    grid->addWidget(m_cn3, 8, 0, 1, 2, Qt::AlignHCenter);
    grid->setRowStretch(9, 1);

    setCentralWidget(central);
    buildMenu();

    connect(m_cn1, &CandyButton::Click, this, &MainWindow::openScript);
    connect(m_cn2, &CandyButton::Click, this, &MainWindow::resetScript);
    connect(m_cn3, &CandyButton::Click, this, &MainWindow::saveScript);
    // Only a choice the user makes is a command; the selector remembers nothing.
    connect(m_combo1, &QComboBox::activated, this,
            [this](int index) { chooseClass(m_combo1->itemText(index)); });
    connect(&m_document, &ScriptDocument::changed, this, [this] {
        // The one-line view shows that a script is loaded, from its beginning.
        m_rb->setText(m_document.plainText().left(4096));
        m_rb->setCursorPosition(0);
    });

    setScriptLoaded(false);
}

MainWindow::~MainWindow() {
    // Settings windows have no owner; they edit this window's document, so they go with it.
    for (QWidget* dialog : std::initializer_list<QWidget*>{m_form2, m_form3, m_form4, m_form5,
                                                           m_form6, m_form7, m_form8, m_form9})
        delete dialog;
}

template <class F> F* MainWindow::ensureDialog(QPointer<F>& slot) {
    if (!slot)
        slot = new F(m_document, m_services);
    return slot;
}

void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();
    auto addMenu = [bar](const char* caption) {
        QMenu* menu = bar->addMenu(u8(caption));
        menu->setObjectName(nameOf(u8(caption)));
        menu->menuAction()->setObjectName(nameOf(u8(caption)));
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* caption, auto handler) {
        QAction* action = menu->addAction(u8(caption));
        action->setObjectName(u8(caption));
        connect(action, &QAction::triggered, this, handler);
    };

    QMenu* hunting = addMenu("사냥터(&G)");
    addItem(hunting, "사냥터설정", [this] {
        HuntingDialog* form = ensureDialog(m_form2);
        form->bringForward();
        form->tickFromScript();
    });
    QMenu* character = addMenu("캐릭터(&C)");
    addItem(character, "캐릭터설정", [this] {
        CharacterDialog* form = ensureDialog(m_form3);
        form->bringForward();
        form->fillFromScript();
    });
    QMenu* cubing = addMenu("큐빙(&B)");
    addItem(cubing, "큐빙설정", [this] {
        CubingDialog* form = ensureDialog(m_form7);
        form->bringForward();
        form->loadFromScript();
    });
    addItem(cubing, "큐빙추가하기",
            [this] { showNotice(u8("큐빙추가 기능은 업데이트 예정입니다.")); });
    QMenu* runewords = addMenu("룬워드(&R)");
    addItem(runewords, "룬워드설정", [this] {
        RunewordDialog* form = ensureDialog(m_form8);
        form->bringForward();
        form->loadFromScript();
    });
    addItem(runewords, "룬워드추가하기",
            [this] { showNotice(u8("룬워드추가 기능은 업데이트 예정입니다.")); });
    QMenu* mule = addMenu("창고지기(&S)");
    addItem(mule, "창고지기설정", [this] { ensureDialog(m_form9)->bringForward(); });
    QMenu* home = addMenu("홈페이지(&H)");
    addItem(home, "네이버카페", [this] {
        copyAddress(u8("카페주소를 복사 하시겠습니까?"), cafeAddress(),
                    u8("카페주소가 복사 되었습니다."));
    });
    addItem(home, "유튜브", [this] {
        copyAddress(u8("유튜브 주소를 복사 하시겠습니까?"), videoAddress(),
                    u8("유튜브 주소가 복사 되었습니다."));
    });
    // The help menu has no items: choosing the menu itself shows the About box.
    QAction* help = bar->addAction(u8("도움말(&P)"));
    help->setObjectName(nameOf(u8("도움말(&P)")));
    connect(help, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::setScriptLoaded(bool loaded) {
    m_cn1->setEnabled(!loaded);
    m_cn2->setEnabled(loaded);
    m_cn3->setEnabled(loaded);
    m_combo1->setEnabled(loaded);
}

void MainWindow::prepareFileDialog() {
    m_cd.flags = kFileDialogFlags;
    m_cd.filter = u8(kFilter);
    m_cd.filterIndex = 1;
    m_cd.initialDir = m_services.programFolder();
}

void MainWindow::openScript() {
    prepareFileDialog();
    m_cd.title = u8("파일 열기");
    if (!m_services.runFileDialog(m_cd, FileDialogMode::Open))
        return;
    QString error;
    if (!m_document.load(m_cd.fileName, &error)) {
        m_services.messageBox(error, applicationTitle(), PlatformServices::Icon::Warning,
                              PlatformServices::Buttons::Ok);
        return;
    }
    setWindowTitle(m_cd.fileName);
    setScriptLoaded(true);
}

void MainWindow::resetScript() {
    m_document.clear();
    setScriptLoaded(false);
}

void MainWindow::saveScript() {
    if (m_services.messageBox(u8("모든설정을 저장하시겠습니까?"), QStringLiteral("Orvandelver.1"),
                              PlatformServices::Icon::None,
                              PlatformServices::Buttons::YesNo) != PlatformServices::Answer::Yes)
        return;
    // The title stays whatever the open command left.
    prepareFileDialog();
    if (!m_services.runFileDialog(m_cd, FileDialogMode::Save))
        return;
    QString error;
    if (!m_document.save(m_cd.fileName, &error))
        m_services.messageBox(error, applicationTitle(), PlatformServices::Icon::Warning,
                              PlatformServices::Buttons::Ok);
}

void MainWindow::chooseClass(const QString& entry) {
    // Four independent tests, in this order.
    if (entry == u8("소서리스"))
        ensureDialog(m_form6)->bringForward();
    if (entry == u8("어쌔신"))
        ensureDialog(m_form5)->bringForward();
    if (entry == u8("네크로맨서"))
        ensureDialog(m_form4)->bringForward();
    if (entry == u8("바바리안"))
        ensureDialog(m_form3)->disableSecondSkills();
}

void MainWindow::copyAddress(const QString& question, const QString& address, const QString& done) {
    if (m_services.messageBox(question, dialogTitle(), PlatformServices::Icon::Question,
                              PlatformServices::Buttons::YesNo) != PlatformServices::Answer::Yes)
        return;
    m_services.setClipboardText(address);
    m_services.messageBox(done + QStringLiteral("\r\n") + u8("주소창에 컨트롤 + V키를 입력하세요."),
                          dialogTitle(), PlatformServices::Icon::Information,
                          PlatformServices::Buttons::Ok);
}

void MainWindow::showNotice(const QString& text) {
    m_services.messageBox(text, dialogTitle(), PlatformServices::Icon::Information,
                          PlatformServices::Buttons::Ok);
}

void MainWindow::showAbout() {
    const QStringList lines = {
        u8("이프로그램과 연동되는 Kestrun버전은 20.6.7.100 버전입니다."),
        u8("Orvandel전용 Kestrun를 사용하셔야 오류가 없습니다."),
        u8("프로그램에 문제가 있을시 카페에오셔서 문의주세요."),
        u8("만든 사람: Orvandel 개발팀"),
    };
    m_services.messageBox(lines.join(QStringLiteral("\r\n")), applicationTitle(),
                          PlatformServices::Icon::Information, PlatformServices::Buttons::Ok);
}

} // namespace orv
