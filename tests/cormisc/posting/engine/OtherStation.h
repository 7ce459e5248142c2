#pragma once
// Another program on the same company: the company opened once more on the first one's folders,
// with globals, a clock, a message port and a posting module of its own, as a second station
// (or the next start of the program) has them. It works as the same user in the same folders.

#include "RunEndCompany.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/POSTLOG.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace corlane::cormisc::testing {

class OtherStation {
public:
    explicit OtherStation(RunEndCompany& first)
    {
        std::string errorText;
        if (data::Company::open(first.company.folders(), data::allTables(), company_, errorText) != 0)
            throw std::runtime_error("the company does not open a second time: " + errorText);
        const data::Globals& from = first.globals();
        globals.USERID = from.USERID;
        globals.ACCNUMLEN = from.ACCNUMLEN;
        globals.DATAPATH = from.DATAPATH;
        globals.PDFPATH = from.PDFPATH;
        globals.INIPATH = from.INIPATH;
        globals.COMPANYNAME = from.COMPANYNAME;
        globals.REVISIONLEVEL = from.REVISIONLEVEL;
        globals.SELECTEDFISCALPERIOD = from.SELECTEDFISCALPERIOD;
        context.setToday(first.company.context.today());
        context.setClock(first.company.context.clock());
        session_ = std::make_unique<data::Session>(*company_, globals, context, errors, [](std::string_view) {});
    }
    ~OtherStation()
    {
        session_.reset();
        company_.reset();
    }

    data::Session& session() { return *session_; }

    std::unique_ptr<PostingRun> newRun()
    {
        auto run = std::make_unique<PostingRun>(session(), module);
        run->MemoryStatus = context.memoryStatus();
        run->DataRevisionLevel = dec("2.00");
        return run;
    }

    // A POSTLOG row as this station's run left it; it stays in this station's buffer.
    void addPostLogRow(std::int32_t recordId, const char* type, const char* text, const char* confirmationFiles)
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        log.clear();
        log.rec().RecordID = recordId;
        log.rec().Type = type;
        log.rec().Error = text;
        log.rec().ConfirmationNo = confirmationFiles;
        ASSERT_EQ(log.tryInsert(), 0);
    }

    ScriptedMessagePort port;
    FixedRuntimeContext context{port};
    data::Globals globals;
    data::testing::RecordingErrorHandler errors;
    PostingModule module;

private:
    std::unique_ptr<data::Company> company_;
    std::unique_ptr<data::Session> session_;
};

} // namespace corlane::cormisc::testing
