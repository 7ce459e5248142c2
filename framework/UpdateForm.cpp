/*
 * Runs a form over one record of a table, with the table manager's record buffer as the one place
 * where its values live. init() opens the table, binds controls to fields and branches on the
 * request, so the caller must have filled the buffer by then. While the form is open,
 * takeAccepted() moves a single control's value into the buffer; on OK, takeCompleted() moves them
 * all, validates and then writes. A change is written only after the stored row has been compared
 * with the snapshot taken in init().
 */
#include "framework/UpdateForm.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "framework/BrowseValueText.h"
#include "framework/KeyCodes.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QLineEdit>
#include <QWidget>

#include <cstdlib>
#include <optional>

#include <stdexcept>

namespace corlane::fw {

namespace {

// The field that "PRE:Field" names in `table`; -1 when it names none of its fields.
int fieldNamed(const data::TableDef& table, std::string_view name)
{
    // "?GLT:Amount" and "GLT:Amount" name the same field: the question mark goes before the prefix
    // is compared.
    if (!name.empty() && name.front() == '?')
        name.remove_prefix(1);
    const std::size_t colon = name.find(':');
    // A name without a colon or with another table's prefix is an ordinary answer here, which lets
    // bindByEquates() try the object name of each widget in the window.
    if (colon == std::string_view::npos || !equalIgnoringAsciiCase(name.substr(0, colon), table.prefix))
        return -1;
    const int index = table.fieldIndex(name.substr(colon + 1));
    // Gaps and blobs count as not found, so bind() throws for them and bindByEquates() passes them
    // over.
    if (index < 0 || table.fields[static_cast<std::size_t>(index)].gap
        || table.fields[static_cast<std::size_t>(index)].type == data::FieldType::Blob)
        return -1;
    return index;
}

Message tooLargeMessage(std::string_view caption)
{
    Message message;
    message.text = "The value entered does not fit in this field.";
    message.caption = caption;
    message.icon = MessageIcon::Exclamation;
    return message;
}

} // namespace

UpdateForm::UpdateForm(data::Session& session, WindowEnvironment& environment, std::string procedureName,
                       const data::TableDef& table)
    : WindowBase(session, environment, std::move(procedureName)), table_(table)
{
}

data::TableManager& UpdateForm::manager()
{
    return session().manager(table_);
}

// ---- Bindings ---------------------------------------------------------------------------------------

void UpdateForm::bind(std::string_view equate, std::string_view field, std::string picture)
{
    QWidget* target = control(equate);
    if (target == nullptr)
        throw std::invalid_argument("the form has no control " + std::string(equate));
    const int index = fieldNamed(table_, field.empty() ? equate : field);
    if (index < 0)
        throw std::invalid_argument(std::string(field.empty() ? equate : field) + " is no field of "
                                    + std::string(table_.name));
    const data::FieldDef& def = table_.fields[static_cast<std::size_t>(index)];
    FieldBinding binding{target, &def, picture.empty() ? defaultPicture(def) : std::move(picture)};
    // Binding a control again replaces its whole binding, check values included: they fall back to
    // "1" and "0", so setCheckValues() has to come after bind().
    if (FieldBinding* bound = bindingOf(*target); bound != nullptr)
        *bound = std::move(binding);
    else
        bindings_.push_back(std::move(binding));
}

void UpdateForm::setCheckValues(std::string_view equate, std::string checked, std::string unchecked)
{
    QWidget* target = control(equate);
    // A check box not bound yet is bound by its equate first, which throws when that names no
    // field of the table; an equate without a control is ignored.
    if (target != nullptr && bindingOf(*target) == nullptr)
        bind(equate);
    if (FieldBinding* bound = target == nullptr ? nullptr : bindingOf(*target); bound != nullptr) {
        bound->checkedValue = std::move(checked);
        bound->uncheckedValue = std::move(unchecked);
    }
}

FieldBinding* UpdateForm::bindingOf(const QWidget& control)
{
    // The pointer answered points into bindings_, so it must not be kept across a bind(), which
    // may make the vector grow.
    for (FieldBinding& binding : bindings_)
        if (binding.control == &control)
            return &binding;
    return nullptr;
}

void UpdateForm::bindByEquates()
{
    for (QWidget* child : window().findChildren<QWidget*>()) {
        const std::string name = child->objectName().toStdString();
        // Controls bound by an earlier bind() keep their own field and picture.
        if (bindingOf(*child) != nullptr || fieldNamed(table_, name) < 0)
            continue;
        bind(name);
    }
}

void UpdateForm::display()
{
    const void* record = manager().record();
    for (const FieldBinding& binding : bindings_)
        binding.display(record);
}

bool UpdateForm::accept(FieldBinding& binding)
{
    if (!binding.takesInput())
        return true;
    void* record = manager().record();
    const bool fits = binding.accept(record);
    // The control shows what the field now holds: the value as its picture writes it, or the
    // value it had when the one typed did not fit.
    binding.display(record);
    if (!fits) {
        session().context().messages().ask(tooLargeMessage(procedureName()));
        binding.control->setFocus(Qt::OtherFocusReason);
    }
    return fits;
}

bool UpdateForm::acceptAll()
{
    // Stops at the first value that does not fit: the fields before it are already in the buffer,
    // while the controls after it have not been taken in.
    for (FieldBinding& binding : bindings_)
        if (!accept(binding))
            return false;
    return true;
}

void UpdateForm::setReadOnly()
{
    for (const FieldBinding& binding : bindings_)
        binding.setReadOnly(true);
}

// ---- Steps ------------------------------------------------------------------------------------------

Level UpdateForm::init()
{
    if (const Level level = WindowBase::init(); level != Level::Benign)
        return level;
    data::RelationManager relation(session(), table_);
    if (relation.open() != data::ErrorCode::Ok)
        return Level::Notify; // reported by the manager; the form answers cancelled
    bindByEquates();
    switch (request()) {
    case data::InsertRecord:
        // The key is drawn on top of what the caller primed; the buffer is not cleared first.
        if (table_.autoIncKey >= 0 && manager().primeAutoInc() != data::ErrorCode::Ok)
            return Level::Notify;
        window().setWindowTitle(QString::fromStdString(titles_.insert));
        break;
    case data::ChangeRecord:
        if (!haveCurrentRow())
            return Level::Notify;
        // Taken before any control can write to the buffer, since changeRecord() needs the values
        // as they were read.
        whenRead_ = RecordSnapshot(table_, manager().record());
        window().setWindowTitle(QString::fromStdString(titles_.change));
        break;
    case data::DeleteRecord:
        window().setWindowTitle(QString::fromStdString(titles_.remove));
        // deleteRecord() answers Notify on every path, so a delete never gets to display() below.
        return deleteRecord();
    default:
        window().setWindowTitle(QString::fromStdString(titles_.view));
        setReadOnly();
        break;
    }
    display();
    return Level::Benign;
}

bool UpdateForm::haveCurrentRow()
{
    rowId_ = manager().rowId();
    // Row id 0 stands for no current row. Any other id is kept in rowId_ for changeRecord() to
    // find the row again.
    if (rowId_ != 0)
        return true;
    // The caller put no row in the buffer: there is nothing to change or delete.
    environment().errors().throwMessage(
        StandardMessage::RetrievalFailed,
        {std::string(table_.messageName), data::ErrorCode::RecordNotAvailable,
         std::string(data::errorText(data::ErrorCode::RecordNotAvailable))});
    return false;
}

Level UpdateForm::takeAccepted(QWidget& control)
{
    // The result of accept() is not needed: on a misfit it has already told the user and put the
    // old value back. For other requests the buffer stays untouched.
    if (FieldBinding* binding = bindingOf(control);
        binding != nullptr && (request() == data::InsertRecord || request() == data::ChangeRecord))
        accept(*binding);
    return WindowBase::takeAccepted(control);
}

Level UpdateForm::takeCompleted()
{
    if (request() != data::InsertRecord && request() != data::ChangeRecord) {
        close(data::RequestCancelled); // a view writes nothing
        return Level::Benign;
    }
    // validate() runs only when every value has fitted, so an override can rely on a buffer that
    // holds the whole form.
    if (!acceptAll() || !validate())
        return Level::Notify;
    const bool saved = request() == data::InsertRecord ? insertRecord() : changeRecord();
    if (!saved)
        return Level::Notify; // the user was told; the form stays open
    // After the write, so that a refused save leaves the history alone, and before the next row of
    // a series replaces what the controls show.
    history_.save();
    if (request() == data::InsertRecord && primeNext_)
        return startNextInSeries();
    return WindowBase::takeCompleted();
}

Level UpdateForm::startNextInSeries()
{
    ++storedInSeries_;
    // The order matters: clearing after the primer would wipe its values, and display() has to
    // come last to show both them and the new key.
    manager().clear();
    primeNext_();
    if (table_.autoIncKey >= 0 && manager().primeAutoInc() != data::ErrorCode::Ok) {
        close(data::RequestCompleted); // the manager told the user; the stored rows stay
        return Level::Notify;
    }
    display();
    if (!bindings_.empty())
        bindings_.front().control->setFocus(Qt::OtherFocusReason);
    return Level::Notify;
}

Level UpdateForm::takeCancelled()
{
    // After three rows stored in series, Cancel on the fourth answers completed, so the caller
    // learns that the table has changed.
    if (storedInSeries_ == 0)
        return WindowBase::takeCancelled();
    close(data::RequestCompleted); // the rows of the series are stored; the one shown is not
    return Level::Notify;
}

bool UpdateForm::insertRecord()
{
    // A failure is shown by the manager through the error handler.
    return manager().insert() == data::ErrorCode::Ok;
}

bool UpdateForm::changeRecord()
{
    data::TableManager& access = manager();
    // An OK without edits counts as saved, and the stored row is not even looked at.
    if (whenRead_.sameAs(access.record()))
        return true; // nothing changed: nothing to write
    // The check reads through the same buffer but puts the user's values back before it answers,
    // so the update below still writes them.
    switch (checkStoredRow(access, rowId_, whenRead_)) {
    case StoredRow::Unchanged:
        break;
    case StoredRow::Changed:
        session().context().messages().ask(changedByAnotherStation(procedureName()));
        return false;
    case StoredRow::ReadFailed:
        environment().errors().throwMessage(
            StandardMessage::RetrievalFailed,
            {std::string(table_.messageName), session().errorCode(), session().errorText()});
        return false;
    }
    data::RelationManager relation(session(), table_);
    return relation.update() == data::ErrorCode::Ok;
}

Level UpdateForm::deleteRecord()
{
    if (!haveCurrentRow())
        return Level::Notify;
    Message question;
    question.text = "Are you sure you wish to delete the|highlighted record?";
    question.caption = "Confirm Delete";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    question.defaultButton = 1;
    question.escapeButton = 2;
    // Buttons count from 1: Yes is 1 and the default, No is 2 and what Escape gives.
    if (session().context().messages().ask(question) != 1)
        return Level::Notify; // answers cancelled
    data::RelationManager relation(session(), table_);
    // Only the response tells the caller that the row is gone, so it is set on success alone; the
    // level is the same either way.
    if (relation.remove() == data::ErrorCode::Ok)
        setResponse(data::RequestCompleted);
    return Level::Notify;
}

} // namespace corlane::fw
