/*
 * Lists the saved texts of one kind and lets the user choose, edit and reorder them. The kind
 * taken from REPORTFILTER at construction decides the title, the icon, the filter and the scope of
 * each move. Editing goes through UpdateText, which is handed the kind in REPORTFILTER again, and
 * moving goes through MoveSavedText, after which the list is re-read and the selection placed
 * anew. Handlers load the current row into the NOTES buffer with fetchCurrent before they use it.
 */
#include "cormisc/organiser/windows/BrowseText.h"

#include "cordata/Predicate.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/SavedTextKinds.h"
#include "cormisc/organiser/SavedTextOrder.h"
#include "cormisc/organiser/windows/UpdateText.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseClass.h"
#include "framework/KeyCodes.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr int TextListInsertKey = 45;

class BrowseTextWindow : public CormiscWindow {
public:
    // kind_ is set in the initialiser list because buildList already needs it for the filter. It
    // is a copy, so later changes to REPORTFILTER do not reach this list.
    BrowseTextWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "BrowseText"), kind_(clip(session.globals().REPORTFILTER.str()))
    {
        buildControls();
        buildList();
        const SavedTextKind kind = SavedTextKindOf(kind_);
        window().setWindowTitle(QString::fromStdString(kind.title));
        if (!kind.icon.empty())
            setIconImage(window(), kind.icon);
        setOkControl({});
        setCancelControl({});
        // In a list opened to select, completed means that a text was chosen, so Close must answer
        // cancelled there. View answers the same way.
        onAccepted("?Close", [this] {
            close(request() == data::SelectRecord || request() == data::ViewRecord ? data::RequestCancelled
                                                                                    : data::RequestCompleted);
        });
        // With no current row fetchCurrent fails and the window stays open, so a caller is never
        // told completed without a record.
        onAccepted("?Select:2", [this] {
            if (browse_->fetchCurrent())
                close(data::RequestCompleted);
        });
        onAccepted("?MoveTop", [this] { move(SavedTextMove::Top); });
        onAccepted("?MoveUp", [this] { move(SavedTextMove::Up); });
        onAccepted("?MoveDown", [this] { move(SavedTextMove::Down); });
        onAccepted("?MoveBottom", [this] { move(SavedTextMove::Bottom); });
        onAlertKey(TextListInsertKey, [this] { press("?Insert:3"); });
        onAlertKey(fw::AltKeyCode + fw::letterKeyCode('I'), [this] { press("?Insert:3"); });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        // Select is of use only to a caller that waits for a record, so it is hidden for other
        // requests.
        control("?Select:2")->setVisible(request() == data::SelectRecord);
        data::RelationManager relations(session(), data::NOTES::def());
        // A failure is reported with the table and the session's error text, and the Notify level
        // goes back to the caller instead of Benign.
        if (const int code = relations.open(); code != 0) {
            session().errorHandler().tableError(data::NOTES::def(), code, "Opening", session().errorText());
            return fw::Level::Notify;
        }
        return fw::Level::Benign;
    }

    void open() override
    {
        WindowBase::open();
        browse_->open();
        // Focus goes to the list once it is filled, so the arrow keys work at once.
        list_->setFocus(Qt::OtherFocusReason);
    }

    void startHelpers() override
    {
        CormiscWindow::startHelpers();
        columns_.init();
        columns_.addList(*list_);
    }

    void stopHelpers() override
    {
        // Reverse order of startHelpers: the column sizing goes before the base helpers.
        columns_.kill();
        CormiscWindow::stopHelpers();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        list_ = new QTableView(&frame);
        setEquate(*list_, "?Browse:1");
        auto* moves = new QVBoxLayout;
        // Each move is told by its tip, which stands as its caption where the icon is missing.
        struct Move {
            const char* equate;
            const char* icon;
            const char* tip;
        };
        for (const Move& move : {Move{"?MoveTop", "VSMOVEBG.ICO", "Move to Top"}, Move{"?MoveUp", "VSMOVEUP.ICO", "Move Up"},
                                 Move{"?MoveDown", "VSMOVEDN.ICO", "Move Down"},
                                 Move{"?MoveBottom", "VSMOVEND.ICO", "Move to Bottom"}}) {
            QPushButton* button = makeButton(frame, move.equate, "", move.tip, "");
            setIconImage(*button, move.icon);
            moves->addWidget(button);
        }
        moves->addStretch(1);
        auto* body = new QHBoxLayout;
        body->addWidget(list_, 1);
        body->addLayout(moves);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?Select:2", "&Select", "", ""));
        buttons->addWidget(makeButton(frame, "?Insert:3", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?Change:3", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?Delete:3", "&Delete", "", ""));
        buttons->addStretch(1);
        // This local hides the window's own close method for the rest of the function.
        QPushButton* close = makeButton(frame, "?Close", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(body, 1);
        layout->addLayout(buttons);
        frame.resize(600, 340);
        // The list handles Enter and the arrow keys itself, so the window must leave them alone.
        keys().addException("?Browse:1");
    }

    // The texts of the kind in their order; the kind is a bound value, whatever it holds.
    void buildList()
    {
        using namespace data::filter;
        const data::TableDef& notes = data::NOTES::def();
        browse_ = std::make_unique<fw::BrowseClass>(*this, *list_, notes);
        browse_->setControls({"?Insert:3", "?Change:3", "?Delete:3", "?Select:2"});
        // The moves work on SortID, so the list has to be read in this key for a move to show.
        browse_->addSortOrder(data::NOTES::KeySortID);
        // A matching heading is not enough for a note to be listed, as EntityID and Filename are
        // tested as well.
        browse_->setFilter(field(notes, data::NOTES::F::EntityID) == "" && field(notes, data::NOTES::F::Filename) == ""
                           && field(notes, data::NOTES::F::Heading) == kind_);
        const int preview = browse_->addComputedField("LOC:TextPreview");
        browse_->addColumn("NOTE:Description", "120L(2)|M~Description~@s30@");
        browse_->addColumn("LOC:TextPreview", "400L(2)|M~Text~@s255@");
        // Runs for each row read, while its NOTES record is in the buffer. sub counts from 1, so
        // this takes the first 255 characters of the note, which is what the column's s255 picture
        // can show.
        browse_->setQueueRecord([this, preview](fw::BrowseRow& row) {
            row.values[static_cast<std::size_t>(preview)] = data::FieldValue(sub(session().rec<data::NOTES>().Note.str(), 1, 255));
        });
        browse_->setUpdateProcedure([this] {
            // REPORTFILTER is shared by the whole session, and BrowseToDoList, for one, writes its
            // filter text there. Setting it again before each form makes sure that UpdateText sees
            // this list's kind.
            session().globals().REPORTFILTER = kind_;
            UpdateText(session(), environment());
        });
    }

    // Moves the current text within its kind and then selects the row where it ended up. Without a
    // current row it does nothing.
    void move(SavedTextMove direction)
    {
        const int row = browse_->currentRow();
        if (row < 0 || !browse_->fetchCurrent())
            return;
        // The sort number is copied out before the move, since the NOTES buffer is shared and the
        // list is re-read below.
        const std::int32_t sortId = session().rec<data::NOTES>().SortID;
        const SavedTextMoveResult result = MoveSavedText(session(), kind_, sortId, direction);
        if (!result.message.empty()) {
            Message message;
            message.text = result.message;
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
        }
        // Re-read even when a message was shown, so the rows match the table before the new
        // position is worked out.
        browse_->resetFromView();
        const int rows = list_->model() != nullptr ? list_->model()->rowCount() : 0;
        // The view counts rows from 0 and RowAfterMove from 1, hence the +1 and -1. For the third
        // row, row is 2 and 3 is passed; an answer of 2 then selects index 1.
        const int target = RowAfterMove(direction, row + 1, rows, result.moved) - 1;
        // An empty list or a position outside it leaves the selection as the re-read set it.
        if (target >= 0 && target < rows)
            list_->selectRow(target);
    }

    // Const, so the filter, the moves and the form work on the same kind for the window's whole
    // life.
    const std::string kind_;
    QTableView* list_ = nullptr;
    std::unique_ptr<fw::BrowseClass> browse_;
    ColumnAutoSizeClass columns_;
};

} // namespace

void BrowseText(data::Session& session, fw::WindowEnvironment& environment)
{
    BrowseTextWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
