#pragma once

#include <QRegularExpression>
#include <QString>

namespace orv::test {

// How players space a setting's line by hand.
enum class PlayersSpacing {
    Padded,            // `Config.HealHP            = 50;`
    NoSpaces,          // `Config.HealHP=50;`
    TabSpaceBeforeEnd, // `         Config.HealHP\t= 50 ;` (indented by spaces)
    NoSemicolon,       // `Config.HealHP = 50`
};

// The stock script with every `KEY = VALUE;` line of Scripts.* and Config.* written in a
// player's spacing.
inline QString respaced(const QString& stock, PlayersSpacing spacing) {
    static const QRegularExpression line(
        QStringLiteral(R"(^([ \t]*)((?:Scripts|Config)\.[A-Za-z0-9_.\[\]]+) = ([^;\r\n]*);)"),
        QRegularExpression::MultilineOption);
    QString text = stock;
    switch (spacing) {
    case PlayersSpacing::Padded:
        return text.replace(line, QStringLiteral("\\1\\2            = \\3;"));
    case PlayersSpacing::NoSpaces:
        return text.replace(line, QStringLiteral("\\1\\2=\\3;"));
    case PlayersSpacing::TabSpaceBeforeEnd:
        return text.replace(line, QStringLiteral("         \\2\t= \\3 ;"));
    case PlayersSpacing::NoSemicolon:
        return text.replace(line, QStringLiteral("\\1\\2 = \\3"));
    }
    return text;
}

} // namespace orv::test
