/*
 * Applies chosen recorded edit steps to other script files and shows what each file would get
 * before writing. The steps are listed as check boxes in the same order as m_steps. The target
 * table's rows match m_targets one for one, each holding a loaded script, its load error and its
 * last result. Checking a step or adding a file reruns every target's preview; selecting a row
 * shows its line difference and the outcome of each chosen step. Apply writes the previewed
 * targets, and a language change re-shows the texts without previewing again.
 */
#include "dialogs/apply/applytoscriptsdialog.h"

#include "dialogs/common/linedifference.h"
#include "dialogs/common/tooltip.h"
#include "dialogs/common/uitexts.h"
#include "platform/services.h"
#include "text/applysteps.h"
#include "text/knownsettings.h"
#include "text/linediff.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// The message boxes' texts are written with "\n" for the translators and shown with the line
// ends they have always had.
const QString kLineEnd = QStringLiteral("\r\n");

// A button whose object name is its Korean caption, in whichever language it is shown.
QPushButton* button(UiText caption, QWidget* parent) {
    // The Korean caption as object name gives the button the same name in every language, so it
    // can be found by name whatever language is shown.
    auto* b = new QPushButton(parent);
    b->setObjectName(caption.korean());
    ui::keep(b, "text", caption);
    return b;
}

// Removed lines on red, added lines on green, in the changes view's colours.
void colourDifference(QPlainTextEdit* view) {
    QList<QTextEdit::ExtraSelection> marks;
    // Only lines starting with '-' or '+' are marked; every other line keeps the plain background.
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        QColor colour;
        if (line.startsWith(u'-'))
            colour = removedLineBackground();
        else if (line.startsWith(u'+'))
            colour = addedLineBackground();
        else
            continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.format.setBackground(colour);
        // Full width paints the line's colour across the view, not just behind its characters.
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    view->setExtraSelections(marks);
}

} // namespace

ApplyToScriptsDialog::ApplyToScriptsDialog(const QList<EditStep>& steps,
                                           const QString& currentScript, const KnownSettings& known,
                                           PlatformServices& services, QWidget* parent)
    : QDialog(parent), m_steps(steps), m_currentScript(currentScript), m_known(known),
      m_services(services) {
    setObjectName(QStringLiteral("ApplyToScriptsDialog"));
    ui::keep(this, "windowTitle", ORV_TEXT("orv::ApplyToScriptsDialog", "다른 스크립트에 적용"));

    auto* stepsLabel = new QLabel(this);
    ui::keep(
        stepsLabel, "text",
        m_steps.isEmpty()
            ? ORV_TEXT("orv::ApplyToScriptsDialog", "이 스크립트를 연 뒤에 바꾼 설정이 없습니다.")
            : ORV_TEXT("orv::ApplyToScriptsDialog", "적용할 변경 (이 스크립트를 연 뒤에 바꾼 것)"));
    m_stepList = new QListWidget(this);
    m_stepList->setObjectName(QStringLiteral("steps"));
    // One checkable item per step, in order and checked by default, so list row i stands for
    // m_steps[i]. chosenSteps and the outcome lines rely on that.
    for (const EditStep& step : m_steps) {
        auto* item = new QListWidgetItem(stepName(step, m_known), m_stepList);
        // A list line's step is as long as the line.
        item->setToolTip(wholeTextToolTip(item->text()));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    m_targetTable = new QTableWidget(0, ColumnCount, this);
    m_targetTable->setObjectName(QStringLiteral("targets"));
    const struct {
        Column column;
        const char* what;
        UiText caption;
    } headers[] = {
        {FileColumn, "fileHeader", ORV_TEXT("orv::ApplyToScriptsDialog", "스크립트")},
        {ApplyColumn, "applyHeader", ORV_TEXT("orv::ApplyToScriptsDialog", "적용")},
        {SkipColumn, "skipHeader", ORV_TEXT("orv::ApplyToScriptsDialog", "건너뜀")},
        {ResultColumn, "resultHeader", ORV_TEXT("orv::ApplyToScriptsDialog", "결과")},
    };
    // Each header item's text is set through the callback, so it changes with the language along
    // with the rest of the dialog.
    for (const auto& header : headers) {
        auto* item = new QTableWidgetItem;
        m_targetTable->setHorizontalHeaderItem(header.column, item);
        ui::keep(m_targetTable, header.what, header.caption,
                 [item](const QString& shown) { item->setText(shown); });
    }
    m_targetTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_targetTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_targetTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_targetTable->setTabKeyNavigation(false); // Tab goes on to the next control
    m_targetTable->verticalHeader()->hide();
    // The counts and the result as wide as their texts and headers, in either language; the
    // file's name takes the rest.
    for (const Column column : {ApplyColumn, SkipColumn, ResultColumn})
        m_targetTable->horizontalHeader()->setSectionResizeMode(column,
                                                                QHeaderView::ResizeToContents);
    m_targetTable->horizontalHeader()->setSectionResizeMode(FileColumn, QHeaderView::Stretch);

    m_preview = new QPlainTextEdit(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A script's tabs four characters wide, as in an editor: tab- and space-indented lines
    // line up.
    m_preview->setTabStopDistance(4 * QFontMetricsF(m_preview->font()).horizontalAdvance(u' '));
    m_reasons = new QListWidget(this);
    m_reasons->setObjectName(QStringLiteral("reasons"));

    m_addButton = button(ORV_TEXT("orv::ApplyToScriptsDialog", "추가"), this);
    m_applyButton = button(ORV_TEXT("orv::ApplyToScriptsDialog", "적용"), this);
    QPushButton* closeButton = button(ORV_TEXT("orv::ApplyToScriptsDialog", "닫기"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stepsLabel);
    layout->addWidget(m_stepList, 1);
    auto* targetsRow = new QHBoxLayout;
    auto* targetsLabel = new QLabel(this);
    ui::keep(targetsLabel, "text", ORV_TEXT("orv::ApplyToScriptsDialog", "적용할 스크립트"));
    targetsRow->addWidget(targetsLabel, 1);
    targetsRow->addWidget(m_addButton);
    layout->addLayout(targetsRow);
    layout->addWidget(m_targetTable, 1);
    auto* previewLabel = new QLabel(this);
    ui::keep(
        previewLabel, "text",
        ORV_TEXT("orv::ApplyToScriptsDialog", "선택한 스크립트에서 바뀔 내용과 각 변경의 결과"));
    layout->addWidget(previewLabel);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(m_preview);
    split->addWidget(m_reasons);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_applyButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    resize(820, 640);

    connect(m_addButton, &QPushButton::clicked, this, &ApplyToScriptsDialog::chooseTargets);
    connect(m_applyButton, &QPushButton::clicked, this, &ApplyToScriptsDialog::applyToTargets);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Checking or unchecking a step reruns every target's preview with the new choice.
    connect(m_stepList, &QListWidget::itemChanged, this, &ApplyToScriptsDialog::refreshPreviews);
    connect(m_targetTable, &QTableWidget::itemSelectionChanged, this,
            &ApplyToScriptsDialog::showSelected);
    // The first refresh leaves Apply disabled, since no target has been added yet.
    refreshPreviews();
}

ApplyToScriptsDialog::~ApplyToScriptsDialog() = default;

QList<EditStep> ApplyToScriptsDialog::chosenSteps() const {
    QList<EditStep> chosen;
    // Checked steps are taken in list order, so outcomes are always matched to steps in that
    // order.
    for (int row = 0; row < m_stepList->count(); ++row)
        if (m_stepList->item(row)->checkState() == Qt::Checked)
            chosen.append(m_steps.at(row));
    return chosen;
}

void ApplyToScriptsDialog::chooseTargets() {
    // The file chooser opens in the current script's folder, or at the service's default when no
    // script is open.
    const QString folder =
        m_currentScript.isEmpty() ? QString() : QFileInfo(m_currentScript).absolutePath();
    addTargets(m_services.chooseFiles(
        QCoreApplication::translate("orv::ApplyToScriptsDialog", "적용할 스크립트 선택"), folder,
        // The filters' patterns stay as they are in every language.
        QCoreApplication::translate("orv::ApplyToScriptsDialog",
                                    "스크립트|*.js;*.rtf;|모든 파일|*;")));
}

void ApplyToScriptsDialog::addTargets(const QStringList& paths) {
    QStringList refused;
    for (const QString& path : paths) {
        // The open script is refused even under another path, since isSameFile compares the files
        // themselves, and it is named in the warning below.
        if (!m_currentScript.isEmpty() && isSameFile(path, m_currentScript)) {
            refused.append(path);
            continue;
        }
        // A file already listed, by equal path or as the same file, is silently skipped.
        const bool known = std::any_of(m_targets.begin(), m_targets.end(), [&](const Target& t) {
            return t.script.path() == path || isSameFile(t.script.path(), path);
        });
        if (known)
            continue;
        Target target;
        // A file that fails to load is still added, with its error or a fallback message, so its
        // row shows the failure instead of disappearing.
        if (!target.script.load(path, &target.loadError) && target.loadError.isEmpty())
            target.loadError =
                QCoreApplication::translate("orv::ApplyToScriptsDialog", "읽을 수 없습니다");
        // The target and its table row are appended together, which keeps row numbers and
        // m_targets indices the same.
        m_targets.push_back(std::move(target));
        const int row = m_targetTable->rowCount();
        m_targetTable->insertRow(row);
        for (int column = 0; column < ColumnCount; ++column)
            m_targetTable->setItem(row, column, new QTableWidgetItem);
        m_targetTable->item(row, FileColumn)->setText(QFileInfo(path).fileName());
        m_targetTable->item(row, FileColumn)->setToolTip(path);
    }
    refreshPreviews();
    // The first row is selected only when none is current, so adding more files keeps the user's
    // selection.
    if (m_targetTable->currentRow() < 0 && m_targetTable->rowCount() > 0)
        m_targetTable->selectRow(0);
    if (!refused.isEmpty())
        m_services.messageBox(
            QCoreApplication::translate("orv::ApplyToScriptsDialog",
                                        "열려 있는 스크립트에는 적용할 수 없습니다:\n%1")
                .replace(u'\n', kLineEnd)
                .arg(refused.join(kLineEnd)),
            applicationTitle(), PlatformServices::Icon::Warning, PlatformServices::Buttons::Ok);
}

void ApplyToScriptsDialog::refreshPreviews() {
    using Status = StepOutcome::Status;
    // Every target is previewed with the same chosen steps. A rerun also turns earlier Written
    // results back into ToApply or NothingToDo.
    const QList<EditStep> steps = chosenSteps();
    const KnownSettings& known = m_known;
    for (int row = 0; row < int(m_targets.size()); ++row) {
        Target& target = m_targets[std::size_t(row)];
        // A target that could not be loaded is marked failed each time, with its load error as the
        // reason.
        if (!target.loadError.isEmpty()) {
            setResult(row, Result::Failed, target.loadError);
            continue;
        }
        // The preview's result stays with the script; showRow and showTextsAgain read it back
        // through result() without previewing again.
        const ApplyResult& result = target.script.preview(steps, known);
        m_targetTable->item(row, ApplyColumn)
            ->setText(QString::number(result.count(Status::Applied)));
        m_targetTable->item(row, SkipColumn)
            ->setText(QString::number(result.count(Status::Skipped)));
        // ToApply means the steps would change the file's text. Counts of applied steps alone do
        // not decide it.
        setResult(row, result.changed() ? Result::ToApply : Result::NothingToDo);
    }
    // Apply needs at least one chosen step and one target.
    m_applyButton->setEnabled(!steps.isEmpty() && !m_targets.empty());
    showSelected();
}

void ApplyToScriptsDialog::setResult(int row, Result result, const QString& failure) {
    // The result and its reason are stored in the target first, so a language change can word them
    // again.
    Target& target = m_targets[std::size_t(row)];
    target.result = result;
    target.failure = failure;
    showResult(row);
}

void ApplyToScriptsDialog::showResult(int row) {
    const Target& target = m_targets[std::size_t(row)];
    QString shown;
    switch (target.result) {
    case Result::ToApply:
        shown = QCoreApplication::translate("orv::ApplyToScriptsDialog", "적용 전");
        break;
    case Result::NothingToDo:
        shown = QCoreApplication::translate("orv::ApplyToScriptsDialog", "할 일 없음");
        break;
    case Result::Written:
        shown = QCoreApplication::translate("orv::ApplyToScriptsDialog", "저장함");
        break;
    case Result::ChangedOnDisk:
        shown = QCoreApplication::translate("orv::ApplyToScriptsDialog", "쓰지 않음: 파일이 바뀜");
        break;
    case Result::Failed:
        shown = QCoreApplication::translate("orv::ApplyToScriptsDialog", "실패: %1")
                    .arg(target.failure);
        break;
    }
    // A file's error names the file on a line of its own; a row is one line high, so the
    // reason would stand cut off below it. A failure's reason can also be longer than the
    // column: the tooltip shows all of it.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    QTableWidgetItem* item = m_targetTable->item(row, ResultColumn);
    item->setText(shown);
    item->setToolTip(wholeTextToolTip(shown));
}

void ApplyToScriptsDialog::showSelected() {
    showRow(m_targetTable->currentRow());
}

void ApplyToScriptsDialog::showRow(int row) {
    // Both panes are cleared first, so an invalid or empty selection leaves them blank.
    m_preview->clear();
    m_reasons->clear();
    if (row < 0 || row >= int(m_targets.size()))
        return;
    const Target& target = m_targets[std::size_t(row)];
    if (!target.loadError.isEmpty()) {
        m_preview->setPlainText(target.loadError);
        return;
    }
    const ApplyResult& result = target.script.result();
    // The difference runs from the file's text as loaded to the text the preview produced.
    m_preview->setPlainText(
        result.changed()
            ? unifiedDiffText(lineDiff(target.script.text(), result.text))
            : QCoreApplication::translate("orv::ApplyToScriptsDialog", "바뀌는 줄이 없습니다."));
    colourDifference(m_preview);
    const QList<EditStep> steps = chosenSteps();
    // Outcomes pair with the chosen steps by index, stopping at whichever list is shorter.
    for (qsizetype i = 0; i < result.outcomes.size() && i < steps.size(); ++i) {
        // Named and worded as `orvandel apply` lists them.
        const QString reason = outcomeLine(stepName(steps.at(i), m_known), result.outcomes.at(i));
        m_reasons->addItem(reason);
        m_reasons->item(m_reasons->count() - 1)->setToolTip(wholeTextToolTip(reason));
    }
}

void ApplyToScriptsDialog::applyToTargets() {
    QStringList changedOnDisk;
    for (int row = 0; row < int(m_targets.size()); ++row) {
        Target& target = m_targets[std::size_t(row)];
        if (!target.loadError.isEmpty())
            continue;
        QString error;
        // Each target is written from its last preview. A load-error target is skipped because its
        // row already shows the failure.
        switch (target.script.write(&error)) {
        case TargetScript::WriteResult::Written:
            setResult(row, Result::Written);
            break;
        case TargetScript::WriteResult::NothingToDo:
            setResult(row, Result::NothingToDo);
            break;
        case TargetScript::WriteResult::ChangedOnDisk:
            setResult(row, Result::ChangedOnDisk);
            // Files changed by another program since the preview are gathered, so one warning can
            // name them all.
            changedOnDisk.append(target.script.path());
            break;
        case TargetScript::WriteResult::Failed:
            setResult(row, Result::Failed, error);
            break;
        }
    }
    if (!changedOnDisk.isEmpty())
        m_services.messageBox(QCoreApplication::translate(
                                  "orv::ApplyToScriptsDialog",
                                  "미리보기 뒤에 다른 프로그램이 바꾼 파일은 쓰지 않았습니다. "
                                  "다시 추가해서 확인하세요:\n%1")
                                  .replace(u'\n', kLineEnd)
                                  .arg(changedOnDisk.join(kLineEnd)),
                              applicationTitle(), PlatformServices::Icon::Warning,
                              PlatformServices::Buttons::Ok);
}

void ApplyToScriptsDialog::changeEvent(QEvent* event) {
    // The texts are re-shown first; then the base class handles the event as usual.
    if (event->type() == QEvent::LanguageChange)
        showTextsAgain();
    QDialog::changeEvent(event);
}

void ApplyToScriptsDialog::showTextsAgain() {
    {
        // A step's new text is no new choice: the previews and results stay as they are.
        const QSignalBlocker quiet(m_stepList);
        for (int row = 0; row < m_stepList->count() && row < m_steps.size(); ++row) {
            QListWidgetItem* item = m_stepList->item(row);
            item->setText(stepName(m_steps.at(row), m_known));
            item->setToolTip(wholeTextToolTip(item->text()));
        }
    }
    // Each result is worded again from its stored result and failure.
    for (int row = 0; row < int(m_targets.size()); ++row)
        showResult(row);
    const int row = m_targetTable->currentRow();
    if (row < 0 || row >= int(m_targets.size()) || !m_targets[std::size_t(row)].loadError.isEmpty())
        return;
    const ApplyResult& result = m_targets[std::size_t(row)].script.result();
    // Only the "no changed lines" message needs translating. A difference shows the script's own
    // lines and stays as it is.
    if (!result.changed())
        m_preview->setPlainText(
            QCoreApplication::translate("orv::ApplyToScriptsDialog", "바뀌는 줄이 없습니다."));
    const QList<EditStep> steps = chosenSteps();
    // The reason lines are reworded in place, by the same index pairing showRow used to fill them.
    for (int i = 0; i < m_reasons->count() && i < result.outcomes.size() && i < steps.size(); ++i) {
        QListWidgetItem* item = m_reasons->item(i);
        item->setText(outcomeLine(stepName(steps.at(i), m_known), result.outcomes.at(i)));
        item->setToolTip(wholeTextToolTip(item->text()));
    }
}

} // namespace orv
