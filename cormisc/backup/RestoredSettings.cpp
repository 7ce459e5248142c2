/*
 * Carries the setup record of freshly restored data into the session's globals and judges whether
 * its data revision fits the program. reloadRestoredSettings reads the record, lets loadGlobals
 * copy the fields, writes the record back and compares revisions. It reports the outcome twice, as
 * its return value and in the TIMERBYTE global, and on a mismatch shows the text built by
 * revisionNotice.
 */
#include "cormisc/backup/RestoredSettings.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc::backup {

namespace {


// Copies field by field from the record into the globals and touches neither the store nor the
// record itself. It expects a record that was really read, so the caller skips it when the read
// fails.
void loadGlobals(data::Globals& g, const data::SYSTEMS::Record& s, BackupUtility utility)
{
    g.COMPANYNAME = s.CompanyName;
    g.CURRENTFISCALPERIOD = static_cast<std::int32_t>(Decimal(s.CurrentFiscalPeriod).toInt());
    g.CURRENTFPLABEL = s.CurrentFPLabel;
    g.JOBIDLEN = s.JOBNUMBERDIGITS;
    g.COSTCODELEN = s.COSTCODEDIGITS;
    g.ACCNUMLEN = {s.AccountSegment1Length, s.AccountSegment2Length, s.AccountSegment3Length};
    g.MULTIPLESTATEMENTS = s.MultipleStatements;
    g.NOSTARTUPWIZARD = s.NOSTARTUPWIZARD;
    g.PREVIEWPOSTINGREPORTS = s.PreviewPostingReports;
    g.DEPARTMENTSEGMENT = s.DepartmentSegment;
    g.TRACKPREMIUM = s.TrackPremium;
    g.CSPECIFICCOLOR = s.CSpecificColor;
    g.CBOXCOLOR = s.CBoxColor;
    g.CTEXTCOLOR = s.CTextColor;
    g.CTYPEFACE = s.CTypeface;
    g.CFONTSTYLE = s.CFontStyle;
    g.CFONTSIZE = s.CFontSize;
    // Under the other utility these three globals keep the values they had before the restore.
    if (utility == BackupUtility::Enhanced) {
        g.SEPARATEPOSTINGREPORTS = s.SeparatePostingReports;
        g.PREVIEWCONFIRMATION = s.PreviewConfirmation;
        g.PREVIEWCHECKS = s.PreviewChecks;
    }
}

} // namespace

// Takes its values from the globals alone, so it also works when the setup record could not be
// read. The revision named is the program's, not that of the restored data. Both texts have the
// same words and differ only in spacing and the "|" marks.
std::string revisionNotice(data::Session& session, BackupUtility utility)
{
    const std::string gname = clip(session.globals().GNAME.str());
    const std::string revision = Decimal(session.globals().REVISIONLEVEL).toString(1);
    if (utility == BackupUtility::Enhanced)
        return gname + " has detected that the data files you have just  |" +
               "restored are older than the current program revision level of " + revision + ".  |" +
               "Your data will now be converted to the current format.  Depending |" +
               "on which files need to be upgraded, this could be a lengthy process.  |" +
               "Also, make sure no other users are currently using this company |" + "before proceeding.";
    return gname + " has detected that the data files you have just restored are older than the " +
           "current program revision level of " + revision + ".  Your data will " +
           "now be converted to the current format.  Depending on which files need to be upgraded, " +
           "this could be a lengthy process.  Also, make sure no other users are currently using " +
           "this company before proceeding.";
}

bool reloadRestoredSettings(data::Session& session, BackupUtility utility, std::string& destination)
{
    data::Globals& globals = session.globals();
    const bool read = ReadSystemsRecord(session) == 0;
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    // An unreadable record counts as a mismatch from the start; the globals are then not loaded
    // and `destination` keeps the caller's value.
    bool mismatch = !read;
    if (read) {
        loadGlobals(globals, setup, utility);
        destination = setup.BackupDataPath.str();
        // Compared as numbers, and a difference in either direction counts: 7.1 against 7.2 is a
        // mismatch just as 7.2 against 7.1 is. The globals have been loaded by now, so they hold
        // the restored settings even when this function answers false.
        mismatch = Decimal(setup.DATAREVISIONLEVEL) != Decimal(globals.REVISIONLEVEL);
        if (WriteSystemsRecord(session) != 0) {
            Message message;
            message.text = session.errorText() + " Saving Systems";
            session.context().messages().ask(message);
        }
    }
    globals.COMPANYNAME = setup.CompanyName;
    if (!mismatch) {
        globals.TIMERBYTE = TimerSettingsReloaded;
        return true;
    }
    Message notice;
    notice.text = revisionNotice(session, utility);
    notice.caption = "Revision Levels Do Not Match";
    notice.icon = utility == BackupUtility::Enhanced ? MessageIcon::Information : MessageIcon::Warning;
    session.context().messages().ask(notice);
    globals.TIMERBYTE = TimerRevisionMismatch;
    return false;
}

} // namespace corlane::cormisc::backup
