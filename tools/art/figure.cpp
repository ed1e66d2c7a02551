// Draws the main window's decorative picture, a cartoon figure waving hello, and writes it
// as a PNG:
//   orvandel_art app/images/figure.png
// The program ships the picture's pixels as they lie in memory (premultiplied ARGB, one
// little-endian 32-bit word per pixel, row after row), so that showing it decodes nothing:
//   orvandel_art --pixels app/images/figure.png app/images/figure.argb32
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

namespace {

QImage wavingFigure() {
    QImage pixmap(300, 300, QImage::Format_ARGB32);
    pixmap.fill(QColor(0xEE, 0xF4, 0xFB));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x33, 0x2B, 0x40);
    const QColor skin(0xFF, 0xD9, 0xB0);
    const QColor shirt(0x4C, 0x8D, 0xE0);
    p.setPen(QPen(outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // ground shadow
    p.setBrush(QColor(0xD3, 0xDE, 0xEA));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(85, 262, 130, 22));
    p.setPen(QPen(outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // legs
    p.drawLine(QPointF(132, 215), QPointF(122, 268));
    p.drawLine(QPointF(168, 215), QPointF(178, 268));
    // body
    p.setBrush(shirt);
    QPainterPath body;
    body.moveTo(110, 225);
    body.quadTo(104, 150, 150, 140);
    body.quadTo(196, 150, 190, 225);
    body.closeSubpath();
    p.drawPath(body);
    // resting arm
    p.drawLine(QPointF(114, 165), QPointF(92, 215));
    // waving arm, raised, with an open hand
    p.drawLine(QPointF(186, 162), QPointF(232, 102));
    p.setBrush(skin);
    p.drawEllipse(QPointF(238, 92), 14, 14);
    // motion marks beside the hand
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(252, 62, 30, 40), 300 * 16, 120 * 16);
    p.drawArc(QRectF(262, 52, 36, 56), 300 * 16, 120 * 16);
    // head
    p.setBrush(skin);
    p.drawEllipse(QPointF(150, 95), 48, 46);
    // hair tuft
    p.setBrush(QColor(0x5A, 0x3A, 0x22));
    QPainterPath hair;
    hair.moveTo(112, 80);
    hair.quadTo(130, 40, 176, 56);
    hair.quadTo(192, 66, 192, 82);
    hair.quadTo(160, 66, 112, 80);
    p.drawPath(hair);
    // face
    p.setBrush(outline);
    p.drawEllipse(QPointF(134, 98), 4, 5);
    p.drawEllipse(QPointF(166, 98), 4, 5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(130, 100, 40, 26), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x9E, 0x9E, 150));
    p.drawEllipse(QPointF(122, 112), 7, 4);
    p.drawEllipse(QPointF(178, 112), 7, 4);
    return pixmap;
}

} // namespace

int writePixels(const QString& png, const QString& target) {
    const QImage image = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return 1;
    QByteArray words;
    words.reserve(qsizetype(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 word = qToLittleEndian(quint32(row[x]));
            words.append(reinterpret_cast<const char*>(&word), 4);
        }
    }
    QFile out(target);
    return out.open(QIODevice::WriteOnly) && out.write(words) == words.size() ? 0 : 1;
}

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--pixels") == 0)
        return writePixels(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 2)
        return 2;
    return wavingFigure().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
