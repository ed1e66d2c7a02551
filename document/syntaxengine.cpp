// The JavaScript engine module: QuickJS's parser (third_party/quickjs), built as a shared
// module of its own that the syntax check loads on its first use (see syntaxengine.h).
#include "document/syntaxengine.h"
#include "document/syntaxengine_quickjs.h"

#include <array>

// Nothing of the script runs: QuickJS only parses it and compiles it (see
// syntaxengine_quickjs.c).
extern "C" Q_DECL_EXPORT bool orvandelParseScript(const QString& text, int* line,
                                                  QString* message) {
    // CR LF and a lone CR mean what LF means wherever they stand (between tokens, in comments,
    // in template literals; in a string or a regular expression any of them is an error), but
    // QuickJS counts only LF inside a comment, so it is given LF alone.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QByteArray utf8 = lines.toUtf8();
    std::array<char, 512> found{};
    if (orvandelQuickJsParseBody(utf8.constData(), size_t(utf8.size()), line, found.data(),
                                 found.size()))
        return true;
    *message = QString::fromUtf8(found.data());
    return false;
}
