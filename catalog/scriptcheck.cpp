#include "catalog/scriptcheck.h"

#include "catalog/settingscatalog.h"
#include "text/assignmentreader.h"
#include "text/settingindex.h"
#include "text/textprocedures.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// A text of the check, in the language in use; its literal is written with
// QT_TRANSLATE_NOOP("orv::ScriptCheck", ...).
QString shown(const char* source) {
    return QCoreApplication::translate("orv::ScriptCheck", source);
}

// Where each statement stands in the script's blocks: the position of the innermost '{' open
// at each of the given positions (ascending), or -1 outside every block.
std::vector<qsizetype> innermostBlocks(QStringView text, const std::vector<qsizetype>& positions) {
    std::vector<qsizetype> blocks;
    blocks.reserve(positions.size());
    std::vector<qsizetype> open;
    std::size_t next = 0;
    const auto reach = [&](qsizetype pos) {
        for (; next < positions.size() && positions[next] <= pos; ++next)
            blocks.push_back(open.empty() ? -1 : open.back());
    };
    forEachBrace(text, 0, [&](qsizetype pos, bool opens) {
        reach(pos);
        if (opens)
            open.push_back(pos);
        else if (!open.empty())
            open.pop_back();
        return next < positions.size();
    });
    reach(text.size());
    return blocks;
}

// Whether the statement at pos runs only under a condition: it follows `if (...)`, `for
// (...)`, `while (...)`, `else`, `do` or a `case ...:` label.
bool isConditional(QStringView text, qsizetype pos) {
    qsizetype i = pos - 1;
    while (i >= 0 && text[i].isSpace())
        --i;
    if (i < 0)
        return false;
    if (text[i] == u')' || text[i] == u':')
        return true;
    qsizetype wordEnd = i + 1;
    while (i >= 0 && (text[i].isLetter()))
        --i;
    const QStringView word = text.mid(i + 1, wordEnd - i - 1);
    return word == u"else" || word == u"do";
}

// Whether b is one edit away from a: a character changed, added, left out or two neighbours
// swapped, or the same letters in another case. A digit changed, added or left out is another
// index, never a slip.
bool oneEditAway(QStringView a, QStringView b) {
    if (a == b)
        return false;
    // The sizes first: most names are far from the key in length, and told apart by it alone.
    const qsizetype sizeDifference = a.size() - b.size();
    if (sizeDifference < -1 || sizeDifference > 1)
        return false;
    // Compared without case, each character is folded into one: the sizes are the same.
    if (sizeDifference == 0 && a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (sizeDifference == 0) {
        if (a.mid(i + 1) == b.mid(i + 1))
            return !a[i].isDigit() && !b[i].isDigit();
        return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
               a.mid(i + 2) == b.mid(i + 2);
    }
    const QStringView longer = sizeDifference > 0 ? a : b;
    const QStringView shorter = sizeDifference > 0 ? b : a;
    return !longer[i].isDigit() && longer.mid(i + 1) == shorter.mid(i);
}

bool isMiswrittenLiteral(QStringView value) {
    for (const char16_t* literal : {u"true", u"false", u"null"})
        if (value.compare(QStringView(literal), Qt::CaseInsensitive) == 0 && value != literal)
            return true;
    return false;
}

// What a known setting's value is not allowed to be; empty when the value is of its kind.
QString kindMistake(const CatalogSetting& setting, const Assignment& assignment) {
    using Kind = Assignment::Kind;
    switch (setting.kind()) {
    case SettingKind::TrueFalse:
        // A quoted "false" is a text, and every text but the empty one counts as true.
        if (assignment.kind == Kind::String)
            return shown(QT_TRANSLATE_NOOP(
                "orv::ScriptCheck",
                "true 나 false 여야 하는데 따옴표로 묶은 글자입니다 (봇은 글자를 참으로 "
                "읽습니다)"));
        return {};
    case SettingKind::WholeNumber:
        if (assignment.kind == Kind::String)
            return shown(
                QT_TRANSLATE_NOOP("orv::ScriptCheck", "숫자여야 하는데 따옴표로 묶은 글자입니다"));
        if (assignment.kind == Kind::Boolean)
            return shown(
                QT_TRANSLATE_NOOP("orv::ScriptCheck", "숫자여야 하는데 true 나 false 입니다"));
        return {};
    case SettingKind::Text:
        if (assignment.kind == Kind::Number || assignment.kind == Kind::Boolean)
            return shown(QT_TRANSLATE_NOOP("orv::ScriptCheck",
                                           "따옴표로 묶은 글자여야 하는데 따옴표가 없습니다"));
        return {};
    case SettingKind::Array:
        if (assignment.kind == Kind::Number || assignment.kind == Kind::Boolean ||
            assignment.kind == Kind::String)
            return shown(
                QT_TRANSLATE_NOOP("orv::ScriptCheck", "[ ] 목록이어야 하는데 목록이 아닙니다"));
        return {};
    case SettingKind::Switch:
    case SettingKind::NumberOrText:
    case SettingKind::PushList:
    case SettingKind::Object:
        return {};
    }
    return {};
}

// Names a slip of the keyboard may have been meant for, each also filed by its size: a name
// one edit away from a key is at most one character longer or shorter.
struct NameList {
    QStringList names;
    std::vector<std::vector<int>> bySize; // indices into names

    bool contains(const QString& name) const { return names.contains(name); }
    void append(const QString& name) {
        const auto size = std::size_t(name.size());
        if (bySize.size() <= size)
            bySize.resize(size + 1);
        bySize[size].push_back(int(names.size()));
        names.append(name);
    }
};

// The known keys and list names a slip of the keyboard may have been meant for.
struct KnownNames {
    NameList keys;
    NameList lists;
};

const KnownNames& knownNames() {
    static const KnownNames names = [] {
        KnownNames known;
        for (const CatalogSetting& setting : SettingsCatalog::instance().settings()) {
            if (!setting.key.contains(u'.'))
                continue; // a field of the mule's object, not a script's key
            if (setting.kind() == SettingKind::PushList ||
                setting.prefix.endsWith(QStringLiteral(".push(")) ||
                setting.trueLine.contains(QStringLiteral(".push("))) {
                if (!known.lists.contains(setting.key))
                    known.lists.append(setting.key);
            } else if (!known.keys.contains(setting.key)) {
                known.keys.append(setting.key);
            }
        }
        for (const ListEntry& list : SettingsCatalog::instance().lists()) {
            QString name = QString::fromUtf8(list.lineKey);
            name.chop(int(qstrlen(".push")));
            known.lists.append(name);
        }
        return known;
    }();
    return names;
}

// The first of the known names (in their order) one edit away from key; empty when none is.
QString nearestKnown(const QString& key, const NameList& known) {
    int nearest = -1;
    for (qsizetype size = std::max<qsizetype>(0, key.size() - 1); size <= key.size() + 1; ++size) {
        if (std::size_t(size) >= known.bySize.size())
            break;
        for (const int index : known.bySize[std::size_t(size)]) {
            if (nearest >= 0 && index > nearest)
                break;
            if (oneEditAway(key, known.names[index]))
                nearest = index;
        }
    }
    return nearest < 0 ? QString() : known.names[nearest];
}

} // namespace

std::vector<ScriptFinding> checkSettings(const QString& text) {
    const SettingsCatalog& catalog = SettingsCatalog::instance();
    const Assignments read = readAssignments(text);
    std::vector<ScriptFinding> findings;
    QHash<QString, int> seen; // row key -> assignments so far
    auto add = [&](ScriptFinding::Level level, const Assignment& assignment, int occurrence,
                   const QString& message) {
        findings.push_back({level, assignment.line, message, keyAsShown(assignment), occurrence});
    };

    std::vector<qsizetype> positions;
    positions.reserve(read.size());
    for (const Assignment& assignment : read)
        positions.push_back(read.keyPosition(assignment));
    const std::vector<qsizetype> blocks = innermostBlocks(text, positions);

    // The last unconditional assignment of each key in each block, for keys set twice.
    struct LastSet {
        qsizetype block;
        const Assignment* assignment;
    };
    QHash<QString, LastSet> lastSet;

    for (std::size_t i = 0; i < read.size(); ++i) {
        const Assignment& assignment = read[i];
        const int occurrence = seen[keyAsShown(assignment)]++;
        const QStringView value =
            QStringView(text).mid(assignment.valueStart, assignment.valueLength);
        const QString written = assignment.key.toString();
        const QString key = normalizedKey(assignment.key);

        if (isMiswrittenLiteral(value.trimmed())) {
            add(ScriptFinding::Level::Error, assignment, occurrence,
                shown(
                    QT_TRANSLATE_NOOP(
                        "orv::ScriptCheck",
                        "%1: %2 은(는) 스크립트가 정하지 않은 이름이라 봇이 참조 오류로 멈춥니다. "
                        "소문자 %3 (으)로 쓰세요."))
                    .arg(written, value.trimmed().toString(),
                         value.trimmed().toString().toLower()));
        }

        if (assignment.form == Assignment::Form::Push) {
            if (!catalog.findList(key) && !knownNames().lists.contains(key))
                if (const QString meant = nearestKnown(key, knownNames().lists); !meant.isEmpty())
                    add(ScriptFinding::Level::Warning, assignment, occurrence,
                        shown(QT_TRANSLATE_NOOP(
                                  "orv::ScriptCheck",
                                  "%1.push: 알려진 목록이 아닙니다. %2.push 를 뜻했나요?"))
                            .arg(written, meant));
            continue;
        }

        if (const CatalogSetting* setting = catalog.find(key)) {
            if (const QString why = kindMistake(*setting, assignment); !why.isEmpty()) {
                add(ScriptFinding::Level::Error, assignment, occurrence,
                    shown(QT_TRANSLATE_NOOP("orv::ScriptCheck", "%1 = %2: %3."))
                        .arg(written, value.toString(), why));
            } else if (const SettingLimits& limits = setting->limits();
                       limits.bounded && assignment.kind == Assignment::Kind::Number &&
                       !assignment.hexNumber) {
                bool ok = false;
                const double number = value.toString().toDouble(&ok);
                if (ok && (number < double(limits.minimum) || number > double(limits.maximum)))
                    add(ScriptFinding::Level::Error, assignment, occurrence,
                        shown(QT_TRANSLATE_NOOP("orv::ScriptCheck",
                                                "%1 = %2: %3 에서 %4 사이여야 합니다."))
                            .arg(written, value.toString())
                            .arg(limits.minimum)
                            .arg(limits.maximum));
            }
        } else if (const QString meant = nearestKnown(key, knownNames().keys); !meant.isEmpty()) {
            add(ScriptFinding::Level::Warning, assignment, occurrence,
                shown(QT_TRANSLATE_NOOP("orv::ScriptCheck",
                                        "%1: 알려진 설정이 아닙니다. %2 을(를) 뜻했나요?"))
                    .arg(written, meant));
        }

        if (isConditional(text, positions[i]))
            continue;
        const auto last = lastSet.constFind(key);
        if (last != lastSet.cend() && last->block == blocks[i]) {
            const Assignment& earlier = *last->assignment;
            const QStringView before =
                QStringView(text).mid(earlier.valueStart, earlier.valueLength);
            if (normalizedValue(before) != normalizedValue(value))
                add(ScriptFinding::Level::Warning, assignment, occurrence,
                    shown(QT_TRANSLATE_NOOP("orv::ScriptCheck",
                                            "%1: %2번째 줄에서 %3 (으)로 정한 값을 이 줄이 %4 "
                                            "(으)로 다시 정합니다. "
                                            "봇은 나중 값을 씁니다."))
                        .arg(written)
                        .arg(earlier.line)
                        .arg(before.toString(), value.toString()));
        }
        lastSet.insert(key, {blocks[i], &assignment});
    }
    std::stable_sort(
        findings.begin(), findings.end(),
        [](const ScriptFinding& a, const ScriptFinding& b) { return a.line < b.line; });
    return findings;
}

QString findingLine(const QString& path, const ScriptFinding& finding) {
    const QString level = finding.level == ScriptFinding::Level::Error
                              ? shown(QT_TRANSLATE_NOOP("orv::ScriptCheck", "오류"))
                              : shown(QT_TRANSLATE_NOOP("orv::ScriptCheck", "경고"));
    return QStringLiteral("%1:%2: %3: %4").arg(path).arg(finding.line).arg(level, finding.message);
}

} // namespace orv
