#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

// Renders plain text (lines separated by CR LF) as RTF. Printable ASCII other than the
// backslash and braces stands unchanged; a tab becomes "\tab " and each line end "\par" with
// the RTF source's own CR LF; everything else is escaped as \uN.
QByteArray plainTextToRtf(const QString& text);

// Turns any RTF into plain text with CR LF line ends. Survives hostile input: nesting depth,
// numeric parameters and \binN are bounded, unbalanced braces are tolerated.
// readRtf(plainTextToRtf(x)) == x for every x.
QString rtfToPlainText(const QByteArray& rtf);

// True when the bytes start like an RTF document ("{\rtf", after optional white space).
bool looksLikeRtf(const QByteArray& bytes);

} // namespace orv
