#include "document/valuecheck.h"

#include "document/syntaxcheck.h"

namespace orv {

bool isOneValue(const QString& literal, Assignment::Form form) {
    if (literal.trimmed().isEmpty())
        return false;
    // Written where the value stands, it must be read back as one statement's whole value:
    // `"a.nip"); Scripts.Baal = (true` would close the push and start another statement.
    const bool set = form == Assignment::Form::Set;
    const QString statement = set ? QStringLiteral("x.v = ") + literal + QStringLiteral(";")
                                  : QStringLiteral("x.v.push(") + literal + QStringLiteral(");");
    const Assignments read = readAssignments(statement);
    if (read.size() != 1 || QStringView(read.text()).mid(read[0].valueStart, read[0].valueLength) !=
                                QStringView(literal).trimmed())
        return false;
    if (!isSyntaxCheckAvailable())
        return kindOfValue(literal) != Assignment::Kind::Expression || !literal.contains(u';');
    // A value followed by a line end and what must come after it: a value that swallows the
    // rest of its line (an open comment or string) or ends its statement early fails. What
    // follows `of` in a for-of loop is exactly what may follow the `=` of an assignment, so a
    // comma there fails too; a push's value is its call's arguments, which a comma separates.
    return !checkScriptSyntax(
        (set ? QStringLiteral("for (const v of ") : QStringLiteral("var v = (")) + literal +
        QStringLiteral("\n);"));
}

} // namespace orv
