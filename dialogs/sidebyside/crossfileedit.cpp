#include "dialogs/sidebyside/crossfileedit.h"

#include "document/scriptdocument.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orv {

CrossFileEdit::CrossFileEdit(Action action, std::vector<Change> changes, Batch batch)
    : m_action(std::move(action)), m_changes(std::move(changes)), m_batch(std::move(batch)) {
    setText(description());
}

QString CrossFileEdit::description() const {
    // A setting is called by its key as players write it in their notes ("HealHP"): the
    // Config. that most keys start with says nothing.
    QString key = m_action.key;
    if (key.startsWith(QLatin1String("Config.")))
        key = key.mid(7);
    QString what;
    switch (m_action.kind) {
    case Action::Kind::SetValue:
        what =
            QCoreApplication::translate("orv::CrossFileEdit", "%1 → %2").arg(key, m_action.value);
        break;
    case Action::Kind::AddToList:
        what = QCoreApplication::translate("orv::CrossFileEdit", "%1에 %2 추가")
                   .arg(key, m_action.value);
        break;
    case Action::Kind::RemoveFromList:
        what = QCoreApplication::translate("orv::CrossFileEdit", "%1에서 %2 빼기")
                   .arg(key, m_action.value);
        break;
    case Action::Kind::Recovered:
        what = QCoreApplication::translate("orv::CrossFileEdit", "복구한 작업");
        break;
    }
    if (m_changes.size() == 1 && m_changes.front().document)
        return what + QStringLiteral(": ") +
               QFileInfo(m_changes.front().document->filePath()).fileName();
    return QCoreApplication::translate("orv::CrossFileEdit", "%1: 캐릭터 %2개")
        .arg(what)
        .arg(m_changes.size());
}

void CrossFileEdit::redo() {
    m_batch([this] {
        for (const Change& change : m_changes) {
            if (!change.document)
                continue;
            if (!m_done)
                change.document->applyEdit(change.steps, change.after);
            else if (change.document->plainText() == change.before)
                change.document->history()->redo();
        }
    });
    m_done = true;
}

void CrossFileEdit::undo() {
    // Only this window edits its scripts, so each one's last edit is this command's; a script
    // that no longer holds what this command made of it is left alone.
    m_batch([this] {
        for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
            if (change->document && change->document->plainText() == change->after)
                change->document->history()->undo();
    });
}

} // namespace orv
