#include "cormisc/posting/windows/PostingErrorsList.h"

#include "cordata/Predicate.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "framework/BrowseClass.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QTableView>

namespace corlane::cormisc {

PostingErrorsList::PostingErrorsList(CormiscWindow& window)
    : window_(window), control_(new QTableView(&window.window()))
{
    fw::WindowBase::setEquate(*control_, "?BROWSE:1");
    browse_ = std::make_unique<fw::BrowseClass>(window, *control_, data::CONVERTLOG::def());
    // A list to read, with no buttons of its own: nothing is inserted, changed or chosen here.
    browse_->setControls({"", "", "", ""});
    browse_->addColumn("CVL:Error", "1020L(2)M~Log~@s255@");
}

PostingErrorsList::~PostingErrorsList() = default;

bool PostingErrorsList::openTable()
{
    data::Session& session = window_.session();
    data::RelationManager relations(session, data::CONVERTLOG::def());
    const int code = relations.open();
    if (code == 0)
        return true;
    session.errorHandler().tableError(data::CONVERTLOG::def(), code, "Opening", session.errorText());
    return false;
}

void PostingErrorsList::open()
{
    // The run at work on the thread lists its own lines only: another run's may stand between
    // them.
    const std::string runId = window_.session().thread().RunLogID.str();
    if (!runId.empty())
        browse_->setFilter(data::filter::field(data::CONVERTLOG::def(), "RunID") == runId);
    browse_->open();
}

void PostingErrorsList::refresh()
{
    browse_->resetFromView();
}

void PostingErrorsList::startHelpers()
{
    columns_.init();
    columns_.addList(control());
    window_.keys().addException("?BROWSE:1");
}

void PostingErrorsList::stopHelpers()
{
    columns_.kill();
}

} // namespace corlane::cormisc
