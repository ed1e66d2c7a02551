#include "dialogs/classes/necromancerdialog.h"
#include "dialogs/common/rowsettings.h"

#include <array>

namespace orv {

namespace {

constexpr auto kNumber = ValueField::Entry::Number;

// What the input check tells (ValueField shows it in the language in use).
constexpr const char* kMax99 = QT_TRANSLATE_NOOP("orv::ValueField", "99가 최대치입니다.");
constexpr const char* kMax100 = QT_TRANSLATE_NOOP("orv::ValueField", "100이 최대치입니다.");
constexpr const char* kMax999 = QT_TRANSLATE_NOOP("orv::ValueField", "999가 최대치입니다.");
constexpr const char* kTooLong =
    QT_TRANSLATE_NOOP("orv::ValueField", "글자수가 최대치를 넘었습니다.");

// clang-format off
constexpr ClassFrame kFrame = {
    .window = {.name = "Form4",
               .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "네크로맨서 전용 스크립트설정"),
               .clientWidth = 3360, .clientHeight = 5580},
    .frame = {.name = "Frame2",
              .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "특수 캐릭터 전용 스크립트 설정"),
              .left = 120, .top = 120, .width = 3135, .height = 5415},
    .heading = {.name = "Label4",
                .text = QT_TRANSLATE_NOOP("orv::ClassDialog", "네크로맨서 전용 스크립트"),
                .left = 600, .top = 360},
};

constexpr std::array<ClassSwitch, 1> kSwitches = {{
    {.row = {"Check2", QT_TRANSLATE_NOOP("orv::ClassDialog", "닷지"),
             "Config.Dodge = false;", "Config.Dodge = true;"},
     .top = 720},
}};

// Only the number of characters is checked: the boss and monster curse share the length of
// three, each with its own notice, and "100이 최대치입니다." lets any three characters pass.
// Curses and corpse explosion are skill numbers (0 for none), the rest counts and percents;
// a golem is also named ("Clay") and a summon count may be "max", so those take any text.
constexpr std::array<ClassField, 11> kFields = {{
    {.row = {"Text3", "Config.DodgeRange = ", ";", 2, kMax99},
     .label = "Label5", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "몬스터와의 거리"),
     .top = 1080, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.row = {"Text4", "Config.DodgeHP = ", ";", 3, kMax100},
     .label = "Label6", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "보다 적을경우 회피"),
     .top = 1440, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.row = {"Text5", "Config.Curse[0] = ", ";", 3, kTooLong},
     .label = "Label7", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "보스 저주"),
     .top = 1920, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.row = {"Text6", "Config.Curse[1] = ", ";", 3, kMax999},
     .label = "Label8", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "몬스터 저주"),
     .top = 2280, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.row = {"Text7", "Config.ExplodeCorpses = ", ";", 2, kMax99},
     .label = "Label9", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "시체폭발"),
     .top = 2760, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.row = {"Text8", "Config.Golem = ", ";", 7, kTooLong},
     .label = "Label10", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "골렘"),
     .top = 3120, .width = 855, .labelLeft = 1200},
    {.row = {"Text9", "Config.Skeletons = ", ";", 4, kTooLong},
     .label = "Label11", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "스켈레톤"),
     .top = 3480, .width = 855, .labelLeft = 1200},
    {.row = {"Text10", "Config.SkeletonMages = ", ";", 4, kTooLong},
     .label = "Label12", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "스켈레톤 마법사"),
     .top = 3840, .width = 855, .labelLeft = 1200},
    {.row = {"Text11", "Config.Revives = ", ";", 4, kTooLong},
     .label = "Label13", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "리바이브"),
     .top = 4200, .width = 855, .labelLeft = 1200},
    {.row = {"Text12", "Config.PoisonNovaDelay = ", ";", 2, kMax99},
     .label = "Label14", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "포이즌노바 시간지연"),
     .top = 4560, .width = 855, .labelLeft = 1200, .entry = kNumber},
    {.row = {"Text13", "Config.IronGolemChicken = ", ";", 2, kMax99},
     .label = "Label15", .caption = QT_TRANSLATE_NOOP("orv::ClassDialog", "아이언골렘 치킨"),
     .top = 4920, .width = 855, .labelLeft = 1200, .entry = kNumber},
}};
// clang-format on

} // namespace

NecromancerDialog::NecromancerDialog(ScriptDocument& document, PlatformServices& services)
    : ClassDialog(document, services, kFrame, kSwitches, kFields) {}

void addNecromancerSettings(KnownSettings& known) {
    for (const ClassSwitch& entry : kSwitches)
        addSwitchRow(known, entry.row, kClassTexts);
    for (const ClassField& field : kFields)
        addFieldRow(known, field.row, field.caption, kClassTexts);
}

} // namespace orv
