/*
 * Builds the character window's part of the settings catalog as one compile-time array: for each
 * script key, how the window labels it, what kind of value it holds, what limits its field and the
 * bot keep, and its stock value. The small helpers fill the fields every entry shares, so each
 * entry they make is in the Character topic and, once it has a label, carries the window's
 * translation context. The entries are listed values first, then the switches and gamble items,
 * then settings with no label, which the window never shows but whose range is still known.
 * characterSettings hands the array out as a read-only span.
 */
#include "catalog/settingentry.h"

#include <QtGlobal>

namespace orv::catalog {

namespace {

// Every helper and both hand-written entries set this topic, so the whole array belongs to the
// Character topic.
constexpr SettingTopic kCharacter = SettingTopic::Character;
// The labels are what the character window calls each value: the label beside its box with
// the heading it stands under.
constexpr const char* kContext = "orv::CharacterDialog";

// QT_TRANSLATE_NOOP only marks the text for translation and yields it unchanged. The text is
// stored as written and translated in the ValueField context wherever the notice is shown.
constexpr const char* kMax99 = QT_TRANSLATE_NOOP("orv::ValueField", "99가 최대치입니다.");

// A percent: the bot makes sense of 0 to 100; the window takes two digits.
constexpr SettingLimits kPercent{.bounded = true, .minimum = 0, .maximum = 100};
// Holds the same 0 to 100 range as kPercent, plus the field's length and the notice. All nine
// life, mana and mercenary thresholds at the top of the array use it.
constexpr SettingLimits kPercentField{
    .longest = 2, .notice = kMax99, .bounded = true, .minimum = 0, .maximum = 100};

// The values, then the switches and gamble items. The thresholds of life, mana and the
// mercenary are percents; a skill is a number, -1 for none; an inventory row is ten 0s and 1s.
// A number, with what the window takes and the range the bot makes sense of.
constexpr SettingEntry number(const char* key, const char* label, SettingLimits limits,
                              const char* stock = nullptr) {
    // The context is set only when there is a label. The unlabelled settings at the end of the
    // array therefore carry neither a label nor a context, and nothing about them is ever
    // translated.
    return {.topic = kCharacter,
            .kind = SettingKind::WholeNumber,
            .key = key,
            .label = label,
            .context = label ? kContext : nullptr,
            .limits = limits,
            .stock = stock};
}

// No limits are given, so the entry keeps the defaults of SettingLimits. The stock is the literal
// script word, either "true" or "false".
constexpr SettingEntry onOff(const char* key, const char* label, const char* stock = nullptr) {
    return {.topic = kCharacter,
            .kind = SettingKind::TrueFalse,
            .key = key,
            .label = label,
            .context = kContext,
            .stock = stock};
}

// Used for kinds that need no limits, such as the belt columns. Their stock keeps the quotes
// exactly as the script writes them, for example "\"hp\"".
constexpr SettingEntry value(SettingKind kind, const char* key, const char* label,
                             const char* stock = nullptr) {
    return {.topic = kCharacter,
            .kind = kind,
            .key = key,
            .label = label,
            .context = kContext,
            .stock = stock};
}

// An inventory row: ten 0s and 1s, one per column (1 keeps what lies there).
constexpr SettingEntry row(const char* key, const char* label, const char* stock) {
    // numberItems marks each item of the array as a number. The stock is the whole bracketed list
    // as it stands in the script, ten items long.
    return {.topic = kCharacter,
            .kind = SettingKind::Array,
            .key = key,
            .label = label,
            .context = kContext,
            .limits = {.numberItems = true},
            .stock = stock};
}

// A gamble item is on while its push line is live, off while it is commented out.
constexpr SettingEntry gambleItem(const char* label, const char* offLine, const char* onLine) {
    // Every gamble item shares the key Config.GambleItems, so the key alone cannot tell them
    // apart. The id is set to the live push line, which is unique to each item. falseLine and
    // trueLine are whole lines that are swapped to turn an item off or on.
    return {.topic = kCharacter,
            .kind = SettingKind::Switch,
            .key = "Config.GambleItems",
            .label = label,
            .context = kContext,
            .falseLine = offLine,
            .trueLine = onLine,
            .id = onLine};
}

// clang-format off
constexpr SettingEntry kCharacterSettings[] = {
    number("Config.HealHP",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "포탈 치킨 설정 HP"), kPercentField, "50"),
    number("Config.HealMP",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "포탈 치킨 설정 MP"), kPercentField, "0"),
    number("Config.LifeChicken",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "캐릭터 치킨 설정 HP"), kPercentField, "30"),
    number("Config.ManaChicken",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "캐릭터 치킨 설정 MP"), kPercentField, "0"),
    number("Config.UseHP",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "포션 설정 HP"), kPercentField, "75"),
    number("Config.UseMP",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "포션 설정 MP"), kPercentField, "30"),
    number("Config.UseRejuvHP",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "포션 설정 RV"), kPercentField, "40"),
    number("Config.UseMercHP",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "용병 포션 설정 HP"), kPercentField, "75"),
    number("Config.UseMercRejuv",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "용병 포션 설정 RV"), kPercentField, "10"),
    number("Config.StashGold", QT_TRANSLATE_NOOP("orv::CharacterDialog", "골드 소지량"),
           {.longest = 7, .notice = QT_TRANSLATE_NOOP("orv::ValueField", "최대골드소지량은 백만단위입니다.")}, "100000"),
    number("Config.GambleGoldStart", QT_TRANSLATE_NOOP("orv::CharacterDialog", "도박 시작금액"),
           {.longest = 7, .notice = QT_TRANSLATE_NOOP("orv::ValueField", "최대 시작금액은 백만단위 입니다.")}, "1000000"),
    number("Config.GambleGoldStop", QT_TRANSLATE_NOOP("orv::CharacterDialog", "도박 종료금액"),
           {.longest = 7, .notice = QT_TRANSLATE_NOOP("orv::ValueField", "최대 종료금액은 백만단위 입니다.")}, "500000"),
    row("Config.Inventory[0]",
          QT_TRANSLATE_NOOP("orv::CharacterDialog", "인벤토리 첫째줄"), "[1,1,1,1,1,1,1,1,1,1]"),
    row("Config.Inventory[1]",
          QT_TRANSLATE_NOOP("orv::CharacterDialog", "인벤토리 둘째줄"), "[1,1,1,1,1,1,1,1,1,1]"),
    row("Config.Inventory[2]",
          QT_TRANSLATE_NOOP("orv::CharacterDialog", "인벤토리 셋째줄"), "[1,1,1,1,1,1,1,1,0,0]"),
    row("Config.Inventory[3]",
          QT_TRANSLATE_NOOP("orv::CharacterDialog", "인벤토리 넷째줄"), "[1,1,1,1,1,1,1,1,0,0]"),
    {.topic = kCharacter, .kind = SettingKind::PushList, .key = "Config.PickitFiles", .label = QT_TRANSLATE_NOOP("orv::CharacterDialog", "사용할 아이템 이니 NIP파일 제목"),
     .context = kContext, .prefix = "Config.PickitFiles.push(", .terminator = ");"},
    value(SettingKind::Text, "Config.BeltColumn[0]",
          QT_TRANSLATE_NOOP("orv::CharacterDialog", "벨트 첫째칸"), "\"hp\""),
    value(SettingKind::Text, "Config.BeltColumn[1]",
          QT_TRANSLATE_NOOP("orv::CharacterDialog", "벨트 둘째칸"), "\"mp\""),
    value(SettingKind::Text, "Config.BeltColumn[2]",
          QT_TRANSLATE_NOOP("orv::CharacterDialog", "벨트 셋째칸"), "\"rv\""),
    value(SettingKind::Text, "Config.BeltColumn[3]",
          QT_TRANSLATE_NOOP("orv::CharacterDialog", "벨트 넷째칸"), "\"rv\""),
    number("Config.SoJWaitTime", QT_TRANSLATE_NOOP("orv::CharacterDialog", "마을에서 대기할시간"),
           {.longest = 2, .notice = QT_TRANSLATE_NOOP("orv::ValueField", "최대 99분까지 가능합니다.")}, "5"),
    number("Config.AttackSkill[0]", QT_TRANSLATE_NOOP("orv::CharacterDialog", "사전공격스킬"), {}, "-1"),
    number("Config.AttackSkill[1]",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "보스에대한 기본기술"), {}, "112"),
    number("Config.AttackSkill[2]",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "보스에대한 기본오라"), {}, "113"),
    number("Config.AttackSkill[3]",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "다른사람에게 기본기술"), {}, "112"),
    number("Config.AttackSkill[4]",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "다른사람에게 기본오라"), {}, "113"),
    number("Config.AttackSkill[5]",
           QT_TRANSLATE_NOOP("orv::CharacterDialog", "면역인경우 2차스킬"), {}, "101"),
    number("Config.AttackSkill[6]", QT_TRANSLATE_NOOP("orv::CharacterDialog", "2차 오라"), {}, "120"),
    onOff("Config.Gamble", QT_TRANSLATE_NOOP("orv::CharacterDialog", "도박"), "true"),
    gambleItem(QT_TRANSLATE_NOOP("orv::CharacterDialog", "링"), "//Config.GambleItems.push(\"Ring\");",
               "Config.GambleItems.push(\"Ring\");"),
    gambleItem(QT_TRANSLATE_NOOP("orv::CharacterDialog", "아뮬렛"), "//Config.GambleItems.push(\"Amulet\");",
               "Config.GambleItems.push(\"Amulet\");"),
    gambleItem(QT_TRANSLATE_NOOP("orv::CharacterDialog", "써클렛"), "//Config.GambleItems.push(\"Circlet\");",
               "Config.GambleItems.push(\"Circlet\");"),
    gambleItem(QT_TRANSLATE_NOOP("orv::CharacterDialog", "코로넷"), "//Config.GambleItems.push(\"Coronet\");",
               "Config.GambleItems.push(\"Coronet\");"),
    onOff("Config.OpenChests", QT_TRANSLATE_NOOP("orv::CharacterDialog", "상자열기"), "false"),
    onOff("Config.AutoMap", QT_TRANSLATE_NOOP("orv::CharacterDialog", "맵핵"), "true"),
    onOff("Config.PacketShopping", QT_TRANSLATE_NOOP("orv::CharacterDialog", "패킷쇼핑"), "false"),
    onOff("Config.MiniShopBot", QT_TRANSLATE_NOOP("orv::CharacterDialog", "샵봇"), "true"),
    // Clearing every monster type is the value 0; 0xF is the bot's default mask.
    {.topic = kCharacter, .kind = SettingKind::Switch, .key = "Config.ClearType", .label = QT_TRANSLATE_NOOP("orv::CharacterDialog", "몬스터 클리어 타입"),
     .context = kContext, .falseLine = "Config.ClearType = 0xF;", .trueLine = "Config.ClearType = 0;", .stock = "0xF"},
    onOff("Config.LogExperience", QT_TRANSLATE_NOOP("orv::CharacterDialog", "경험치로그기록"), "false"),
    onOff("Config.StopOnDClone", QT_TRANSLATE_NOOP("orv::CharacterDialog", "조던 팔리면 마을대기"), "true"),
    onOff("Config.KillDclone", QT_TRANSLATE_NOOP("orv::CharacterDialog", "우버잡기"), "false"),
    // Settings no window shows, known for the range the bot makes sense of.
    number("Config.UseRejuvMP", nullptr, kPercent),
    number("Config.MercChicken", nullptr, kPercent),
    number("Config.TownHP", nullptr, kPercent),
    number("Config.TownMP", nullptr, kPercent),
};
// clang-format on

} // namespace

// The span views the static array, so it stays valid for the whole run of the program. Its order
// is the order the entries are written in above.
std::span<const SettingEntry> characterSettings() {
    return kCharacterSettings;
}

} // namespace orv::catalog
