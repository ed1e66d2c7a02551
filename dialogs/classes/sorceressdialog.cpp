#include "dialogs/classes/sorceressdialog.h"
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
    .window = {.name = "Form6",
               .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "소서리스 전용 스크립트설정"),
               .clientWidth = 4065, .clientHeight = 2115},
    .frame = {.name = "Frame1",
              .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "특수 캐릭터 전용 스크립트 설정"),
              .left = 120, .top = 120, .width = 3855, .height = 1935},
    .heading = {.name = "Label1",
                .text = QT_TRANSLATE_NOOP("orv::ClassDialog", "소서리스 전용 스크립트"),
                .left = 960, .top = 360},
};

constexpr std::array<ClassSwitch, 1> kSwitches = {{
    {.row = {"Check1", QT_TRANSLATE_NOOP("orv::ClassDialog", "닷지"),
             "Config.Dodge = false;", "Config.Dodge = true;"},
     .top = 720},
}};

constexpr std::array<ClassField, 2> kFields = {{
    {.row = {"Text1", "Config.DodgeRange = ", ";", 2, kMax99},
     .label = "Label2", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "몬스터와의 거리"),
     .top = 1080, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.row = {"Text2", "Config.DodgeHP = ", ";", 3, kMax100},
     .label = "Label3", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "보다 적을경우 회피"),
     .top = 1440, .width = 855, .labelLeft = 1200, .entry = kNumber},
}};
// clang-format on

} // namespace

SorceressDialog::SorceressDialog(ScriptDocument& document, PlatformServices& services)
    : ClassDialog(document, services, kFrame, kSwitches, kFields) {}

void addSorceressSettings(KnownSettings& known) {
    for (const ClassSwitch& entry : kSwitches)
        addSwitchRow(known, entry.row, kClassTexts);
    for (const ClassField& field : kFields)
        addFieldRow(known, field.row, field.caption, kClassTexts);
}

} // namespace orv
