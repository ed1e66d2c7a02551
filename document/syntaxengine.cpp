// The JavaScript engine module: built as a shared module of its own so that only the syntax
// check, on its first use, loads Qt Qml (see syntaxengine.h).
#include "document/syntaxengine.h"

#include <QJSEngine>
#include <QJSValue>

// Nothing of the script may run. First the text is given to the Function constructor, which
// only compiles a function from it; the text is passed as a value, so it cannot step out of
// the function. That decides whether the text parses, but its error carries no line. So a
// text that does not parse is parsed once more as a program: wrapped as a function expression
// that is never called, and followed by a line that can never parse. A program with a syntax
// error anywhere is not run at all, so even a text that closes the wrapper early runs nothing.
extern "C" Q_DECL_EXPORT bool orvandelParseScript(const QString& text, int* line,
                                                  QString* message) {
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("scriptText"), text);
    const QJSValue function = engine.evaluate(QStringLiteral("new Function(scriptText)"));
    if (!function.isError())
        return true;
    const QString generalMessage = function.property(QStringLiteral("message")).toString();

    const QString wrapped = QStringLiteral("(function(){\n") + text + QStringLiteral("\n})\n@");
    // Line 0 is the wrapper's first line, so the text's lines keep their numbers.
    const QJSValue error = engine.evaluate(wrapped, QString(), 0);
    const int found = error.property(QStringLiteral("lineNumber")).toInt();
    const int errorLine = found > 0 ? found : 1;
    // The count of lines up to the one that never parses: an error there means the text
    // closed the wrapper early, which only the first parse could tell.
    qsizetype sentinel = 0;
    for (qsizetype i = 0; i < wrapped.size(); ++i) {
        const QChar c = wrapped[i];
        if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            (c == QLatin1Char('\r') &&
             (i + 1 == wrapped.size() || wrapped[i + 1] != QLatin1Char('\n'))))
            ++sentinel;
    }
    *line = errorLine;
    *message = !error.isError() || found >= sentinel
                   ? generalMessage
                   : error.property(QStringLiteral("message")).toString();
    return false;
}
