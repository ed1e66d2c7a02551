/*
 * The Assassin's window is three tables handed to ClassDialog, which builds the frame, check boxes
 * and fields from them and fills them from the script. Positions and sizes are in twips. Rows are
 * sorted by their top, so switches and fields mix: Check3 at 720, Text14 at 1080, Text15 at 1440,
 * then Check4 at 1920 above the two trap lists.
 */
#include "dialogs/classes/assassindialog.h"

#include <array>

namespace orv {

namespace {

// Digits-only entry for the dodge range and HP fields; the trap lists keep the default of any
// text.
constexpr auto kNumber = ValueField::Entry::Number;

// clang-format off
constexpr ClassFrame kFrame = {
    .window = {.name = "Form5",
               .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "어쌔신 전용 스크립트설정"),
               .clientWidth = 5025, .clientHeight = 3195},
    .frame = {.name = "Frame3",
              .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "특수 캐릭터 전용 스크립트 설정"),
              .left = 120, .top = 120, .width = 4815, .height = 3015},
    .heading = {.name = "Label16",
                .text = QT_TRANSLATE_NOOP("orv::ClassDialog", "어쌔신 전용 스크립트"),
                .left = 1320, .top = 360},
};

constexpr std::array<ClassSwitch, 2> kSwitches = {{
    {.box = "Check3", .setting = "Config.Dodge", .top = 720},
    {.box = "Check4", .setting = "Config.UseTraps", .top = 1920},
}};

// A trap list is the text between the key's bracket and "];", edited as a whole and taken at
// any length.
constexpr std::array<ClassField, 4> kFields = {{
    {.box = "Text14", .setting = "Config.DodgeRange", .label = "Label17",
     .top = 1080, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.box = "Text15", .setting = "Config.DodgeHP", .label = "Label18",
     .top = 1440, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.box = "Text16", .setting = "Config.Traps", .label = "Label19",
     .top = 2210, .width = 2055, .labelLeft = 2400},
    {.box = "Text17", .setting = "Config.BossTraps", .label = "Label20",
     .top = 2570, .width = 2055, .labelLeft = 2400},
}};
// clang-format on

} // namespace

// Each table is passed as a span over the constexpr arrays above.
AssassinDialog::AssassinDialog(ScriptDocument& document, PlatformServices& services)
    : ClassDialog(document, services, kFrame, kSwitches, kFields) {}

} // namespace orv
