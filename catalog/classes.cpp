#include "catalog/settingentry.h"

#include <QtGlobal>

namespace orv::catalog {

namespace {

constexpr SettingTopic kClasses = SettingTopic::ClassExtras;
// The labels are what the class windows write beside each box.
constexpr const char* kContext = "orv::ClassDialog";

constexpr const char* kMax99 = QT_TRANSLATE_NOOP("orv::ValueField", "99가 최대치입니다.");
constexpr const char* kMax100 = QT_TRANSLATE_NOOP("orv::ValueField", "100이 최대치입니다.");
constexpr const char* kMax999 = QT_TRANSLATE_NOOP("orv::ValueField", "999가 최대치입니다.");
constexpr const char* kTooLong =
    QT_TRANSLATE_NOOP("orv::ValueField", "글자수가 최대치를 넘었습니다.");

// Two digits in the window, any count for the bot.
constexpr SettingLimits kTwoDigits{.longest = 2, .notice = kMax99};
// A percent: the window takes three digits.
constexpr SettingLimits kPercentField{
    .longest = 3, .notice = kMax100, .bounded = true, .minimum = 0, .maximum = 100};
// A list of skill numbers.
constexpr SettingLimits kSkillList{.numberItems = true};
// A count of summons, a number or "max": four characters.
constexpr SettingLimits kSummons{.longest = 4, .notice = kTooLong};

// The settings of the necromancer's, the assassin's and the sorceress' windows; the dodge
// settings are shared by all three. Only the number of characters is checked in the windows:
// the boss and monster curse share the length of three, each with its own notice. Curses and
// corpse explosion are skill numbers (0 for none); a golem is also named ("Clay") and a summon
// count may be "max". A trap list is what stands between the key's bracket and "];".
// clang-format off
constexpr SettingEntry kClassSettings[] = {
    {.topic = kClasses, .kind = SettingKind::TrueFalse, .key = "Config.Dodge",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "닷지"), .context = kContext,
     .stock = "false"},
    {.topic = kClasses, .kind = SettingKind::WholeNumber, .key = "Config.DodgeRange",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "몬스터와의 거리"), .context = kContext,
     .limits = kTwoDigits, .stock = "15"},
    {.topic = kClasses, .kind = SettingKind::WholeNumber, .key = "Config.DodgeHP",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "보다 적을경우 회피"), .context = kContext,
     .limits = kPercentField, .stock = "100"},
    {.topic = kClasses, .kind = SettingKind::WholeNumber, .key = "Config.Curse[0]",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "보스 저주"), .context = kContext,
     .limits = {.longest = 3, .notice = kTooLong}, .stock = "87"},
    {.topic = kClasses, .kind = SettingKind::WholeNumber, .key = "Config.Curse[1]",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "몬스터 저주"), .context = kContext,
     .limits = {.longest = 3, .notice = kMax999}, .stock = "66"},
    {.topic = kClasses, .kind = SettingKind::WholeNumber, .key = "Config.ExplodeCorpses",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "시체폭발"), .context = kContext,
     .limits = kTwoDigits, .stock = "74"},
    {.topic = kClasses, .kind = SettingKind::NumberOrText, .key = "Config.Golem",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "골렘"), .context = kContext,
     .limits = {.longest = 7, .notice = kTooLong}, .stock = "\"Clay\""},
    {.topic = kClasses, .kind = SettingKind::NumberOrText, .key = "Config.Skeletons",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "스켈레톤"), .context = kContext,
     .limits = kSummons, .stock = "12"},
    {.topic = kClasses, .kind = SettingKind::NumberOrText, .key = "Config.SkeletonMages",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "스켈레톤 마법사"), .context = kContext,
     .limits = kSummons, .stock = "8"},
    {.topic = kClasses, .kind = SettingKind::NumberOrText, .key = "Config.Revives",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "리바이브"), .context = kContext,
     .limits = kSummons, .stock = "4"},
    {.topic = kClasses, .kind = SettingKind::WholeNumber, .key = "Config.PoisonNovaDelay",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "포이즌노바 시간지연"), .context = kContext,
     .limits = kTwoDigits, .stock = "2"},
    {.topic = kClasses, .kind = SettingKind::WholeNumber, .key = "Config.IronGolemChicken",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "아이언골렘 치킨"), .context = kContext,
     .limits = {.longest = 2, .notice = kMax99, .bounded = true, .minimum = 0, .maximum = 100},
     .stock = "35"},
    {.topic = kClasses, .kind = SettingKind::TrueFalse, .key = "Config.UseTraps",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "트랩 사용"), .context = kContext,
     .stock = "true"},
    {.topic = kClasses, .kind = SettingKind::Array, .key = "Config.Traps",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "액트보스 제외 모든 함정스킬"),
     .context = kContext, .prefix = "Config.Traps = [", .terminator = "];",
     .limits = kSkillList, .stock = "[271, 271, 271, 276, 276]"},
    {.topic = kClasses, .kind = SettingKind::Array, .key = "Config.BossTraps",
     .label = QT_TRANSLATE_NOOP("orv::ClassDialog", "액트보스 시전 함정스킬"),
     .context = kContext, .prefix = "Config.BossTraps = [", .terminator = "];",
     .limits = kSkillList, .stock = "[271, 271, 271, 271, 271]"},
};
// clang-format on

} // namespace

std::span<const SettingEntry> classSettings() {
    return kClassSettings;
}

} // namespace orv::catalog
