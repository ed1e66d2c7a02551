#include "controls/candybutton/buttondesign.h"

#include "controls/candybutton/candybutton.h"
#include "controls/candybutton/candyshapes.h"

namespace orv {

QFont candyDesignFont() {
    // Where Tahoma is missing, the condensed DejaVu face is its closest relative (same
    // proportions as the wider DejaVu Sans to Verdana); then any sans face.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSize(9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int himetricFromPixels(int pixels) {
    return roundHalfEven(pixels * 2540.0 / 96.0);
}

int pixelsFromHimetric(int himetric) {
    return roundHalfEven(himetric * 96.0 / 2540.0);
}

PropertyBag buttonDesignBag(const ButtonDesign& design) {
    PropertyBag bag;
    auto put = [&bag](const char* key, const QVariant& value) {
        bag.writeProperty(QString::fromLatin1(key), value);
    };
    // What the designer kept: the extent, then every setting that differs from its default
    // and those always written, in the order the button writes them.
    put("_ExtentX", himetricFromPixels(design.width));
    put("_ExtentY", himetricFromPixels(design.height));
    if (!design.enabled)
        put("Enabled", false);
    put("Font", candyDesignFont());
    put("Caption", QString::fromUtf8(design.caption));
    put("IconHighLiteColor", 0);
    put("CaptionHighLiteColor", 0);
    put("Checked", false);
    put("ColorButtonHover", 0xFFC090);
    put("ColorButtonUp", 0xE99950);
    put("ColorButtonDown", 0xE99950);
    put("BorderBrightness", 0);
    put("ColorBright", 0xFFEDB0);
    put("DisplayHand", false);
    put("ColorScheme", 0);
    return bag;
}

void applyButtonDesign(CandyButton* button, const ButtonDesign& design) {
    const PropertyBag bag = buttonDesignBag(design);
    button->setObjectName(QString::fromLatin1(design.name));
    button->setFixedSize(pixelsFromHimetric(bag.value(QStringLiteral("_ExtentX")).toInt()),
                         pixelsFromHimetric(bag.value(QStringLiteral("_ExtentY")).toInt()));
    button->readProperties(bag);
}

} // namespace orv
