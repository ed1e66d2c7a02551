#include "dialogs/classes/assassindialog.h"
#include "dialogs/common/rowsettings.h"

#include <array>

namespace orv {

namespace {

constexpr auto kNumber = ValueField::Entry::Number;

// What the input check tells (ValueField shows it in the language in use).
constexpr const char* kMax99 = QT_TRANSLATE_NOOP("orv::ValueField", "99가 최대치입니다.");
constexpr const char* kMax100 = QT_TRANSLATE_NOOP("orv::ValueField", "100이 최대치입니다.");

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
    {.row = {"Check3", QT_TRANSLATE_NOOP("orv::ClassDialog", "닷지"),
             "Config.Dodge = false;", "Config.Dodge = true;"},
     .top = 720},
    {.row = {"Check4", QT_TRANSLATE_NOOP("orv::ClassDialog", "트랩 사용"),
             "Config.UseTraps = false;", "Config.UseTraps = true;"},
     .top = 1920},
}};

// A trap list is the text between the key's bracket and "];", edited as a whole and taken at
// any length.
constexpr std::array<ClassField, 4> kFields = {{
    {.row = {"Text14", "Config.DodgeRange = ", ";", 2, kMax99},
     .label = "Label17", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "몬스터와의 거리"),
     .top = 1080, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.row = {"Text15", "Config.DodgeHP = ", ";", 3, kMax100},
     .label = "Label18", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "보다 적을경우 회피"),
     .top = 1440, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.row = {"Text16", "Config.Traps = [", "];"},
     .label = "Label19",
     .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "액트보스 제외 모든 함정스킬"),
     .top = 2210, .width = 2055, .labelLeft = 2400},
    {.row = {"Text17", "Config.BossTraps = [", "];"},
     .label = "Label20",
     .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "액트보스 시전 함정스킬"),
     .top = 2570, .width = 2055, .labelLeft = 2400},
}};
// clang-format on

} // namespace

AssassinDialog::AssassinDialog(ScriptDocument& document, PlatformServices& services)
    : ClassDialog(document, services, kFrame, kSwitches, kFields) {}

void addAssassinSettings(KnownSettings& known) {
    for (const ClassSwitch& entry : kSwitches)
        addSwitchRow(known, entry.row, kClassTexts);
    for (const ClassField& field : kFields)
        addFieldRow(known, field.row, field.caption, kClassTexts);
}

} // namespace orv
