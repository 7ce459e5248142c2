/*
 * Edits one import source: its name, kind, file, options, file format, field layout and default
 * cost codes. The source is the current JCLIMITS record; init decodes its LAYOUT into a grid of
 * fields, and validate encodes the grid back into LAYOUT before the form accepts. Buttons that
 * change the grid copy its entries, alter the copy and pass it to setGrid, which renumbers it and
 * refills the list. The chosen kind decides the available fields, the options and whether the
 * cost-code tab shows, while the radio buttons decide the file format.
 */
#include "cormisc/transfer/import/windows/UpdateImportData.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/import/ImportAvailableFields.h"
#include "cormisc/transfer/import/ImportColumns.h"
#include "cormisc/transfer/import/ImportLayout.h"
#include "cormisc/transfer/import/ImportSource.h"
#include "cormisc/transfer/import/windows/UpdateImportDataCostCode.h"
#include "cormisc/transfer/import/windows/UpdateImportItemM2.h"
#include "framework/BrowseClass.h"
#include "framework/BrowseQueue.h"
#include "framework/KeyCodes.h"
#include "framework/UpdateForm.h"
#include "runtime/MessagePort.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// The first three columns are the same as in the delimited form. A fixed position file also needs
// each field's length and start position, so those two columns are added here.
constexpr const char* FixedFormat = "24R(2)|*~Field #~L(1)@n3@28L(2)|*~Column~L(1)@s2@65L(2)|*~Field Contents~@s30@"
                                    "27R(2)|*~Length~L(2)@n3@49R(2)|*~Start Position~L(2)@n3@";
constexpr const char* DelimitedFormat = "24R(2)|*~Field #~L(1)@n3@28L(2)|*~Column~L(1)@s2@65L(2)|*~Field Contents~@s30@";

class UpdateImportDataWindow : public fw::UpdateForm {
public:
    UpdateImportDataWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : UpdateForm(session, environment, "UpdateImportData", data::JCLIMITS::def()), registry_(registry)
    {
        buildControls();
        // The name and the file name offer what was typed in them before.
        for (const char* entry : {"?JCL:NameFrom", "?JCL:ReportTitle"})
            typeAhead_.push_back(std::make_unique<AutoEntryField>(*this, *control<QLineEdit>(entry), "UpdateImportData"));
        setTitles({.insert = "Adding an Import Source  (New)", .change = "Changing an Import Source",
                   .remove = "Deleting an Import Source", .view = "View Record"});
        setHelpPage("html/SU_Import_Database_Information.htm#su_insert_or_change_an_import_source");
        // The field-history key, Ctrl+', puts back what the entry held in the source last saved here.
        setHistoryKey(fw::CtrlKeyCode + fw::ApostropheKeyCode);
        addHistoryField("?JCL:ReportTitle");
        addHistoryField("?JCL:NameFrom");
        onAccepted("?Help", [this] { openHelp(); });
        onAccepted("?ADD", [this] { addField(); });
        onAccepted("?ADDALL", [this] { addAllFields(); });
        // A place of 0 is the top; the -1 used for the bottom button stands for the last row,
        // whatever the length of the grid.
        onAccepted("?MOVETOP", [this] { moveTo(0); });
        onAccepted("?MOVEUP", [this] { moveBy(-1); });
        onAccepted("?MOVEDOWN", [this] { moveBy(1); });
        onAccepted("?MOVEBOTTOM", [this] { moveTo(-1); });
        onAccepted("?DELETE", [this] { deleteField(); });
        onAccepted("?DELETE:2", [this] { deleteAllFields(); });
        onAccepted("?CHANGE", [this] { changeField(); });
        onAccepted("?JCL:JobFrom", [this] { kindPicked(); });
        for (const char* radio : {"?PRINTORDER:C", "?PRINTORDER:T", "?PRINTORDER:F"})
            onAccepted(radio, [this] { formatPicked(); });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        data::JCLIMITS::Record& source = session().rec<data::JCLIMITS>();
        // A new source starts as a comma delimited standard import. It has no kind yet, so the
        // list of available fields stays empty until kindPicked fills it.
        if (request() == data::InsertRecord) {
            source.Report = StandardImport;
            source.PRINTORDER = "C";
            display();
        }
        if (request() == data::ChangeRecord) {
            window().setWindowTitle(QString::fromStdString("Changing an Import Source  (" + clip(source.ReportTitle.str()) + ")"));
            fillAvailable(source.JobFrom.str());
            // LoadFieldQueue unpacks the stored layout; BuildImportLayout in validate goes the
            // other way.
            setGrid(LoadFieldQueue(source.LAYOUT.str()));
        }
        const std::string format = clip(source.PRINTORDER.str());
        // Whatever is neither T nor F selects the comma format, so a blank or unknown letter shows
        // as "C".
        radio(format == "T" ? "T" : format == "F" ? "F" : "C")->setChecked(true);
        // The reserved source can be opened, but its name, format and grid are locked, along with
        // the buttons that change or delete a grid row.
        if (request() == data::ChangeRecord && clip(source.ReportTitle.str()) == ReservedSourceName)
            for (const char* equate : {"?JCL:ReportTitle", "?PRINTORDER:C", "?PRINTORDER:T", "?PRINTORDER:F", "?LIST",
                                       "?CHANGE", "?DELETE"})
                control(equate)->setEnabled(false);
        // Must follow the setting of the radio button, because applyFormat asks the buttons, not
        // the record, which format is chosen.
        applyFormat();
        applyKindControls();
        return fw::Level::Benign;
    }

    void open() override
    {
        UpdateForm::open();
        // The list's range reads LimitID from the source record, so the list is opened after the
        // form itself.
        costCodes_->open();
    }

    void kill() override
    {
        // The menu is attached to this window's entries, so it is ended before the form closes
        // down.
        popup_.kill();
        UpdateForm::kill();
    }

    // The checks run in order and the first that fails returns false: reserved name, blank name,
    // blank kind, then the layout. LAYOUT and PRINTORDER are written after all of them have
    // passed.
    bool validate() override
    {
        // OK by F10 leaves no entry, so the values typed are remembered here too.
        for (const std::unique_ptr<AutoEntryField>& field : typeAhead_)
            field->remember();
        data::JCLIMITS::Record& source = session().rec<data::JCLIMITS>();
        if (request() == data::InsertRecord && clip(source.ReportTitle.str()) == ReservedSourceName) {
            Message message;
            message.text = "Please select another name";
            message.caption = "Duplicate Name";
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
            // The refused name is cleared in the record first and display then shows the blank
            // entry, ready for another name.
            source.ReportTitle = "";
            display();
            control("?JCL:ReportTitle")->setFocus();
            return false;
        }
        // A missing name or kind gives no message; the cursor just goes to the entry that needs a
        // value.
        if (clip(source.ReportTitle.str()).empty()) {
            control("?JCL:ReportTitle")->setFocus();
            return false;
        }
        if (clip(source.JobFrom.str()).empty()) {
            control("?JCL:JobFrom")->setFocus();
            return false;
        }
        // The layout is built in a local string, so the record keeps its old LAYOUT when the grid
        // is refused. The text left in problem becomes the message.
        std::string layout;
        std::string problem;
        if (!BuildImportLayout(grid_.entries(), layout, problem)) {
            Message message;
            message.text = problem;
            message.caption = "Import File Field Layout";
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
            return false;
        }
        source.LAYOUT = layout;
        // The format lives in the radio buttons while the form is open and is copied to the record
        // here, as one letter: 'T' becomes "T".
        source.PRINTORDER = std::string(1, format());
        return true;
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        auto* name = new QLineEdit(&frame);
        setEquate(*name, "?JCL:ReportTitle");
        name->setMaxLength(40);
        auto* info = new QGroupBox(QStringLiteral("Import File Information"), &frame);
        auto* kind = new QComboBox(info);
        setEquate(*kind, "?JCL:JobFrom");
        // The blank first line lets a new source start without a kind; validate does not accept
        // it.
        kind->addItem(QString());
        for (const std::string& each : importKinds())
            kind->addItem(QString::fromStdString(each));
        auto* file = new QLineEdit(info);
        setEquate(*file, "?JCL:NameFrom");
        file->setMaxLength(200);
        auto* dates = new QComboBox(info);
        setEquate(*dates, "?JCL:JobTo");
        dates->addItem(QString());
        for (const std::string& each : importDateFormats())
            dates->addItem(QString::fromStdString(each));
        auto* merge = new QCheckBox(QStringLiteral("Merge information if record already exists"), info);
        setEquate(*merge, "?JCL:TYPEM");
        auto* remove = new QCheckBox(QStringLiteral("Delete records that don't appear in import file"), info);
        setEquate(*remove, "?JCL:TYPEL");
        auto* header = new QCheckBox(QStringLiteral("Import File contains Header Record"), info);
        setEquate(*header, "?JCL:APJOURNAL");
        auto* formats = new QGroupBox(QStringLiteral("Import File Format"), info);
        auto* formatLayout = new QVBoxLayout(formats);
        for (const auto& [letter, text] : {std::pair{"C", "Comma Delimited"}, std::pair{"T", "Tab Delimited"},
                                           std::pair{"F", "Fixed Position File"}}) {
            auto* choice = new QRadioButton(QString::fromUtf8(text), formats);
            // The letter completes the control's name, as in "?PRINTORDER:T". radio and format
            // find the buttons by these names, so the letters must agree with theirs.
            setEquate(*choice, std::string("?PRINTORDER:") + letter);
            formatLayout->addWidget(choice);
        }
        auto* infoForm = new QFormLayout;
        infoForm->addRow(QStringLiteral("Import Type:"), kind);
        infoForm->addRow(QStringLiteral("Import File Name:"), file);
        infoForm->addRow(QStringLiteral("Date Field Format:"), dates);
        infoForm->addRow(merge);
        infoForm->addRow(remove);
        infoForm->addRow(header);
        auto* infoLayout = new QHBoxLayout(info);
        infoLayout->addLayout(infoForm, 1);
        infoLayout->addWidget(formats);

        auto* tabs = new QTabWidget(&frame);
        setEquate(*tabs, "?CurrentTab");
        tabs->addTab(buildLayoutTab(*tabs), QStringLiteral("Import File Field Layout"));
        // This is the tab at index 1, the index applyKindControls uses to show or hide it. A tab
        // placed before it would shift that number.
        tabs->addTab(buildCostCodeTab(*tabs), QStringLiteral("Default Cost Codes"));

        auto* top = new QFormLayout;
        top->addRow(QStringLiteral("Source Name:"), name);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        buttons->addWidget(makeButton(frame, "?Help", "&Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(info);
        layout->addWidget(tabs, 1);
        layout->addLayout(buttons);
        frame.resize(760, 560);
    }

    QWidget* buildLayoutTab(QWidget& tabs)
    {
        auto* page = new QWidget(&tabs);
        auto* availableView = new QTableView(page);
        setEquate(*availableView, "?LIST3");
        available_ = std::make_unique<fw::BrowseQueue<AvailableField>>(*this, *availableView, availableQueue_);
        available_->addField("AQFIELDNAME", [](const AvailableField& f) { return data::FieldValue(f.name); });
        available_->addColumn("AQFIELDNAME", "120L(2)|~Available Fields~@s40@");
        // Activating a line does the same as the Add Field button.
        available_->onActivated([this] { addField(); });
        auto* gridView = new QTableView(page);
        setEquate(*gridView, "?LIST");
        gridList_ = std::make_unique<fw::BrowseQueue<FieldQueueEntry>>(*this, *gridView, grid_);
        gridList_->addField("FQNUMBER", [](const FieldQueueEntry& e) { return data::FieldValue(std::int64_t{e.number}); });
        gridList_->addField("FQCOLUMN", [](const FieldQueueEntry& e) { return data::FieldValue(e.column); });
        gridList_->addField("FQFIELD", [](const FieldQueueEntry& e) { return data::FieldValue(e.field); });
        gridList_->addField("FQLENGTH", [](const FieldQueueEntry& e) { return data::FieldValue(std::int64_t{e.length}); });
        gridList_->addField("FQPOSITION", [](const FieldQueueEntry& e) { return data::FieldValue(std::int64_t{e.position}); });
        gridList_->setQueueRecord([this](fw::BrowseRow& row) { greenBar(row); });
        // Activating a row opens the change form just for fixed position files, in keeping with
        // the Change button, which is hidden for the other formats.
        gridList_->onActivated([this] {
            if (format() == 'F')
                changeField();
        });
        std::string problem;
        // A starting format for the grid; init calls applyFormat, which sets the one the source
        // really uses.
        gridList_->setFormat(FixedFormat, problem);

        auto* middle = new QVBoxLayout;
        middle->addStretch(1);
        middle->addWidget(makeButton(*page, "?ADD", "Add Field", "", ""));
        middle->addWidget(makeButton(*page, "?ADDALL", "Add All Fields", "", ""));
        middle->addStretch(1);
        auto* moves = new QVBoxLayout;
        for (const auto& [equate, text] : {std::pair{"?MOVETOP", "Move to Top"}, std::pair{"?MOVEUP", "Move Up"},
                                           std::pair{"?MOVEDOWN", "Move Down"}, std::pair{"?MOVEBOTTOM", "Move to Bottom"},
                                           std::pair{"?CHANGE", "&Change"}, std::pair{"?DELETE", "&Delete"},
                                           std::pair{"?DELETE:2", "Delete &All"}})
            moves->addWidget(makeButton(*page, equate, text, "", ""));
        moves->addStretch(1);
        auto* layout = new QHBoxLayout(page);
        layout->addWidget(availableView, 2);
        layout->addLayout(middle);
        layout->addWidget(gridView, 4);
        layout->addLayout(moves);
        return page;
    }

    // The source's default cost codes: its LIMLIST rows of kind "Cost Codes", each shown with the
    // description of its cost code.
    QWidget* buildCostCodeTab(QWidget& tabs)
    {
        auto* page = new QWidget(&tabs);
        auto* text = new QLabel(QStringLiteral("All jobs created by this import will contain budget line items for all "
                                               "the cost codes entered in this list box."),
                                page);
        text->setWordWrap(true);
        auto* view = new QTableView(page);
        setEquate(*view, "?COSTCODELIST");
        costCodes_ = std::make_unique<fw::BrowseClass>(*this, *view, data::LIMLIST::def());
        // The three values limit the list to rows of this one source. They are given as functions,
        // so LimitID is taken from the source record when the list asks for it and not while the
        // window is being built.
        costCodes_->setRange(data::LIMLIST::KEYSTRING,
                             {[] { return data::FieldValue(std::string(CostCodeListFile)); },
                              [this] { return data::FieldValue(std::int64_t{session().rec<data::JCLIMITS>().LimitID}); },
                              [] { return data::FieldValue(std::string(CostCodeListType)); }});
        costCodes_->addSortOrder(data::LIMLIST::KEYSTRING);
        costCodes_->addField("LL:StringValue");
        // These two fields are not read from LIMLIST; costCodeRow works them out for each row.
        costCodes_->addComputedField("CCDescription");
        costCodes_->addComputedField("CCAmount");
        std::string problem;
        costCodes_->setFormat("58L(2)|M*~Cost Code~L(1)@s14@166L(2)|M*~Description~L(1)@s100@"
                              "88R(2)|M*~Amount~L(1)@n-21.2b@",
                              problem);
        costCodes_->setQueueRecord([this](fw::BrowseRow& row) { costCodeRow(row); });
        costCodes_->setControls({"?COSTINSERT", "?COSTCHANGE", "?COSTDELETE", ""});
        // The update form needs the registry as well, which is why the window keeps a reference to
        // it.
        costCodes_->setUpdateProcedure([this] { UpdateImportDataCostCode(session(), environment(), registry_); });
        // A new row gets the same three values that the range above asks for. If they differed,
        // the row would not belong to this source and would not appear in its list.
        costCodes_->setPrimeRecord([this] {
            data::LIMLIST::Record& row = session().rec<data::LIMLIST>();
            row.LimitFile = CostCodeListFile;
            row.LimitID = session().rec<data::JCLIMITS>().LimitID;
            row.LimitType = CostCodeListType;
        });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (const auto& [equate, label] : {std::pair{"?COSTDELETE", "Delete"}, std::pair{"?COSTCHANGE", "Change"},
                                            std::pair{"?COSTINSERT", "Add"}})
            buttons->addWidget(makeButton(*page, equate, label, "", ""));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(text);
        layout->addWidget(view, 1);
        layout->addLayout(buttons);
        return page;
    }

    // A cost-code row as the list shows it: its code with the type letter, the code's description
    // ("Not Found in Dictionary" for a code the cost codes lack) and its amount.
    void costCodeRow(fw::BrowseRow& row)
    {
        const data::LIMLIST::Record& list = session().rec<data::LIMLIST>();
        // The stored text and number are split into a cost code and an amount; the configured code
        // length is passed in for that.
        const SourceCostCode code = readCostCodeRow(list.StringValue.str(), list.NUMERICVALUE, session().globals().COSTCODELEN);
        data::Table<data::JCCODE>& codes = session().access<data::JCCODE>();
        // The buffer is cleared before the key is set, so nothing from the row looked up before
        // remains in it.
        codes.clear();
        codes.rec().CostCode = code.costCode;
        const std::string description =
            codes.tryFetch(data::JCCODE::KeyCostCode) == 0 ? clip(codes.rec().DESCRIPTION.str()) : "Not Found in Dictionary";
        // Cut to 14 characters to fit the @s14 picture of the list's first column.
        row.values[static_cast<std::size_t>(costCodes_->fieldIndex("LL:StringValue"))] =
            data::FieldValue(sub(list.StringValue.str(), 1, 14));
        row.values[static_cast<std::size_t>(costCodes_->fieldIndex("CCDescription"))] = data::FieldValue(description);
        row.values[static_cast<std::size_t>(costCodes_->fieldIndex("CCAmount"))] = data::FieldValue(code.amount);
        greenBar(row);
    }

    // Change of a grid row: its width in the column form, then the grid renumbered.
    void changeField()
    {
        const int row = gridList_->currentRow();
        // The change form works on an entry of this copy, and setGrid then puts the copy back,
        // with the same row selected.
        FieldQueue entries = grid_.entries();
        // No row is selected when the index is negative, and then there is nothing to change.
        if (row < 0 || row >= static_cast<int>(entries.size()))
            return;
        UpdateImportItemM2(session(), environment(), entries[static_cast<std::size_t>(row)], format());
        setGrid(std::move(entries), row);
    }

    QRadioButton* radio(const std::string& letter) { return control<QRadioButton>("?PRINTORDER:" + letter); }

    char format()
    {
        // Comma is what remains when neither of the other two is checked, so a format comes back
        // even before any button is set.
        return radio("T")->isChecked() ? 'T' : radio("F")->isChecked() ? 'F' : 'C';
    }

    // ColourImportLists: the odd rows in the user's green bar colour.
    void greenBar(fw::BrowseRow& row)
    {
        // The row's id decides the shade, so ids 1, 3 and 5 are coloured. A row without an id
        // keeps the default colour.
        const bool odd = !row.rowIds.empty() && row.rowIds.front() % 2 == 1;
        for (fw::BrowseCellStyle& cell : row.cells)
            cell.background = odd ? session().globals().GLO_LISTBOXGREENBAR : fw::DefaultColour;
    }

    void fillAvailable(const std::string& kind)
    {
        // The old kind's fields are dropped first, so the list never mixes the fields of two
        // kinds.
        availableQueue_.free();
        for (AvailableField& field : FillAvailableFields(kind)) {
            availableQueue_.buffer = std::move(field);
            availableQueue_.add();
        }
        available_->resetFromView();
    }

    // The one place where the grid's queue is refilled. It takes the entries by value, renumbers
    // them, swaps them in for the old ones and then redraws, so callers can hand over a finished
    // copy. The optional row is selected last, after the redraw, because it refers to the new
    // rows.
    void setGrid(FieldQueue entries, int selected = -1)
    {
        RenumberFieldQueue(entries);
        grid_.free();
        for (FieldQueueEntry& entry : entries) {
            grid_.buffer = std::move(entry);
            grid_.add();
        }
        gridList_->resetFromView();
        // A row outside the grid is ignored, so callers may pass -1 or the result of arithmetic
        // that finds no row.
        if (selected >= 0 && selected < static_cast<int>(grid_.records()))
            gridList_->selectRow(selected);
    }

    void applyFormat()
    {
        std::string problem;
        const bool fixed = format() == 'F';
        gridList_->setFormat(fixed ? FixedFormat : DelimitedFormat, problem);
        // Change edits a width, which has a column in the fixed format alone, so the button is
        // hidden for delimited files.
        control("?CHANGE")->setVisible(fixed);
    }

    // ApplyKindControls: the options the kind has.
    void applyKindControls()
    {
        // The kind is taken from the box and not from the record, so it follows the user's pick.
        // For "Customers" both options are on, for "Jobs" just the merge option together with the
        // cost-code tab, and for "GLAccounts" neither.
        const std::string kind = clip(control<QComboBox>("?JCL:JobFrom")->currentText().toStdString());
        control("?JCL:TYPEM")->setEnabled(kind != "Cost Codes" && kind != "GLAccounts");
        control("?JCL:TYPEL")->setEnabled(kind == "Customers");
        auto* tabs = control<QTabWidget>("?CurrentTab");
        tabs->setTabVisible(1, kind == "Jobs");
    }

    void kindPicked()
    {
        const std::string kind = control<QComboBox>("?JCL:JobFrom")->currentText().toStdString();
        // The grid's fields came from the former kind's list, so picking a kind starts an empty
        // layout before the new fields are offered.
        setGrid({});
        fillAvailable(kind);
        applyKindControls();
    }

    void formatPicked()
    {
        // The entries pass through setGrid once more so that they are renumbered after the switch,
        // and the current row stays selected. The columns follow in applyFormat.
        setGrid(grid_.entries(), gridList_->currentRow());
        applyFormat();
    }

    void addField()
    {
        const int chosen = available_->currentRow();
        if (chosen < 0)
            return;
        const AvailableField& field = availableQueue_.entries()[static_cast<std::size_t>(chosen)];
        FieldQueue entries = grid_.entries();
        // The field goes below the selected row, or at the end when none is selected. With 5
        // fields and row index 2 selected it goes in at 3; with no selection it goes in at 5.
        const int at = gridList_->currentRow() >= 0 ? gridList_->currentRow() + 1 : static_cast<int>(entries.size());
        // The number 0 is a placeholder that the loop below overwrites. The width comes from the
        // field's picture, and the column starts blank and the position at 1.
        entries.insert(entries.begin() + at, {0, "", field.name, defaultFieldWidth(field.picture), 1});
        for (std::size_t k = 0; k < entries.size(); ++k)
            entries[k].number = static_cast<int>(k) + 1;
        // The added row becomes the selected one, so pressing Add Field repeatedly puts the fields
        // under one another in the order they were chosen.
        setGrid(std::move(entries), at);
    }

    void addAllFields()
    {
        FieldQueue entries = grid_.entries();
        // The number is taken from the size before the entry is appended: with 3 fields in the
        // grid, the first one added gets 4. The grid's existing fields stay in front.
        for (const AvailableField& field : availableQueue_.entries())
            entries.push_back({static_cast<int>(entries.size()) + 1, "", field.name, defaultFieldWidth(field.picture), 1});
        setGrid(std::move(entries));
    }

    void moveBy(int step)
    {
        const int row = gridList_->currentRow();
        FieldQueue entries = grid_.entries();
        const int target = row + step;
        // Nothing happens at the edges: moving row 0 up gives target -1, and moving the last of 4
        // rows down gives target 4.
        if (row < 0 || target < 0 || target >= static_cast<int>(entries.size()))
            return;
        std::swap(entries[static_cast<std::size_t>(row)], entries[static_cast<std::size_t>(target)]);
        // After the swap the two entries still carry their old numbers, so they must be numbered
        // again: 1, 3, 2 becomes 1, 2, 3.
        renumberInPlace(entries);
        setGrid(std::move(entries), target);
    }

    void moveTo(int place)
    {
        const int row = gridList_->currentRow();
        FieldQueue entries = grid_.entries();
        if (row < 0 || entries.empty())
            return;
        // Worked out before the erase, where size minus one is the last index. With 5 rows the
        // target is 4; the erase leaves 4 entries, so inserting at 4 puts the row at the very end.
        const int target = place < 0 ? static_cast<int>(entries.size()) - 1 : place;
        // Copied before the erase, which removes the original and shifts the rows behind it.
        FieldQueueEntry moved = entries[static_cast<std::size_t>(row)];
        entries.erase(entries.begin() + row);
        entries.insert(entries.begin() + target, moved);
        renumberInPlace(entries);
        setGrid(std::move(entries), target);
    }

    // Makes the numbers follow the order of the entries, from 1. The moves and the delete call it
    // before they hand the entries to setGrid.
    static void renumberInPlace(FieldQueue& entries)
    {
        for (std::size_t k = 0; k < entries.size(); ++k)
            entries[k].number = static_cast<int>(k) + 1;
    }

    void deleteField()
    {
        const int row = gridList_->currentRow();
        FieldQueue entries = grid_.entries();
        if (row < 0 || row >= static_cast<int>(entries.size()))
            return;
        entries.erase(entries.begin() + row);
        renumberInPlace(entries);
        // The row that slides into the gap is selected, or the new last row if the last was
        // deleted: with 4 rows, deleting index 3 selects 2. Deleting the only row gives -1, and
        // setGrid then selects nothing.
        setGrid(std::move(entries), std::min(row, static_cast<int>(entries.size()) - 1));
    }

    void deleteAllFields()
    {
        Message question;
        question.text = "Are you sure you wish to delete all fields?";
        question.caption = "Confirm Delete All";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // The answer is the number of the button, counted from 1, so 1 is Yes. With No the grid
        // stays as it is.
        if (session().context().messages().ask(question) == 1)
            setGrid({});
    }

    // The two queues are declared before the lists built over them. Members are destroyed in
    // reverse order, so the lists go first and their rows are still there.
    Queue<AvailableField> availableQueue_;
    Queue<FieldQueueEntry> grid_;
    std::unique_ptr<fw::BrowseQueue<AvailableField>> available_;
    std::unique_ptr<fw::BrowseQueue<FieldQueueEntry>> gridList_;
    std::unique_ptr<fw::BrowseClass> costCodes_;
    // Held by reference for the cost-code form, so the registry must outlive the window.
    const fw::ProcedureRegistry& registry_;
    ClipboardPopupAlert popup_{*this}; // the entries' right-click menu
    std::vector<std::unique_ptr<AutoEntryField>> typeAhead_;
};

} // namespace

void UpdateImportData(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    UpdateImportDataWindow form(session, environment, registry);
    form.run();
}

} // namespace corlane::cormisc
