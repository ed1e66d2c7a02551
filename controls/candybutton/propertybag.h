#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace orv {

// A control's saved design data: named, typed values in the order they were written. A
// value equal to the default it is written with is left out, and a missing name reads as
// the default the reader gives.
class PropertyBag {
public:
    struct Entry {
        QString name;
        QVariant value;
    };

    PropertyBag() = default;
    virtual ~PropertyBag() = default;

    virtual QVariant readProperty(const QString& name, const QVariant& defaultValue) const;
    // Writes value unless it equals defaultValue; a value written with no default is always
    // kept. Writing a name again replaces its value in place.
    void writeProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue = QVariant());

    bool contains(const QString& name) const;
    QVariant value(const QString& name) const;
    QStringList names() const;
    const QList<Entry>& entries() const { return m_entries; }

    friend bool operator==(const PropertyBag& a, const PropertyBag& b);

private:
    QList<Entry> m_entries;
};

} // namespace orv
