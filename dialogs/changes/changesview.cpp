#include "dialogs/changes/changesview.h"

#include "text/linediff.h"
#include "text/u8.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// A lone LF or CR inside a line (or a Unicode line separator) would start a new row in the
// view and put every number after it off by one: shown as its control picture instead.
QString visibleLine(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\n'))
            c = QChar(0x240A);
        else if (c == QLatin1Char('\r'))
            c = QChar(0x240D);
        else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QChar(0x2424);
    }
    return text;
}

QWidget* pane(const QString& title, QLabel** heading, QWidget* content) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, widget);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    if (heading)
        *heading = label;
    return widget;
}

} // namespace

ChangesView::ChangesView(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChangesView"));
    setWindowTitle(u8("변경 내용 보기"));
    setModal(false);

    m_stepList = new QListWidget;
    m_stepList->setObjectName(QStringLiteral("stepList"));
    m_stepList->setSelectionMode(QAbstractItemView::SingleSelection);

    m_diffView = new QPlainTextEdit;
    m_diffView->setObjectName(QStringLiteral("diffView"));
    m_diffView->setReadOnly(true);
    m_diffView->setUndoRedoEnabled(false);
    m_diffView->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_diffView->setFont(fixed);
    m_diffView->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')) * 4);

    auto* splitter = new QSplitter(Qt::Vertical);
    m_stepPane = pane(u8("기록된 편집"), nullptr, m_stepList);
    splitter->addWidget(m_stepPane);
    splitter->addWidget(pane(QString(), &m_diffHeading, m_diffView));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(u8("닫기"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(780, 560);
}

ChangesView::~ChangesView() = default;

QColor ChangesView::removedBackground() {
    return QColor(0xff, 0xdc, 0xdc);
}

QColor ChangesView::addedBackground() {
    return QColor(0xd8, 0xf5, 0xd8);
}

void ChangesView::showChanges(const QStringList& stepDescriptions, const QString& before,
                              const QString& after) {
    m_stepList->clear();
    m_stepList->addItems(stepDescriptions);
    m_stepList->setCurrentRow(m_stepList->count() - 1); // the newest
    m_stepList->scrollToBottom();
    m_stepPane->show();
    m_diffHeading->setText(u8("달라진 줄"));
    fillDifference(before, after);
    present();
}

void ChangesView::showDifference(const QString& fileName, const QString& before,
                                 const QString& after) {
    m_stepList->clear();
    m_stepPane->hide();
    m_diffHeading->setText(u8("%1: 달라진 줄").arg(fileName));
    fillDifference(before, after);
    present();
}

void ChangesView::present() {
    show();
    raise();
    activateWindow();
}

void ChangesView::fillDifference(const QString& before, const QString& after) {
    writeDifference(m_diffView, before, after);
}

void ChangesView::writeDifference(QPlainTextEdit* view, const QString& before,
                                  const QString& after) {
    using text::DiffLine;
    const QList<text::DiffHunk> hunks = text::lineDiff(before, after, 2);
    view->clear();
    if (hunks.isEmpty()) {
        view->setPlainText(u8("변경 내용이 없습니다."));
        return;
    }

    int widest = 1;
    for (const text::DiffHunk& hunk : hunks)
        widest = std::max({widest, hunk.oldStart + hunk.oldCount, hunk.newStart + hunk.newCount});
    const int digits = int(QString::number(widest).size());
    auto number = [digits](int n) {
        return (n > 0 ? QString::number(n) : QString()).rightJustified(digits, QLatin1Char(' '));
    };

    QTextCharFormat plain;
    QTextCharFormat onColour;
    onColour.setForeground(QColor(Qt::black)); // readable on the light colours in a dark theme
    QTextCharFormat header;
    header.setForeground(view->palette().color(QPalette::Disabled, QPalette::Text));
    QTextBlockFormat noBackground;
    QTextBlockFormat removed;
    removed.setBackground(removedBackground());
    QTextBlockFormat added;
    added.setBackground(addedBackground());

    QTextCursor cursor(view->document());
    cursor.beginEditBlock();
    bool first = true;
    auto addRow = [&](const QString& row, const QTextBlockFormat& block,
                      const QTextCharFormat& chars) {
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        cursor.insertText(row, chars);
    };
    for (const text::DiffHunk& hunk : hunks) {
        addRow(QStringLiteral("@@ -%1,%2 +%3,%4 @@")
                   .arg(hunk.oldStart)
                   .arg(hunk.oldCount)
                   .arg(hunk.newStart)
                   .arg(hunk.newCount),
               noBackground, header);
        for (const DiffLine& line : hunk.lines) {
            const QString numbers = number(line.oldNumber) + QLatin1Char(' ') +
                                    number(line.newNumber) + QLatin1Char(' ');
            const QString text = visibleLine(line.text);
            switch (line.kind) {
            case DiffLine::Kind::Context:
                addRow(numbers + QStringLiteral("  ") + text, noBackground, plain);
                break;
            case DiffLine::Kind::Removed:
                addRow(numbers + QStringLiteral("- ") + text, removed, onColour);
                break;
            case DiffLine::Kind::Added:
                addRow(numbers + QStringLiteral("+ ") + text, added, onColour);
                break;
            }
        }
    }
    cursor.endEditBlock();
    view->moveCursor(QTextCursor::Start);
}

} // namespace orv
