#pragma once

#include "app/scriptdocument.h"
#include "platform/services.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>

class QComboBox;
class QLineEdit;

namespace orv {

class CandyButton;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form9;

// The main window: it owns the script document, opens, resets and saves it, and opens every
// settings window from its menu and its class selector.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(PlatformServices& services, QWidget* parent = nullptr);
    ~Form1() override;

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

    QPointer<Form2> m_form2;
    QPointer<Form3> m_form3;
    QPointer<Form4> m_form4;
    QPointer<Form5> m_form5;
    QPointer<Form6> m_form6;
    QPointer<Form7> m_form7;
    QPointer<Form8> m_form8;
    QPointer<Form9> m_form9;
};

} // namespace orv
