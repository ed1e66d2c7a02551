#pragma once

#include "document/scriptdocument.h"
#include "text/applysteps.h"

#include <QString>

#include <memory>

namespace orv {

// Another script that recorded steps are applied to: read in its own format, previewed, and
// written back atomically in that same format (encoding, byte-order mark, line ends) only when
// asked, and only when its bytes are still those that were previewed.
class TargetScript {
public:
    enum class WriteResult {
        Written,
        NothingToDo,   // no step applies: the file is left alone
        ChangedOnDisk, // the file's bytes changed since it was read: not written
        Failed,        // it could not be written; the file is unchanged
    };

    TargetScript();
    ~TargetScript();
    TargetScript(TargetScript&&) noexcept;
    TargetScript& operator=(TargetScript&&) noexcept;

    // Reads the file. False, with a message in error, when it cannot be read.
    bool load(const QString& path, QString* error);
    // Applies the steps to the text as read; the result is what write() writes.
    const ApplyResult& preview(const QList<EditStep>& steps, const KnownSettings& known);
    WriteResult write(QString* error);

    const QString& path() const { return m_path; }
    bool isLoaded() const { return m_loaded; }
    // The text as read from the file.
    QString text() const;
    const ApplyResult& result() const { return m_result; }

private:
    QString m_path;
    bool m_loaded = false;
    std::unique_ptr<ScriptDocument> m_document;
    ApplyResult m_result;
};

// True when both paths name the same existing file (links and ".." resolved).
bool isSameFile(const QString& a, const QString& b);

} // namespace orv
