/*
 * Builds the settings catalog once from the per-topic tables. Each static entry becomes a
 * CatalogSetting with its prefix, terminator and switch lines filled in, and is indexed by key and
 * by id. Every entry with a label is also registered in the known settings, as a switch or a
 * value, followed by the line lists. Lookups by id or marker stop the program when nothing
 * matches.
 */
#include "catalog/settingscatalog.h"

#include "text/u8.h"

namespace orv {

namespace {

CatalogSetting settingOf(const SettingEntry& entry) {
    CatalogSetting setting;
    setting.entry = &entry;
    setting.key = u8(entry.key);
    setting.prefix = entry.prefix ? u8(entry.prefix) : setting.key + QStringLiteral(" = ");
    setting.terminator = entry.terminator ? u8(entry.terminator) : QStringLiteral(";");
    if (entry.trueLine) {
        setting.falseLine = u8(entry.falseLine);
        setting.trueLine = u8(entry.trueLine);
    } else if (entry.kind == SettingKind::TrueFalse) {
        setting.falseLine = setting.key + QStringLiteral(" = false;");
        setting.trueLine = setting.key + QStringLiteral(" = true;");
    }
    return setting;
}

} // namespace

const SettingsCatalog& SettingsCatalog::instance() {
    // A function-local static: the catalog is built on the first call and shared afterwards.
    static const SettingsCatalog catalog;
    return catalog;
}

SettingsCatalog::SettingsCatalog() {
    for (const auto table :
         {catalog::huntingSettings(), catalog::characterSettings(), catalog::classSettings(),
          catalog::lineListSettings(), catalog::muleSettings()})
        for (const SettingEntry& entry : table)
            m_settings.push_back(settingOf(entry));
    const std::span<const ListEntry> lists = catalog::lineLists();
    m_lists.assign(lists.begin(), lists.end());

    // The hashes store indices into m_settings, which is not changed after this constructor, so
    // the indices stay valid.
    for (int i = 0; i < int(m_settings.size()); ++i) {
        const CatalogSetting& setting = m_settings[std::size_t(i)];
        const QString id = setting.entry->id ? u8(setting.entry->id) : setting.key;
        // Ids must be unique, but keys may repeat: m_byKey keeps only the first entry of a shared
        // key, so find() returns that one.
        if (m_byId.contains(id))
            qFatal("SettingsCatalog: two entries have the id %s", qPrintable(id));
        m_byId.insert(id, i);
        if (!m_byKey.contains(setting.key))
            m_byKey.insert(setting.key, i);
        // What the windows name is what steps may touch, named as the windows name it.
        if (!setting.entry->label)
            continue;
        // isSwitch() holds whenever trueLine is non-empty, which settingOf sets for entries with
        // their own lines and for TrueFalse entries.
        if (setting.isSwitch())
            m_known.addSwitch({u8(setting.entry->label), setting.falseLine, setting.trueLine,
                               setting.entry->context});
        else
            m_known.addValue({setting.prefix, setting.terminator, u8(setting.entry->label),
                              setting.entry->context});
    }
    for (const ListEntry& list : m_lists)
        m_known.addList({u8(list.label), u8(list.marker), u8(list.terminator), u8(list.lineKey),
                         u8(list.lineEnd), list.context});
}

const CatalogSetting* SettingsCatalog::find(QStringView key) const {
    const auto found = m_byKey.constFind(key.toString());
    return found == m_byKey.cend() ? nullptr : &m_settings[std::size_t(*found)];
}

const ListEntry* SettingsCatalog::findList(QStringView name) const {
    for (const ListEntry& list : m_lists) {
        const QLatin1StringView lineKey(list.lineKey);
        // Drops the five characters of ".push", so lineKey "Config.Recipes.push" matches name
        // "Config.Recipes"; a list whose lineKey lacks that ending never matches.
        if (lineKey.endsWith(QLatin1StringView(".push")) &&
            name == lineKey.first(lineKey.size() - 5))
            return &list;
    }
    return nullptr;
}

const CatalogSetting& SettingsCatalog::setting(const char* id) const {
    const auto found = m_byId.constFind(u8(id));
    if (found == m_byId.cend())
        qFatal("SettingsCatalog: no setting has the id %s", id);
    return m_settings[std::size_t(*found)];
}

const ListEntry& SettingsCatalog::list(const char* marker) const {
    for (const ListEntry& list : m_lists)
        if (qstrcmp(list.marker, marker) == 0)
            return list;
    qFatal("SettingsCatalog: no list has the marker %s", marker);
}

} // namespace orv
