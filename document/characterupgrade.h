#pragma once

#include "text/knownsettings.h"
#include "text/textcodec.h"
#include "text/upgrade.h"

#include <QByteArray>
#include <QString>

namespace orv {

class VersionStore;

// One character's script moved to a new stock script: read in its own format, upgraded, and
// written back over itself (its earlier version kept) or into another folder under its name,
// in its own encoding and line ends, or in UTF-8 with a byte-order mark when its encoding
// cannot hold the result.
class CharacterUpgrade {
public:
    enum class WriteResult {
        Written,
        NothingToDo,   // the result is the file's own bytes: left alone
        ChangedOnDisk, // the file's bytes changed since it was read: not written
        Failed,        // it could not be written; the file is unchanged
    };

    // Reads the file. False, with a message in error, when it cannot be read.
    bool load(const QString& path, QString* error);
    // Upgrades the text as read; the result is what write() writes.
    const UpgradeResult& preview(const QString& oldStock, const QString& newStock,
                                 const KnownSettings& known);
    // Writes the result over the file, or into outFolder under the file's name when one is
    // given. Earlier versions of the file overwritten are kept in versions.
    WriteResult write(const QString& outFolder, const VersionStore& versions, QString* error);
    // Where write() puts the result.
    QString destination(const QString& outFolder) const;

    const QString& path() const { return m_path; }
    const QString& text() const { return m_text; }
    const UpgradeResult& result() const { return m_result; }
    // True when the file's encoding cannot hold the result, which is then written in UTF-8
    // with a byte-order mark.
    bool needsUtf8() const { return m_needsUtf8; }
    // The encoding the file was read in, by name.
    QString encoding() const;

private:
    QString m_path;
    QString m_text;
    QByteArray m_bytes;
    bool m_rtf = false;
    TextFileFormat m_format;
    UpgradeResult m_result;
    QByteArray m_resultBytes;
    bool m_needsUtf8 = false;
};

} // namespace orv
