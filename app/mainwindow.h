#pragma once

#include "document/scriptdocument.h"
#include "platform/services.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>

class QComboBox;
class QLineEdit;

namespace orv {

class CandyButton;
class HuntingDialog;
class CharacterDialog;
class NecromancerDialog;
class AssassinDialog;
class SorceressDialog;
class CubingDialog;
class RunewordDialog;
class MuleDialog;

// The main window: it owns the script document, opens, resets and saves it, and opens every
// settings window from its menu and its class selector.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(PlatformServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    ScriptDocument& document() { return m_document; }
    FileDialogState& fileDialog() { return m_cd; }

    // The commands of the three buttons.
    void openScript();
    void resetScript();
    void saveScript();
    // The class selector's command for the chosen entry's text.
    void chooseClass(const QString& entry);

    static QIcon applicationIcon();
    static QString cafeAddress();
    static QString videoAddress();

private:
    void buildMenu();
    void setScriptLoaded(bool loaded);
    void prepareFileDialog();
    void copyAddress(const QString& question, const QString& address, const QString& done);
    void showNotice(const QString& text);
    void showAbout();

    template <class F> F* ensureDialog(QPointer<F>& slot);

    PlatformServices& m_services;
    ScriptDocument m_document;
    FileDialogState m_cd;

    QLineEdit* m_rb = nullptr;
    CandyButton* m_cn1 = nullptr;
    CandyButton* m_cn2 = nullptr;
    CandyButton* m_cn3 = nullptr;
    QComboBox* m_combo1 = nullptr;

    QPointer<HuntingDialog> m_form2;
    QPointer<CharacterDialog> m_form3;
    QPointer<NecromancerDialog> m_form4;
    QPointer<AssassinDialog> m_form5;
    QPointer<SorceressDialog> m_form6;
    QPointer<CubingDialog> m_form7;
    QPointer<RunewordDialog> m_form8;
    QPointer<MuleDialog> m_form9;
};

} // namespace orv
