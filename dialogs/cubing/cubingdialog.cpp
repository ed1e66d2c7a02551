/*
 * Describes the cubing window entirely as data for LineListDialog. Each table pairs a translatable
 * caption with a script fragment. A row puts one table in a labelled drop-down, and a group joins
 * consecutive rows under one create button, concatenating the chosen fragments in row order. For
 * example, the rune head followed by 엘드룬 gives Config.Recipes.push([Recipe.Rune, "EldRune"]);, and
 * HitPower, Helm and the full helm give Config.Recipes.push([Recipe.HitPower.Helm, "fullhelm"]);.
 * A head or slot that already ends in ]); pairs with an empty last piece, as the token head does
 * with 면죄 or the amulet with 없음.
 */
#include "dialogs/cubing/cubingdialog.h"

namespace orv {

namespace {

// What each selector entry writes into the recipe line. Pieces are joined as they stand.
// Every entry, caption and message is source text of the window's translation context
// (kForm.context), which the window shows in the language in use; the pieces are script.

// gem, rune or token: the line head
constexpr Piece kGemRuneTokenHeads[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "퍼보석"), "Config.Recipes.push([Recipe.Gem, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "룬"), "Config.Recipes.push([Recipe.Rune, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "면죄"), "Config.Recipes.push([Recipe.Token]);"},
};

// the gem or rune to upgrade
constexpr Piece kGemsAndRunes[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "면죄"), ""},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "자수정"), R"("Flawless Amethyst"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "토파즈"), R"("Flawless Topaz"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "사파이어"), R"("Flawless Sapphire"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "에메랄드"), R"("Flawless Emerald"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "루비"), R"("Flawless Ruby"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "다이아몬드"), R"("Flawless Diamond"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "스컬"), R"("Flawless Skull"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "엘드룬"), R"("EldRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "티르룬"), R"("TirRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "네프룬"), R"("NefRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "에드룬"), R"("EthRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "아이드룬"), R"("IthRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "탈룬"), R"("TalRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "랄룬"), R"("RalRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "오르트룬"), R"("OrtRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "주울룬"), R"("ThulRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "앰룬"), R"("AmnRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "솔룬"), R"("SolRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "샤에룬"), R"("ShaelRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "돌룬"), R"("DolRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "헬룬"), R"("HelRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "포룬"), R"("IoRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "럼룬"), R"("LumRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "코룬"), R"("KoRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "팔룬"), R"("FalRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "렘룬"), R"("LemRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "풀룬"), R"("PulRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "움룬"), R"("UmRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "말룬"), R"("MalRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "아이스트룬"), R"("IstRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "굴룬"), R"("GulRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "벡스룬"), R"("VexRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "오움룬"), R"("OhmRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "로룬"), R"("LoRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "수르룬"), R"("SurRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "베르룬"), R"("BerRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "조룬"), R"("JahRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "차암룬"), R"("ChamRune"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "조드룬"), R"("ZodRune"]);)"},
};

// craft: the line head
constexpr Piece kCraftHeads[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "히트파워"), "Config.Recipes.push([Recipe.HitPower."},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "블러드"), "Config.Recipes.push([Recipe.Blood."},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "캐스터"), "Config.Recipes.push([Recipe.Caster."},
};

// the crafted item's slot
constexpr Piece kCraftedSlots[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "헬름"), "Helm, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "부츠"), "boots, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "글러브"), "Gloves, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "벨트"), "belt, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "쉴드"), "shield, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "아머"), "armor, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "아뮬렛"), "Amulet]);"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "링"), "Ring]);"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "웨폰"), "weapon, "},
};

// the base item to craft with
constexpr Piece kCraftBases[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "없음"), ""},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "풀헬름"), R"("fullhelm"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "배서넷"), R"("basinet"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "자이언트칸크"), R"("giantconch"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "캐스크"), R"("casque"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "아메트"), R"("armet"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "데스마스크"), R"("deathmask"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "데몬헤드마스크"), R"("demonhead"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "체인부츠"), R"("chainboots"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "메쉬부츠"), R"("meshboots"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "본위브부츠"), R"("boneweaveboots"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "라이트플레이트부츠"), R"("lightplatedboots"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "배틀부츠"), R"("battleboots"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "미러드부츠"), R"("mirroredboots"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "데몬하이드부츠"), R"("demonhideboots"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "와이엄하이드부츠"), R"("wyrmhideboots"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "체인글러브"), R"("chaingloves"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "헤비브레이서"), R"("heavybracers"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "뱀브레이서"), R"("Vambraces"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "샤크스킨글러브"), R"("sharkskingloves"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "뱀파이어본"), R"("vampirebonegloves"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "래더글러브"), R"("leathergloves"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "데몬하이드글러브"), R"("demonhidegloves"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "브램블미트"), R"("bramblemitts"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "헤비벨트"), R"("heavybelt"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "배틀벨트"), R"("battlebelt"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "트롤벨트"), R"("trollbelt"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "메쉬벨트"), R"("meshbelt"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "미스릴코일"), R"("mithrilcoil"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "라이트벨트"), R"("lightbelt"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "샤크스킨벨트"), R"("sharkskinbelt"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "뱀파이어팽벨트"), R"("vampirefangbelt"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "고딕쉴드"), R"("gothicshield"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "에인션트쉴드"), R"("ancientshield"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "워드쉴드"), R"("ward"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "스파이크"), R"("spikedshield"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "바브드쉴드"), R"("barbedshield"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "블레이드배리어"), R"("bladebarrier"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "스몰쉴드"), R"("smallshield"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "라운드쉴드"), R"("roundshield"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "루나"), R"("luna"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "필드플레이트"), R"("fieldplate"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "샤크투스아머"), R"("sharktootharmor"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "크라컨쉘"), R"("krakenshell"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "플레이트메일"), R"("platemail"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "템플라코트"), R"("templarcoat"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "헬포지플레이트"), R"("hellforgeplate"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "라이트아머"), R"("lightplate"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "메이지플레이트"), R"("mageplate"]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "아칸플레이트"), R"("archonplate"]);)"},
};

// upgrade: the line head
constexpr Piece kUpgradeHeads[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "유니크무기"),
     "Config.Recipes.push([Recipe.Unique.Weapon."},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "유니크방어구"),
     "Config.Recipes.push([Recipe.Unique.Armor."},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "그랜드참"),
     "Config.Recipes.push([Recipe.Reroll.Magic, "},
};

// the quality tier to upgrade to
constexpr Piece kUpgradeTiers[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "익셉셔널"), "ToExceptional, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "엘리트"), "ToElite, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "그랜드참"), R"("Grand Charm"]);)"},
};

// the item to upgrade
constexpr Piece kUpgradeItems[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "없음"), ""},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "그림헬름"), R"("grimhelm", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "그랜드크라운"), R"("grandcrown", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "슬레이어가드"), R"("slayerguard", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "토테믹마스크"), R"("totemicmask", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "캐스크"), R"("casque", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "하이어러팬트트로피"),
     R"("hierophanttrophy", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "길디드쉴드"), R"("gildedshield", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "그림쉴드"), R"("grimshield", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "서펀트스킨아머"),
     R"("serpentskinarmor", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "퀴래스"), R"("cuirass", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "메쉬아머"), R"("mesharmor", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "러셋아머"), R"("russetarmor", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "템플러코트"), R"("templarcoat", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "샤크투쓰아머"),
     R"("sharktootharmor", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "데몬하이드새시"),
     R"("demonhidesash", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "라이트건틀렛"), R"("lightgauntlets", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "배틀건틀렛"), R"("battlegauntlets", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "워부츠"), R"("warboots", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "배틀부츠"), R"("battleboots", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "샤크스킨부츠"), R"("sharkskinboots", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "라이트플레이트부츠"),
     R"("lightplatedboots", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "고딕보우"), R"("gothicbow", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "노에테세레모니얼자벨린"),
     R"("ceremonialjavelin", Roll.NonEth]);)"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "에테세레모니얼자벨린"),
     R"("ceremonialjavelin", Roll.Eth]);)"},
};

// socketing: the line head
constexpr Piece kSocketHeads[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "웨폰"), "Config.Recipes.push([Recipe.Socket.Weapon, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "아머"), "Config.Recipes.push([Recipe.Socket.Armor, "},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "쉴드"), "Config.Recipes.push([Recipe.Socket.Shield, "},
};

// the item to socket
constexpr Piece kSocketItems[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "쓰레셔"), R"("thresher", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "크리스탈소드"), R"("crystalsword", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "프레일"), R"("flail", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "자이언트쓰레셔"), R"("giantthresher", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "그레이트폴액스"), R"("greatpoleaxe", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "버서커액스"), R"("berserkeraxe", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "패이즈블레이드"), R"("phaseblade", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "콜로서스블레이드"), R"("colossusblade", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "그랜드메추리"), R"("grandmatronbow", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "메추리"), R"("matriarchalbow", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "쉐도우보우"), R"("shadowbow", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "다이아몬드보우"), R"("diamondbow", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "세이크리드아머"), R"("sacredarmor", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "아칸플레이트"), R"("archonplate", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "크라컨쉘"), R"("krakenshell", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "발록스킨"), R"("balrogskin", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "래커드플레이트"), R"("lacqueredplate", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "쉐도우플레이트"), R"("shadowplate", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "메이지플레이트"), R"("mageplate", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "그레이트허버크"), R"("greathauberk", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "헬포지플레이트"), R"("hellforgeplate", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "모너크"), R"("monarch", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "세이크리드타아지"), R"("sacredtarge", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "세이크리드론다쉬"), R"("sacredrondache", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "쿠라스트쉴드"), R"("kurastshield", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "자카럼쉴드"), R"("zakarumshield", )"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "보어텍스쉴드"), R"("vortexshield", )"},
};

// ethereal or not
constexpr Piece kEthereal[] = {
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "에테"), "Roll.Eth]);"},
    {QT_TRANSLATE_NOOP("orv::CubingDialog", "노에테"), "Roll.NonEth]);"},
};

// The groups below give each group's first row and row count, so the order of these rows matters.
// Rows 0 and 1 are the gem, rune and token pair, and rows 2 to 4 are the craft head, slot and
// base. Rows 5 to 7 are the upgrade head, tier and item, and rows 8 to 10 are the socketing head,
// item and ethereal choice. Each row names its caption label, its drop-down and a second label,
// then the table it offers.
constexpr SelectorRow kRows[] = {
    {"Label1", QT_TRANSLATE_NOOP("orv::CubingDialog", "보석,룬,면죄 :"), "Combo1", "Label7",
     kGemRuneTokenHeads},
    {"Label10", QT_TRANSLATE_NOOP("orv::CubingDialog", "품목 :"), "Combo5", "Label8",
     kGemsAndRunes},
    {"Label46", QT_TRANSLATE_NOOP("orv::CubingDialog", "크래프트 :"), "Combo2", "Label48",
     kCraftHeads},
    {"Label47", QT_TRANSLATE_NOOP("orv::CubingDialog", "품목 :"), "Combo3", "Label49",
     kCraftedSlots},
    {"Label50", QT_TRANSLATE_NOOP("orv::CubingDialog", "재료 :"), "Combo4", "Label57", kCraftBases},
    {"Label51", QT_TRANSLATE_NOOP("orv::CubingDialog", "업그레이드 :"), "Combo6", "Label116",
     kUpgradeHeads},
    {"Label52", QT_TRANSLATE_NOOP("orv::CubingDialog", "클래스 :"), "Combo7", "Label117",
     kUpgradeTiers},
    {"Label53", QT_TRANSLATE_NOOP("orv::CubingDialog", "재료 :"), "Combo8", "Label118",
     kUpgradeItems},
    {"Label54", QT_TRANSLATE_NOOP("orv::CubingDialog", "소켓뚫기 :"), "Combo9", "Label144",
     kSocketHeads},
    {"Label55", QT_TRANSLATE_NOOP("orv::CubingDialog", "재료 :"), "Combo10", "Label145",
     kSocketItems},
    {"Label56", QT_TRANSLATE_NOOP("orv::CubingDialog", "플레이그 :"), "Combo11", "Label146",
     kEthereal},
};

// Gem, rune and token; craft; upgrade; socketing.
constexpr PieceGroup kGroups[] = {
    {{"CandyButton3", QT_TRANSLATE_NOOP("orv::CubingDialog", "생성"), 65, 49}, 0, 2},
    {{"CandyButton4", QT_TRANSLATE_NOOP("orv::CubingDialog", "생성"), 65, 73}, 2, 3},
    {{"CandyButton5", QT_TRANSLATE_NOOP("orv::CubingDialog", "생성"), 65, 73}, 5, 3},
    {{"CandyButton6", QT_TRANSLATE_NOOP("orv::CubingDialog", "생성"), 65, 73}, 8, 3},
};

// Every caption above is marked in the orv::CubingDialog context, and .context must name the same
// context for those texts to be found in translation. switchSetting is the script setting tied to
// the window's switch. list is the marker line, //newcubing, that texts.noMarker refers to. The
// frames read as left, top, width, height: the builder's 960 + 5175 ends before the status frame's
// 6240, and 6240 + 3015 stays inside the form height of 9270.
constexpr LineListForm kForm = {
    .name = "Form7",
    .context = "orv::CubingDialog",
    .caption = QT_TRANSLATE_NOOP("orv::CubingDialog", "큐빙설정"),
    .width = 5400,
    .height = 9270,
    .switchSetting = "Config.Cubing",
    .switchFrame = {120, 120, 2535, 735},
    .addButton = {"CandyButton1", QT_TRANSLATE_NOOP("orv::CubingDialog", "큐빙추가"), 81, 41},
    .removeButton = {"CandyButton2", QT_TRANSLATE_NOOP("orv::CubingDialog", "큐빙제거"), 81, 41},
    .builderCaption = QT_TRANSLATE_NOOP("orv::CubingDialog", "큐빙 추가하기"),
    .builderFrame = {120, 960, 5175, 5175},
    .selectorLeft = 1440,
    .selectorWidth = 2535,
    .createLeft = 4080,
    .rows = kRows,
    .groups = kGroups,
    .statusCaption = QT_TRANSLATE_NOOP("orv::CubingDialog", "큐빙 상태 확인"),
    .statusFrame = {120, 6240, 5175, 3015},
    .lineLabel = "Label6",
    .lineLabelCaption = QT_TRANSLATE_NOOP("orv::CubingDialog", "큐빙"),
    .list = "//newcubing",
    .texts =
        {
            .duplicate = QT_TRANSLATE_NOOP("orv::CubingDialog", "이미 추가 했습니다."),
            .incomplete =
                QT_TRANSLATE_NOOP("orv::CubingDialog", "큐빙 라인이 완성되지 않았습니다."),
            .noMarker =
                QT_TRANSLATE_NOOP("orv::CubingDialog", "스크립트에 //newcubing 줄이 없습니다."),
            .noSelection = QT_TRANSLATE_NOOP("orv::CubingDialog", "제거할 큐빙을 선택해주세요."),
        },
};

} // namespace

// All behaviour comes from LineListDialog driven by kForm. kForm and its tables are constexpr with
// static storage, so references into them stay valid for the window's whole life.
CubingDialog::CubingDialog(ScriptDocument& document, PlatformServices& services)
    : LineListDialog(document, services, kForm) {}

} // namespace orv
