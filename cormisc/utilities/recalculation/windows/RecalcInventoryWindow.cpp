/*
 * Runs the inventory rebuild behind a window where the user can limit the items and choose cost
 * repairs. InventoryControls adds its widgets to the utility frame and hooks them to the frame's
 * accept and key events, while the item fields are checked against INMASTER and filled from the
 * picker. When the work starts, the callback switches the controls to their running state, turns
 * them into InventoryOptions, and sends the run's progress and status text back to the window. The
 * closing messages come only after a successful run. The controls must be made between building
 * the window and running it.
 */
#include "cormisc/utilities/recalculation/windows/RecalcInventoryWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/INMASTER.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/utilities/recalculation/RecalcInventory.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/DesktopOpener.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr const char* ItemPicker = "BROWSEINMASTER";
// The runtime's key code of F2, which opens the picker from an item field.
constexpr int InventoryF2KeyCode = 113;
// The longest text an item field accepts, in characters; pick() passes on fewer.
constexpr int InventoryItemWidth = 30;

// The answer to the message is dropped, so this serves for notices and not for questions.
void tellInventory(data::Session& session, const std::string& text, const char* caption,
                   MessageIcon icon = MessageIcon::None, const char* iconFile = "")
{
    Message message;
    message.text = text;
    message.caption = caption;
    message.icon = icon;
    message.iconFile = iconFile;
    session.context().messages().ask(message);
}

// The window's controls beyond the frame's and the item range's lookups.
class InventoryControls {
public:
    // The arguments are kept as references and must stay alive while the controls are in use. The
    // handlers set up by build() capture this, so the object has to stay at one address, which the
    // unique_ptr in RecalcInventory provides.
    InventoryControls(UtilityWindow& window, data::Session& session, fw::WindowEnvironment& environment,
                      const fw::ProcedureRegistry& registry)
        : window_(window), session_(session), environment_(environment), registry_(registry)
    {
        build();
    }

    // The range texts go along even when Selected Items is off, with selectedItems beside them to
    // tell the two cases apart. clip() takes the trailing blanks off the ids.
    InventoryOptions options() const
    {
        InventoryOptions options;
        options.selectedItems = selected_->isChecked();
        options.itemFrom = clip(from_->text().toStdString());
        options.itemTo = clip(to_->text().toStdString());
        options.resetAverage = average_->isChecked();
        options.resetLastCost = lastCost_->isChecked();
        options.resetUnitCost = unitCost_->isChecked();
        return options;
    }

    // The run hides the range and shows where it is.
    void startRun()
    {
        // Hiding a widget does not change its value, so options() can still read the check box and
        // the range after this call, which is the order the callback uses.
        selected_->hide();
        group_->hide();
        status_->show();
    }
    void showStatus(const std::string& text) { status_->setText(QString::fromStdString(text)); }

    void registerAutoEntry()
    {
        // Both entries bind to the fields that build() makes, so this can only follow
        // construction. They are held as members to last beyond this call.
        fromEntry_ = std::make_unique<AutoEntryField>(window_, *from_, "RecalcInventory");
        toEntry_ = std::make_unique<AutoEntryField>(window_, *to_, "RecalcInventory");
    }

private:
    QCheckBox* box(const char* text, const char* equate)
    {
        // The window is the Qt parent and deletes the box, which is why the class keeps plain
        // pointers. The order of the calls to this method is the order of the boxes in the window.
        auto* created = new QCheckBox(QString::fromUtf8(text), &window_.window());
        UtilityWindow::setEquate(*created, equate);
        window_.extras().addWidget(created);
        return created;
    }

    QLineEdit* itemField(QGridLayout& grid, int row, const char* prompt, const char* equate, const char* lookup)
    {
        grid.addWidget(new QLabel(QString::fromUtf8(prompt), group_), row, 0);
        auto* field = new QLineEdit(group_);
        field->setMaxLength(InventoryItemWidth);
        UtilityWindow::setEquate(*field, equate);
        grid.addWidget(field, row, 1);
        auto* button = new QPushButton(QStringLiteral("..."), group_);
        // The click leaves the focus in the item field. If the button could take it, the field
        // would be left first, and a half-typed id could be looked up before the picker was asked
        // for.
        button->setFocusPolicy(Qt::NoFocus);
        UtilityWindow::setEquate(*button, lookup);
        grid.addWidget(button, row, 2);
        return field;
    }

    void build()
    {
        selected_ = box("Selected Items", "?LOC:SELECTEDITEMS");
        group_ = new QGroupBox(QStringLiteral("Items"), &window_.window());
        UtilityWindow::setEquate(*group_, "?ITEMGROUP");
        auto* grid = new QGridLayout(group_);
        from_ = itemField(*grid, 0, "From", "?LOC:ITEMFROM", "?CALLLOOKUP");
        to_ = itemField(*grid, 1, "To", "?LOC:ITEMTO", "?CALLLOOKUP:2");
        window_.extras().addWidget(group_);
        // Matches the unticked Selected Items box. The accept handler below changes this state
        // only when the user touches the box, so the starting state has to be set here.
        group_->setEnabled(false);
        status_ = new QLabel(&window_.window());
        UtilityWindow::setEquate(*status_, "?ITEMDESC");
        status_->hide();
        window_.extras().addWidget(status_);
        average_ = box("Recalculate Average Cost", "?RESETAVERAGE");
        lastCost_ = box("Reset Last Cost", "?RESETLASTCOST");
        unitCost_ = box("Repair Unit Cost in Historical Purchases", "?RESETUNITCOST");
        window_.onAccepted("?LOC:SELECTEDITEMS", [this] { group_->setEnabled(selected_->isChecked()); });
        window_.onAccepted("?CALLLOOKUP", [this] { pick(*from_); });
        window_.onAccepted("?CALLLOOKUP:2", [this] { pick(*to_); });
        window_.onAccepted("?LOC:ITEMFROM", [this] { typed(*from_); });
        window_.onAccepted("?LOC:ITEMTO", [this] { typed(*to_); });
        window_.alert(InventoryF2KeyCode);
        // The key is alerted for the whole window, so the focus decides which field the picker
        // serves. With the focus on any other control F2 does nothing here.
        window_.onAlertKey(InventoryF2KeyCode, [this] {
            if (from_->hasFocus())
                pick(*from_);
            else if (to_->hasFocus())
                pick(*to_);
        });
    }

    // The picker, opened on the field's item; true when the user chose one.
    bool pick(QLineEdit& field)
    {
        data::Table<data::INMASTER>& items = session_.access<data::INMASTER>();
        // Clears what an earlier fetch left in the record, so that the picker starts from the
        // ItemID alone. The same record brings the choice back after the call.
        items.clear();
        // Cut to 25 characters although the field takes 30: an id typed with 28 characters reaches
        // the picker without its last three.
        items.rec().ItemID = field.text().toStdString().substr(0, 25);
        session_.thread().GLOBALREQUEST = data::SelectRecord;
        // The picker's window takes the focus from the field, which can have the frame accept the
        // field again. With the flag set, typed() returns at once and no second picker opens over
        // the first.
        picking_ = true;
        registry_.call(ItemPicker, session_, environment_);
        picking_ = false;
        // Any response other than a completed request leaves the field's text as it was.
        if (session_.thread().GLOBALRESPONSE != data::RequestCompleted)
            return false;
        field.setText(QString::fromStdString(std::string(items.rec().ItemID.clip())));
        return true;
    }

    // An id typed that names no item opens the picker; without a choice the field keeps the focus.
    void typed(QLineEdit& field)
    {
        const std::string id = clip(field.text().toStdString());
        // An empty field is accepted as it is, so the user can clear an end of the range without
        // being sent to the picker.
        if (picking_ || id.empty())
            return;
        data::Table<data::INMASTER>& items = session_.access<data::INMASTER>();
        items.clear();
        items.rec().ItemID = id;
        // A result of 0 means that the id is on file, and the text then stays as typed.
        if (items.tryFetch(data::INMASTER::KeyItemID) == 0)
            return;
        if (!pick(field))
            field.setFocus();
    }

    UtilityWindow& window_;
    data::Session& session_;
    fw::WindowEnvironment& environment_;
    const fw::ProcedureRegistry& registry_;
    QCheckBox* selected_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLabel* status_ = nullptr;
    QCheckBox* average_ = nullptr;
    QCheckBox* lastCost_ = nullptr;
    QCheckBox* unitCost_ = nullptr;
    std::unique_ptr<AutoEntryField> fromEntry_;
    std::unique_ptr<AutoEntryField> toEntry_;
    // True only while the picker called by pick() is open.
    bool picking_ = false;
};

// How the run ended, once it has committed.
void tellInventoryEnd(data::Session& session, fw::WindowEnvironment& environment, const RecalcInventoryRun& run)
{
    // Repaired errors take precedence: this branch returns after opening the file on the desktop,
    // so the count of unit cost repairs is not told.
    if (!run.fixedErrorsFile().empty()) {
        const std::string file = run.fixedErrorsFile().string();
        tellInventory(session,
                      "Recalculation has been completed.  Some errors were encountered and fixed, those errors have "
                      "been placed in a file called " +
                          file,
                      "Process Complete, Errors Fixed", MessageIcon::File, "crosstick.ico");
        environment.desktop().open(file);
        return;
    }
    // With 3 repairs the user sees two messages, the count and then the completion; with 0 only
    // the completion.
    if (run.unitCostRepairs() > 0)
        tellInventory(session,
                      "Found and fixed unit cost figures in " + std::to_string(run.unitCostRepairs()) +
                          " INPurch records.",
                      "");
    tellInventory(session, "Recalculation has been completed.", "Process Complete");
}

} // namespace

int RecalcInventory(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    UtilitySetup setup;
    setup.procedure = "RecalcInventory";
    setup.title = "Recalculate Balances";
    setup.prompt = RecalcInventoryPrompt;
    setup.question = RecalcInventoryQuestion;
    // The controls need the window and the window's callback needs the controls. The empty pointer
    // is therefore declared first, captured by reference, and filled before window.run() can start
    // the callback.
    std::unique_ptr<InventoryControls> controls;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        controls->startRun();
        RecalcInventoryRun run(session, controls->options());
        run.progress().setListener(listener);
        // Capturing controls by reference is enough here, because the run and its listener end
        // with this callback.
        run.setStatusListener([&controls](const std::string& status) { controls->showStatus(status); });
        if (!run.run(std::filesystem::path(clip(session.globals().DATAPATH.str()))))
            return false; // told: nothing was saved
        tellInventoryEnd(session, environment, run);
        return true;
    });
    controls = std::make_unique<InventoryControls>(window, session, environment, registry);
    controls->registerAutoEntry();
    return window.run();
}

} // namespace corlane::cormisc
