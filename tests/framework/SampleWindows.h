/*
 * Builds two small dialogs whose controls carry equates such as "?OK" and "?PHO:Description", the
 * names by which test scripts select and press them. The constructors create the controls as
 * children of the window's dialog frame, name them and lay them out. The frame owns them, so the
 * raw pointers kept as members are valid only while the window lives. What the lookup button does
 * is left to the test, through a callback.
 */
#pragma once
// Small windows on the framework's base, shaped like the suite's forms and lists.

#include "framework/WindowBase.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <string>

namespace corlane::fw::testing {

// A phone number form: two entries, a lookup button, OK and Cancel.
class PhoneForm : public WindowBase {
public:
    PhoneForm(data::Session& session, WindowEnvironment& environment, std::string name = "UpdatePhoneNumber")
        : WindowBase(session, environment, std::move(name))
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Changing a Phone Number"));
        extension = new QLineEdit(&frame);
        description = new QLineEdit(&frame);
        auto* lookup = new QPushButton(QStringLiteral("&Lookup"), &frame);
        auto* ok = new QPushButton(QStringLiteral("&OK"), &frame);
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &frame);
        ok->setDefault(true);
        setEquate(*extension, "?PHO:Extension");
        setEquate(*description, "?PHO:Description");
        setEquate(*lookup, "?Lookup");
        setEquate(*ok, "?OK");
        setEquate(*cancel, "?Cancel");
        auto* layout = new QFormLayout(&frame);
        layout->addRow(QStringLiteral("&Extension:"), extension);
        layout->addRow(QStringLiteral("&Description:"), description);
        layout->addRow(lookup);
        layout->addRow(ok, cancel);
        // The handler looks at `lookupAction` when the button is pressed, not here, so a test can
        // set it after construction. While it is empty a press does nothing.
        onAccepted("?Lookup", [this] {
            if (lookupAction)
                lookupAction(*this);
        });
    }

    QLineEdit* extension;
    QLineEdit* description;
    std::function<void(PhoneForm&)> lookupAction; // what the lookup button does
};

// A list of three rows with a Close button, whose letter keys are alerts.
class ReminderList : public WindowBase {
public:
    ReminderList(data::Session& session, WindowEnvironment& environment) : WindowBase(session, environment, "BrowseReminders")
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Reminders"));
        list = new QListWidget(&frame);
        list->addItems({QStringLiteral("Call the bank"), QStringLiteral("Renew the licence"), QStringLiteral("Order paper")});
        auto* close = new QPushButton(QStringLiteral("&Close"), &frame);
        setEquate(*list, "?Browse:1");
        setEquate(*close, "?Close");
        // This list has no "?OK" button, so its Close button is named as the OK control instead.
        setOkControl("?Close");
        auto* layout = new QFormLayout(&frame);
        layout->addRow(list);
        layout->addRow(close);
    }

    QListWidget* list;
};

} // namespace corlane::fw::testing
