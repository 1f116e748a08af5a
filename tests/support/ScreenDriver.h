/*
 * Lets a test work a record screen as a user would, finding each control by its object name at the
 * moment of the call. Box contents are read and written through boxText and setBoxText, and clicks
 * go to the real buttons. A test must set `screen` before the first call, since the lookups go
 * through it.
 */
#pragma once

#include "records/RecordScreen.h"
#include "ui/EntryBoxes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

namespace rb::test {

// Works one record screen by the names of its controls.
class ScreenDriver
{
public:
    QWidget* box(const QString& name) const { return screen->findChild<QWidget*>(name); }
    QLineEdit* line(const QString& name) const { return screen->findChild<QLineEdit*>(name); }
    QComboBox* combo(const QString& name) const { return screen->findChild<QComboBox*>(name); }
    QString text(const QString& name) const { return boxText(box(name)); }
    void set(const QString& name, const QString& value) const { setBoxText(box(name), value); }
    // The label must exist, as its text is read without a check.
    QString label(const QString& name) const { return screen->findChild<QLabel*>(name)->text(); }
    // With "3" in lbl_rec and "12" in lbl_total this reads "3 of 12".
    QString counter() const { return label("lbl_rec") + QStringLiteral(" of ") + label("lbl_total"); }
    void click(const QString& name) const
    {
        QAbstractButton* button = screen->findChild<QAbstractButton*>(name);
        // A failed check returns from click only: the failure is recorded, but the calling test
        // goes on.
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(button->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
        button->click();
    }
    bool enabled(const QString& name) const { return screen->findChild<QWidget*>(name)->isEnabled(); }
    // The box that has the focus, or gets it when the window is active again.
    QString focused() const
    {
        QWidget* widget = screen->window()->focusWidget();
        // A combo box's text box stands for the combo box.
        while (widget && widget->objectName().isEmpty())
            widget = widget->parentWidget();
        // Empty when nothing has the focus or no widget up the parent chain has a name.
        return widget ? widget->objectName() : QString();
    }

    // Fills every box Save requires.
    void fillMandatory(const QString& number = QStringLiteral("77")) const
    {
        set("txtTeNo", number);
        set("txtSalNo", "S77");
        set("txtFName", "A. B. Perera");
        set("txtIName", "Asoka Bandara");
        set("cmbTitle", "Mr. ");
        set("txtAdd1", "1 Lake Road");
        set("txtAdd2", "Kandy");
        set("txtAdd3", "Central");
        set("cmbGrade", "SLTS 2-I");
        set("cmbSex", "Male ");
        set("cmbEthnic", "Sinhala");
        set("cmbEdQ", "BSc");
        set("cmbProQ", "Training");
        set("cmbCivil", "Married");
        set("cmbReligion", "Buddhist");
    }

    // Turns null by itself when the screen is deleted, so a test can see that it has gone.
    QPointer<RecordScreen> screen;
};

} // namespace rb::test
