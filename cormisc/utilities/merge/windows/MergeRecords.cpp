/*
 * Shows one window for six kinds of merge, with the differences between kinds held in the
 * MergeKinds table rather than in the window's code. The drop list's index selects the table row,
 * the group of controls shown and the functions that look up, pick and merge records. An entered
 * id is looked up at once and its name shown; an unknown id opens the kind's picker. Before the
 * work both ids must be filled in and the user must agree, and a committed merge empties the
 * fields for the next one.
 */
#include "cormisc/utilities/merge/windows/MergeRecords.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/merge/MergeCustomers.h"
#include "cormisc/utilities/merge/MergeEmployees.h"
#include "cormisc/utilities/merge/MergeEquipment.h"
#include "cormisc/utilities/merge/MergeItems.h"
#include "cormisc/utilities/merge/MergeJobs.h"
#include "cormisc/utilities/merge/MergeMessages.h"
#include "cormisc/utilities/merge/MergeVendors.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// One kind of merge: its choice in the drop list, its group of controls, its records and picker.
// Ids are the entries' texts: a number for vendors and customers, a code for the others.
struct MergeKindChoice {
    const char* choice;
    // This and the strings for entries and lookups are the names the controls are registered under
    // with setEquate; onAccepted uses the same strings, so they must differ between kinds.
    const char* group;
    const char* groupTitle;
    std::array<const char*, 2> entries; // first (stays), second (goes)
    std::array<const char*, 2> prompts;
    std::array<const char*, 2> lookups;
    // The name of the procedure that pick() calls through the registry.
    const char* picker;
    const char* questionKind; // nullptr: the job merge's question, which names the ids only
    int width;    // characters of an id
    bool numeric; // whole numbers of up to `width` digits
    // The record's name, or nothing when no record has the id.
    std::optional<std::string> (*describe)(data::Session&, const std::string&);
    // The id of the record a picker left in the buffer.
    std::string (*picked)(data::Session&);
    // Takes both ids as text, first the one that stays; the numeric kinds convert them in their
    // own lambda. True empties the entries, so it has to mean a finished merge.
    bool (*merge)(data::Session&, const std::string&, const std::string&, UtilityProgress&);
};

// Text that is not a number gives 0, as toLongLong does on failure, so 0 stands for "no id"
// throughout the window.
std::int64_t numericMergeId(const std::string& id)
{
    return QString::fromStdString(id).trimmed().toLongLong();
}

// Gives nothing when the table cannot be opened as well as when no vendor has the id, so the
// window treats both as an unknown id. The record read stays in the session's vendor buffer,
// replacing what was there. The lookups for the other kinds work the same way.
std::optional<std::string> vendorName(data::Session& session, const std::string& text)
{
    const std::int64_t id = numericMergeId(text);
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(id);
    if (vendors.open() != 0 || vendors.tryFetch(data::APVENDOR::KeyVendorID) != 0)
        return std::nullopt;
    return vendors.rec().VendorName.str();
}

std::optional<std::string> customerName(data::Session& session, const std::string& text)
{
    const std::int64_t id = numericMergeId(text);
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    customers.clear();
    // The cast loses nothing for typed ids, which the entry limits to seven digits.
    customers.rec().CUSTOMERID = static_cast<std::uint32_t>(id);
    if (customers.open() != 0 || customers.tryFetch(data::ARCUST::KeyCustomerID) != 0)
        return std::nullopt;
    return customers.rec().CustomerName.str();
}

std::optional<std::string> employeeName(data::Session& session, const std::string& text)
{
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(numericMergeId(text));
    if (employees.open() != 0 || employees.tryFetch(data::PREMP::KeyEmployeeID) != 0)
        return std::nullopt;
    return employees.rec().FullName.str();
}

std::optional<std::string> jobName(data::Session& session, const std::string& id)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    // A code goes into the key as typed, without conversion. describe() also passes an empty id,
    // which then looks for a record with a blank key.
    jobs.rec().JobID = id;
    if (jobs.open() != 0 || jobs.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return std::nullopt;
    return jobs.rec().JobName.str();
}

std::optional<std::string> equipmentName(data::Session& session, const std::string& id)
{
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    units.clear();
    units.rec().EQUIPMENTID = id;
    if (units.open() != 0 || units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0)
        return std::nullopt;
    return units.rec().DESCRIPTION.str();
}

// An item id is entered with 20 characters and read with all 25 of the stored id.
std::optional<std::string> itemName(data::Session& session, const std::string& id)
{
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = id;
    if (items.open() != 0 || items.tryFetch(data::INMASTER::KeyItemID) != 0)
        return std::nullopt;
    return items.rec().DESCRIPTION.str();
}

// The order is shared by the drop list and by controls_, both filled by walking this array, so one
// index serves all three. The lambdas capture nothing, as they must to convert to plain function
// pointers; what they need comes in as arguments. `picked` reads the session's buffer for the
// table, so it is right only straight after a picker has left its record there.
const std::array<MergeKindChoice, 6> MergeKinds = {{
    {"Merge Two Vendor Records", "?VENDORGROUP", "Select Vendors (Second Vendor Will Be Deleted)",
     {"?VENDORONE", "?VENDORTWO"}, {"To Vendor", "From Vendor"}, {"?CALLLOOKUP", "?CALLLOOKUP:2"}, "BROWSEAPVENDOR",
     "Vendor", 7, true, vendorName,
     [](data::Session& session) { return std::to_string(session.rec<data::APVENDOR>().VendorID); },
     [](data::Session& session, const std::string& first, const std::string& second, UtilityProgress& progress) {
         return MergeVendors(session, numericMergeId(first), numericMergeId(second), progress);
     }},
    {"Merge Two Customer Records", "?CUSTOMERGROUP", "Select Customers (Second Customer Will Be Deleted)",
     {"?CUSTOMERONE", "?CUSTOMERTWO"}, {"To Customer", "From Customer"}, {"?CALLLOOKUP:5", "?CALLLOOKUP:6"},
     "BROWSEARCUST", "customer", 7, true, customerName,
     [](data::Session& session) { return std::to_string(session.rec<data::ARCUST>().CUSTOMERID); },
     [](data::Session& session, const std::string& first, const std::string& second, UtilityProgress& progress) {
         return MergeCustomers(session, numericMergeId(first), numericMergeId(second), progress);
     }},
    {"Merge Two Employee Records", "?EMPLOYEEGROUP", "Select Employees (Second Employee Will Be Deleted)",
     {"?EMPLOYEEONE", "?EMPLOYEETWO"}, {"To Employee", "From Employee"}, {"?CALLLOOKUP:7", "?CALLLOOKUP:8"},
     "BROWSEPREMP", "employee", 7, true, employeeName,
     [](data::Session& session) { return std::to_string(session.rec<data::PREMP>().EmployeeID); },
     [](data::Session& session, const std::string& first, const std::string& second, UtilityProgress& progress) {
         return MergeEmployees(session, numericMergeId(first), numericMergeId(second), progress);
     }},
    {"Merge Two Jobs", "?JOBGROUP", "Select Jobs (Second Job Will Be Deleted)", {"?JOBONE", "?JOBTWO"},
     {"To Job", "From Job"}, {"?CALLLOOKUP:3", "?CALLLOOKUP:4"}, "BROWSEJCHEADER", nullptr, 10, false, jobName,
     [](data::Session& session) { return session.rec<data::JCHEADER>().JobID.str(); }, MergeJobs},
    {"Merge Two Equipment Records", "?EQUIPMENTGROUP", "Select Equipment (Second Equipment ID Will Be Deleted)",
     {"?EQUIPMENTONE", "?EQUIPMENTTWO"}, {"To Equipment", "From Equipment"},
     {"?CALLLOOKUP:EQUIPMENTONE", "?CALLLOOKUP:EQUIPMENTTWO"}, "BROWSEEQHEADER", "equipment", 10, false,
     equipmentName, [](data::Session& session) { return session.rec<data::EQHEADER>().EQUIPMENTID.str(); },
     MergeEquipment},
    {"Merge Two Items", "?ITEMGROUP", "Select Item ID (Second Item ID Will Be Deleted)", {"?ITEMONE", "?ITEMTWO"},
     {"To Item ID", "From Item ID"}, {"?CALLLOOKUP:ITEMONE", "?CALLLOOKUP:ITEMTWO"}, "BROWSEINMASTER", "Item", 20,
     false, itemName, [](data::Session& session) { return session.rec<data::INMASTER>().ItemID.str(); }, MergeItems},
}};

// Ties the kind table to the controls. Handlers ask for the chosen kind when they run instead of
// remembering one, so they work for whichever group is showing.
class MergeRecordsWindow {
public:
    MergeRecordsWindow(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry)
        : session_(session), registry_(registry),
          window_(session, environment, setup(), [this](const UtilityProgress::Listener& listener) {
              return merge(listener);
          })
    {
        // Controls are built in the body, once all members are initialised: window_ is declared
        // before the control pointers, whose initialisers would set them back to null if this ran
        // earlier.
        buildControls();
        window_.setBeforeWork([this] { return confirm(); });
    }

    int run() { return window_.run(); }

private:
    static UtilitySetup setup()
    {
        UtilitySetup setup;
        setup.procedure = "MergeRecords";
        setup.title = "Merge Records";
        return setup;
    }

    struct KindControls {
        QGroupBox* group = nullptr;
        std::array<QLineEdit*, 2> entries{};
    };

    void buildControls()
    {
        QWidget& frame = window_.window();
        auto* form = new QFormLayout;
        kind_ = new QComboBox(&frame);
        window_.setEquate(*kind_, "?MERGETYPE");
        for (const MergeKindChoice& kind : MergeKinds)
            kind_->addItem(QString::fromUtf8(kind.choice));
        form->addRow(QStringLiteral("Merge Type"), kind_);
        window_.extras().addLayout(form);
        // All six groups exist from the start and are only shown or hidden, so ids typed for one
        // kind are still there after switching to another and back.
        for (std::size_t at = 0; at < MergeKinds.size(); ++at)
            window_.extras().addWidget(buildGroup(frame, MergeKinds[at], controls_[at]));
        // The two name labels are shared by all kinds, which is why showKind() has to fill them
        // again.
        for (std::size_t side = 0; side < 2; ++side) {
            descriptions_[side] = new QLabel(&frame);
            window_.setEquate(*descriptions_[side], side == 0 ? "?DESCRIPTION1" : "?DESCRIPTION2");
        }
        auto* names = new QFormLayout;
        names->addRow(QStringLiteral("To:"), descriptions_[0]);
        names->addRow(QStringLiteral("From:"), descriptions_[1]);
        window_.extras().addLayout(names);
        window_.onAccepted("?MERGETYPE", [this] { showKind(); });
        // The first kind is selected without the user accepting anything, so its group is brought
        // up by a direct call.
        showKind();
    }

    // Fills `controls` with bare pointers; the widgets belong to their Qt parents, the group to
    // the frame and the entries and buttons to the group.
    QGroupBox* buildGroup(QWidget& frame, const MergeKindChoice& kind, KindControls& controls)
    {
        controls.group = new QGroupBox(QString::fromUtf8(kind.groupTitle), &frame);
        window_.setEquate(*controls.group, kind.group);
        auto* rows = new QFormLayout(controls.group);
        for (std::size_t side = 0; side < 2; ++side) {
            auto* entry = new QLineEdit(controls.group);
            // The upper limit has seven digits, like the width of the numeric kinds; a wider kind
            // would need a larger limit. The validator accepts 0, which id() then treats as blank.
            if (kind.numeric)
                entry->setValidator(new QIntValidator(0, 9'999'999, entry));
            entry->setMaxLength(kind.width);
            window_.setEquate(*entry, kind.entries[side]);
            auto* lookup = new QPushButton(QStringLiteral("..."), controls.group);
            window_.setEquate(*lookup, kind.lookups[side]);
            auto* row = new QHBoxLayout;
            row->addWidget(entry);
            row->addWidget(lookup);
            rows->addRow(QString::fromUtf8(kind.prompts[side]), row);
            controls.entries[side] = entry;
            // Only the side is captured. That is enough because just the chosen kind's group is
            // visible, so an accepted entry belongs to that kind.
            window_.onAccepted(kind.entries[side], [this, side] { enteredId(side); });
            window_.onAccepted(kind.lookups[side], [this, side] { pick(side); });
            // F2 in the entry opens the picker, as its button does.
            auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), entry, nullptr, nullptr, Qt::WidgetShortcut);
            // F2 clicks the button instead of calling pick(), so both take one path. The
            // shortcut's widget context limits it to the entry with the focus, which lets every
            // entry have its own F2.
            QObject::connect(f2, &QShortcut::activated, lookup, &QPushButton::click);
        }
        return controls.group;
    }

    // An empty selection has index -1, which is raised to 0 so that the array lookups stay in
    // range.
    std::size_t chosen() const { return static_cast<std::size_t>(std::max(0, kind_->currentIndex())); }
    const MergeKindChoice& kind() const { return MergeKinds[chosen()]; }
    QLineEdit& entry(std::size_t side) const { return *controls_[chosen()].entries[side]; }
    // The entry's id; blank (or 0 for a number) when nothing is entered.
    std::string id(std::size_t side) const
    {
        const std::string text = clip(entry(side).text().trimmed().toStdString());
        // For a numeric kind "0" and "000" both come back empty. "007" stays as typed and becomes
        // 7 only when the kind converts it.
        return kind().numeric && numericMergeId(text) == 0 ? std::string() : text;
    }

    void showKind()
    {
        // Exactly one group stays visible, the one at the chosen index.
        for (std::size_t at = 0; at < MergeKinds.size(); ++at)
            controls_[at].group->setVisible(at == chosen());
        describe(0);
        describe(1);
    }

    void describe(std::size_t side)
    {
        // An unknown or blank id gives no name, which clears the label so that it never shows the
        // previous record's name.
        const std::optional<std::string> name = kind().describe(session_, id(side));
        descriptions_[side]->setText(QString::fromStdString(sub(name.value_or(""), 1, 40)));
    }

    // An id that names no record opens the kind's picker; cancelling it leaves the entry as typed.
    void enteredId(std::size_t side)
    {
        // The name is refreshed first, so the label is right even when no picker opens. A blank
        // entry does not open one.
        describe(side);
        if (!id(side).empty() && !kind().describe(session_, id(side)))
            pick(side);
    }

    void pick(std::size_t side)
    {
        // The request is set before the call, for the picker to read, and the response is looked
        // at only when the call itself succeeded, so an answer left from an earlier procedure is
        // not taken for this one.
        session_.thread().GLOBALREQUEST = data::SelectRecord;
        if (registry_.call(kind().picker, session_, window_.environment())
            && session_.thread().GLOBALRESPONSE == data::RequestCompleted)
            entry(side).setText(QString::fromStdString(clip(kind().picked(session_))));
        else
            entry(side).setFocus(Qt::OtherFocusReason);
        // Runs after both outcomes, so the label fits the entry whether a record was picked or
        // not. It must follow picked(), because the lookup reads into the same table buffer.
        describe(side);
    }

    // Both records named, and the user agrees to the kind's question.
    bool confirm()
    {
        // Stops at the first empty side and puts the cursor there without a message. Only blanks
        // are caught here; whether two vendors exist and differ is checked by the vendor merge.
        for (std::size_t side = 0; side < 2; ++side)
            if (id(side).empty()) {
                entry(side).setFocus(Qt::OtherFocusReason);
                return false;
            }
        Message question;
        // The job question takes the ids alone; the others also get the names from the labels, so
        // the user confirms the names seen in the window.
        question.text = kind().questionKind == nullptr
                            ? jobMergeConfirmationText(id(0), id(1))
                            : mergeConfirmationText(kind().questionKind,
                                                    {id(0), descriptions_[0]->text().toStdString(), id(1),
                                                     descriptions_[1]->text().toStdString()});
        question.caption = "Proceed with Merge?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // Button 2 is No, so both the default and Escape decline; only answer 1, Yes, lets the
        // merge go on.
        question.defaultButton = 2;
        question.escapeButton = 2;
        return session_.context().messages().ask(question) == 1;
    }

    // The window stays open: after a merge its kind's entries and both names are empty.
    bool merge(const UtilityProgress::Listener& listener)
    {
        // Each merge gets its own progress, so counting starts afresh when the window is used
        // again.
        UtilityProgress progress;
        progress.setListener(listener);
        // A merge that was refused or failed leaves the entries filled, so the user can correct an
        // id and try again.
        if (kind().merge(session_, id(0), id(1), progress))
            for (std::size_t side = 0; side < 2; ++side) {
                entry(side).clear();
                descriptions_[side]->clear();
            }
        return false;
    }

    // Held by reference, like the registry, so both must outlive the window.
    data::Session& session_;
    fw::ProcedureRegistry& registry_;
    UtilityWindow window_;
    QComboBox* kind_ = nullptr;
    // Indexed like MergeKinds, one element per kind.
    std::array<KindControls, MergeKinds.size()> controls_{};
    // 0 is the record that stays, 1 the one that goes, as in the entries.
    std::array<QLabel*, 2> descriptions_{};
};

} // namespace

int MergeRecords(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry)
{
    MergeRecordsWindow window(session, environment, registry);
    return window.run();
}

void registerMergeProcedures(fw::ProcedureRegistry& registry)
{
    // The registry is captured because a registered procedure receives only the session and the
    // environment, while the window needs the registry to call its pickers. The result of the run
    // is dropped here.
    registry.add("MergeRecords", "Merge Records", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        MergeRecords(session, environment, registry);
    });
}

} // namespace corlane::cormisc
