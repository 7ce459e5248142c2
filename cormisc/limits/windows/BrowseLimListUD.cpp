/*
 * Lists the conditions of one limit and one kind, and lets the user edit them through a separate
 * form. The constructor copies the limit's table name, id and kind out of the session's globals
 * and builds the controls and the browse; init then opens LIMLIST and reads the captions, and open
 * starts the browse. As rows are read, a callback turns the one in the LIMLIST buffer into its
 * description, so the captions have to be in place before the browse opens.
 */
#include "cormisc/limits/windows/BrowseLimListUD.h"

#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/limits/UserDefinedKinds.h"
#include "cormisc/limits/windows/UpdateLimListUD.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseClass.h"
#include "framework/KeyCodes.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr int InsertKeyCode = 45;

// Destroying the window leaves the globals as they are; what the caller learns is the completed or
// cancelled answer given to close.
class BrowseLimListUDWindow : public CormiscWindow {
public:
    BrowseLimListUDWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "BrowseLimListUD"),
          limitsTable_(session.globals().JOBFIELD.str()),
          limitId_(static_cast<std::uint32_t>(session.globals().DECIMALVARIABLE.value().toInt())),
          kind_(session.globals().REPORTFILTER.str())
    {
        // Creates the list view that buildList hands to the browse, so it has to come first.
        buildControls();
        buildList();
        // An unknown kind gives a blank title and no icon, but the list still opens on whatever
        // rows carry that kind.
        const UserDefinedKind* kind = findUserDefinedKind(kind_);
        window().setWindowTitle(kind != nullptr ? QString::fromUtf8(kind->listTitle.data(), static_cast<int>(kind->listTitle.size()))
                                                : QString());
        if (kind != nullptr)
            setIconImage(window(), kind->icon);
        // The list answers for itself: Close, or Esc and the close button (cancelled).
        setOkControl({});
        setCancelControl({});
        onAccepted("?Close", [this] {
            // Opened to select or to view, Close answers cancelled, since nothing can have been
            // changed; opened otherwise it answers completed, even when the user edited nothing.
            const bool answersCancelled = request() == data::SelectRecord || request() == data::ViewRecord;
            close(answersCancelled ? data::RequestCancelled : data::RequestCompleted);
        });
        onAccepted("?Help", [this] { openHelp(); });
        onAlertKey(InsertKeyCode, [this] { press("?Insert"); });
        onAlertKey(fw::AltKeyCode + fw::letterKeyCode('I'), [this] { press("?Insert"); });
    }

protected:
    fw::Level init() override
    {
        // A level other than Benign from the base is passed up before a table is opened.
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        data::RelationManager relations(session(), data::LIMLIST::def());
        if (const int code = relations.open(); code != 0) {
            session().errorHandler().tableError(data::LIMLIST::def(), code, "Opening", session().errorText());
            // The error has been reported by now; Notify tells the caller of init that the window
            // is not ready.
            return fw::Level::Notify;
        }
        // The captions are read once: the kind's table's USERDEF row.
        captions_ = readUserDefinedCaptions(session(), sub(kind_, 1, std::max(0, characterCount(kind_) - 2)));
        return fw::Level::Benign;
    }

    void open() override
    {
        WindowBase::open();
        browse_->open();
        // Done last, so that the keyboard starts in the list and not on a button.
        list_->setFocus(Qt::OtherFocusReason);
    }

    void startHelpers() override
    {
        // The base's helpers start first and stopHelpers ends in the reverse order, so the column
        // sizing runs only while they do.
        CormiscWindow::startHelpers();
        columns_.init();
        columns_.addList(*list_);
    }

    void stopHelpers() override
    {
        columns_.kill();
        CormiscWindow::stopHelpers();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        list_ = new QTableView(&frame);
        setEquate(*list_, "?Browse:1");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?Insert", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?Change", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?Delete", "&Delete", "", ""));
        buttons->addStretch(1);
        QPushButton* close = makeButton(frame, "?Close", "&Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        buttons->addWidget(makeButton(frame, "?Help", "&Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(520, 320);
        keys().addException("?Browse:1");
    }

    // The limit's conditions of the kind, in key order; the values are bound, whatever they hold.
    void buildList()
    {
        browse_ = std::make_unique<fw::BrowseClass>(*this, *list_, data::LIMLIST::def());
        browse_->setControls({"?Insert", "?Change", "?Delete", ""});
        browse_->addSortOrder(data::LIMLIST::KEYLIMIT);
        // The three values follow the order of the key's parts: limits table, id, kind. With
        // "APVENDOR" conditions and "ARCust" conditions under one id, the third value is what
        // keeps the kinds apart.
        browse_->setRange(data::LIMLIST::KEYLIMIT,
                          {[this] { return data::FieldValue(limitsTable_); },
                           [this] { return data::FieldValue(static_cast<std::int64_t>(limitId_)); },
                           [this] { return data::FieldValue(kind_); }});
        // The index of the computed field is captured by value in the callback below, which puts
        // the finished text in that place of the row.
        const int description = browse_->addComputedField("LOC:Description");
        browse_->addColumn("LOC:Description", "200L(2)M~User Defined Limit Description~@s50@");
        browse_->setQueueRecord([this, description](fw::BrowseRow& row) {
            // The condition is taken from the session's LIMLIST buffer, which holds the row being
            // added to the list.
            const data::LIMLIST::Record& condition = session().rec<data::LIMLIST>();
            row.values[static_cast<std::size_t>(description)] =
                userDefinedConditionText(captions_, condition.NUMERICVALUE, condition.StringValue);
        });
        // The form gets no condition as an argument; it is given the session and works from there.
        browse_->setUpdateProcedure([this] { UpdateLimListUD(session(), environment()); });
    }

    // These three are copies made at construction. The globals are shared with the procedures
    // called from here, so reading them later could move the list to another limit.
    const std::string limitsTable_;
    const std::uint32_t limitId_;
    const std::string kind_;
    // Filled in init from the kind less its last two characters: "JCHeaderUD" has ten, so the
    // first eight, "JCHeader", name the row. A kind shorter than two characters gives a blank name
    // instead of a negative length.
    UserDefinedCaptions captions_;
    // Belongs to the dialog through Qt's parent link, so it is not deleted here.
    QTableView* list_ = nullptr;
    std::unique_ptr<fw::BrowseClass> browse_;
    ColumnAutoSizeClass columns_;
};

} // namespace

void BrowseLimListUD(data::Session& session, fw::WindowEnvironment& environment)
{
    BrowseLimListUDWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
