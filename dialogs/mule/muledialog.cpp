#include "dialogs/mule/muledialog.h"
#include "dialogs/common/scriptpreview.h"
#include "dialogs/common/uitexts.h"
#include "text/textprocedures.h"
#include "text/u8.h"

#include "controls/candybutton/buttondesign.h"
#include "controls/candybutton/candybutton.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace orv {

namespace {

// The window's texts are translated in this context; the tables' literals are written with it.
constexpr const char* kContext = "orv::MuleDialog";

// The save-changes button as the window's saved design places it.
constexpr ButtonDesign kSaveChangesButton = {
    "CandyButton1", QT_TRANSLATE_NOOP("orv::MuleDialog", "수정내용 저장"), 121, 25, true};

// A box of the window and the setting of the mule's profile it edits: the catalog's key
// prefix and terminator, and its label, which names the field in its steps and which the
// window shows with a colon ("창고지기 프로필명 :").
struct MuleBox {
    const char* box;
    const char* setting;
};

// The mule profile's values, in the order they are filled and written back. The keys carry
// the colon and space of the object literal; the two lists are read inside their brackets.
constexpr std::array<MuleBox, 9> kFields{{
    {"Text1", "muleProfile"},
    {"Text2", "accountPrefix"},
    {"Text3", "accountPassword"},
    {"Text4", "charPrefix"},
    {"Text5", "realm"},
    {"Text17", "charsPerAcc"},
    {"Text6", "muleGameName"},
    {"Text7", "enabledProfiles"},
    {"Text8", "stopProfile"},
}};

// The mule's switches, ticked from the script in this order.
constexpr std::array<MuleBox, 4> kSwitches{{
    {"Check2", "expansion"},
    {"Check3", "ladder"},
    {"Check4", "hardcore"},
    {"Check5", "stopProfileKeyRelease"},
}};

// The first profile block of the mule's script: the first { } object inside the object
// `MuleConfig` is set to, braces in strings and comments aside. The window shows and edits that
// profile only; the other blocks stay as they are. A script of another shape is read whole.
std::pair<qsizetype, qsizetype> firstProfileBlock(const QString& text) {
    std::pair<qsizetype, qsizetype> block{0, text.size()};
    const qsizetype name = text.indexOf(QStringLiteral("MuleConfig"));
    if (name < 0)
        return block;
    int depth = 0;
    qsizetype start = -1;
    forEachBrace(text, name, [&](qsizetype pos, bool opens) {
        if (opens) {
            if (++depth == 2)
                start = pos;
            return true;
        }
        if (depth == 2) {
            block = {start, pos + 1};
            return false;
        }
        return --depth > 0;
    });
    return block;
}

// Where the rows of the two tables stand in the frame, top to bottom.
constexpr int kFieldsAboveSwitchRow = 5;  // Text1 .. Text5
constexpr int kFieldsAboveNote = 8;       // then Text17, Text6, Text7
constexpr int kSwitchesInSwitchRow = 3;   // Check2 .. Check4 side by side
constexpr std::size_t kPasswordField = 2; // Text3

} // namespace

MuleDialog::MuleDialog(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form9"),
                     ORV_TEXT("orv::MuleDialog", "창고지기설정")),
      m_muleFile(m_muleDocument, services) {
    // The mule script usually sits beside the character script: until one is loaded, the
    // load dialog starts in the character script's folder.
    m_muleFile.setFallbackScript([&document] { return document.filePath(); });
    buildLayout();

    connect(m_loadBox, &QCheckBox::clicked, this, &MuleDialog::onLoadToggled);
    connect(m_saveButton, &CandyButton::Click, this, &MuleDialog::saveChanges);
    showScriptIn(m_mulePreview, m_muleDocument);
    // The mule document has its own history (the program's undo and redo act on it while
    // this window is in front), and "[*]" in the caption shows its unsaved changes.
    connect(&m_muleDocument, &ScriptDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_muleDocument, &ScriptDocument::restored, this, &MuleDialog::showScriptState);
}

MuleDialog::~MuleDialog() = default;

void MuleDialog::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(twips(120), twips(120), twips(105), twips(45));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    ui::keep(frame, "title", ORV_TEXT("orv::MuleDialog", "창고지기설정"));
    outer->addWidget(frame);

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(twips(120), twips(180), twips(120), twips(120));
    grid->setColumnStretch(1, 1);
    int row = 0;

    m_loadBox = new QCheckBox(frame);
    m_loadBox->setObjectName(QStringLiteral("Check1"));
    ui::keep(m_loadBox, "text", ORV_TEXT("orv::MuleDialog", "창고지기 스크립트 불러오기"));
    grid->addWidget(m_loadBox, row, 0);
    m_mulePreview = new QLineEdit(frame);
    m_mulePreview->setObjectName(QStringLiteral("rb"));
    m_mulePreview->setReadOnly(true);
    m_mulePreview->setFixedSize(twips(2655),
                                std::max(twips(240), m_mulePreview->sizeHint().height()));
    grid->addWidget(m_mulePreview, row++, 1, 1, 2, Qt::AlignRight);

    auto addField = [&](std::size_t index, const QString& labelName) {
        const MuleBox& field = kFields[index];
        const CatalogSetting& setting = SettingsCatalog::instance().setting(field.setting);
        const UiText name = setting.label();
        auto* label = new QLabel(frame);
        label->setObjectName(labelName);
        ui::keep(label, "text", name, [label](const QString& shown) {
            label->setText(QCoreApplication::translate("orv::MuleDialog", "%1 :").arg(shown));
        });
        auto* edit = new QLineEdit(frame);
        edit->setObjectName(QString::fromLatin1(field.box));
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        if (index == kPasswordField) {
            // Masked unless the user asks to see it; the file keeps the password as written.
            edit->setEchoMode(QLineEdit::Password);
            auto* show = new QCheckBox(frame);
            show->setObjectName(QStringLiteral("Check6"));
            ui::keep(show, "text", ORV_TEXT("orv::MuleDialog", "비밀번호 보기"));
            connect(show, &QCheckBox::toggled, edit, [edit](bool shown) {
                edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
            });
            grid->addWidget(edit, row, 1);
            grid->addWidget(show, row, 2);
        } else {
            grid->addWidget(edit, row, 1, 1, 2);
        }
        ++row;
        m_fields
            .add(std::make_unique<ValueField>(edit, m_muleDocument, m_services,
                                              FieldRow::of(field.box, setting)))
            ->setLabel(name);
        m_fields.fields().back()->setScope(firstProfileBlock);
    };
    auto addSwitch = [&](std::size_t index, QWidget* parent) {
        const MuleBox& sw = kSwitches[index];
        const CatalogSetting& setting = SettingsCatalog::instance().setting(sw.setting);
        auto* box = new QCheckBox(parent);
        box->setObjectName(QString::fromLatin1(sw.box));
        const UiText caption = setting.label();
        ui::keep(box, "text", caption);
        auto* binding =
            new SwitchBinding(box, m_muleDocument, m_services, setting.falseLine, setting.trueLine);
        binding->setLabel(caption);
        binding->setScope(firstProfileBlock);
        m_switches.add(binding);
        return box;
    };

    std::size_t field = 0;
    int labelNumber = 1;
    auto nextLabelName = [&labelNumber] { return QStringLiteral("Label%1").arg(labelNumber++); };
    for (; field < kFieldsAboveSwitchRow; ++field)
        addField(field, nextLabelName());

    auto* switchRow = new QHBoxLayout;
    for (std::size_t i = 0; i < kSwitchesInSwitchRow; ++i)
        switchRow->addWidget(addSwitch(i, frame));
    switchRow->addStretch(1);
    grid->addLayout(switchRow, row++, 0, 1, 3);

    for (; field < kFieldsAboveNote; ++field)
        addField(field, nextLabelName());

    auto* note = new QLabel(frame);
    note->setObjectName(nextLabelName());
    ui::keep(note, "text",
             ORV_TEXT("orv::MuleDialog", "시디키가 8개일경우 봇8개 + 창고지기사용 설정"));
    grid->setRowMinimumHeight(row++, twips(120));
    grid->addWidget(note, row++, 0, 1, 3);
    for (; field < kFields.size(); ++field)
        addField(field, nextLabelName());
    for (std::size_t i = kSwitchesInSwitchRow; i < kSwitches.size(); ++i)
        grid->addWidget(addSwitch(i, frame), row++, 0, 1, 3);

    grid->setRowStretch(row++, 1);
    m_saveButton = new CandyButton(frame, &m_services, CandyButton::Start::AwaitingDesign);
    applyButtonDesign(m_saveButton, kSaveChangesButton);
    ui::keep(m_saveButton, "Caption", UiText{kContext, kSaveChangesButton.caption});
    grid->addWidget(m_saveButton, row, 0, 1, 3, Qt::AlignRight | Qt::AlignBottom);

    // The designed size, or more where the captions of the language in use need it.
    resize(QSize(twips(6120), twips(6420)).expandedTo(minimumSizeHint()));
}

// The load box acts on the user's change of it: ticking it loads a mule script, unticking it
// empties the mule document while the fields keep what they show.
void MuleDialog::onLoadToggled(bool checkedNow) {
    if (checkedNow)
        loadMuleScript();
    else
        m_muleDocument.clear();
}

void MuleDialog::loadMuleScript() {
    // Nothing loaded (a cancel or a file that cannot be read): the box says so.
    if (m_muleFile.open() != ScriptFile::Result::Done) {
        m_loadBox->setChecked(false);
        return;
    }
    showFileName();
    setWindowModified(false);
    refreshFromScript();
}

void MuleDialog::showFileName() {
    // The file's name is the title in every language: a change of language keeps it.
    const QString title = QDir::toNativeSeparators(m_muleFile.fileName()) + QStringLiteral("[*]");
    ui::keep(this, "windowTitle", UiText{},
             [this, title](const QString&) { setWindowTitle(title); });
}

void MuleDialog::refreshFromScript() {
    // One reading of the mule script for the fields and the switches.
    WindowFill fill;
    for (const auto& field : m_fields.fields())
        fill.addField(field.get());
    for (SwitchBinding* binding : m_switches.bindings())
        if (binding)
            fill.addTick(binding);
    const QString& text = m_muleDocument.plainText();
    const auto [start, end] = firstProfileBlock(text);
    fill.fill(text.mid(start, end - start));
}

// A value that is none of its setting's kind is named; the rest is as it always was here.
void MuleDialog::writeFields() {
    UnwrittenFields unwritten = m_fields.writeBack();
    unwritten.emptyBoxes.clear();
    unwritten.linesNotFound.clear();
    unwritten.tell(m_services);
}

void MuleDialog::saveChanges() {
    writeFields();
}

bool MuleDialog::saveToFile() {
    // The user's edits in the boxes go into the document before it is written.
    writeFields();
    if (m_muleFile.save() != ScriptFile::Result::Done)
        return false;
    showFileName();
    return true;
}

bool MuleDialog::saveOwnDocumentInPlace() {
    if (m_muleDocument.filePath().isEmpty())
        return false;
    // As the window's other saves: what the boxes show goes into the document first.
    m_fields.writeBack();
    return m_muleFile.saveInPlace() == ScriptFile::Result::Done;
}

void MuleDialog::closeEvent(QCloseEvent* event) {
    if (!askYesNo(QCoreApplication::translate("orv::MuleDialog", "설정을 저장하시겠습니까?"))) {
        event->accept();
        return;
    }
    // A cancelled or failed save keeps the window open, so the mule document is not lost;
    // closing again and answering No discards it.
    if (saveToFile())
        event->accept();
    else
        event->ignore();
}

} // namespace orv
