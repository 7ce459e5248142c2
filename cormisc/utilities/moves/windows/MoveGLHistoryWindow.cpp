/*
 * Shows one window with four tabs that move posted history between accounts, job cost codes or
 * equipment categories, or edit the distribution of single journal lines. The entries and pair
 * lists are copied or written into the shared HistoryMoveData, and proceed then builds the move
 * that fits the current tab and runs it. Line edits work differently: each is saved at once by its
 * form and only noted in changes_, and the rebuild they need follows when that tab is run or the
 * window closes. Lookups pass their keys and results through the session's record buffers, so the
 * order of priming, calling and reading matters.
 */
#include "cormisc/utilities/moves/windows/MoveGLHistoryWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "cormisc/utilities/moves/AccountMove.h"
#include "cormisc/utilities/moves/DistributionRebuild.h"
#include "cormisc/utilities/moves/EquipmentMove.h"
#include "cormisc/utilities/moves/HistoryMoveClosing.h"
#include "cormisc/utilities/moves/HistoryMoveData.h"
#include "cormisc/utilities/moves/JobCostMove.h"
#include "cormisc/utilities/moves/MoveKeys.h"
#include "cormisc/utilities/moves/MoveListTexts.h"
#include "cormisc/utilities/moves/StoredRecalcRequests.h"
#include "cormisc/utilities/moves/windows/UpdateMoveHistory.h"
#include "cormisc/utilities/moves/windows/UpdateMoveHistoryEQ.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/core/BrowseRecordCount.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"

#include <QButtonGroup>
#include <QColor>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// These values are the tab indexes of the sheet, so they must follow the order in which build()
// adds the tabs; proceed and showStart depend on it.
enum MoveTab : int { AccountTab, JobTab, EquipmentTab, IndividualTab };

// One entry of the window with its description and lookup.
struct MoveEntry {
    // The widgets belong to their page; this struct only points to them.
    QLineEdit* entry = nullptr;
    QLabel* description = nullptr;
    QPushButton* lookup = nullptr;
};

// The handlers keep references to the MoveEntry members, and describe tells entries apart by their
// addresses. The struct must therefore stay where it is, as a member of the window object, and
// entries must not be passed around as copies.
struct MoveControls {
    QTabWidget* sheet = nullptr;
    MoveEntry accountFrom, accountTo;
    MoveEntry jobFrom, codeFrom, jobTo, codeTo;
    MoveEntry unitFrom, categoryFrom, unitTo, categoryTo;
    std::array<QRadioButton*, 3> codeChoices{};
    std::array<QRadioButton*, 3> categoryChoices{};
    QWidget* codeGroup = nullptr;
    QWidget* codePairGroup = nullptr;
    std::vector<QWidget*> codeControls; // the cost-code prompts, entries, descriptions and lookups
    QWidget* categoryGroup = nullptr;
    QWidget* categoryPairGroup = nullptr;
    std::vector<QWidget*> categoryControls;
    QTableWidget* codePairs = nullptr;
    QTableWidget* categoryPairs = nullptr;
    QLineEdit* search = nullptr;
    QLabel* recordCount = nullptr;
    QTableWidget* lines = nullptr;
};

// Each name is both the procedure called in the registry and the key by which pickedValue decides
// which table's buffer to read, so a new picker needs a branch there too.
constexpr const char* MoveAccountPicker = "BROWSEGLMASTER";
constexpr const char* MoveJobPicker = "BROWSEJCHEADER";
constexpr const char* MoveCostPicker = "BROWSEJCCOST";
constexpr const char* MoveUnitPicker = "BROWSEEQHEADER";
constexpr const char* MoveCategoryPicker = "BROWSEEQCOST";
constexpr const char* MoveDistributionForm = "EditTransactionDist";

QString moveText(std::string_view text)
{
    return QString::fromStdString(std::string(text));
}

// Every value leaves the entries trimmed and in capitals, for lookups as well as for the move, so
// a value typed as " a12 " is looked up and moved as "A12".
std::string entryText(const MoveEntry& entry)
{
    return entry.entry->text().trimmed().toUpper().toStdString();
}

// A read-only list in which one whole row at a time can be selected, as the Change and Delete
// handlers work on the current row. It starts with no rows.
QTableWidget* moveList(QWidget& parent, const QStringList& headers)
{
    auto* list = new QTableWidget(0, static_cast<int>(headers.size()), &parent);
    list->setHorizontalHeaderLabels(headers);
    list->verticalHeader()->hide();
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

// The rows of a list in green-bar colours: the odd rows (1, 3 ...) in the list colour.
void colourRows(QTableWidget& list, std::int32_t greenBar)
{
    // Rows count from 0 here, so the first, third and fifth rows get the colour. The low byte is
    // red, then green, then blue: 0xC0FFE0 gives red 224, green 255 and blue 192. A negative value
    // means no colour, and cells get the plain brush.
    for (int row = 0; row < list.rowCount(); ++row)
        for (int column = 0; column < list.columnCount(); ++column)
            if (QTableWidgetItem* item = list.item(row, column))
                item->setBackground(row % 2 == 0 && greenBar >= 0
                                        ? QColor(greenBar & 0xFF, (greenBar >> 8) & 0xFF, (greenBar >> 16) & 0xFF)
                                        : QBrush());
}

// The row must already exist through setRowCount. The table owns the new items and deletes those
// they replace, which also drops their colour, so colourRows has to run after this.
void setRow(QTableWidget& list, int row, const std::vector<std::string>& cells)
{
    for (std::size_t column = 0; column < cells.size(); ++column)
        list.setItem(row, static_cast<int>(column), new QTableWidgetItem(moveText(cells[column])));
}

// Holds one opening of the window: its controls, the line edits still to be rebuilt, and
// references to data owned by the caller. Use an object for a single run(), because the handlers
// and widget pointers belong to the window created there.
class MoveHistoryWindow {
public:
    MoveHistoryWindow(data::Session& session, fw::WindowEnvironment& environment, HistoryMoveData& data,
                      PostingModule& module, const fw::ProcedureRegistry* registry, fw::ReportPrintPort* printer)
        : session_(session), environment_(environment), data_(data), module_(module), registry_(registry),
          printer_(printer)
    {
    }

    int run()
    {
        UtilitySetup setup;
        setup.procedure = "MoveGLHistory";
        setup.title = "Move History";
        setup.keepsPlacement = true;
        // The callback runs during window.run(), after window_ has been set and the controls
        // built.
        UtilityWindow window(session_, environment_, setup, [this](const UtilityProgress::Listener& listener) {
            return proceed(listener);
        });
        // build() and the handlers reach the window through this pointer, so it is set before
        // anything is built and cleared once the window has closed.
        window_ = &window;
        const std::vector<const data::TableDef*> tables = {
            &data::GLTRANS::def(), &data::GLMASTER::def(), &data::JCHEADER::def(),
            &data::JCCOST::def(),  &data::EQHEADER::def(), &data::EQCOST::def()};
        // All six tables must be open before the controls are filled, because the start display
        // already reads them and the later lookups fetch without opening anything. One failure
        // gives up before the window is shown.
        for (const data::TableDef* table : tables)
            if (session_.manager(*table).open() != 0)
                return data::RequestCancelled;
        build();
        showStart();
        const int response = window.run();
        window_ = nullptr;
        // Line edits are already on file at this point, so their rebuild is due even if the user
        // cancelled or ran a move on another tab. After a successful run of the individual tab
        // changes_ is empty and nothing is rebuilt twice.
        if (changes_.any())
            rebuildDistributionChanges(session_, changes_);
        return response;
    }

private:
    // ---- building ----------------------------------------------------------------------------
    MoveEntry addEntry(QGridLayout& grid, QWidget& parent, int row, const char* prompt, const char* equate, int width,
                       const char* description, const char* lookup, std::vector<QWidget*>* group = nullptr)
    {
        // Lays out one line of a grid in four columns: prompt, entry, lookup button and
        // description. With a group given, all four widgets are also collected there, so that the
        // line can be hidden as a whole.
        MoveEntry made;
        auto* label = new QLabel(QString::fromUtf8(prompt), &parent);
        made.entry = new QLineEdit(&parent);
        made.entry->setMaxLength(width);
        UtilityWindow::setEquate(*made.entry, equate);
        made.description = new QLabel(&parent);
        made.description->setMinimumWidth(made.description->fontMetrics().averageCharWidth() * 30);
        UtilityWindow::setEquate(*made.description, description);
        made.lookup = new QPushButton(QStringLiteral("..."), &parent);
        made.lookup->setFocusPolicy(Qt::NoFocus);
        // Without a registry there is no picker to open, so the button is made but hidden; its
        // equate still exists for the handlers.
        made.lookup->setVisible(registry_ != nullptr);
        UtilityWindow::setEquate(*made.lookup, lookup);
        grid.addWidget(label, row, 0);
        grid.addWidget(made.entry, row, 1);
        grid.addWidget(made.lookup, row, 2);
        grid.addWidget(made.description, row, 3);
        if (group != nullptr)
            group->insert(group->end(), {label, made.entry, made.description, made.lookup});
        return made;
    }

    // The page's layout is a QVBoxLayout, and callers cast page->layout() to that type without a
    // check. Changing the layout class here would break those casts.
    QWidget* textTab(const char* text)
    {
        auto* page = new QWidget(c_.sheet);
        auto* layout = new QVBoxLayout(page);
        auto* label = new QLabel(QString::fromUtf8(text), page);
        label->setWordWrap(true);
        layout->addWidget(label);
        return page;
    }

    void build()
    {
        // The sheet comes first because the pages are made as its children. The tabs are then
        // added in the order of MoveTab.
        c_.sheet = new QTabWidget(&window_->window());
        UtilityWindow::setEquate(*c_.sheet, "?SHEET1");
        buildAccountTab();
        buildJobTab();
        buildEquipmentTab();
        buildIndividualTab();
        window_->extras().addWidget(c_.sheet);
    }

    void buildAccountTab()
    {
        QWidget* page = textTab(
            "This program will move all posted transaction detail from one General Ledger Account to another.");
        auto* grid = new QGridLayout;
        c_.accountFrom = addEntry(*grid, *page, 0, "From", "?ACCOUNTFROM", 12, "?FROMDESCRIPTION", "?CALLLOOKUP");
        c_.accountTo = addEntry(*grid, *page, 1, "To", "?ACCOUNTTO", 12, "?TODESCRIPTION", "?CALLLOOKUP:2");
        static_cast<QVBoxLayout*>(page->layout())->addLayout(grid);
        c_.sheet->addTab(page, QStringLiteral("GL Transactions"));
        UtilityWindow::setEquate(*page, "?TAB1");
        // Handlers are attached after addEntry because they find the entry by its object name,
        // which holds the equate given there.
        watchEntry(c_.accountFrom, MoveAccountPicker, [this] { return primeAccount(c_.accountFrom); });
        watchEntry(c_.accountTo, MoveAccountPicker, [this] { return primeAccount(c_.accountTo); });
    }

    // Makes three radio buttons of which one can be on. Their equates are numbered from 1, as in
    // ?MULTIPLECODES:RADIO1, while the array counts from 0.
    std::array<QRadioButton*, 3> addChoices(QWidget& page, const char* equate, const std::array<const char*, 3>& texts)
    {
        std::array<QRadioButton*, 3> radios{};
        auto* row = new QHBoxLayout;
        auto* buttons = new QButtonGroup(&page);
        for (std::size_t at = 0; at < radios.size(); ++at) {
            radios[at] = new QRadioButton(QString::fromUtf8(texts[at]), &page);
            UtilityWindow::setEquate(*radios[at], std::string(equate) + ":RADIO" + std::to_string(at + 1));
            buttons->addButton(radios[at]);
            row->addWidget(radios[at]);
        }
        static_cast<QVBoxLayout*>(page.layout())->addLayout(row);
        return radios;
    }

    // The button equates are taken in the order Add, Change, Delete; another order would put the
    // wrong handler behind a caption.
    QTableWidget* addPairList(QWidget& group, const char* equate, const QStringList& headers,
                              const std::array<const char*, 3>& buttons)
    {
        auto* layout = new QVBoxLayout(&group);
        QTableWidget* list = moveList(group, headers);
        UtilityWindow::setEquate(*list, equate);
        layout->addWidget(list);
        auto* row = new QHBoxLayout;
        const std::array<const char*, 3> texts = {"&Add", "&Change", "&Delete"};
        for (std::size_t at = 0; at < buttons.size(); ++at) {
            auto* button = new QPushButton(QString::fromUtf8(texts[at]), &group);
            UtilityWindow::setEquate(*button, buttons[at]);
            row->addWidget(button);
        }
        row->addStretch();
        layout->addLayout(row);
        return list;
    }

    void buildJobTab()
    {
        QWidget* page = textTab("This program will move all posted Job Cost Detail from one cost code to another.");
        c_.codeChoices = addChoices(*page, "?MULTIPLECODES", {"One Cost Code", "Entire Job", "Multiple Cost Codes"});
        c_.codeGroup = new QWidget(page);
        UtilityWindow::setEquate(*c_.codeGroup, "?GROUP1");
        auto* grid = new QGridLayout(c_.codeGroup);
        grid->addWidget(new QLabel(QStringLiteral("From:"), c_.codeGroup), 0, 0);
        c_.jobFrom = addEntry(*grid, *c_.codeGroup, 1, "Job", "?JOBFROM", 10, "?JOBFROMDESC", "?CALLLOOKUP:3");
        // Only the cost code lines join codeControls. The job lines stay out of it, because moving
        // an entire job still needs both jobs.
        c_.codeFrom = addEntry(*grid, *c_.codeGroup, 2, "Cost Code", "?COSTCODEFROM", 14, "?CODEFROMDESC",
                               "?CALLLOOKUP:4", &c_.codeControls);
        grid->addWidget(new QLabel(QStringLiteral("To:"), c_.codeGroup), 3, 0);
        c_.jobTo = addEntry(*grid, *c_.codeGroup, 4, "Job", "?JOBTO", 10, "?JOBTODESC", "?CALLLOOKUP:5");
        c_.codeTo = addEntry(*grid, *c_.codeGroup, 5, "Cost Code", "?COSTCODETO", 14, "?CODETODESC", "?CALLLOOKUP:6",
                             &c_.codeControls);
        page->layout()->addWidget(c_.codeGroup);
        c_.codePairGroup = new QWidget(page);
        UtilityWindow::setEquate(*c_.codePairGroup, "?GROUP2");
        c_.codePairs = addPairList(*c_.codePairGroup, "?LIST1",
                                   {"From Job", "From Cost Code", "To Job", "To Cost Code"},
                                   {"?INSERT", "?CHANGE", "?DELETE"});
        page->layout()->addWidget(c_.codePairGroup);
        c_.sheet->addTab(page, QStringLiteral("Job Costs"));
        UtilityWindow::setEquate(*page, "?TAB2");
        // The position of the button is stored as the scope itself, so the order of the captions
        // above carries meaning: 0 is one code, 1 the entire job and 2 the pair list. The display
        // is adjusted at once.
        for (std::size_t at = 0; at < c_.codeChoices.size(); ++at)
            window_->onAccepted(c_.codeChoices[at]->objectName().toStdString(), [this, at] {
                data_.MultipleCodes = static_cast<std::uint8_t>(at);
                showCodeChoice();
            });
        watchEntry(c_.jobFrom, MoveJobPicker, [this] { return primeJob(c_.jobFrom); });
        watchEntry(c_.jobTo, MoveJobPicker, [this] { return primeJob(c_.jobTo); });
        // Each cost code is looked up under the job of its own side, From under jobFrom and To
        // under jobTo.
        watchEntry(c_.codeFrom, MoveCostPicker, [this] { return primeCode(c_.jobFrom, c_.codeFrom); });
        watchEntry(c_.codeTo, MoveCostPicker, [this] { return primeCode(c_.jobTo, c_.codeTo); });
        window_->onAccepted("?INSERT", [this] { addCodePair(); });
        window_->onAccepted("?CHANGE", [this] { changeCodePair(); });
        window_->onAccepted("?DELETE", [this] { deletePair(*c_.codePairs, data_.CodePairQ.entries()); });
    }

    void buildEquipmentTab()
    {
        QWidget* page =
            textTab("This program will move all posted Equipment Detail from one piece of equipment to another.");
        c_.categoryChoices = addChoices(*page, "?MULTIPLECATEGORIES",
                                        {"One Category", "All Codes for One Piece of  Equipment", "Multiple Cost Categories"});
        c_.categoryGroup = new QWidget(page);
        UtilityWindow::setEquate(*c_.categoryGroup, "?GROUP11");
        auto* grid = new QGridLayout(c_.categoryGroup);
        grid->addWidget(new QLabel(QStringLiteral("From:"), c_.categoryGroup), 0, 0);
        c_.unitFrom = addEntry(*grid, *c_.categoryGroup, 1, "Equipment", "?LOC:EQUIPMENTFROM", 10,
                               "?EQUIPMENTFROMDESC", "?CALLLOOKUP:7");
        // As on the job tab, only the category lines are collected for hiding, since moving a
        // whole unit still needs both units.
        c_.categoryFrom = addEntry(*grid, *c_.categoryGroup, 2, "Category", "?CATEGORYFROM", 14, "?CATEGORYFROMDESC",
                                   "?CALLLOOKUP:8", &c_.categoryControls);
        grid->addWidget(new QLabel(QStringLiteral("To:"), c_.categoryGroup), 3, 0);
        c_.unitTo = addEntry(*grid, *c_.categoryGroup, 4, "Equipment", "?LOC:EQUIPMENTTO", 10, "?EQUIPMENTTODESC",
                             "?CALLLOOKUP:9");
        c_.categoryTo = addEntry(*grid, *c_.categoryGroup, 5, "Category", "?CATEGORYTO", 14, "?CATEGORYTODESC",
                                 "?CALLLOOKUP:10", &c_.categoryControls);
        page->layout()->addWidget(c_.categoryGroup);
        c_.categoryPairGroup = new QWidget(page);
        UtilityWindow::setEquate(*c_.categoryPairGroup, "?GROUP12");
        c_.categoryPairs = addPairList(*c_.categoryPairGroup, "?LIST2",
                                       {"From Equipment", "From Category", "To Equipment", "To Category"},
                                       {"?INSERT:2", "?CHANGE:2", "?DELETE:2"});
        page->layout()->addWidget(c_.categoryPairGroup);
        c_.sheet->addTab(page, QStringLiteral("Equipment Costs"));
        UtilityWindow::setEquate(*page, "?TAB3");
        for (std::size_t at = 0; at < c_.categoryChoices.size(); ++at)
            window_->onAccepted(c_.categoryChoices[at]->objectName().toStdString(), [this, at] {
                data_.MultipleCategories = static_cast<std::uint8_t>(at);
                showCategoryChoice();
            });
        watchEntry(c_.unitFrom, MoveUnitPicker, [this] { return primeUnit(c_.unitFrom); });
        watchEntry(c_.unitTo, MoveUnitPicker, [this] { return primeUnit(c_.unitTo); });
        // Categories get only the button handler, so a typed category is not looked up when the
        // user leaves the entry.
        watchLookupOnly(c_.categoryFrom, MoveCategoryPicker, [this] { return primeCategory(c_.unitFrom, c_.categoryFrom); });
        watchLookupOnly(c_.categoryTo, MoveCategoryPicker, [this] { return primeCategory(c_.unitTo, c_.categoryTo); });
        window_->onAccepted("?INSERT:2", [this] { addCategoryPair(); });
        window_->onAccepted("?CHANGE:2", [this] { changeCategoryPair(); });
        window_->onAccepted("?DELETE:2", [this] { deletePair(*c_.categoryPairs, data_.CategoryPairQ.entries()); });
    }

    void buildIndividualTab()
    {
        auto* page = new QWidget(c_.sheet);
        auto* layout = new QVBoxLayout(page);
        auto* top = new QHBoxLayout;
        c_.search = new QLineEdit(page);
        c_.search->setMaxLength(30);
        UtilityWindow::setEquate(*c_.search, "?SEARCHSTRING");
        c_.recordCount = new QLabel(page);
        UtilityWindow::setEquate(*c_.recordCount, "?LOC:RECORDCOUNTDISPLAY");
        top->addWidget(c_.search);
        top->addStretch();
        top->addWidget(c_.recordCount);
        layout->addLayout(top);
        c_.lines = moveList(*page, {"Record", "Date", "FP", "ID", "Number", "Line", "Account", "Distribution"});
        c_.lines->setToolTip(QStringLiteral("Browsing Records"));
        UtilityWindow::setEquate(*c_.lines, "?LIST");
        layout->addWidget(c_.lines);
        auto* change = new QPushButton(QStringLiteral("Change &Distribution"), page);
        UtilityWindow::setEquate(*change, "?CHANGEDISTRIBUTION");
        change->setVisible(registry_ != nullptr);
        layout->addWidget(change);
        c_.sheet->addTab(page, QStringLiteral("Individual Transactions"));
        UtilityWindow::setEquate(*page, "?TAB4");
        // Accepting the search text moves the selection only; the list is not filtered.
        window_->onAccepted("?SEARCHSTRING", [this] { locate(); });
        window_->onAccepted("?CHANGEDISTRIBUTION", [this] { changeDistribution(); });
    }

    // ---- opening -----------------------------------------------------------------------------
    void showStart()
    {
        data::Globals& globals = session_.globals();
        // A stored scope of 3 or more would index past the three buttons, so it checks the first
        // one instead.
        c_.codeChoices[data_.MultipleCodes < 3 ? data_.MultipleCodes : 0]->setChecked(true);
        c_.categoryChoices[data_.MultipleCategories < 3 ? data_.MultipleCategories : 0]->setChecked(true);
        // The visibility has to be set here once, because the choice handlers run only when the
        // user picks a button.
        showCodeChoice();
        showCategoryChoice();
        fillCodePairs();
        fillCategoryPairs();
        fillLines();
        c_.recordCount->setVisible(globals.GLO_RECORDCOUNTS != 0);
        // An account already in ACCOUNTFIELD when the window opens ties it to that account: From
        // is filled in and locked, and the tabs other than the account tab are hidden. Hidden tabs
        // keep their indexes, so MoveTab still fits. The flag is remembered because proceed needs
        // it after the move.
        oneAccount_ = !globals.ACCOUNTFIELD.empty();
        if (oneAccount_) {
            c_.accountFrom.entry->setText(moveText(globals.ACCOUNTFIELD.clip()));
            describe(c_.accountFrom);
            c_.accountFrom.entry->setEnabled(false);
            c_.accountFrom.lookup->setEnabled(false);
            for (int tab : {IndividualTab, EquipmentTab, JobTab})
                c_.sheet->setTabVisible(tab, false);
        }
    }

    // Three layouts result: one code shows jobs and codes, an entire job shows the jobs alone, and
    // multiple codes show the pair list in place of the entries.
    void showCodeChoice()
    {
        c_.codeGroup->setVisible(data_.MultipleCodes != MoveScope::Multiple);
        c_.codePairGroup->setVisible(data_.MultipleCodes == MoveScope::Multiple);
        // This loop would also show the lookup buttons that addEntry hid for want of a registry,
        // so push buttons are shown only when there is one.
        for (QWidget* control : c_.codeControls)
            control->setVisible(data_.MultipleCodes == MoveScope::One &&
                                (registry_ != nullptr || qobject_cast<QPushButton*>(control) == nullptr));
    }

    void showCategoryChoice()
    {
        c_.categoryGroup->setVisible(data_.MultipleCategories != MoveScope::Multiple);
        c_.categoryPairGroup->setVisible(data_.MultipleCategories == MoveScope::Multiple);
        for (QWidget* control : c_.categoryControls)
            control->setVisible(data_.MultipleCategories == MoveScope::One &&
                                (registry_ != nullptr || qobject_cast<QPushButton*>(control) == nullptr));
    }

    // ---- entries, descriptions and pickers -------------------------------------------------------
    // Primes the picker's table with the entry's value; answers whether the value names a row.
    bool primeAccount(const MoveEntry& entry)
    {
        // Clearing first removes what an earlier lookup left in the record. On success the buffer
        // holds the full row, so describe reads the description straight after this call and
        // before any other lookup of the chart.
        data::Table<data::GLMASTER>& chart = session_.access<data::GLMASTER>();
        chart.clear();
        chart.rec().AccountNumber = entryText(entry);
        return chart.tryFetch(data::GLMASTER::KeyAccount) == 0;
    }

    bool primeJob(const MoveEntry& entry)
    {
        data::Table<data::JCHEADER>& jobs = session_.access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = entryText(entry);
        return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
    }

    // Sets JOBFIELD to the job of this side on each call, so the last side primed is the one it
    // names.
    bool primeCode(const MoveEntry& job, const MoveEntry& code)
    {
        session_.globals().JOBFIELD = entryText(job);
        data::Table<data::JCCOST>& budgets = session_.access<data::JCCOST>();
        budgets.clear();
        budgets.rec().RecordID = jobCodeKey(entryText(job), entryText(code), session_.globals().COSTCODELEN);
        const bool found = budgets.tryFetch(data::JCCOST::KeyRecordID) == 0;
        // When the full key finds nothing, the record is cleared and given the job and the typed
        // code in their own fields, so the picker starts from those values and not from a failed
        // key.
        if (!found) {
            budgets.clear();
            budgets.rec().JobID = entryText(job);
            budgets.rec().EntryMask = entryText(code);
        }
        return found;
    }

    bool primeUnit(const MoveEntry& entry)
    {
        data::Table<data::EQHEADER>& units = session_.access<data::EQHEADER>();
        units.clear();
        units.rec().EQUIPMENTID = entryText(entry);
        return units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0;
    }

    // Works like primeCode with the unit in EQUIPFIELD, but after a miss it leaves the key it
    // tried in the record.
    bool primeCategory(const MoveEntry& unit, const MoveEntry& category)
    {
        session_.globals().EQUIPFIELD = entryText(unit);
        data::Table<data::EQCOST>& costs = session_.access<data::EQCOST>();
        costs.clear();
        costs.rec().RecordID = equipmentCategoryKey(entryText(unit), entryText(category));
        return costs.tryFetch(data::EQCOST::KeyRecordID) == 0;
    }

    // Reads the row the picker left in its table's buffer, so it must be called before another
    // lookup touches that table. The names are compared by content, and any name not listed is
    // taken as the category picker.
    std::string pickedValue(const char* picker)
    {
        const std::string_view name(picker);
        if (name == MoveAccountPicker)
            return std::string(session_.rec<data::GLMASTER>().AccountNumber.clip());
        if (name == MoveJobPicker)
            return std::string(session_.rec<data::JCHEADER>().JobID.clip());
        if (name == MoveCostPicker)
            return std::string(session_.rec<data::JCCOST>().EntryMask.clip());
        if (name == MoveUnitPicker)
            return std::string(session_.rec<data::EQHEADER>().EQUIPMENTID.clip());
        return std::string(session_.rec<data::EQCOST>().CostCategory.clip());
    }

    // The picker in select mode; true when a pick replaced the entry's value.
    bool pick(MoveEntry& entry, const char* picker)
    {
        if (registry_ == nullptr)
            return false;
        session_.thread().GLOBALREQUEST = data::SelectRecord;
        registry_->call(picker, session_, environment_);
        if (session_.thread().GLOBALRESPONSE != data::RequestCompleted)
            return false;
        entry.entry->setText(moveText(pickedValue(picker)));
        return true;
    }

    // A value that names no row opens the picker; a cancelled pick keeps the focus on the entry.
    void watchEntry(MoveEntry& entry, const char* picker, std::function<bool()> prime)
    {
        window_->onAccepted(entry.entry->objectName().toStdString(), [this, &entry, picker, prime] {
            // The conditions are tested from left to right. A blank entry needs no lookup, a value
            // on file needs no picker, and without a registry an unknown value stands with an
            // empty description.
            if (!entry.entry->text().trimmed().isEmpty() && !prime() && registry_ != nullptr && !pick(entry, picker)) {
                entry.entry->setFocus();
                return fw::Level::Notify;
            }
            describe(entry);
            return fw::Level::Benign;
        });
        watchLookupOnly(entry, picker, std::move(prime));
    }

    void watchLookupOnly(MoveEntry& entry, const char* picker, std::function<bool()> prime)
    {
        window_->onAccepted(entry.lookup->objectName().toStdString(), [this, &entry, picker, prime] {
            // The result does not matter here: the button opens the picker even for a value on
            // file, and this call only places the key.
            prime();
            if (pick(entry, picker))
                describe(entry);
        });
    }

    // Finds the table by comparing addresses with the members of c_. An entry that matches none,
    // such as a category, and a value that names no row both get an empty description. Text beyond
    // 40 characters is cut.
    void describe(MoveEntry& entry)
    {
        std::string text;
        if (&entry == &c_.accountFrom || &entry == &c_.accountTo) {
            if (primeAccount(entry))
                text = session_.rec<data::GLMASTER>().Description.clip();
        } else if (&entry == &c_.jobFrom || &entry == &c_.jobTo) {
            if (primeJob(entry))
                text = session_.rec<data::JCHEADER>().JobName.clip();
        } else if (&entry == &c_.codeFrom || &entry == &c_.codeTo) {
            if (primeCode(&entry == &c_.codeFrom ? c_.jobFrom : c_.jobTo, entry))
                text = session_.rec<data::JCCOST>().Description.clip();
        } else if (&entry == &c_.unitFrom || &entry == &c_.unitTo) {
            if (primeUnit(entry))
                text = session_.rec<data::EQHEADER>().DESCRIPTION.clip();
        }
        entry.description->setText(moveText(text.substr(0, std::min<std::size_t>(40, text.size()))));
    }

    // ---- pair lists ----------------------------------------------------------------------------
    void fillCodePairs()
    {
        const std::vector<CodePair>& pairs = data_.CodePairQ.entries();
        c_.codePairs->setRowCount(static_cast<int>(pairs.size()));
        for (std::size_t at = 0; at < pairs.size(); ++at)
            setRow(*c_.codePairs, static_cast<int>(at),
                   {pairs[at].CQJobFrom.str(), pairs[at].CQMaskFrom.str(), pairs[at].CQJobTo.str(),
                    pairs[at].CQCodeTo.str()});
        colourRows(*c_.codePairs, session_.globals().GLO_LISTBOXGREENBAR);
    }

    void fillCategoryPairs()
    {
        const std::vector<CategoryPair>& pairs = data_.CategoryPairQ.entries();
        c_.categoryPairs->setRowCount(static_cast<int>(pairs.size()));
        for (std::size_t at = 0; at < pairs.size(); ++at)
            setRow(*c_.categoryPairs, static_cast<int>(at),
                   {pairs[at].CCQEquipmentFrom.str(), pairs[at].CCQCategoryFrom.str(), pairs[at].CCQEquipmentTo.str(),
                    pairs[at].CCQCategoryTo.str()});
        colourRows(*c_.categoryPairs, session_.globals().GLO_LISTBOXGREENBAR);
    }

    // The form is given the queue and not an entry, so the blank entry it works on is added
    // beforehand. The list is refilled whatever the form answers.
    void addCodePair()
    {
        data_.CodePairQ.addBlank();
        UpdateMoveHistory(session_, environment_, data_.CodePairQ, registry_);
        fillCodePairs();
    }

    void changeCodePair()
    {
        const int row = c_.codePairs->currentRow();
        // With no row selected currentRow is -1, which must be ruled out before the conversion to
        // an unsigned index. The fetch makes the highlighted pair the one that the form edits.
        if (row < 0 || !data_.CodePairQ.fetch(static_cast<std::size_t>(row)))
            return;
        UpdateMoveHistory(session_, environment_, data_.CodePairQ, registry_);
        fillCodePairs();
    }

    void addCategoryPair()
    {
        data_.CategoryPairQ.addBlank();
        UpdateMoveHistoryEQ(session_, environment_, data_.CategoryPairQ, registry_);
        fillCategoryPairs();
    }

    void changeCategoryPair()
    {
        const int row = c_.categoryPairs->currentRow();
        if (row < 0 || !data_.CategoryPairQ.fetch(static_cast<std::size_t>(row)))
            return;
        UpdateMoveHistoryEQ(session_, environment_, data_.CategoryPairQ, registry_);
        fillCategoryPairs();
    }

    // One template serves both lists; the caller passes the list with the matching vector, as the
    // row number is used directly as an index.
    template <class Pair>
    void deletePair(QTableWidget& list, std::vector<Pair>& pairs)
    {
        const int row = list.currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= pairs.size())
            return;
        Message message;
        message.text = "Are you sure you wish to delete the highlighted record?";
        message.caption = "Confirm Delete";
        message.icon = MessageIcon::Question;
        message.buttons = "&Yes|&No";
        // Button 1 is Yes; any other answer keeps the pair.
        if (session_.context().messages().ask(message) != 1)
            return;
        pairs.erase(pairs.begin() + row);
        // The template does not know which of the two lists it was given, so both are filled
        // again.
        fillCodePairs();
        fillCategoryPairs();
    }

    // ---- single transactions ---------------------------------------------------------------------
    void fillLines()
    {
        data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
        std::vector<std::vector<std::string>> rows;
        lines.clear();
        if (lines.setFirst(data::GLTRANS::KeyRecordID) == 0)
            while (lines.tryNext() == 0) {
                const data::GLTRANS::Record& line = lines.rec();
                // The record number must stay in the first column, as locate and
                // changeDistribution read it back from the cell's text. A date of 0 is left blank.
                rows.push_back({std::to_string(line.RecordID),
                                line.TransDate == 0 ? std::string() : format(Decimal(line.TransDate), "@d1"),
                                line.FiscalPeriodLabel.str(), line.JournalID.str(),
                                std::to_string(Decimal(line.JournalNo).toInt()), std::to_string(Decimal(line.LineNo).toInt()),
                                line.AccountNumber.str(), transDescription(line)});
            }
        c_.lines->setRowCount(static_cast<int>(rows.size()));
        for (std::size_t at = 0; at < rows.size(); ++at)
            setRow(*c_.lines, static_cast<int>(at), rows[at]);
        colourRows(*c_.lines, session_.globals().GLO_LISTBOXGREENBAR);
        c_.recordCount->setText(moveText(fw::recordCountText(static_cast<std::int64_t>(rows.size()))));
    }

    // The first row at or after the record number typed.
    void locate()
    {
        // With records 10, 15 and 22, typing 12 selects 15, and typing 30 finds none and leaves
        // the selection alone. Blank text or text that is no number counts as 0.
        const long long wanted = c_.search->text().trimmed().toLongLong();
        for (int row = 0; row < c_.lines->rowCount(); ++row)
            if (c_.lines->item(row, 0)->text().toLongLong() >= wanted) {
                c_.lines->selectRow(row);
                return;
            }
    }

    // Edits one line through its form and records what changed for the later rebuild. The row is
    // fetched again from the file first, because the list holds only text; if the line is gone,
    // nothing happens.
    void changeDistribution()
    {
        const int row = c_.lines->currentRow();
        if (row < 0 || registry_ == nullptr)
            return;
        data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
        lines.clear();
        lines.rec().RecordID = static_cast<std::int32_t>(c_.lines->item(row, 0)->text().toLongLong());
        if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            return;
        // A copy of the record, not a reference: the form works in the same buffer, and the old
        // distribution is needed for the comparison afterwards.
        const data::GLTRANS::Record before = lines.rec();
        session_.thread().GLOBALREQUEST = data::ChangeRecord;
        registry_->call(MoveDistributionForm, session_, environment_);
        if (session_.thread().GLOBALRESPONSE == data::RequestCompleted) {
            // The line is read back from the file, so the change is noted from what was actually
            // written and not from whatever the form left in the buffer.
            lines.clear();
            lines.rec().RecordID = before.RecordID;
            if (lines.tryFetch(data::GLTRANS::KeyRecordID) == 0)
                noteDistributionChange(before, lines.rec(), changes_);
        }
        // Refilling replaces the list's items, so the row is selected again afterwards.
        fillLines();
        c_.lines->selectRow(row);
    }

    // ---- the run -------------------------------------------------------------------------------
    void takeEntries()
    {
        data_.AccountFrom = entryText(c_.accountFrom);
        data_.AccountTo = entryText(c_.accountTo);
        data_.JobFrom = entryText(c_.jobFrom);
        data_.JobTo = entryText(c_.jobTo);
        data_.CostCodeFrom = entryText(c_.codeFrom);
        data_.CostCodeTo = entryText(c_.codeTo);
        data_.EquipmentFrom = entryText(c_.unitFrom);
        data_.EquipmentTo = entryText(c_.unitTo);
        data_.CategoryFrom = entryText(c_.categoryFrom);
        data_.CategoryTo = entryText(c_.categoryTo);
    }

    // Any tab other than the job and equipment tabs gives an account move, so proceed must deal
    // with the individual tab before calling this.
    std::unique_ptr<HistoryMove> moveOfTab(int tab)
    {
        if (tab == JobTab)
            return std::make_unique<JobCostMove>(session_, data_);
        if (tab == EquipmentTab)
            return std::make_unique<EquipmentMove>(session_, data_);
        return std::make_unique<AccountMove>(session_, data_);
    }

    // The work behind the window. It answers true only when the rebuild or the move went through.
    bool proceed(const UtilityProgress::Listener& listener)
    {
        const int tab = c_.sheet->currentIndex();
        if (tab == IndividualTab) {
            // The edits are on file already, so only the rebuild is left to do. If it fails,
            // changes_ is kept and run() tries again when the window closes; if it succeeds,
            // changes_ is emptied to prevent a second rebuild.
            if (!rebuildDistributionChanges(session_, changes_))
                return false;
            changes_ = {};
            tellMoveComplete(session_);
            return true;
        }
        // Must come before the move is made and run, since the move is given data_ and never sees
        // the controls.
        takeEntries();
        std::unique_ptr<HistoryMove> move = moveOfTab(tab);
        move->progress().setListener(listener);
        // Declared outside the call so that the reports live as long as the move that prints
        // through their address. Without a printer the report step receives a null pointer.
        std::optional<PreviewedPostingReports> reports;
        if (printer_ != nullptr)
            reports.emplace(session_, environment_, *printer_);
        const HistoryMove::Outcome outcome =
            move->run(movedTransactionsReport(session_, data_, reports ? &*reports : nullptr));
        // The lists are filled again before the outcome is looked at, so they show the queues as
        // the run left them even when it was refused.
        fillCodePairs();
        fillCategoryPairs();
        if (outcome != HistoryMove::Outcome::Moved) {
            // A refusal may name the equate of the entry at fault, and the focus then goes there.
            // A move that ended without a refusal, or one that names no control, leaves the focus
            // alone.
            if (move->refusal() && !move->refusal()->focus.empty())
                if (QWidget* control = window_->control(move->refusal()->focus))
                    control->setFocus();
            return false;
        }
        // Reached only after a completed move, so a refused or stopped one is never closed off
        // here.
        finishHistoryMove(session_, module_, *move);
        // For a window opened on a single account the field that brought the account in now
        // carries the result. It is overwritten only after success; otherwise the account stays in
        // it.
        if (tab == AccountTab && oneAccount_)
            session_.globals().ACCOUNTFIELD = "Completed";
        return true;
    }

    data::Session& session_;
    fw::WindowEnvironment& environment_;
    HistoryMoveData& data_;
    PostingModule& module_;
    // Null when the window runs without pickers: the lookup and Change Distribution buttons are
    // hidden then, and typed values are accepted as they are.
    const fw::ProcedureRegistry* registry_;
    fw::ReportPrintPort* printer_;
    UtilityWindow* window_ = nullptr;
    MoveControls c_;
    // The line edits that are saved but whose rebuild is still due. changeDistribution adds to it,
    // and proceed or run() uses it up.
    DistributionChanges changes_;
    bool oneAccount_ = false;
};

} // namespace

int MoveGLHistory(data::Session& session, fw::WindowEnvironment& environment, HistoryMoveData& data,
                  PostingModule& module, const fw::ProcedureRegistry* registry, fw::ReportPrintPort* printer)
{
    // HistoryMoveData belongs to the caller and is written during a move, so two windows must not
    // work on it together. The second call leaves the data and the flag untouched.
    if (data.inUse) {
        Message message;
        message.text = "The Move History window is already open.|Only one move can be made at a time.";
        message.caption = "Move History";
        message.icon = MessageIcon::Exclamation;
        session.context().messages().ask(message);
        return data::RequestCancelled;
    }
    // Set before the rebuild and the window, and cleared once the window is done. Any new return
    // placed between here and the end has to clear it as well, or the window could not be opened
    // again with this data.
    data.inUse = true;
    // Journal line changes a stopped program left unrebuilt are rebuilt before anything moves.
    RecalculationRequests left;
    runRecalculationRequests(session, left);
    MoveHistoryWindow window(session, environment, data, module, registry, printer);
    const int response = window.run();
    data.inUse = false;
    return response;
}

} // namespace corlane::cormisc
