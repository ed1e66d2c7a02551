#pragma once

#include "text/assignmentreader.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Finding a setting by its key, whatever the spacing a player wrote it with: the windows, the
// steps and applying them to other scripts read and write a setting through these, so that
// `Config.HealHP        = 90;`, `Config.HealHP=99;` and `Config.UseMP = 30 ;` are found as
// `Config.HealHP = 50;` is, and a change rewrites only the characters of the value.
namespace orv {

// A key with the blanks a player may put inside it taken out ("Config.Inventory[ 0 ]" reads as
// "Config.Inventory[0]"), so keys compare as the bot reads them.
QString normalizedKey(QStringView key);

// A value compared as the bot reads it: blanks outside strings do not count (`[ 74 ]` is `[74]`).
QString normalizedValue(QStringView value);

// How a window's key prefix and terminator name one setting: `Config.HealHP = ` with `;` is the
// value of `Config.HealHP`; `Config.Traps = [` with `];` is what stands inside its brackets;
// `Config.PickitFiles.push(` with `);` is the value of the list's first live push.
struct SettingKey {
    enum class Form { Set, Push };
    QString name; // normalized
    Form form = Form::Set;
    QString valuePrefix; // what the value begins with that the window does not show ("[")
    QString valueSuffix; // what it ends with ("]")

    // nullopt when the prefix and terminator name no assignment (an object's field,
    // `muleProfile: ` with `,`): such a value is read by its exact text.
    static std::optional<SettingKey> ofField(QStringView keyPrefix, QStringView terminator);
};

// A switch whose two lines set one key to two values (`Scripts.Baal = false;` and
// `Scripts.Baal = true;`). Switches of other lines (an item line and its commented-out copy)
// are none.
struct SwitchKey {
    QString name; // normalized
    QString falseValue;
    QString trueValue;

    static std::optional<SwitchKey> ofLines(QStringView falseLine, QStringView trueLine);
};

// The live assignments of one text, found by key. A key set several times has several
// occurrences; the one the bot ends up with is the last. A list's pushes are its occurrences
// in the Push form.
class SettingIndex {
public:
    explicit SettingIndex(const QString& text);
    // Only the given normalized keys are found (a window's few dozen settings in a long script:
    // no key of the others is copied), and the assignments carry no section.
    SettingIndex(const QString& text, const QList<QString>& wanted);

    const Assignments& assignments() const { return m_read; }
    const QString& text() const { return m_read.text(); }

    // The live assignments of a normalized key in the given form, in text order.
    std::vector<const Assignment*> occurrences(const QString& name,
                                               SettingKey::Form form = SettingKey::Form::Set) const;
    // The one a window shows and writes: the last live assignment, or a list's first live push.
    const Assignment* shown(const SettingKey& key) const;
    int count(const QString& name, SettingKey::Form form = SettingKey::Form::Set) const;

    QStringView valueOf(const Assignment& entry) const {
        return QStringView(text()).mid(entry.valueStart, entry.valueLength);
    }
    // What a window shows of the value: without the key's value prefix and suffix; nullopt
    // when the value is not written with them.
    std::optional<QString> shownValue(const SettingKey& key, const Assignment& entry) const;
    std::optional<QString> shownValue(const SettingKey& key) const;

    // The value of a switch's key as the bot ends up with it (normalized); nullopt when the
    // script does not set the key.
    std::optional<QString> switchValue(const SwitchKey& key) const;

private:
    Assignments m_read;
    QHash<QString, std::vector<int>> m_sets;
    QHash<QString, std::vector<int>> m_pushes;
};

// The text with the value of entry (read from text) replaced by value: every other character
// stays as it was.
QString withValue(const QString& text, const Assignment& entry, QStringView value);

// The text with what a window shows of the value replaced (the prefix and suffix kept).
QString withShownValue(const QString& text, const SettingKey& key, const Assignment& entry,
                       QStringView value);

} // namespace orv
