#include "document/syntaxcheck.h"
#include "document/syntaxengine.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <algorithm>

namespace orv {

namespace {

// The lines as JavaScript counts them: CR LF, LF, CR, U+2028 and U+2029 each end a line.
QStringList javaScriptLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            lines << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    lines << text.mid(start);
    return lines;
}

// The engine module, loaded the first time a script is checked: from where an installed
// editor keeps it (relative to the executable), beside the executable, or from the build.
OrvandelParseScript engineFunction() {
    static const OrvandelParseScript function = []() -> OrvandelParseScript {
        const QString program = QCoreApplication::applicationDirPath();
        const QStringList folders{program + QStringLiteral("/" ORVANDEL_ENGINE_INSTALLED), program,
                                  QStringLiteral(ORVANDEL_ENGINE_BUILT)};
        QStringList tried;
        for (const QString& folder : folders) {
            QLibrary module(folder + QStringLiteral("/orvandel_syntaxengine"));
            if (auto parse =
                    reinterpret_cast<OrvandelParseScript>(module.resolve(ORVANDEL_PARSE_SCRIPT)))
                return parse;
            tried << module.errorString();
        }
        qWarning("the syntax check is not available: %s",
                 qPrintable(tried.join(QStringLiteral("; "))));
        return nullptr;
    }();
    return function;
}

} // namespace

std::optional<SyntaxError> checkScriptSyntax(const QString& scriptText) {
    const OrvandelParseScript parse = engineFunction();
    int line = 0;
    QString message;
    if (!parse || parse(scriptText, &line, &message))
        return std::nullopt;
    const QStringList lines = javaScriptLines(scriptText);
    if (line > lines.size()) {
        line = int(lines.size());
        while (line > 1 && lines[line - 1].trimmed().isEmpty())
            --line;
    }
    line = std::max(line, 1);
    return SyntaxError{line, lines[line - 1], message};
}

bool isSyntaxCheckAvailable() {
    return engineFunction() != nullptr;
}

} // namespace orv
