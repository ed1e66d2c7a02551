#include "dialogs/common/linedifference.h"

#include "text/linediff.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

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

} // namespace

QColor removedLineBackground() {
    return QColor(0xff, 0xdc, 0xdc);
}

QColor addedLineBackground() {
    return QColor(0xd8, 0xf5, 0xd8);
}

QString noDifferenceText() {
    return QCoreApplication::translate("orv::LineDifference", "변경 내용이 없습니다.");
}

bool writeLineDifference(QPlainTextEdit* view, const QString& before, const QString& after) {
    // Lines of a script are indented with tabs and spaces: in a font of one width, with a tab
    // four characters wide, they line up as in an editor.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (view->font() != fixed) {
        view->setFont(fixed);
        view->setTabStopDistance(4 * QFontMetricsF(fixed).horizontalAdvance(u' '));
    }
    const QList<DiffHunk> hunks = lineDiff(before, after, 2);
    view->clear();
    if (hunks.isEmpty()) {
        view->setPlainText(noDifferenceText());
        return false;
    }

    int widest = 1;
    for (const DiffHunk& hunk : hunks)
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
    removed.setBackground(removedLineBackground());
    QTextBlockFormat added;
    added.setBackground(addedLineBackground());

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
    for (const DiffHunk& hunk : hunks) {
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
    return true;
}

} // namespace orv
