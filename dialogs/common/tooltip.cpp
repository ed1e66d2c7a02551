/*
 * Escapes text a tooltip would read as markup into a paragraph that keeps its spaces; other text
 * passes unchanged.
 */
#include "dialogs/common/tooltip.h"

#include <QTextDocument>

namespace orv {

QString wholeTextToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace orv
