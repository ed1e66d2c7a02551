/*
 * Supplies the catalog's hunting settings as one compile-time table, in the order of the window's
 * boxes. Forty of its 41 entries are true/false run switches built by run(). The Summoner's
 * clear-any-area list is the one Switch entry: it writes one of two whole lines rather than a
 * true/false value. Every entry carries the Hunting topic and the kHunting context.
 * huntingSettings() only hands out a read-only view of that table, so readers see the entries in
 * table order.
 */
#include "catalog/settingentry.h"

#include <QtGlobal>

namespace orv::catalog {

namespace {

// Stored as each entry's context. It must stay equal to the literal written in every label's
// QT_TRANSLATE_NOOP below. That literal is what marks the label under a context for translation,
// so the two have to match for an entry's label to be found.
constexpr const char* kHunting = "orv::HuntingDialog";

// A run the bot switches with `Scripts.<name> = true;` or `... = false;`; label is what its
// steps call it ("바알 사냥: 꺼짐 → 켜짐").
constexpr SettingEntry run(const char* key, const char* label, const char* stock = nullptr) {
    // Designated initializers have to follow the declaration order of SettingEntry's members, and
    // each member not named here keeps its default. A stock left as nullptr means no stock value,
    // but every call below passes "true" or "false". Being constexpr, the whole table is built at
    // compile time.
    return {.topic = SettingTopic::Hunting,
            .kind = SettingKind::TrueFalse,
            .key = key,
            .label = label,
            .context = kHunting,
            .stock = stock};
}

// The runs in the order of the window's boxes. A run is named after what the bot runs: the
// box captioned after Griswold switches the Rakanishu run.
// clang-format off
constexpr SettingEntry kHuntingSettings[] = {
    run("Scripts.Corpsefire", QT_TRANSLATE_NOOP("orv::HuntingDialog", "불타는 시체 사냥"), "false"),
    run("Scripts.Mausoleum", QT_TRANSLATE_NOOP("orv::HuntingDialog", "머설리엄 사냥"), "false"),
    run("Scripts.Rakanishu", QT_TRANSLATE_NOOP("orv::HuntingDialog", "라카니쉬 사냥"), "true"),
    run("Scripts.UndergroundPassage", QT_TRANSLATE_NOOP("orv::HuntingDialog", "지하통로 사냥"), "false"),
    run("Scripts.Coldcrow", QT_TRANSLATE_NOOP("orv::HuntingDialog", "콜드크로우 사냥"), "false"),
    run("Scripts.Tristram", QT_TRANSLATE_NOOP("orv::HuntingDialog", "트리스트럼 사냥"), "false"),
    run("Scripts.Pit", QT_TRANSLATE_NOOP("orv::HuntingDialog", "피트 사냥"), "false"),
    run("Scripts.Treehead", QT_TRANSLATE_NOOP("orv::HuntingDialog", "트리헤드 사냥"), "false"),
    run("Scripts.Smith", QT_TRANSLATE_NOOP("orv::HuntingDialog", "스미스 사냥"), "false"),
    run("Scripts.BoneAsh", QT_TRANSLATE_NOOP("orv::HuntingDialog", "본애쉬 사냥"), "false"),
    run("Scripts.Countess", QT_TRANSLATE_NOOP("orv::HuntingDialog", "카운테스 사냥"), "true"),
    run("Scripts.Andariel", QT_TRANSLATE_NOOP("orv::HuntingDialog", "안다리엘 사냥"), "true"),
    run("Scripts.Cows", QT_TRANSLATE_NOOP("orv::HuntingDialog", "카우 사냥"), "false"),
    run("Scripts.Radament", QT_TRANSLATE_NOOP("orv::HuntingDialog", "라다먼트 사냥"), "false"),
    run("Scripts.Coldworm", QT_TRANSLATE_NOOP("orv::HuntingDialog", "콜드웜 사냥"), "false"),
    run("Scripts.AncientTunnels", QT_TRANSLATE_NOOP("orv::HuntingDialog", "고대하수도 사냥"), "true"),
    run("Scripts.Summoner", QT_TRANSLATE_NOOP("orv::HuntingDialog", "소환술사 사냥"), "true"),
    run("Scripts.Tombs", QT_TRANSLATE_NOOP("orv::HuntingDialog", "탈라샤무덤 사냥"), "false"),
    run("Scripts.Duriel", QT_TRANSLATE_NOOP("orv::HuntingDialog", "듀리엘 사냥"), "false"),
    // The Summoner's run clearing any area: only area 74, or none.
    {.topic = SettingTopic::Hunting, .kind = SettingKind::Switch,
     .key = "Config.ClearAnyArea.AreaList",
     .label = QT_TRANSLATE_NOOP("orv::HuntingDialog", "소환술사 전체사냥"), .context = kHunting,
     .falseLine = "Config.ClearAnyArea.AreaList = [];",
     .trueLine = "Config.ClearAnyArea.AreaList = [74];", .stock = "[74]"},
    run("Scripts.Stormtree", QT_TRANSLATE_NOOP("orv::HuntingDialog", "스톰트리 사냥"), "false"),
    run("Scripts.KurastTemples", QT_TRANSLATE_NOOP("orv::HuntingDialog", "쿠라스트 사냥"), "true"),
    run("Scripts.Icehawk", QT_TRANSLATE_NOOP("orv::HuntingDialog", "아이스호크 사냥"), "false"),
    run("Scripts.Endugu", QT_TRANSLATE_NOOP("orv::HuntingDialog", "엔두구 사냥"), "false"),
    run("Scripts.Travincal", QT_TRANSLATE_NOOP("orv::HuntingDialog", "트라빈컬 사냥"), "true"),
    run("Scripts.Mephisto", QT_TRANSLATE_NOOP("orv::HuntingDialog", "메피스토 사냥"), "true"),
    run("Scripts.OuterSteppes", QT_TRANSLATE_NOOP("orv::HuntingDialog", "외각대초원 사냥"), "false"),
    run("Scripts.Izual", QT_TRANSLATE_NOOP("orv::HuntingDialog", "이주얼 사냥"), "false"),
    run("Scripts.Hephasto", QT_TRANSLATE_NOOP("orv::HuntingDialog", "헤파스토 사냥"), "false"),
    run("Scripts.Diablo", QT_TRANSLATE_NOOP("orv::HuntingDialog", "디아블로 사냥"), "true"),
    run("Scripts.Pindleskin", QT_TRANSLATE_NOOP("orv::HuntingDialog", "핀들스킨 사냥"), "true"),
    run("Scripts.Nihlathak", QT_TRANSLATE_NOOP("orv::HuntingDialog", "니라트하크 사냥"), "false"),
    run("Scripts.Eldritch", QT_TRANSLATE_NOOP("orv::HuntingDialog", "엘드리치 사냥"), "false"),
    run("Scripts.Eyeback", QT_TRANSLATE_NOOP("orv::HuntingDialog", "아이백 사냥"), "false"),
    run("Scripts.SharpTooth", QT_TRANSLATE_NOOP("orv::HuntingDialog", "샤프투쓰 사냥"), "false"),
    run("Scripts.Abaddon", QT_TRANSLATE_NOOP("orv::HuntingDialog", "어배던 사냥"), "false"),
    run("Scripts.Frozenstein", QT_TRANSLATE_NOOP("orv::HuntingDialog", "프로즌스타인 사냥"), "false"),
    run("Scripts.Bonesaw", QT_TRANSLATE_NOOP("orv::HuntingDialog", "본소우 사냥"), "false"),
    run("Scripts.Snapchip", QT_TRANSLATE_NOOP("orv::HuntingDialog", "스냅치프 사냥"), "false"),
    run("Scripts.Worldstone", QT_TRANSLATE_NOOP("orv::HuntingDialog", "월드쓰론 사냥"), "false"),
    run("Scripts.Baal", QT_TRANSLATE_NOOP("orv::HuntingDialog", "바알 사냥"), "true"),
};
// clang-format on

} // namespace

// Returns a span over the array's 41 entries, which lives in static storage for the whole program.
// The span can therefore be kept by its callers and never dangles.
std::span<const SettingEntry> huntingSettings() {
    // The array converts to the span with no copy, and the span takes its length from the array's
    // own size. Adding or removing an entry above therefore needs no change here.
    return kHuntingSettings;
}

} // namespace orv::catalog
