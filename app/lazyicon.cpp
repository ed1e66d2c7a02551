/*
 * Builds a QIcon whose engine holds one entry per square picture file, sorted by size, and decodes
 * each file only the first time a pixmap near that size is requested. pixmap() picks an entry
 * through bestFor(), loads and keeps its picture, shrinks it with fitted() to the requested box,
 * and, when a QApplication exists, lets the style derive the non-normal modes. paint() asks
 * pixmap() for the rectangle in device pixels, and clone() copies the entries along with any
 * pictures already decoded.
 */
#include "app/lazyicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <vector>

namespace orv {

namespace {

class LazyIconEngine final : public QIconEngine {
public:
    explicit LazyIconEngine(const QList<IconFile>& files) {
        for (const IconFile& file : files)
            m_entries.push_back({file.size, file.path, {}});
        // Ascending order lets bestFor() return the first entry that is large enough; with two
        // files of the same size, which one comes first is unspecified.
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry& a, const Entry& b) { return a.size < b.size; });
    }

    QIconEngine* clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("orvandel.lazy"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Entry& entry : m_entries)
            sizes.append(QSize(entry.size, entry.size));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Entry* entry = bestFor(size);
        if (!entry)
            return {};
        return fitted(*entry, size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        Entry* entry = bestFor(size);
        if (!entry)
            return {};
        // A file that fails to load leaves the entry null, so every later request tries to load it
        // again.
        if (entry->pixmap.isNull() && !entry->pixmap.load(entry->path))
            return {};
        QPixmap result = entry->pixmap;
        // Example with files of 16 and 32: a 20x40 request wants area 800, and 16*16=256 is too
        // small while 32*32=1024 is enough, so 32 is chosen and fitted into 20x40 as 20x20.
        const QSize shown = fitted(*entry, size);
        if (result.size() != shown)
            result = result.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Command-line runs have only a QCoreApplication with no style, so they get the plain
        // picture in every mode.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        return result;
    }

    // QIcon::paint has already fitted and aligned the rectangle to actualSize().
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // A painter without a device counts as ratio 1; at ratio 2 a 16x16 rectangle asks for a
        // 32x32 picture.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        if (!drawn.isNull())
            painter->drawPixmap(rect, drawn);
    }

private:
    struct Entry {
        int size;
        QString path;
        QPixmap pixmap; // null until first asked for
    };

    // The smallest picture with at least the area asked for, else the largest there is (as
    // QIcon chooses among the files given to addFile).
    Entry* bestFor(const QSize& size) {
        if (m_entries.empty())
            return nullptr;
        // Multiplied in 64 bits so a very large requested size cannot overflow int.
        const qint64 wanted = qint64(size.width()) * size.height();
        for (Entry& entry : m_entries)
            if (qint64(entry.size) * entry.size >= wanted)
                return &entry;
        // Nothing covers the area, so the largest is used; fitted() never enlarges it, so a 48x48
        // request with files of 16 and 32 gets 32x32.
        return &m_entries.back();
    }

    // The picture's size, scaled down to fit what was asked for, keeping its proportions.
    static QSize fitted(const Entry& entry, const QSize& size) {
        QSize shown(entry.size, entry.size);
        // Only shrinks: a picture already inside the box keeps its own size.
        if (shown.width() > size.width() || shown.height() > size.height())
            shown.scale(size, Qt::KeepAspectRatio);
        return shown;
    }

    std::vector<Entry> m_entries;
};

} // namespace

QIcon lazyIcon(const QList<IconFile>& files) {
    return QIcon(new LazyIconEngine(files));
}

} // namespace orv
