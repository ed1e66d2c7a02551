#pragma once

#include <QList>
#include <QString>

namespace orv {

// A value the windows edit: the key prefix and the terminator its value is cut before.
// label, when known, is what the window shows beside its box (Korean, with the translation
// context of that text), so steps name the value as the window does.
struct KnownValue {
    QString key;
    QString terminator;
    QString label = {};
    const char* labelContext = nullptr;
};

// A switch the windows edit: its pair of lines and what people call it.
// labelContext is the translation context of label.
struct KnownSwitch {
    QString label;
    QString falseLine;
    QString trueLine;
    const char* labelContext = nullptr;
};

// A list the windows edit: the marker its lines stand below, the terminator that ends its
// section, the line key and line end of a complete line, and its name.
struct KnownList {
    QString label;
    QString marker;
    QString terminator;
    QString lineKey;
    QString lineEnd;
    const char* labelContext = nullptr;
};

// Every setting the windows know, taken from their own tables: what applying steps to another
// script and deriving steps from two files may touch. Anything else is not a known setting.
struct KnownSettings {
    QList<KnownValue> values;
    QList<KnownSwitch> switches;
    QList<KnownList> lists;

    // The list whose marker is marker; nullptr when none is known.
    const KnownList* listWithMarker(const QString& marker) const {
        for (const KnownList& list : lists)
            if (list.marker == marker)
                return &list;
        return nullptr;
    }

    // Adds a value, a switch or a list once: a second entry with the same key, lines or
    // marker is dropped (several windows may show the same setting).
    void addValue(const KnownValue& value) {
        for (const KnownValue& known : values)
            if (known.key == value.key)
                return;
        values.append(value);
    }
    void addSwitch(const KnownSwitch& pair) {
        for (const KnownSwitch& known : switches)
            if (known.falseLine == pair.falseLine && known.trueLine == pair.trueLine)
                return;
        switches.append(pair);
    }
    void addList(const KnownList& list) {
        if (!listWithMarker(list.marker))
            lists.append(list);
    }
};

} // namespace orv
