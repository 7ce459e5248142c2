/*
 * Lists newly imported items and has their ids typed in before the user may go on. load() builds
 * the list from the record ids in wanted_; an edited cell goes through saveId() and a deletion
 * through deleteCurrent(), and both act on the stored item at once, not when the window closes.
 * proceed() therefore saves nothing: it tests the ids in the list and closes the window when none
 * is empty.
 */
#include "cormisc/transfer/import/windows/AssignItemID.h"

#include "cordata/Session.h"
#include "cordata/tables/INMASTER.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/import/ImportedItemChanges.h"
#include "framework/BrowseQueue.h"
#include "runtime/MessagePort.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

// One line of the list. recordId ties it to the stored item and stays the same when the id
// changes.
struct AssignedItem {
    std::uint32_t recordId = 0;
    std::string itemId;
    std::string description;
};

class AssignItemIDWindow : public CormiscWindow {
public:
    AssignItemIDWindow(data::Session& session, fw::WindowEnvironment& environment, const std::vector<std::uint32_t>& items)
        : CormiscWindow(session, environment, "AssignItemID"), wanted_(items)
    {
        buildControls();
        setOkControl("");
        onAccepted("?OK", [this] { proceed(); });
        onAccepted("?Change", [this] { editCurrent(); });
        onAccepted("?Delete", [this] { deleteCurrent(); });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        session().thread().GLOBALREQUEST = 0;
        session().thread().GLOBALRESPONSE = 0;
        columns_.init();
        columns_.addList(*view_);
        keys().addException("?List");
        load();
        return fw::Level::Benign;
    }

    void kill() override
    {
        columns_.kill();
        CormiscWindow::kill();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Providing Item ID Numbers"));
        view_ = new QTableView(&frame);
        setEquate(*view_, "?List");
        list_ = std::make_unique<fw::BrowseQueue<AssignedItem>>(*this, *view_, items_);
        list_->addField("INM:ItemID", [](const AssignedItem& i) { return data::FieldValue(i.itemId); });
        list_->addField("INM:Description", [](const AssignedItem& i) { return data::FieldValue(i.description); });
        list_->addColumn("INM:ItemID", "80L(2)|M~Item ID~@s15@");
        list_->addColumn("INM:Description", "240L(2)|M~Description~@s60@");
        list_->setFieldWriter("INM:ItemID", [this](AssignedItem& item, const std::string& text) { return saveId(item, text); });
        // Column 0, the item id, is the one edited in place; editCurrent() opens the same column.
        list_->setEditInPlace(0, {});
        list_->setQueueRecord([this](fw::BrowseRow& row) {
            // An entry without row ids counts as 0 and keeps the default colour; ids 1 and 3 get
            // the bar, 2 does not.
            const std::int64_t position = row.rowIds.empty() ? 0 : row.rowIds.front();
            for (fw::BrowseCellStyle& cell : row.cells)
                cell.background = position % 2 == 1 ? session().globals().GLO_LISTBOXGREENBAR : fw::DefaultColour;
        });
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?Change", "&Change Item ID", "", ""));
        buttons->addWidget(makeButton(frame, "?Delete", "&Delete Item", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?OK", "&Proceed", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(view_, 1);
        layout->addLayout(buttons);
        frame.resize(460, 320);
    }

    void load()
    {
        // Rebuilt from wanted_ on each call, so a deletion is followed by a fresh read. A record
        // that is not found is left out of the list, and a table that does not open gives an empty
        // one.
        items_.free();
        data::Table<data::INMASTER>& table = session().access<data::INMASTER>();
        if (table.open() == 0)
            for (const std::uint32_t id : wanted_) {
                table.clear();
                table.rec().RecordID = id;
                if (table.tryFetch(data::INMASTER::KeyRecordID) != 0)
                    continue;
                // The trimming matters to proceed(): an id stored as blanks becomes an empty
                // string here and counts as missing.
                items_.buffer = {id, clip(table.rec().ItemID.str()), clip(table.rec().DESCRIPTION.str())};
                items_.add();
            }
        list_->resetFromView();
    }

    bool saveId(AssignedItem& item, const std::string& text)
    {
        // "ab-12 " becomes "AB-12". The stored item is renamed first and the list entry follows on
        // success, so a refused id leaves the old one in both.
        const std::string id = upper(clip(text));
        if (!renameImportedItem(session(), item.recordId, id))
            return false;
        item.itemId = id;
        return true;
    }

    // The pointer leads into items_ and is good until load() frees the queue. Null when no row is
    // current or the row lies past the last entry.
    const AssignedItem* current() const
    {
        const int row = list_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= items_.records())
            return nullptr;
        return &items_.entries()[static_cast<std::size_t>(row)];
    }

    void editCurrent()
    {
        const int row = list_->currentRow();
        if (row >= 0)
            view_->edit(view_->model()->index(row, 0));
    }

    void deleteCurrent()
    {
        const AssignedItem* item = current();
        if (item == nullptr || !removeImportedItem(session(), item->recordId))
            return;
        // Done before load(), which reads wanted_ again and frees the entry that item points to.
        std::erase(wanted_, item->recordId);
        load();
    }

    void proceed()
    {
        // The first empty id is enough to keep the window open. A list with no entries passes, as
        // after the last item has been deleted.
        for (const AssignedItem& item : items_.entries())
            if (item.itemId.empty()) {
                Message message;
                message.text = "Please supply a valid Item ID number for ALL the listed items.";
                message.caption = "Missing ID Numbers";
                message.icon = MessageIcon::Information;
                session().context().messages().ask(message);
                return;
            }
        close(data::RequestCompleted);
    }

    std::vector<std::uint32_t> wanted_;
    // Declared before list_, which is built over it, so the queue outlives the browse.
    Queue<AssignedItem> items_;
    QTableView* view_ = nullptr;
    std::unique_ptr<fw::BrowseQueue<AssignedItem>> list_;
    ColumnAutoSizeClass columns_;
};

} // namespace

void AssignItemID(data::Session& session, fw::WindowEnvironment& environment, const std::vector<std::uint32_t>& items)
{
    AssignItemIDWindow window(session, environment, items);
    window.run();
}

} // namespace corlane::cormisc
