/*
 * Keeps a control's design properties as an ordered list of name/value pairs, searched linearly by
 * name. writeProperty removes the entry when the value equals its default, so only non-default
 * values persist and readProperty falls back to the caller's default. Equality, both of single
 * values and of whole bags, compares pictures by their shared image key instead of by content.
 */
#include "controls/candybutton/propertybag.h"

#include <QPixmap>

namespace orv {

namespace {

// Pictures have no value comparison of their own: two are the same when both are none or
// both share one image.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.typeId() == QMetaType::QPixmap && b.typeId() == QMetaType::QPixmap) {
        const QPixmap pa = a.value<QPixmap>();
        const QPixmap pb = b.value<QPixmap>();
        // Copies of one pixmap share a cache key. Two separately made pictures with identical
        // pixels still compare unequal.
        return (pa.isNull() && pb.isNull()) || pa.cacheKey() == pb.cacheKey();
    }
    return a == b;
}

} // namespace

QVariant PropertyBag::readProperty(const QString& name, const QVariant& defaultValue) const {
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return entry.value;
    }
    return defaultValue;
}

void PropertyBag::writeProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue) {
    // An invalid default means none was given, so the value is kept whatever it is.
    const bool isDefault = defaultValue.isValid() && sameValue(value, defaultValue);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name != name)
            continue;
        // Writing the default over an existing value removes the entry, so it reads back as the
        // reader's default.
        if (isDefault)
            m_entries.removeAt(i);
        else
            m_entries[i].value = value;
        return;
    }
    if (!isDefault)
        m_entries.append({name, value});
}

bool PropertyBag::contains(const QString& name) const {
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return true;
    }
    return false;
}

QVariant PropertyBag::value(const QString& name) const {
    return readProperty(name, QVariant());
}

QStringList PropertyBag::names() const {
    QStringList result;
    for (const Entry& entry : m_entries)
        result.append(entry.name);
    return result;
}

// Order counts: the same entries written in a different order make unequal bags.
bool operator==(const PropertyBag& a, const PropertyBag& b) {
    if (a.m_entries.size() != b.m_entries.size())
        return false;
    for (qsizetype i = 0; i < a.m_entries.size(); ++i) {
        if (a.m_entries[i].name != b.m_entries[i].name ||
            !sameValue(a.m_entries[i].value, b.m_entries[i].value))
            return false;
    }
    return true;
}

} // namespace orv
