// The program icon decodes a size only when asked for it; what it gives must be what an icon
// made by QIcon::addFile from the same files gives, for the sizes it has and those between.
#include "app/lazyicon.h"
#include "app/mainwindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace orv;

namespace {

const QList<int> kSizes = {16, 32, 48, 64, 128, 256};

QString fileOf(int size) {
    return QStringLiteral(":/icons/orvandel-%1.png").arg(size);
}

QIcon eagerIcon() {
    QIcon icon;
    for (int size : kSizes)
        icon.addFile(fileOf(size), QSize(size, size));
    return icon;
}

QIcon ownIcon() {
    QList<IconFile> files;
    // Out of order on purpose: the engine must not depend on the order it is given.
    for (int size : {256, 16, 64, 32, 128, 48})
        files.append({size, fileOf(size)});
    return lazyIcon(files);
}

} // namespace

class TestLazyIcon : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MainWindow::applicationIcon(); } // registers the resources

    void sameSizesAsFiles() {
        QList<QSize> expected;
        for (int size : kSizes)
            expected.append(QSize(size, size));
        // Comparing with an ascending list checks that lazyIcon reports its sizes sorted, though
        // ownIcon hands them over out of order.
        QCOMPARE(ownIcon().availableSizes(), expected);
        QCOMPARE(MainWindow::applicationIcon().availableSizes(), expected);
    }

    void samePixelsAsDecodedIcon_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        for (int size : kSizes)
            QTest::addRow("%d exact", size) << QSize(size, size) << int(QIcon::Normal);
        QTest::newRow("8, smaller than all") << QSize(8, 8) << int(QIcon::Normal);
        QTest::newRow("24, between two") << QSize(24, 24) << int(QIcon::Normal);
        QTest::newRow("100, between two") << QSize(100, 100) << int(QIcon::Normal);
        QTest::newRow("300, larger than all") << QSize(300, 300) << int(QIcon::Normal);
        QTest::newRow("32 disabled") << QSize(32, 32) << int(QIcon::Disabled);
        QTest::newRow("40 by 20, chosen by area") << QSize(40, 20) << int(QIcon::Normal);
    }
    void samePixelsAsDecodedIcon() {
        QFETCH(QSize, size);
        QFETCH(int, mode);
        // The data column holds the mode as an int, so it is cast back to QIcon::Mode here.
        const auto m = QIcon::Mode(mode);
        const QIcon reference = eagerIcon();
        const QIcon own = ownIcon();
        // The chosen size is compared first, so a wrong choice of file fails here before the pixel
        // check.
        QCOMPARE(own.actualSize(size, m), reference.actualSize(size, m));
        // Both images are converted to ARGB32 so that QImage equality compares pixels and is not
        // thrown off by the two pixmaps having different formats.
        const QImage expected =
            reference.pixmap(size, m).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage shown = own.pixmap(size, m).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(shown == expected);
    }

    void paintsCentredLikeDecodedIcon() {
        const QRect rect(3, 5, 40, 30);
        QImage expected(50, 40, QImage::Format_ARGB32);
        // The copy shares data with expected until the fill below detaches it, so both images get
        // the same size and format but stay separate.
        QImage shown = expected;
        expected.fill(Qt::white);
        shown.fill(Qt::white);
        {
            QPainter painter(&expected);
            eagerIcon().paint(&painter, rect);
        }
        {
            QPainter painter(&shown);
            ownIcon().paint(&painter, rect);
        }
        QVERIFY(shown == expected);
    }

    void missingFileGivesNothing() {
        // A file that cannot be loaded gives a null pixmap rather than a blank image of the asked
        // size.
        const QIcon icon = lazyIcon({{16, QStringLiteral(":/icons/no-such-icon.png")}});
        QVERIFY(icon.pixmap(16).isNull());
    }
};

QTEST_MAIN(TestLazyIcon)
#include "tst_lazyicon.moc"
