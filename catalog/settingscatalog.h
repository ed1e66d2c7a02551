#pragma once

#include "catalog/settingentry.h"
#include "text/knownsettings.h"
#include "text/uitext.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <span>
#include <vector>

namespace orv {

// One known setting as the program uses it: its table entry and the texts a window finds it
// by, made once from the entry.
struct CatalogSetting {
    const SettingEntry* entry = nullptr;
    QString key;        // normalized: "Config.HealHP"
    QString prefix;     // what a window cuts the value after: "Config.HealHP = "
    QString terminator; // and before: ";"
    QString falseLine;  // a switch's two lines; empty for a value
    QString trueLine;

    bool isSwitch() const { return !trueLine.isEmpty(); }
    SettingKind kind() const { return entry->kind; }
    SettingTopic topic() const { return entry->topic; }
    const SettingLimits& limits() const { return entry->limits; }
    // What the windows call the setting, in its translation context; empty when none does.
    UiText label() const { return {entry->context, entry->label}; }
};

// Everything the program knows about the settings of a script: the windows' tables refer to
// its entries for the key or the lines they edit, the label and the limits; applying steps to
// other scripts, 모든 설정's captions and the checks of a player's mistakes read it too.
class SettingsCatalog {
public:
    static const SettingsCatalog& instance();

    const std::vector<CatalogSetting>& settings() const { return m_settings; }
    std::span<const ListEntry> lists() const { return m_lists; }

    // The setting of a normalized key (for a key several entries share, the first: the gamble
    // items all push to Config.GambleItems); nullptr when the key is not known.
    const CatalogSetting* find(QStringView key) const;
    // The list whose lines push to name ("Config.Recipes"); nullptr when none.
    const ListEntry* findList(QStringView name) const;

    // The entry a window's table names by its id (its key, or the id the entry gives). A table
    // naming no entry stops the program, in every build, the first time its window is made.
    const CatalogSetting& setting(const char* id) const;
    // The list a window edits, by its marker line.
    const ListEntry& list(const char* marker) const;

    // What applying steps to other scripts and deriving steps from two files may touch: every
    // setting a window names, with that name.
    const KnownSettings& known() const { return m_known; }

private:
    SettingsCatalog();

    std::vector<CatalogSetting> m_settings;
    std::vector<ListEntry> m_lists;
    QHash<QString, int> m_byKey;
    QHash<QString, int> m_byId;
    KnownSettings m_known;
};

// What applying steps and deriving them may touch (SettingsCatalog::known()).
inline const KnownSettings& knownSettings() {
    return SettingsCatalog::instance().known();
}

} // namespace orv
