/*
 * Loads an old and a new stock script and a set of character scripts, previews each character
 * moved to the new stock, and writes them back on request. Each stock's path goes through
 * readStock into m_oldText or m_newText. Characters go into m_characters, one CharacterUpgrade
 * each, with table row i matching element i. refreshPreviews previews every loadable character
 * once both stocks are read and sets its Result. showResult draws that Result into the row,
 * showSelected fills the two panes for the current row, and applyToCharacters stores each write
 * outcome in the same Result field.
 */
#include "dialogs/upgrade/upgradedialog.h"

#include "catalog/charactertable.h"
#include "dialogs/common/linedifference.h"
#include "dialogs/common/tooltip.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "document/targetscript.h"
#include "platform/services.h"
#include "text/assignmentreader.h"
#include "text/knownsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// Creates a push button parented to parent and named name; its caption goes through ui::keep on
// the "text" property instead of setText.
QPushButton* button(UiText caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    ui::keep(b, "text", caption);
    return b;
}

// Translated on every call, so a chooser opened after a language change gets the current filter
// names.
QString scriptFilter() {
    // The filters' patterns stay as they are in every language.
    return QCoreApplication::translate("orv::UpgradeDialog", "스크립트|*.js;*.rtf;|모든 파일|*;");
}

} // namespace

// Only references to known, services and versions are held, so all three must outlive the dialog.
UpgradeDialog::UpgradeDialog(const KnownSettings& known, PlatformServices& services,
                             const VersionStore& versions, QWidget* parent)
    : QDialog(parent), m_known(known), m_services(services), m_versions(versions) {
    setObjectName(QStringLiteral("UpgradeDialog"));
    ui::keep(this, "windowTitle", ORV_TEXT("orv::UpgradeDialog", "새 기본 스크립트로 옮기기"));

    auto* stocks = new QGridLayout;
    // Builds one grid row with a label, a read-only path box and a browse button named after the
    // box plus "Browse", and returns the box and the button; the two stock rows differ only in
    // caption and name.
    const auto stockRow = [&](int row, UiText caption, const QString& name) {
        auto* label = new QLabel(this);
        ui::keep(label, "text", caption);
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setReadOnly(true);
        QPushButton* browse = button(ORV_TEXT("orv::UpgradeDialog", "찾아보기..."),
                                     name + QStringLiteral("Browse"), this);
        stocks->addWidget(label, row, 0);
        stocks->addWidget(box, row, 1);
        stocks->addWidget(browse, row, 2);
        return std::pair{box, browse};
    };
    const auto [oldBox, oldBrowse] =
        stockRow(0, ORV_TEXT("orv::UpgradeDialog", "이전 기본 스크립트"), "oldStock");
    const auto [newBox, newBrowse] =
        stockRow(1, ORV_TEXT("orv::UpgradeDialog", "새 기본 스크립트"), "newStock");
    m_oldStock = oldBox;
    m_newStock = newBox;

    // Header items are placed by the Column enum's values, so the order of the headers array below
    // does not decide the column order.
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("characters"));
    const struct {
        Column column;
        const char* what;
        UiText caption;
    } headers[] = {
        {FileColumn, "fileHeader", ORV_TEXT("orv::UpgradeDialog", "캐릭터 스크립트")},
        {ReportColumn, "reportHeader", ORV_TEXT("orv::UpgradeDialog", "보고")},
        {ResultColumn, "resultHeader", ORV_TEXT("orv::UpgradeDialog", "결과")},
    };
    for (const auto& header : headers) {
        auto* item = new QTableWidgetItem;
        m_table->setHorizontalHeaderItem(header.column, item);
        ui::keep(m_table, header.what, header.caption,
                 [item](const QString& shown) { item->setText(shown); });
    }
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // Rows as tall as their text, so that a player's characters show without scrolling.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(FileColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(ReportColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(ResultColumn, QHeaderView::ResizeToContents);

    m_preview = new QPlainTextEdit(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_report = new QListWidget(this);
    m_report->setObjectName(QStringLiteral("report"));

    QPushButton* addButton = button(ORV_TEXT("orv::UpgradeDialog", "추가"), "추가", this);
    m_applyButton = button(ORV_TEXT("orv::UpgradeDialog", "적용"), "적용", this);
    QPushButton* closeButton = button(ORV_TEXT("orv::UpgradeDialog", "닫기"), "닫기", this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(stocks);
    auto* charactersRow = new QHBoxLayout;
    auto* charactersLabel = new QLabel(this);
    ui::keep(charactersLabel, "text",
             ORV_TEXT("orv::UpgradeDialog", "옮길 캐릭터 스크립트 (각자 자기 파일에 씁니다)"));
    charactersRow->addWidget(charactersLabel, 1);
    charactersRow->addWidget(addButton);
    layout->addLayout(charactersRow);
    layout->addWidget(m_table, 2);
    auto* previewLabel = new QLabel(this);
    ui::keep(previewLabel, "text",
             ORV_TEXT("orv::UpgradeDialog",
                      "선택한 캐릭터: 새 기본 스크립트와 달라지는 줄, 그리고 보고"));
    layout->addWidget(previewLabel);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_preview);
    split->addWidget(m_report);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_applyButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    resize(920, 760);

    // Passes only the first chosen path to the given setter; an empty choice leaves that stock as
    // it was.
    const auto browse = [this](UiText title, void (UpgradeDialog::*set)(const QString&)) {
        const QStringList chosen = m_services.chooseFiles(title.shown(), QString(), scriptFilter());
        if (!chosen.isEmpty())
            (this->*set)(chosen.first());
    };
    connect(oldBrowse, &QPushButton::clicked, this, [browse] {
        browse(ORV_TEXT("orv::UpgradeDialog", "이전 기본 스크립트 선택"),
               &UpgradeDialog::setOldStock);
    });
    connect(newBrowse, &QPushButton::clicked, this, [browse] {
        browse(ORV_TEXT("orv::UpgradeDialog", "새 기본 스크립트 선택"),
               &UpgradeDialog::setNewStock);
    });
    // An empty choice still reaches addCharacters, which then only refreshes and, if needed,
    // selects the first row.
    connect(addButton, &QPushButton::clicked, this, [this] {
        addCharacters(m_services.chooseFiles(
            QCoreApplication::translate("orv::UpgradeDialog", "옮길 캐릭터 스크립트 선택"),
            QString(), scriptFilter()));
    });
    connect(m_applyButton, &QPushButton::clicked, this, &UpgradeDialog::applyToCharacters);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &UpgradeDialog::showSelected);
    // Runs with no stocks and no rows, which disables the apply button and leaves the panes empty.
    refreshPreviews();
}

UpgradeDialog::~UpgradeDialog() = default;

// On a failed load the warning is shown and box and text are left untouched, so a stock read
// earlier stays in force. On success the box and its tooltip show the path with native separators.
bool UpgradeDialog::readStock(const QString& path, QLineEdit* box, QString* text) {
    ScriptDocument document;
    QString error;
    if (!document.load(path, &error)) {
        m_services.messageBox(error, applicationTitle(), PlatformServices::Icon::Warning,
                              PlatformServices::Buttons::Ok);
        return false;
    }
    *text = document.plainText();
    box->setText(QDir::toNativeSeparators(path));
    box->setToolTip(box->text());
    return true;
}

// m_oldRead is never set back to false, so after one good read a later failed read keeps the
// earlier text, and the previews are rebuilt from it.
void UpgradeDialog::setOldStock(const QString& path) {
    if (readStock(path, m_oldStock, &m_oldText))
        m_oldRead = true;
    refreshPreviews();
}

void UpgradeDialog::setNewStock(const QString& path) {
    if (readStock(path, m_newStock, &m_newText))
        m_newRead = true;
    refreshPreviews();
}

// A path already listed, by equal string or by isSameFile against an entry's path, is skipped, so
// adding a file twice gives one row.
void UpgradeDialog::addCharacters(const QStringList& paths) {
    for (const QString& path : paths) {
        const bool known =
            std::any_of(m_characters.begin(), m_characters.end(), [&](const Character& c) {
                return c.upgrade.path() == path || isSameFile(c.upgrade.path(), path);
            });
        if (known)
            continue;
        Character character;
        // A failed load without a message gets a generic one, so that the non-empty loadError
        // keeps the row out of previews and writes.
        if (!character.upgrade.load(path, &character.loadError)) {
            if (character.loadError.isEmpty())
                character.loadError =
                    QCoreApplication::translate("orv::UpgradeDialog", "읽을 수 없습니다");
        } else if (const std::optional<NotACharacter> why =
                       whyNotACharacter(readAssignments(character.upgrade.text()))) {
            // A mule's script, or a file with no setting in it, is not made over into a
            // character's stock script.
            character.loadError = notACharacterText(*why);
            // leftOut makes refreshPreviews show LeftOut instead of Failed; both kinds are skipped
            // by preview and write.
            character.leftOut = true;
        }
        // The character is appended before its row is inserted, so m_characters and the table stay
        // index for index.
        m_characters.push_back(std::move(character));
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        // Every cell gets an item here because showResult sets text on the result and report items
        // without checking for null.
        for (int column = 0; column < ColumnCount; ++column)
            m_table->setItem(row, column, new QTableWidgetItem);
        m_table->item(row, FileColumn)->setText(QFileInfo(path).fileName());
        m_table->item(row, FileColumn)->setToolTip(path);
    }
    refreshPreviews();
    // Selects the first row only when none is current, so adding more files keeps the user's
    // selection.
    if (m_table->currentRow() < 0 && m_table->rowCount() > 0)
        m_table->selectRow(0);
}

// Rows with a loadError take LeftOut or Failed, with loadError as the reason. The other rows are
// previewed again once both stocks are read, which resets any Written or other write outcome to
// ToWrite. Until then they keep their Result, Waiting on a new row.
void UpgradeDialog::refreshPreviews() {
    const bool ready = m_oldRead && m_newRead;
    for (int row = 0; row < int(m_characters.size()); ++row) {
        Character& character = m_characters[size_t(row)];
        if (!character.loadError.isEmpty()) {
            character.result = character.leftOut ? Result::LeftOut : Result::Failed;
            character.failure = character.loadError;
        } else if (ready) {
            character.upgrade.preview(m_oldText, m_newText, m_known);
            character.result = Result::ToWrite;
        }
        showResult(row);
    }
    // Apply needs both stocks and at least one row; rows that could not be loaded still count here
    // and are skipped by applyToCharacters.
    m_applyButton->setEnabled(ready && !m_characters.empty());
    showSelected();
}

// Failed and LeftOut show their reason from failure after a prefix; every other Result shows a
// fixed text.
void UpgradeDialog::showResult(int row) {
    const Character& character = m_characters[size_t(row)];
    QString shown;
    switch (character.result) {
    case Result::Waiting:
        shown = QCoreApplication::translate("orv::UpgradeDialog", "기본 스크립트를 고르세요");
        break;
    case Result::ToWrite:
        shown = QCoreApplication::translate("orv::UpgradeDialog", "적용 전");
        break;
    case Result::NothingToDo:
        shown = QCoreApplication::translate("orv::UpgradeDialog", "할 일 없음");
        break;
    case Result::Written:
        shown = QCoreApplication::translate("orv::UpgradeDialog", "저장함");
        break;
    case Result::ChangedOnDisk:
        shown = QCoreApplication::translate("orv::UpgradeDialog", "쓰지 않음: 파일이 바뀜");
        break;
    case Result::Failed:
        shown =
            QCoreApplication::translate("orv::UpgradeDialog", "실패: %1").arg(character.failure);
        break;
    case Result::LeftOut:
        shown =
            QCoreApplication::translate("orv::UpgradeDialog", "뺐음: %1").arg(character.failure);
        break;
    }
    // Keeps the cell on one line: CRLF is replaced first, so "a\r\nb" gives "a b" rather than two
    // spaces, and then any lone LF.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    m_table->item(row, ResultColumn)->setText(shown);
    m_table->item(row, ResultColumn)->setToolTip(wholeTextToolTip(shown));
    // The summary is read only after at least one preview; before that the result is still the
    // empty one that load set.
    const bool previewed = character.loadError.isEmpty() && character.result != Result::Waiting;
    const QString report = previewed ? character.upgrade.result().summary() : QString();
    m_table->item(row, ReportColumn)->setText(report);
    m_table->item(row, ReportColumn)->setToolTip(wholeTextToolTip(report));
}

// Both panes are cleared first, so no current row, a row out of range, or a Waiting row leaves
// them empty.
void UpgradeDialog::showSelected() {
    m_preview->clear();
    m_report->clear();
    const int row = m_table->currentRow();
    if (row < 0 || row >= int(m_characters.size()))
        return;
    const Character& character = m_characters[size_t(row)];
    if (!character.loadError.isEmpty()) {
        m_preview->setPlainText(character.loadError);
        return;
    }
    if (character.result == Result::Waiting)
        return;
    const UpgradeResult& result = character.upgrade.result();
    // The difference runs from the new stock text to this character's result, so it shows only the
    // lines where this character departs from the new stock.
    writeLineDifference(m_preview, m_newText, result.text);
    // needsUtf8 is set by preview when the file's own encoding cannot hold the result; the note
    // names that encoding, or RTF.
    if (character.upgrade.needsUtf8())
        m_report->addItem(
            QCoreApplication::translate("orv::UpgradeDialog",
                                        "%1 인코딩에 없는 글자가 있어 UTF-8 (BOM)로 씁니다")
                .arg(character.upgrade.encoding()));
    for (const UpgradeItem& item : result.items) {
        m_report->addItem(item.text(m_known));
        m_report->item(m_report->count() - 1)->setToolTip(wholeTextToolTip(item.text(m_known)));
    }
    m_report->addItem(QCoreApplication::translate("orv::UpgradeDialog", "기본값 그대로: %1개")
                          .arg(result.unchanged));
}

// Writes each loadable row over its own file (the empty out folder means in place) and turns each
// WriteResult into the row's Result. A row already written gives NothingToDo on a second apply,
// because write replaced its remembered bytes with the ones it wrote.
void UpgradeDialog::applyToCharacters() {
    // Guards direct calls too; the button is already disabled until both stocks are read.
    if (!m_oldRead || !m_newRead)
        return;
    QStringList changedOnDisk;
    for (int row = 0; row < int(m_characters.size()); ++row) {
        Character& character = m_characters[size_t(row)];
        if (!character.loadError.isEmpty())
            continue;
        QString error;
        switch (character.upgrade.write(QString(), m_versions, &error)) {
        case CharacterUpgrade::WriteResult::Written:
            character.result = Result::Written;
            break;
        case CharacterUpgrade::WriteResult::NothingToDo:
            character.result = Result::NothingToDo;
            break;
        case CharacterUpgrade::WriteResult::ChangedOnDisk:
            character.result = Result::ChangedOnDisk;
            // Paths changed since their preview are collected, so one warning lists them all after
            // the loop.
            changedOnDisk.append(character.upgrade.path());
            break;
        case CharacterUpgrade::WriteResult::Failed:
            character.result = Result::Failed;
            character.failure = error;
            break;
        }
        showResult(row);
    }
    // Newlines in the translated text become CRLF before the path list is inserted, so the replace
    // leaves the paths alone, and they are already joined with CRLF.
    if (!changedOnDisk.isEmpty())
        m_services.messageBox(
            QCoreApplication::translate("orv::UpgradeDialog",
                                        "미리보기 뒤에 다른 프로그램이 바꾼 파일은 쓰지 "
                                        "않았습니다. 다시 추가해서 확인하세요:\n%1")
                .replace(u'\n', QStringLiteral("\r\n"))
                .arg(changedOnDisk.join(QStringLiteral("\r\n"))),
            applicationTitle(), PlatformServices::Icon::Warning, PlatformServices::Buttons::Ok);
}

// The result cells and the selected row's panes are built with translate at the time they are
// drawn, so a language change redraws them before the base class gets the event.
void UpgradeDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        for (int row = 0; row < int(m_characters.size()); ++row)
            showResult(row);
        showSelected();
    }
    QDialog::changeEvent(event);
}

} // namespace orv
