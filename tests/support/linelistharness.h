#pragma once

// Drives the cubing or the runeword window the way a user does: a main window over a script,
// the window opened from the menu, choices in the selectors, clicks on buttons and list items.

#include "app/mainwindow.h"
#include "controls/candybutton/candybutton.h"
#include "document/scriptdocument.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fixtures.h"
#include "tests/support/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace orv::test {

// A fixture script as the program holds it after opening the file (CR LF line ends).
inline QString stockScript(const QString& fixture) {
    ScriptDocument document;
    QString error;
    if (!document.load(fixturePath(fixture), &error))
        qFatal("cannot load %s: %s", qPrintable(fixture), qPrintable(error));
    return document.plainText();
}

// The main window is the common fixture's, made when the harness is.
class LineListHarness : private MainWindowFixture {
public:
    LineListHarness(const QString& script, const char* menuItem, const char* formName)
        : m_menuItem(QString::fromUtf8(menuItem)), m_formName(QString::fromUtf8(formName)) {
        setScript(script);
    }

    // Chooses the menu command and returns the window it shows.
    QWidget* open() {
        auto* action = m_form->findChild<QAction*>(m_menuItem);
        if (!action)
            qFatal("no menu item %s", qPrintable(m_menuItem));
        action->trigger();
        m_window = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == m_formName)
                m_window = window;
        if (!m_window)
            qFatal("%s did not open", qPrintable(m_formName));
        return m_window;
    }

    template <class T> T* get(const QString& name) const {
        auto* widget = m_window ? m_window->findChild<T*>(name) : nullptr;
        if (!widget)
            qFatal("no %s in %s", qPrintable(name), qPrintable(m_formName));
        return widget;
    }

    QCheckBox* switchBox() const { return get<QCheckBox>(QStringLiteral("Check1")); }
    QLineEdit* lineField() const { return get<QLineEdit>(QStringLiteral("Text1")); }
    QListWidget* list() const { return get<QListWidget>(QStringLiteral("List1")); }

    QStringList listItems() const {
        QStringList items;
        for (int row = 0; row < list()->count(); ++row)
            items.append(list()->item(row)->text());
        return items;
    }

    // The user picks entry in a selector.
    void choose(const QString& combo, const QString& entry) const {
        QComboBox* box = get<QComboBox>(combo);
        const int index = box->findText(entry);
        if (index < 0)
            qFatal("%s has no entry %s", qPrintable(combo), qPrintable(entry));
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    void click(const QString& button) const {
        QTest::mouseClick(get<CandyButton>(button), Qt::LeftButton);
    }

    void clickSwitch(Qt::MouseButton button = Qt::LeftButton) const {
        QCheckBox* box = switchBox();
        QTest::mouseClick(box, button, {}, QPoint(8, box->height() / 2));
    }

    // A single or double click on the first list item whose text is itemText.
    void clickItem(const QString& itemText, bool twice = false) const {
        QListWidget* box = list();
        const QList<QListWidgetItem*> found = box->findItems(itemText, Qt::MatchExactly);
        if (found.isEmpty())
            qFatal("no list item \"%s\"", qPrintable(itemText));
        box->scrollToItem(found.first());
        const QPoint at = box->visualItemRect(found.first()).center();
        // A double click arrives as a click followed by the double-click event.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
    }

    using MainWindowFixture::script;
    using MainWindowFixture::setScript;
    QWidget* form() const { return m_window; }
    MainWindow& mainWindow() { return *m_form; }

    // Made first of the members: the fixture's main window and its services.
    FakeServices& services = (setUpWindow(), *m_services);

private:
    QString m_menuItem;
    QString m_formName;
    QWidget* m_window = nullptr;
};

// The message boxes of the list editor: OK only, no icon, the dialogs' title.
inline bool isEditorMessage(const FakeServices::Message& message, const QString& text) {
    return message.text == text && message.title == QStringLiteral("OrvandelVer.1") &&
           message.icon == PlatformServices::Icon::None &&
           message.buttons == PlatformServices::Buttons::Ok;
}

} // namespace orv::test
