#pragma once

#include <QString>
#include <QTextDocument>

namespace orv::test {

// What a tooltip shows of tip: Qt reads a tip that looks like markup as markup.
inline QString shownToolTip(const QString& tip) {
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    return shown.toPlainText();
}

} // namespace orv::test
