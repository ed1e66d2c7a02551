#include "dialogs/cubing/cubingdialog.h"
#include "dialogs/common/rowsettings.h"

namespace orv {

namespace {

// What each selector entry writes into the recipe line. Pieces are joined as they stand.

// gem, rune or token: the line head
constexpr Piece kGemRuneTokenHeads[] = {
    {"퍼보석", "Config.Recipes.push([Recipe.Gem, "},
    {"룬", "Config.Recipes.push([Recipe.Rune, "},
    {"면죄", "Config.Recipes.push([Recipe.Token]);"},
};

// the gem or rune to upgrade
constexpr Piece kGemsAndRunes[] = {
    {"면죄", ""},
    {"자수정", R"("Flawless Amethyst"]);)"},
    {"토파즈", R"("Flawless Topaz"]);)"},
    {"사파이어", R"("Flawless Sapphire"]);)"},
    {"에메랄드", R"("Flawless Emerald"]);)"},
    {"루비", R"("Flawless Ruby"]);)"},
    {"다이아몬드", R"("Flawless Diamond"]);)"},
    {"스컬", R"("Flawless Skull"]);)"},
    {"엘드룬", R"("EldRune"]);)"},
    {"티르룬", R"("TirRune"]);)"},
    {"네프룬", R"("NefRune"]);)"},
    {"에드룬", R"("EthRune"]);)"},
    {"아이드룬", R"("IthRune"]);)"},
    {"탈룬", R"("TalRune"]);)"},
    {"랄룬", R"("RalRune"]);)"},
    {"오르트룬", R"("OrtRune"]);)"},
    {"주울룬", R"("ThulRune"]);)"},
    {"앰룬", R"("AmnRune"]);)"},
    {"솔룬", R"("SolRune"]);)"},
    {"샤에룬", R"("ShaelRune"]);)"},
    {"돌룬", R"("DolRune"]);)"},
    {"헬룬", R"("HelRune"]);)"},
    {"포룬", R"("IoRune"]);)"},
    {"럼룬", R"("LumRune"]);)"},
    {"코룬", R"("KoRune"]);)"},
    {"팔룬", R"("FalRune"]);)"},
    {"렘룬", R"("LemRune"]);)"},
    {"풀룬", R"("PulRune"]);)"},
    {"움룬", R"("UmRune"]);)"},
    {"말룬", R"("MalRune"]);)"},
    {"아이스트룬", R"("IstRune"]);)"},
    {"굴룬", R"("GulRune"]);)"},
    {"벡스룬", R"("VexRune"]);)"},
    {"오움룬", R"("OhmRune"]);)"},
    {"로룬", R"("LoRune"]);)"},
    {"수르룬", R"("SurRune"]);)"},
    {"베르룬", R"("BerRune"]);)"},
    {"조룬", R"("JahRune"]);)"},
    {"차암룬", R"("ChamRune"]);)"},
    {"조드룬", R"("ZodRune"]);)"},
};

// craft: the line head
constexpr Piece kCraftHeads[] = {
    {"히트파워", "Config.Recipes.push([Recipe.HitPower."},
    {"블러드", "Config.Recipes.push([Recipe.Blood."},
    {"캐스터", "Config.Recipes.push([Recipe.Caster."},
};

// the crafted item's slot
constexpr Piece kCraftedSlots[] = {
    {"헬름", "Helm, "},      {"부츠", "boots, "},  {"글러브", "Gloves, "},
    {"벨트", "belt, "},      {"쉴드", "shield, "}, {"아머", "armor, "},
    {"아뮬렛", "Amulet]);"}, {"링", "Ring]);"},    {"웨폰", "weapon, "},
};

// the base item to craft with
constexpr Piece kCraftBases[] = {
    {"없음", ""},
    {"풀헬름", R"("fullhelm"]);)"},
    {"배서넷", R"("basinet"]);)"},
    {"자이언트칸크", R"("giantconch"]);)"},
    {"캐스크", R"("casque"]);)"},
    {"아메트", R"("armet"]);)"},
    {"데스마스크", R"("deathmask"]);)"},
    {"데몬헤드마스크", R"("demonhead"]);)"},
    {"체인부츠", R"("chainboots"]);)"},
    {"메쉬부츠", R"("meshboots"]);)"},
    {"본위브부츠", R"("boneweaveboots"]);)"},
    {"라이트플레이트부츠", R"("lightplatedboots"]);)"},
    {"배틀부츠", R"("battleboots"]);)"},
    {"미러드부츠", R"("mirroredboots"]);)"},
    {"데몬하이드부츠", R"("demonhideboots"]);)"},
    {"와이엄하이드부츠", R"("wyrmhideboots"]);)"},
    {"체인글러브", R"("chaingloves"]);)"},
    {"헤비브레이서", R"("heavybracers"]);)"},
    {"뱀브레이서", R"("Vambraces"]);)"},
    {"샤크스킨글러브", R"("sharkskingloves"]);)"},
    {"뱀파이어본", R"("vampirebonegloves"]);)"},
    {"래더글러브", R"("leathergloves"]);)"},
    {"데몬하이드글러브", R"("demonhidegloves"]);)"},
    {"브램블미트", R"("bramblemitts"]);)"},
    {"헤비벨트", R"("heavybelt"]);)"},
    {"배틀벨트", R"("battlebelt"]);)"},
    {"트롤벨트", R"("trollbelt"]);)"},
    {"메쉬벨트", R"("meshbelt"]);)"},
    {"미스릴코일", R"("mithrilcoil"]);)"},
    {"라이트벨트", R"("lightbelt"]);)"},
    {"샤크스킨벨트", R"("sharkskinbelt"]);)"},
    {"뱀파이어팽벨트", R"("vampirefangbelt"]);)"},
    {"고딕쉴드", R"("gothicshield"]);)"},
    {"에인션트쉴드", R"("ancientshield"]);)"},
    {"워드쉴드", R"("ward"]);)"},
    {"스파이크", R"("spikedshield"]);)"},
    {"바브드쉴드", R"("barbedshield"]);)"},
    {"블레이드배리어", R"("bladebarrier"]);)"},
    {"스몰쉴드", R"("smallshield"]);)"},
    {"라운드쉴드", R"("roundshield"]);)"},
    {"루나", R"("luna"]);)"},
    {"필드플레이트", R"("fieldplate"]);)"},
    {"샤크투스아머", R"("sharktootharmor"]);)"},
    {"크라컨쉘", R"("krakenshell"]);)"},
    {"플레이트메일", R"("platemail"]);)"},
    {"템플라코트", R"("templarcoat"]);)"},
    {"헬포지플레이트", R"("hellforgeplate"]);)"},
    {"라이트아머", R"("lightplate"]);)"},
    {"메이지플레이트", R"("mageplate"]);)"},
    {"아칸플레이트", R"("archonplate"]);)"},
};

// upgrade: the line head
constexpr Piece kUpgradeHeads[] = {
    {"유니크무기", "Config.Recipes.push([Recipe.Unique.Weapon."},
    {"유니크방어구", "Config.Recipes.push([Recipe.Unique.Armor."},
    {"그랜드참", "Config.Recipes.push([Recipe.Reroll.Magic, "},
};

// the quality tier to upgrade to
constexpr Piece kUpgradeTiers[] = {
    {"익셉셔널", "ToExceptional, "},
    {"엘리트", "ToElite, "},
    {"그랜드참", R"("Grand Charm"]);)"},
};

// the item to upgrade
constexpr Piece kUpgradeItems[] = {
    {"없음", ""},
    {"그림헬름", R"("grimhelm", Roll.NonEth]);)"},
    {"그랜드크라운", R"("grandcrown", Roll.NonEth]);)"},
    {"슬레이어가드", R"("slayerguard", Roll.NonEth]);)"},
    {"토테믹마스크", R"("totemicmask", Roll.NonEth]);)"},
    {"캐스크", R"("casque", Roll.NonEth]);)"},
    {"하이어러팬트트로피", R"("hierophanttrophy", Roll.NonEth]);)"},
    {"길디드쉴드", R"("gildedshield", Roll.NonEth]);)"},
    {"그림쉴드", R"("grimshield", Roll.NonEth]);)"},
    {"서펀트스킨아머", R"("serpentskinarmor", Roll.NonEth]);)"},
    {"퀴래스", R"("cuirass", Roll.NonEth]);)"},
    {"메쉬아머", R"("mesharmor", Roll.NonEth]);)"},
    {"러셋아머", R"("russetarmor", Roll.NonEth]);)"},
    {"템플러코트", R"("templarcoat", Roll.NonEth]);)"},
    {"샤크투쓰아머", R"("sharktootharmor", Roll.NonEth]);)"},
    {"데몬하이드새시", R"("demonhidesash", Roll.NonEth]);)"},
    {"라이트건틀렛", R"("lightgauntlets", Roll.NonEth]);)"},
    {"배틀건틀렛", R"("battlegauntlets", Roll.NonEth]);)"},
    {"워부츠", R"("warboots", Roll.NonEth]);)"},
    {"배틀부츠", R"("battleboots", Roll.NonEth]);)"},
    {"샤크스킨부츠", R"("sharkskinboots", Roll.NonEth]);)"},
    {"라이트플레이트부츠", R"("lightplatedboots", Roll.NonEth]);)"},
    {"고딕보우", R"("gothicbow", Roll.NonEth]);)"},
    {"노에테세레모니얼자벨린", R"("ceremonialjavelin", Roll.NonEth]);)"},
    {"에테세레모니얼자벨린", R"("ceremonialjavelin", Roll.Eth]);)"},
};

// socketing: the line head
constexpr Piece kSocketHeads[] = {
    {"웨폰", "Config.Recipes.push([Recipe.Socket.Weapon, "},
    {"아머", "Config.Recipes.push([Recipe.Socket.Armor, "},
    {"쉴드", "Config.Recipes.push([Recipe.Socket.Shield, "},
};

// the item to socket
constexpr Piece kSocketItems[] = {
    {"쓰레셔", R"("thresher", )"},
    {"크리스탈소드", R"("crystalsword", )"},
    {"프레일", R"("flail", )"},
    {"자이언트쓰레셔", R"("giantthresher", )"},
    {"그레이트폴액스", R"("greatpoleaxe", )"},
    {"버서커액스", R"("berserkeraxe", )"},
    {"패이즈블레이드", R"("phaseblade", )"},
    {"콜로서스블레이드", R"("colossusblade", )"},
    {"그랜드메추리", R"("grandmatronbow", )"},
    {"메추리", R"("matriarchalbow", )"},
    {"쉐도우보우", R"("shadowbow", )"},
    {"다이아몬드보우", R"("diamondbow", )"},
    {"세이크리드아머", R"("sacredarmor", )"},
    {"아칸플레이트", R"("archonplate", )"},
    {"크라컨쉘", R"("krakenshell", )"},
    {"발록스킨", R"("balrogskin", )"},
    {"래커드플레이트", R"("lacqueredplate", )"},
    {"쉐도우플레이트", R"("shadowplate", )"},
    {"메이지플레이트", R"("mageplate", )"},
    {"그레이트허버크", R"("greathauberk", )"},
    {"헬포지플레이트", R"("hellforgeplate", )"},
    {"모너크", R"("monarch", )"},
    {"세이크리드타아지", R"("sacredtarge", )"},
    {"세이크리드론다쉬", R"("sacredrondache", )"},
    {"쿠라스트쉴드", R"("kurastshield", )"},
    {"자카럼쉴드", R"("zakarumshield", )"},
    {"보어텍스쉴드", R"("vortexshield", )"},
};

// ethereal or not
constexpr Piece kEthereal[] = {
    {"에테", "Roll.Eth]);"},
    {"노에테", "Roll.NonEth]);"},
};

constexpr SelectorRow kRows[] = {
    {"Label1", "보석,룬,면죄 :", "Combo1", "Label7", kGemRuneTokenHeads},
    {"Label10", "품목 :", "Combo5", "Label8", kGemsAndRunes},
    {"Label46", "크래프트 :", "Combo2", "Label48", kCraftHeads},
    {"Label47", "품목 :", "Combo3", "Label49", kCraftedSlots},
    {"Label50", "재료 :", "Combo4", "Label57", kCraftBases},
    {"Label51", "업그레이드 :", "Combo6", "Label116", kUpgradeHeads},
    {"Label52", "클래스 :", "Combo7", "Label117", kUpgradeTiers},
    {"Label53", "재료 :", "Combo8", "Label118", kUpgradeItems},
    {"Label54", "소켓뚫기 :", "Combo9", "Label144", kSocketHeads},
    {"Label55", "재료 :", "Combo10", "Label145", kSocketItems},
    {"Label56", "플레이그 :", "Combo11", "Label146", kEthereal},
};

// Gem, rune and token; craft; upgrade; socketing.
constexpr PieceGroup kGroups[] = {
    {{"CandyButton3", "생성", 65, 49}, 0, 2},
    {{"CandyButton4", "생성", 65, 73}, 2, 3},
    {{"CandyButton5", "생성", 65, 73}, 5, 3},
    {{"CandyButton6", "생성", 65, 73}, 8, 3},
};

constexpr LineListForm kForm = {
    .name = "Form7",
    .caption = "큐빙설정",
    .width = 5400,
    .height = 9270,
    .switchCaption = "큐빙사용",
    .falseLine = "Config.Cubing = false;",
    .trueLine = "Config.Cubing = true;",
    .switchFrame = {120, 120, 2535, 735},
    .addButton = {"CandyButton1", "큐빙추가", 81, 41},
    .removeButton = {"CandyButton2", "큐빙제거", 81, 41},
    .builderCaption = "큐빙 추가하기",
    .builderFrame = {120, 960, 5175, 5175},
    .selectorLeft = 1440,
    .selectorWidth = 2535,
    .createLeft = 4080,
    .rows = kRows,
    .groups = kGroups,
    .statusCaption = "큐빙 상태 확인",
    .statusFrame = {120, 6240, 5175, 3015},
    .lineLabel = "Label6",
    .lineLabelCaption = "큐빙",
    .texts =
        {
            .marker = "//newcubing",
            // How the script opens its runeword block, right after the cubing section.
            .terminator = "\t/* Runeword",
            .lineKey = "Config.Recipes.push",
            .lineEnd = "]);",
            .duplicate = "이미 추가 했습니다.",
            .incomplete = "큐빙 라인이 완성되지 않았습니다.",
            .noMarker = "스크립트에 //newcubing 줄이 없습니다.",
            .noSelection = "제거할 큐빙을 선택해주세요.",
            .stepLabel = "큐빙",
        },
};

} // namespace

CubingDialog::CubingDialog(ScriptDocument& document, PlatformServices& services)
    : LineListDialog(document, services, kForm) {}

void addCubingSettings(KnownSettings& known) {
    addListTexts(known, kForm.texts);
}

} // namespace orv
