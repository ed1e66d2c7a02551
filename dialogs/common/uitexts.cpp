/*
 * Keeps each translatable caption on a hidden child object of the widget it belongs to, so
 * retranslate() can find it by name and show it again in the current language. Each entry pairs a
 * key with its text and a callback that puts the shown string in place. keep() adds or replaces an
 * entry and shows it at once.
 */
#include "dialogs/common/uitexts.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>

#include <vector>

namespace orv::ui {

namespace {

// The texts kept on one object: a child of it, so it goes when the object goes.
class KeptTexts : public QObject {
public:
    explicit KeptTexts(QObject* owner) : QObject(owner) { setObjectName(QLatin1String(kName)); }

    static constexpr char kName[] = "orvandelKeptTexts";

    struct Entry {
        QByteArray what;
        UiText text;
        std::function<void(const QString&)> show;
    };

    // Matches by the key's text, not its pointer. An existing entry is replaced in place, and
    // either way the text is shown at once.
    void set(const char* what, UiText text, std::function<void(const QString&)> show) {
        for (Entry& entry : m_entries) {
            if (entry.what == what) {
                entry.text = text;
                entry.show = std::move(show);
                entry.show(text.shown());
                return;
            }
        }
        m_entries.push_back({what, text, std::move(show)});
        m_entries.back().show(text.shown());
    }

    void showAgain() const {
        for (const Entry& entry : m_entries)
            entry.show(entry.text.shown());
    }

private:
    std::vector<Entry> m_entries;
};

KeptTexts* keptTextsOf(QObject* target) {
    auto* kept =
        target->findChild<KeptTexts*>(QLatin1String(KeptTexts::kName), Qt::FindDirectChildrenOnly);
    // Only direct children are searched, so each object gets its own store, made on its first
    // keep().
    return kept ? kept : new KeptTexts(target);
}

} // namespace

void keep(QObject* target, const char* property, UiText text) {
    keep(target, property, text,
         [target, property](const QString& shown) { target->setProperty(property, shown); });
}

void keep(QObject* target, const char* what, UiText text,
          std::function<void(const QString&)> show) {
    keptTextsOf(target)->set(what, text, std::move(show));
}

void retranslate(QObject* root) {
    if (!root)
        return;
    const QList<KeptTexts*> all = root->findChildren<KeptTexts*>(QLatin1String(KeptTexts::kName));
    for (const KeptTexts* kept : all)
        kept->showAgain();
}

} // namespace orv::ui
