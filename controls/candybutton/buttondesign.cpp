#include "controls/candybutton/buttondesign.h"

#include "controls/candybutton/candybutton.h"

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

PropertyBag buttonDesignBag(const ButtonDesign& design) {
    PropertyBag bag;
    auto put = [&bag](const char* key, const QVariant& value) {
        bag.writeProperty(QString::fromLatin1(key), value);
    };
    // What the designer kept: every setting that differs from its default and those always
    // written, in the order the button writes them.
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
    button->setObjectName(QString::fromLatin1(design.name));
    button->setFixedSize(design.width, design.height);
    button->readProperties(buttonDesignBag(design));
}

} // namespace orv
