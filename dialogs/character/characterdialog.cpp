#include "dialogs/character/characterdialog.h"
#include "dialogs/common/uitexts.h"
#include "text/u8.h"

#include "document/scriptdocument.h"
#include "text/textprocedures.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>
#include <span>
#include <vector>

namespace orv {

namespace {

// The window's texts are translated in this context; the tables' literals are written with it
// (the notices of the input checks in ValueField's).
constexpr const char* kContext = "orv::CharacterDialog";

// The frames, indexed by what they hold.
enum FrameIndex : std::size_t {
    Chicken,
    Inventory,
    Gambling,
    Belt,
    Uber,
    Skills,
    Other,
    PickIt,
    FrameCount,
};

// What kind of box a value field is.
enum class BoxKind {
    Edit,             // any text: an inventory row, the pick-it file
    NumberEdit,       // digits only: a percent, an amount of gold, minutes
    SignedNumberEdit, // digits after an optional '-': a skill number, -1 for none
    DropDown,         // a belt column: its three entries, or any value typed in
};

// Box widths, in twips.
constexpr int kShortWidth = 495; // a box for two characters
constexpr int kGoldWidth = 1095; // a box for seven characters
constexpr int kBeltWidth = 900;  // each belt drop-down
constexpr int kRestOfRow = 0;    // the box takes what its row leaves

// One value field of the window: its box (name, kind, width and frame) and the setting it
// edits (the catalog's key, label and limits; the label, with the heading it stands under, is
// what notices and steps call the field).
struct ValueBox {
    const char* name;
    BoxKind kind;
    int width;
    FrameIndex frame;
    const char* setting;
};

// The value fields, in the order they are written back when the window closes.
// clang-format off
constexpr std::array<ValueBox, 29> kValueBoxes{{
    {"Text1", BoxKind::NumberEdit, kShortWidth, Chicken, "Config.HealHP"},
    {"Text2", BoxKind::NumberEdit, kShortWidth, Chicken, "Config.HealMP"},
    {"Text3", BoxKind::NumberEdit, kShortWidth, Chicken, "Config.LifeChicken"},
    {"Text4", BoxKind::NumberEdit, kShortWidth, Chicken, "Config.ManaChicken"},
    {"Text5", BoxKind::NumberEdit, kShortWidth, Chicken, "Config.UseHP"},
    {"Text6", BoxKind::NumberEdit, kShortWidth, Chicken, "Config.UseMP"},
    {"Text7", BoxKind::NumberEdit, kShortWidth, Chicken, "Config.UseRejuvHP"},
    {"Text8", BoxKind::NumberEdit, kShortWidth, Chicken, "Config.UseMercHP"},
    {"Text10", BoxKind::NumberEdit, kShortWidth, Chicken, "Config.UseMercRejuv"},
    {"Text15", BoxKind::NumberEdit, kGoldWidth, Inventory, "Config.StashGold"},
    {"Text16", BoxKind::NumberEdit, kGoldWidth, Gambling, "Config.GambleGoldStart"},
    {"Text17", BoxKind::NumberEdit, kGoldWidth, Gambling, "Config.GambleGoldStop"},
    {"Text11", BoxKind::Edit, kRestOfRow, Inventory, "Config.Inventory[0]"},
    {"Text12", BoxKind::Edit, kRestOfRow, Inventory, "Config.Inventory[1]"},
    {"Text13", BoxKind::Edit, kRestOfRow, Inventory, "Config.Inventory[2]"},
    {"Text14", BoxKind::Edit, kRestOfRow, Inventory, "Config.Inventory[3]"},
    {"Text19", BoxKind::Edit, kRestOfRow, PickIt, "Config.PickitFiles"},
    {"Combo1", BoxKind::DropDown, kBeltWidth, Belt, "Config.BeltColumn[0]"},
    {"Combo2", BoxKind::DropDown, kBeltWidth, Belt, "Config.BeltColumn[1]"},
    {"Combo3", BoxKind::DropDown, kBeltWidth, Belt, "Config.BeltColumn[2]"},
    {"Combo4", BoxKind::DropDown, kBeltWidth, Belt, "Config.BeltColumn[3]"},
    {"Text18", BoxKind::NumberEdit, kShortWidth, Uber, "Config.SoJWaitTime"},
    {"Text37", BoxKind::SignedNumberEdit, kRestOfRow, Skills, "Config.AttackSkill[0]"},
    {"Text38", BoxKind::SignedNumberEdit, kRestOfRow, Skills, "Config.AttackSkill[1]"},
    {"Text39", BoxKind::SignedNumberEdit, kRestOfRow, Skills, "Config.AttackSkill[2]"},
    {"Text40", BoxKind::SignedNumberEdit, kRestOfRow, Skills, "Config.AttackSkill[3]"},
    {"Text41", BoxKind::SignedNumberEdit, kRestOfRow, Skills, "Config.AttackSkill[4]"},
    {"Text42", BoxKind::SignedNumberEdit, kRestOfRow, Skills, "Config.AttackSkill[5]"},
    {"Text43", BoxKind::SignedNumberEdit, kRestOfRow, Skills, "Config.AttackSkill[6]"},
}};

// The order the window fills itself in: these fields, then the switches and gamble items,
// then the fields after them.
constexpr const char* kFillBeforeSwitches[] = {
    "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text10", "Text18",
    "Text11", "Text12", "Text13", "Text14",
    "Text15", "Text16", "Text17",
    "Combo1", "Combo2", "Combo3", "Combo4",
};
constexpr const char* kFillAfterSwitches[] = {
    "Text37", "Text38", "Text39", "Text40", "Text41", "Text42", "Text43",
    "Text19",
};
// clang-format on

// The Barbarian has neither of these.
constexpr const char* kSecondSkills[] = {"Text42", "Text43"};

// Each belt column holds one potion kind; the entries are the script's own value texts.
constexpr std::array<const char*, 3> kBeltEntries{"\"hp\"", "\"mp\"", "\"rv\""};

// A switch or gamble item, in the order the window sets them from the script: its box, the
// setting it switches (the catalog's lines and label, which is the box's caption) and its frame.
struct SwitchEntry {
    const char* box;
    const char* setting;
    FrameIndex frame;
    // A gamble item is on unless its line is commented out; any other switch is ticked when
    // its true line occurs. Clearing every monster type is ClearType's value 0.
    bool gambleItem = false;
};

// clang-format off
constexpr std::array<SwitchEntry, 13> kSwitches{{
    {"Check1", "Config.Gamble", Gambling},
    {"Check2", "Config.GambleItems.push(\"Ring\");", Gambling, true},
    {"Check3", "Config.GambleItems.push(\"Amulet\");", Gambling, true},
    {"Check4", "Config.GambleItems.push(\"Circlet\");", Gambling, true},
    {"Check5", "Config.GambleItems.push(\"Coronet\");", Gambling, true},
    {"Check8", "Config.OpenChests", Other},
    {"Check13", "Config.AutoMap", Other},
    {"Check11", "Config.PacketShopping", Other},
    {"Check9", "Config.MiniShopBot", Other},
    {"Check12", "Config.ClearType", Other},
    {"Check10", "Config.LogExperience", Other},
    {"Check6", "Config.StopOnDClone", Uber},
    {"Check7", "Config.KillDclone", Uber},
}};
// clang-format on

// What stands on one row of a frame.
enum class Item {
    Heading,   // a heading or note across the frame
    Field,     // a label, then its box
    FieldThen, // a box, then its label
    Boxes,     // controls side by side
};

struct FrameItem {
    Item kind;
    const char* text = nullptr;              // the heading, or the label of a field
    const char* box = nullptr;               // the box of a field
    std::span<const char* const> boxes = {}; // the controls of a Boxes row
};

constexpr FrameItem heading(const char* text) {
    return {Item::Heading, text};
}
constexpr FrameItem field(const char* label, const char* box) {
    return {Item::Field, label, box};
}
constexpr FrameItem fieldThen(const char* box, const char* label) {
    return {Item::FieldThen, label, box};
}
constexpr FrameItem sideBySide(std::span<const char* const> boxes) {
    return {Item::Boxes, nullptr, nullptr, boxes};
}

constexpr const char* kGambleSwitch[] = {"Check1"};
constexpr const char* kGambleItems[] = {"Check2", "Check3", "Check4", "Check5"};
constexpr const char* kBeltColumns[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
constexpr const char* kUberSwitches[] = {"Check6", "Check7"};
constexpr const char* kOtherSwitchesTop[] = {"Check8", "Check13", "Check11"};
constexpr const char* kOtherSwitchesBottom[] = {"Check9", "Check12", "Check10"};

// The rows of each frame, top to bottom.
// clang-format off
constexpr FrameItem kChickenItems[] = {
    heading(QT_TRANSLATE_NOOP("orv::CharacterDialog", "포탈 치킨 설정")),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "HP :"), "Text1"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "MP :"), "Text2"),
    heading(QT_TRANSLATE_NOOP("orv::CharacterDialog", "캐릭터 치킨 설정")),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "HP :"), "Text3"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "MP :"), "Text4"),
    heading(QT_TRANSLATE_NOOP("orv::CharacterDialog", "포션 설정")),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "HP :"), "Text5"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "MP :"), "Text6"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "RV :"), "Text7"),
    heading(QT_TRANSLATE_NOOP("orv::CharacterDialog", "용병 포션 설정")),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "HP :"), "Text8"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "RV :"), "Text10"),
};
constexpr FrameItem kInventoryItems[] = {
    heading(QT_TRANSLATE_NOOP("orv::CharacterDialog", "0 = 무시 / 1 = 보관")),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "첫째줄 :"), "Text11"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "둘째줄 :"), "Text12"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "셋째줄 :"), "Text13"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "넷째줄 :"), "Text14"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "골드 소지량 :"), "Text15"),
};
constexpr FrameItem kGamblingItems[] = {
    sideBySide(kGambleSwitch),
    heading(QT_TRANSLATE_NOOP("orv::CharacterDialog", "도박 시작금액과 종료할금액")),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "시작금액 :"), "Text16"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "종료금액 :"), "Text17"),
    heading(QT_TRANSLATE_NOOP("orv::CharacterDialog", "도박 품목")),
    sideBySide(kGambleItems),
};
constexpr FrameItem kBeltItems[] = {
    heading(QT_TRANSLATE_NOOP("orv::CharacterDialog",
                              "hp = 힐링포션     mp = 마나포션     rv = 활력포션")),
    sideBySide(kBeltColumns),
};
constexpr FrameItem kUberItems[] = {
    sideBySide(kUberSwitches),
    heading(QT_TRANSLATE_NOOP("orv::CharacterDialog",
                              "마지막으로 팔린 조던을 기점으로 마을에서 대기할시간")),
    fieldThen("Text18", QT_TRANSLATE_NOOP("orv::CharacterDialog", "분 대기후 방을 나감")),
};
constexpr FrameItem kSkillItems[] = {
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "사전공격스킬 :"), "Text37"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "보스에대한 기본기술 :"), "Text38"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "보스에대한 기본오라 :"), "Text39"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "다른사람에게 기본기술 :"), "Text40"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "다른사람에게 기본오라 :"), "Text41"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "면역인경우 2차스킬 :"), "Text42"),
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "2차 오라 :"), "Text43"),
};
constexpr FrameItem kOtherItems[] = {
    sideBySide(kOtherSwitchesTop),
    sideBySide(kOtherSwitchesBottom),
};
constexpr FrameItem kPickItItems[] = {
    field(QT_TRANSLATE_NOOP("orv::CharacterDialog", "사용할 아이템 이니 NIP파일 제목 :"), "Text19"),
};
// clang-format on

struct FrameSpec {
    const char* name;
    const char* caption;
    int width, height; // twips
    std::span<const FrameItem> items;
};

constexpr std::array<FrameSpec, FrameCount> kFrames{{
    {"Frame1", QT_TRANSLATE_NOOP("orv::CharacterDialog", "치킨설정"), 2775, 5295, kChickenItems},
    {"Frame2", QT_TRANSLATE_NOOP("orv::CharacterDialog", "인벤토리설정"), 3855, 2415,
     kInventoryItems},
    {"Frame3", QT_TRANSLATE_NOOP("orv::CharacterDialog", "도박설정"), 3855, 2775, kGamblingItems},
    {"Frame4", QT_TRANSLATE_NOOP("orv::CharacterDialog", "벨트설정"), 4335, 1455, kBeltItems},
    {"Frame5", QT_TRANSLATE_NOOP("orv::CharacterDialog", "우버설정"), 4335, 1815, kUberItems},
    {"Frame6", QT_TRANSLATE_NOOP("orv::CharacterDialog", "스킬설정"), 4335, 3975, kSkillItems},
    {"Frame7", QT_TRANSLATE_NOOP("orv::CharacterDialog", "기타설정"), 6735, 975, kOtherItems},
    {"Frame8", QT_TRANSLATE_NOOP("orv::CharacterDialog", "아이템이니설정"), 6735, 855,
     kPickItItems},
}};

constexpr int kMargin = 120; // around and between the frames, twips

// The index of the value field called name. A table naming a box the window does not have
// stops the program, in every build, before the window is used.
std::size_t valueBoxIndex(const char* name, const char* table) {
    for (std::size_t index = 0; index < kValueBoxes.size(); ++index)
        if (qstrcmp(kValueBoxes[index].name, name) == 0)
            return index;
    qFatal("CharacterDialog: %s names the box %s, which is no value field of the window", table,
           name);
}

// The fields named by names, in their order, and how often each is filled.
std::vector<std::size_t> fillOrder(std::span<const char* const> names,
                                   std::vector<int>& timesFilled) {
    std::vector<std::size_t> order;
    for (const char* name : names) {
        const std::size_t index = valueBoxIndex(name, "the fill order");
        ++timesFilled[index];
        order.push_back(index);
    }
    return order;
}

// Adds the fields of order to fill, in that order. Each is found by its key, an inventory row
// as any other value.
void addFields(WindowFill& fill, const ValueFieldSet& fields,
               const std::vector<std::size_t>& order) {
    for (const std::size_t index : order)
        fill.addField(fields.fields()[index].get());
}

ValueField::Entry entryOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::NumberEdit:
        return ValueField::Entry::Number;
    case BoxKind::SignedNumberEdit:
        return ValueField::Entry::SignedNumber;
    case BoxKind::Edit:
    case BoxKind::DropDown:
        break;
    }
    return ValueField::Entry::AnyText;
}

} // namespace

CharacterDialog::CharacterDialog(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form3"),
                     ORV_TEXT("orv::CharacterDialog", "캐릭터설정")) {
    for (const ValueBox& box : kValueBoxes) {
        const CatalogSetting& setting = SettingsCatalog::instance().setting(box.setting);
        const FieldRow row = FieldRow::of(box.name, setting);
        ValueField* field = nullptr;
        if (box.kind == BoxKind::DropDown) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(u8(box.name));
            for (const char* entry : kBeltEntries)
                combo->addItem(u8(entry));
            // Editable, so that a value that is none of the entries is shown and kept as it
            // stands; typed text never becomes an entry, nor is it completed to one.
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->setCurrentIndex(-1);
            combo->setFixedWidth(twips(box.width));
            field = m_fields.add(std::make_unique<ValueField>(combo, m_document, m_services, row));
        } else {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(u8(box.name));
            if (box.width != kRestOfRow)
                edit->setFixedWidth(twips(box.width));
            field = m_fields.add(std::make_unique<ValueField>(edit, m_document, m_services, row));
            field->setEntry(entryOf(box.kind));
        }
        field->setLabel(setting.label());
    }
    for (const SwitchEntry& entry : kSwitches) {
        SwitchBinding* binding = SwitchBinding::create(
            *this, entry.box, SettingsCatalog::instance().setting(entry.setting));
        if (entry.gambleItem)
            binding->setFillRule(SwitchBinding::FillRule::BothWaysOnFalseLine);
        m_switches.add(binding);
    }

    // Every field is filled once, in the fill order.
    std::vector<int> timesFilled(kValueBoxes.size(), 0);
    m_fillBeforeSwitches = fillOrder(kFillBeforeSwitches, timesFilled);
    m_fillAfterSwitches = fillOrder(kFillAfterSwitches, timesFilled);
    for (std::size_t index = 0; index < kValueBoxes.size(); ++index)
        if (timesFilled[index] != 1)
            qFatal("CharacterDialog: the fill order sets %s %d times instead of once",
                   kValueBoxes[index].name, timesFilled[index]);
    for (const char* box : kSecondSkills)
        valueBoxIndex(box, "the Barbarian's missing skills");

    buildLayout();
    resize(twips(11400), twips(7650));
}

void CharacterDialog::buildLayout() {
    // Each value field and switch stands once, in the frame its row names.
    std::vector<bool> fieldPlaced(kValueBoxes.size(), false);
    std::vector<bool> switchPlaced(kSwitches.size(), false);
    auto claim = [](std::vector<bool>& placed, std::size_t index, const char* name,
                    FrameIndex rowFrame, FrameIndex frame) {
        if (rowFrame != frame)
            qFatal("CharacterDialog: the layout puts %s into %s, but its row names %s", name,
                   kFrames[frame].name, kFrames[rowFrame].name);
        if (placed[index])
            qFatal("CharacterDialog: the layout places %s twice", name);
        placed[index] = true;
    };
    auto place = [&](const char* name, FrameIndex frame) -> QWidget* {
        for (std::size_t index = 0; index < kValueBoxes.size(); ++index) {
            if (qstrcmp(kValueBoxes[index].name, name) == 0) {
                claim(fieldPlaced, index, name, kValueBoxes[index].frame, frame);
                return m_fields.fields()[index]->widget();
            }
        }
        for (std::size_t index = 0; index < kSwitches.size(); ++index) {
            if (qstrcmp(kSwitches[index].box, name) == 0) {
                claim(switchPlaced, index, name, kSwitches[index].frame, frame);
                return m_switches.bindings()[index]->box();
            }
        }
        qFatal("CharacterDialog: the layout names the box %s, which the window does not have",
               name);
    };

    std::array<QGroupBox*, FrameCount> frames{};
    for (std::size_t index = 0; index < kFrames.size(); ++index) {
        const FrameSpec& frameSpec = kFrames[index];
        const auto frameIndex = static_cast<FrameIndex>(index);
        auto* frame = new QGroupBox(this);
        frame->setObjectName(u8(frameSpec.name));
        ui::keep(frame, "title", UiText{kContext, frameSpec.caption});
        auto label = [frame](const char* text) {
            auto* shown = new QLabel(frame);
            ui::keep(shown, "text", UiText{kContext, text});
            return shown;
        };
        auto* grid = new QGridLayout(frame);
        grid->setColumnStretch(1, 1);
        int line = 0;
        for (const FrameItem& item : frameSpec.items) {
            switch (item.kind) {
            case Item::Heading:
                grid->addWidget(label(item.text), line, 0, 1, 2);
                break;
            case Item::Field: {
                grid->addWidget(label(item.text), line, 0);
                // Boxes of a fixed width stand at the left; the others (inventory rows,
                // skills, pick-it file) take the rest of the row.
                QWidget* box = place(item.box, frameIndex);
                grid->addWidget(box, line, 1,
                                box->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignLeft
                                                                      : Qt::Alignment());
                break;
            }
            case Item::FieldThen: {
                auto* row = new QHBoxLayout;
                row->addWidget(place(item.box, frameIndex));
                row->addWidget(label(item.text));
                row->addStretch(1);
                grid->addLayout(row, line, 0, 1, 2);
                break;
            }
            case Item::Boxes: {
                auto* row = new QHBoxLayout;
                for (const char* box : item.boxes)
                    row->addWidget(place(box, frameIndex));
                row->addStretch(1);
                grid->addLayout(row, line, 0, 1, 2);
                break;
            }
            }
            ++line;
        }
        grid->setRowStretch(line, 1);
        // As large as drawn, or larger where the font needs more room.
        keepDrawnSize(frame, QSize(twips(frameSpec.width), twips(frameSpec.height)));
        frames[index] = frame;
    }
    for (std::size_t index = 0; index < kValueBoxes.size(); ++index)
        if (!fieldPlaced[index])
            qFatal("CharacterDialog: the layout leaves out %s", kValueBoxes[index].name);
    for (std::size_t index = 0; index < kSwitches.size(); ++index)
        if (!switchPlaced[index])
            qFatal("CharacterDialog: the layout leaves out %s", kSwitches[index].box);

    // Chicken, inventory and gambling on the left with the other settings and the pick-it
    // file below them; belt, uber and skills down the right.
    const int gap = twips(kMargin);
    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(gap, gap, gap, gap);
    window->setSpacing(gap);
    auto* left = new QVBoxLayout;
    left->setSpacing(gap);
    auto* top = new QHBoxLayout;
    top->setSpacing(gap);
    top->addWidget(frames[Chicken]);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(gap);
    middle->addWidget(frames[Inventory]);
    middle->addWidget(frames[Gambling]);
    top->addLayout(middle);
    left->addLayout(top);
    left->addWidget(frames[Other]);
    left->addWidget(frames[PickIt]);
    auto* right = new QVBoxLayout;
    right->setSpacing(gap);
    right->addWidget(frames[Belt]);
    right->addWidget(frames[Uber]);
    right->addWidget(frames[Skills], 1);
    window->addLayout(left);
    window->addLayout(right);
}

void CharacterDialog::refreshFromScript() {
    // One reading of the script for every box, set in the fill order.
    WindowFill fill;
    addFields(fill, m_fields, m_fillBeforeSwitches);
    for (const auto& binding : m_switches.bindings())
        if (binding)
            fill.addSwitch(binding);
    addFields(fill, m_fields, m_fillAfterSwitches);
    fill.fill(m_document.plainText());
}

void CharacterDialog::disableSecondSkills() {
    for (const char* box : kSecondSkills)
        m_fields.fields()[valueBoxIndex(box, "the Barbarian's missing skills")]
            ->widget()
            ->setEnabled(false);
}

void CharacterDialog::closeEvent(QCloseEvent* event) {
    // Switches were written when pressed; the value fields are written only now, on Yes. A
    // field left as it was (empty, or its line not found) is named, so the user does not take
    // it for saved.
    if (askYesNo(QCoreApplication::translate("orv::CharacterDialog",
                                             "캐릭터 설정을 저장 하시겠습니까?")))
        m_fields.writeBack().tell(m_services);
    event->accept();
}

} // namespace orv
