/*
 * Builds an update form's window from a configuration rather than from code written for one table.
 * The constructor passes the checked table to UpdateForm, then makes one control per configured
 * field, in the order given, names it after the field and binds it, and puts OK and Cancel below.
 * runGenericForm keeps such a form alive for one call and returns what run() answers.
 */
#include "framework/GenericForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <stdexcept>

namespace corlane::fw {

namespace {

QWidget* makeControl(QWidget& parent, const GenericFormField& field)
{
    switch (field.kind) {
    case FormFieldKind::Entry:
        return new QLineEdit(&parent);
    case FormFieldKind::UpperEntry: {
        auto* entry = new QLineEdit(&parent);
        // textEdited fires for the user's typing and not for setText, so this handler does not set
        // itself off again. setText moves the cursor to the end; putting it back lets a letter
        // typed in mid-text stay where it was typed.
        QObject::connect(entry, &QLineEdit::textEdited, entry, [entry](const QString& text) {
            const int cursor = entry->cursorPosition();
            entry->setText(text.toUpper());
            entry->setCursorPosition(cursor);
        });
        return entry;
    }
    case FormFieldKind::CheckBox:
        return new QCheckBox(&parent);
    case FormFieldKind::DropList: {
        auto* list = new QComboBox(&parent);
        for (const std::string& choice : field.choices)
            list->addItem(QString::fromStdString(choice));
        return list;
    }
    case FormFieldKind::TextBox:
        return new QPlainTextEdit(&parent);
    }
    return new QLineEdit(&parent);
}

const data::TableDef& tableOf(const GenericFormConfig& config)
{
    // Runs while the base class is being initialised, so a missing table throws before any window
    // is built instead of being dereferenced.
    if (config.table == nullptr)
        throw std::invalid_argument("the form " + config.procedure + " names no table");
    return *config.table;
}

} // namespace

GenericForm::GenericForm(data::Session& session, WindowEnvironment& environment, const GenericFormConfig& config)
    : UpdateForm(session, environment, config.procedure, tableOf(config))
{
    QDialog& frame = window();
    auto* layout = new QFormLayout(&frame);
    for (const GenericFormField& field : config.fields) {
        QWidget* control = makeControl(frame, field);
        // bind below is given the field's name and no control, so the control takes that name
        // first.
        setEquate(*control, field.field);
        auto* prompt = new QLabel(QString::fromStdString(field.prompt), &frame);
        prompt->setBuddy(control);
        layout->addRow(prompt, control);
        bind(field.field, {}, field.picture);
    }
    auto* ok = new QPushButton(QStringLiteral("&OK"), &frame);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &frame);
    ok->setDefault(true);
    setEquate(*ok, "?OK");
    setEquate(*cancel, "?Cancel");
    auto* buttons = new QDialogButtonBox(&frame);
    // With ActionRole the box emits neither accepted nor rejected for these two buttons.
    buttons->addButton(ok, QDialogButtonBox::ActionRole);
    buttons->addButton(cancel, QDialogButtonBox::ActionRole);
    layout->addRow(buttons);
    setTitles(config.titles);
    setViewOnly(config.viewOnly);
}

int runGenericForm(data::Session& session, WindowEnvironment& environment, const GenericFormConfig& config)
{
    GenericForm form(session, environment, config);
    return form.run();
}

} // namespace corlane::fw
