#pragma once

#include "text/editstep.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

#include <functional>
#include <vector>

namespace orv {

class ScriptDocument;

// One action of the side-by-side window over several scripts, undone and done again as one:
// each script it touched gets its own recorded edit (so that script's history, changes view
// and unsaved state stay right), and this command takes them all back or does them all again.
class CrossFileEdit : public QUndoCommand {
public:
    // What one script became.
    struct Change {
        QPointer<ScriptDocument> document;
        QString before;
        QString after;
        QList<EditStep> steps;
    };
    // What the action did, named in the language in use when it is shown.
    struct Action {
        enum class Kind { SetValue, AddToList, RemoveFromList, Recovered };
        Kind kind = Kind::SetValue;
        QString key;   // as the table shows it
        QString value; // as written
    };

    // batch runs what it is given, and shows the scripts' new state once after it (rather
    // than after each script).
    using Batch = std::function<void(const std::function<void()>&)>;
    CrossFileEdit(Action action, std::vector<Change> changes, Batch batch);

    // "HealHP → 65: 캐릭터 12개", "HealHP → 65: sorc.js" when one script was touched.
    QString description() const;
    const std::vector<Change>& changes() const { return m_changes; }

    void undo() override;
    void redo() override;

private:
    Action m_action;
    std::vector<Change> m_changes;
    Batch m_batch;
    bool m_done = false; // applied once: later redos go through each script's own history
};

} // namespace orv
