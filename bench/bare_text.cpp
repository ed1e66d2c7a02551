// A second floor for start-up figures: the main window's content made of plain Qt widgets and
// nothing of the editor (no document, no settings, no drawn buttons): the same menu titles and
// items, a 300-pixel picture, the group box, the three Korean labels, the line, the seven
// class names and three push buttons with the same captions in the buttons' font. What this
// costs over the empty window is what showing that text and picture costs in Qt itself.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(u8("Orvandel Ver.1"));

    const char* const menus[][4] = {
        {"파일(&F)", "스크립트 열기", "저장", "다른 스크립트에 적용"},
        {"편집(&E)", "실행 취소", "다시 실행", "변경 내용 보기"},
        {"사냥터(&G)", "사냥터설정", nullptr, nullptr},
        {"캐릭터(&C)", "캐릭터설정", nullptr, nullptr},
        {"큐빙(&B)", "큐빙설정", "큐빙추가하기", nullptr},
        {"룬워드(&R)", "룬워드설정", "룬워드추가하기", nullptr},
        {"창고지기(&S)", "창고지기설정", nullptr, nullptr},
        {"홈페이지(&H)", "네이버카페", "유튜브", nullptr},
    };
    for (const auto& menu : menus) {
        QMenu* m = window.menuBar()->addMenu(u8(menu[0]));
        for (int i = 1; i < 4 && menu[i]; ++i)
            m->addAction(u8(menu[i]));
    }
    window.menuBar()->addAction(u8("도움말(&P)"));

    auto* central = new QWidget(&window);
    auto* row = new QHBoxLayout(central);
    auto* picture = new QLabel(central);
    QPixmap pixels(300, 300);
    pixels.fill(QColor(0xEE, 0xF4, 0xFB));
    picture->setPixmap(pixels);
    row->addWidget(picture, 0, Qt::AlignTop);

    auto* frame = new QGroupBox(QStringLiteral("Script"), central);
    row->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    QFont buttonFont;
    buttonFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    buttonFont.setPointSize(9);
    auto button = [&](const char* caption) {
        auto* b = new QPushButton(u8(caption), frame);
        b->setFont(buttonFont);
        return b;
    };
    grid->addWidget(new QLabel(u8("캐릭터 스크립트 확인"), frame), 0, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(new QLineEdit(frame), 1, 0, 1, 2);
    grid->addWidget(button("Script File Open"), 2, 0);
    grid->addWidget(button("Script File Reset"), 2, 1);
    grid->addWidget(new QLabel(u8("캐릭터 특수전용 스크립트 설정"), frame), 4, 0, 1, 2,
                    Qt::AlignHCenter);
    auto* classes = new QComboBox(frame);
    for (const char* name :
         {"바바리안", "소서리스", "팔라딘", "네크로맨서", "어쌔신", "드루이드", "아마존"})
        classes->addItem(u8(name));
    classes->setCurrentIndex(-1);
    grid->addWidget(classes, 5, 0, 1, 2);
    grid->addWidget(new QLabel(u8("모든 설정이 끝나고 저장"), frame), 7, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(button("Save"), 8, 0, 1, 2, Qt::AlignHCenter);
    grid->setRowStretch(9, 1);

    window.setCentralWidget(central);
    window.show();
    return QApplication::exec();
}
