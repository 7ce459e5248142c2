/*
 * Shows notes beside the full text of the highlighted one and narrows them by note type and
 * customer, without changing any. A radio button or the customer list leads to choose, which sets
 * the browse's filter from both choices, reloads the list and refreshes the text. The browse
 * subclass reports its changes through a callback, so the text also follows the highlight when the
 * user only moves through the list. The customers are read once, when the window starts.
 */
#include "cormisc/organiser/windows/BrowseNotes.h"

#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/organiser/NotesBrowseSelection.h"
#include "framework/BrowseClass.h"
#include "runtime/Strings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

// The place in this list, counted from 1, is the note type handed to NotesBrowseFilter, so
// reordering the texts would change what each button selects.
constexpr std::array<const char*, 7> NoteTypeRadioTexts{"Customer Notes", "Vendor Notes",    "Employee Notes", "Job Notes",
                                                        "Equipment Notes", "Item File Notes", "Radio 7"};
constexpr int NotesCustomerNameWidth = 50;

// The list that tells its window when its current row changes, so the note's text follows.
class NotesListBrowse : public fw::BrowseClass {
public:
    using BrowseClass::BrowseClass;
    // May be empty: the browse exists for a moment before buildList sets it.
    std::function<void()> rowChanged;

protected:
    void afterChange() override
    {
        // The base finishes its own handling first, so the callback sees the list in its new
        // state.
        BrowseClass::afterChange();
        if (rowChanged)
            rowChanged();
    }
};

class BrowseNotesWindow : public CormiscWindow {
public:
    BrowseNotesWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "BrowseNotes")
    {
        // The browse is built on the list control, and its callback writes to the text box, so the
        // controls come first.
        buildControls();
        buildList();
        window().setWindowTitle(QStringLiteral("Caption"));
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        // The first table that fails to open is reported and ends the start; the one after it is
        // not tried.
        for (const data::TableDef* table : {&data::ARCUST::def(), &data::NOTES::def()}) {
            data::RelationManager relations(session(), *table);
            if (const int code = relations.open(); code != 0) {
                session().errorHandler().tableError(*table, code, "Opening", session().errorText());
                return fw::Level::Notify;
            }
        }
        // Needs ARCUST open, hence after the loop.
        loadCustomers();
        return fw::Level::Benign;
    }

    void open() override
    {
        WindowBase::open();
        browse_->open();
        // Gives the text for the row the list opens on.
        showNote();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        auto* option = new QGroupBox(&frame);
        setEquate(*option, "?NOTETYPE");
        types_ = new QButtonGroup(&frame);
        auto* radios = new QGridLayout(option);
        for (std::size_t i = 0; i < NoteTypeRadioTexts.size(); ++i) {
            auto* radio = new QRadioButton(QString::fromUtf8(NoteTypeRadioTexts[i]), option);
            const std::string equate = "?NOTETYPE:Radio" + std::to_string(i + 1);
            setEquate(*radio, equate);
            const int value = static_cast<int>(i) + 1;
            types_->addButton(radio, value);
            // Four buttons to a column: index 3 (Job Notes) lands in row 3 of column 0, index 4
            // (Equipment Notes) in row 0 of column 1.
            radios->addWidget(radio, static_cast<int>(i % 4), static_cast<int>(i / 4));
            // The value is captured by copy, so each button keeps its own number after the loop
            // has moved on.
            onAccepted(equate, [this, value] {
                noteType_ = value;
                choose();
            });
        }

        customers_ = new QComboBox(&frame);
        setEquate(*customers_, "?ARC:CUSTOMERID");
        // A tree view lets the drop-down show id and name side by side, while model column 1 makes
        // the closed box show the name.
        auto* customerColumns = new QTreeView(customers_);
        customerColumns->setRootIsDecorated(false);
        customerColumns->header()->setStretchLastSection(true);
        customers_->setModel(new QStandardItemModel(0, 2, customers_));
        customers_->setView(customerColumns);
        customers_->setModelColumn(1);
        customers_->setMinimumContentsLength(30);
        onAccepted("?ARC:CUSTOMERID", [this] { choose(); });

        list_ = new QTableView(&frame);
        setEquate(*list_, "?LIST");
        note_ = new QPlainTextEdit(&frame);
        setEquate(*note_, "?NOTE:NOTE");
        note_->setReadOnly(true);

        auto* choices = new QHBoxLayout;
        choices->addWidget(option);
        choices->addWidget(customers_, 1, Qt::AlignTop);
        auto* notes = new QHBoxLayout;
        notes->addWidget(list_, 1);
        notes->addWidget(note_, 1);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(choices);
        layout->addLayout(notes, 1);
        frame.resize(640, 380);
    }

    // Every note in the table's own order until a type is chosen.
    void buildList()
    {
        browse_ = std::make_unique<NotesListBrowse>(*this, *list_, data::NOTES::def());
        // Blank names: this list has no buttons for adding, changing or deleting.
        browse_->setControls({"", "", "", ""});
        browse_->addSortOrder(data::NOTES::KeyRecordID);
        browse_->addColumn("NOTE:Date", "38R(2)|M~Date~@d1b@");
        browse_->addColumn("NOTE:Heading", "89L(2)|M~Heading~@s20@");
        browse_->rowChanged = [this] { showNote(); };
    }

    // The customers by name: the id, then the name.
    void loadCustomers()
    {
        // The cast holds because buildControls installed a QStandardItemModel.
        auto* model = static_cast<QStandardItemModel*>(customers_->model());
        model->setHorizontalHeaderLabels({QString(), QStringLiteral("Customer Name")});
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        customers.clear();
        // Walks the customers by the name key; if the position cannot be set, the drop list simply
        // stays empty.
        if (customers.setFirst(data::ARCUST::KeyCustomerName) == 0)
            while (customers.tryNext() == 0) {
                const data::ARCUST::Record& customer = customers.rec();
                auto* id = new QStandardItem(QString::number(customer.CUSTOMERID));
                // The id is kept as a number beside its text, so chosenCustomer reads it back
                // without parsing what is displayed.
                id->setData(QVariant::fromValue(static_cast<qulonglong>(customer.CUSTOMERID)), Qt::UserRole);
                auto* name = new QStandardItem(QString::fromStdString(clip(sub(customer.CustomerName.str(), 1, NotesCustomerNameWidth))));
                model->appendRow({id, name});
            }
        // A combo box selects its first row when rows are added to an empty one. Without this
        // reset the first customer would count as chosen before the user picked any.
        customers_->setCurrentIndex(-1);
    }

    std::uint32_t chosenCustomer() const
    {
        const int row = customers_->currentIndex();
        // Zero stands for no customer chosen.
        if (row < 0)
            return 0;
        return static_cast<std::uint32_t>(customers_->model()->index(row, 0).data(Qt::UserRole).toULongLong());
    }

    void choose()
    {
        // Both choices are read each time, so it does not matter which of the two controls was
        // used last.
        browse_->setFilter(NotesBrowseFilter(noteType_, chosenCustomer()));
        browse_->resetFromView();
        showNote();
    }

    void showNote()
    {
        // The list carries only the date and the heading, so the record is fetched into the NOTES
        // buffer for its full text. With no row, as after a filter that matches nothing, the box
        // is cleared.
        if (browse_->currentRow() >= 0 && browse_->fetchCurrent())
            note_->setPlainText(QString::fromStdString(clip(session().rec<data::NOTES>().Note.str())));
        else
            note_->clear();
    }

    // Stays 0 until a radio button is pressed; choosing a customer before that passes 0 to the
    // filter.
    int noteType_ = 0;
    QButtonGroup* types_ = nullptr;
    QComboBox* customers_ = nullptr;
    QTableView* list_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    std::unique_ptr<NotesListBrowse> browse_;
};

} // namespace

void BrowseNotes(data::Session& session, fw::WindowEnvironment& environment)
{
    BrowseNotesWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
