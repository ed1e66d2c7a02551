#include "document/valuecheck.h"

#include "document/syntaxcheck.h"

#include <QCoreApplication>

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

QString refusalOfLiteral(const QString& key, Assignment::Form form, const QString& literal) {
    if (isOneValue(literal, form))
        return {};
    return QCoreApplication::translate(
               "orv::ValueCheck",
               "%1: 값 '%2'은(는) 스크립트에 쓸 수 없는 값입니다. 아무것도 쓰지 않았습니다.")
        .arg(key, literal);
}

TypedLiteral literalForTyped(const QString& key, Assignment::Kind kind, Assignment::Form form,
                             const QString& old, const QString& typed) {
    const auto checked = [&](const QString& literal) {
        if (literal == old)
            return TypedLiteral{literal, {}};
        const QString refusal = refusalOfLiteral(key, form, literal);
        return refusal.isEmpty() ? TypedLiteral{literal, {}} : TypedLiteral{{}, refusal};
    };
    switch (kind) {
    case Assignment::Kind::Number: {
        // A number stays in the form it was typed in: 12 over 0xF is 12. Only a typed hex
        // number takes the old value's way of writing hex (its prefix and letter case).
        const QStringView bare = QStringView(typed).trimmed();
        const bool typedHex = bare.sliced(bare.startsWith(u'-') ? 1 : 0)
                                  .startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
        const std::optional<QString> number =
            numberInFormOf(typedHex ? QStringView(old) : QStringView(), typed);
        if (!number)
            return {
                {},
                QCoreApplication::translate(
                    "orv::ValueCheck", "%1: '%2'은(는) 숫자가 아닙니다. 아무것도 쓰지 않았습니다.")
                    .arg(key, typed)};
        return checked(*number);
    }
    case Assignment::Kind::String:
        // An unchanged text keeps the literal as it was written (its quotes and escapes).
        if (decodeStringLiteral(old) == typed)
            return {old, {}};
        return checked(encodeStringLiteral(typed));
    case Assignment::Kind::Boolean:
        if (typed.trimmed() != QLatin1String("true") && typed.trimmed() != QLatin1String("false"))
            return {{},
                    QCoreApplication::translate("orv::ValueCheck",
                                                "%1: true 나 false 만 쓸 수 있습니다.")
                        .arg(key)};
        return checked(typed.trimmed());
    default:
        return checked(typed.trimmed());
    }
}

} // namespace orv
