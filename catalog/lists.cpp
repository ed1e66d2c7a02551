#include "catalog/settingentry.h"

#include <QtGlobal>

namespace orv::catalog {

namespace {

// The cubing recipes and the runewords: a switch each, and the lines of its list, which
// stand below a marker line up to the line that opens the next section of the script.
// clang-format off
constexpr SettingEntry kLineListSettings[] = {
    {.topic = SettingTopic::Cubing, .kind = SettingKind::TrueFalse, .key = "Config.Cubing",
     .label = QT_TRANSLATE_NOOP("orv::CubingDialog", "큐빙사용"),
     .context = "orv::CubingDialog", .stock = "false"},
    {.topic = SettingTopic::Runewords, .kind = SettingKind::TrueFalse,
     .key = "Config.MakeRunewords",
     .label = QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드사용"),
     .context = "orv::RunewordDialog", .stock = "false"},
};

constexpr ListEntry kLineLists[] = {
    {.topic = SettingTopic::Cubing,
     .label = QT_TRANSLATE_NOOP("orv::CubingDialog", "큐빙"), .context = "orv::CubingDialog",
     .marker = "//newcubing",
     // How the script opens its runeword block, right after the cubing section.
     .terminator = "\t/* Runeword",
     .lineKey = "Config.Recipes.push", .lineEnd = "]);"},
    {.topic = SettingTopic::Runewords,
     .label = QT_TRANSLATE_NOOP("orv::RunewordDialog", "룬워드"),
     .context = "orv::RunewordDialog",
     .marker = "//newruneword",
     // How the script opens its game options, right after the runeword section.
     .terminator = "\t// Public game options",
     .lineKey = "Config.Runewords.push", .lineEnd = "]);"},
};
// clang-format on

} // namespace

std::span<const SettingEntry> lineListSettings() {
    return kLineListSettings;
}

std::span<const ListEntry> lineLists() {
    return kLineLists;
}

} // namespace orv::catalog
