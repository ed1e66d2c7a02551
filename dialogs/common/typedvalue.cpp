/*
 * Converts the text of a setting box into the literal the script gets for that setting's kind, or
 * into a translated refusal with no literal. Numbers are matched by a pattern, and texts go
 * through the string-literal helpers. Lists must read as one array value. Every other kind must
 * read as a single set-statement value.
 */
#include "dialogs/common/typedvalue.h"

#include "document/valuecheck.h"
#include "text/assignmentreader.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace orv {

namespace {

QString reason(const char* source) {
    return QCoreApplication::translate("orv::ValueField", source);
}

bool isWholeNumber(QStringView text) {
    // Anchored at both ends: "-12" and "0x1F" match, but "12a", "-0x1F" and "" do not.
    static const QRegularExpression number(QStringLiteral(R"(^(-?[0-9]+|0[xX][0-9A-Fa-f]+)$)"));
    return number.match(text).hasMatch();
}

// Whether every item of a [ ] literal's inside, split at its commas, is a number.
bool holdsNumbersOnly(QStringView inside) {
    if (inside.trimmed().isEmpty())
        return true;
    // An empty item fails, so "1,,2" or a trailing comma is refused.
    for (const QStringView item : inside.split(u','))
        if (!isWholeNumber(item.trimmed()))
            return false;
    return true;
}

QString asText(const QString& typed) {
    QString trimmed = typed.trimmed();
    // A string literal typed as the script writes it stays as typed.
    if (decodeStringLiteral(trimmed))
        return trimmed;
    // Encodes the untrimmed text, so spaces around a bare name stay inside the quotes.
    return encodeStringLiteral(typed);
}

} // namespace

TypedValue typedValue(SettingKind kind, const SettingLimits& limits, const QString& typed,
                      bool insideBrackets) {
    const QString trimmed = typed.trimmed();
    switch (kind) {
    case SettingKind::WholeNumber:
        if (!isWholeNumber(trimmed))
            return {std::nullopt,
                    reason(QT_TRANSLATE_NOOP("orv::ValueField", "숫자만 쓸 수 있습니다"))};
        return {trimmed, {}};
    case SettingKind::Text:
    case SettingKind::PushList:
        return {asText(typed), {}};
    case SettingKind::NumberOrText:
        return {isWholeNumber(trimmed) ? trimmed : asText(typed), {}};
    case SettingKind::Array: {
        // With insideBrackets, "271, 276" is checked as "[271, 276]", but the unwrapped text is
        // returned because the script keeps its own brackets.
        const QString whole =
            insideBrackets ? QStringLiteral("[") + trimmed + QStringLiteral("]") : trimmed;
        if (kindOfValue(whole) != Assignment::Kind::Array ||
            !isOneValue(whole, Assignment::Form::Set))
            return {std::nullopt, reason(QT_TRANSLATE_NOOP("orv::ValueField",
                                                           "[ ] 목록 하나로 읽히지 않습니다"))};
        if (limits.numberItems && !holdsNumbersOnly(QStringView(whole).mid(1, whole.size() - 2)))
            return {std::nullopt,
                    reason(QT_TRANSLATE_NOOP("orv::ValueField",
                                             "숫자 목록만 쓸 수 있습니다 (예: 271, 276)"))};
        return {trimmed, {}};
    }
    case SettingKind::Switch:
    case SettingKind::TrueFalse:
    case SettingKind::Object:
        // These kinds fall through to the one-value check below.
        break;
    }
    if (!isOneValue(trimmed, Assignment::Form::Set))
        return {std::nullopt,
                reason(QT_TRANSLATE_NOOP("orv::ValueField", "값 하나로 읽히지 않습니다"))};
    return {trimmed, {}};
}

} // namespace orv
