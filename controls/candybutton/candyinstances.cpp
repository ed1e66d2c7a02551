#include "controls/candybutton/candyinstances.h"

#include "controls/candybutton/candybutton.h"
#include "controls/candybutton/candyshapes.h"

namespace orv {

namespace {

const CandyInstance* findInstance(const QString& form, const QString& name) {
    for (const CandyInstance& row : kCandyInstances) {
        if (form == QLatin1String(row.form) && name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

} // namespace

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

std::optional<PropertyBag> candyInstanceDesign(const QString& form, const QString& name) {
    const CandyInstance* row = findInstance(form, name);
    if (!row)
        return std::nullopt;
    PropertyBag bag;
    auto put = [&bag](const char* key, const QVariant& value) {
        bag.writeProperty(QString::fromLatin1(key), value);
    };
    // What the designer kept: the extent, then every setting that differs from its default
    // and those always written, in the order the button writes them.
    put("_ExtentX", himetricFromPixels(row->width));
    put("_ExtentY", himetricFromPixels(row->height));
    if (!row->enabled)
        put("Enabled", false);
    put("Font", candyDesignFont());
    put("Caption", QString::fromUtf8(row->caption));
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

bool applyInstanceDesign(CandyButton* button, const QString& form, const QString& name) {
    const std::optional<PropertyBag> design = candyInstanceDesign(form, name);
    if (!design || !button)
        return false;
    button->setObjectName(name);
    button->setFixedSize(pixelsFromHimetric(design->value(QStringLiteral("_ExtentX")).toInt()),
                         pixelsFromHimetric(design->value(QStringLiteral("_ExtentY")).toInt()));
    button->readProperties(*design);
    return true;
}

} // namespace orv
