#pragma once
// The suite's global variables: one Globals object for the whole program, made by the main
// program and handed to whoever needs it, and one ThreadGlobals per runtime thread, held by its
// session. The names are the suite's own (":" written as "_": GLO:TEMPPATH is GLO_TEMPPATH), and
// every value keeps its declared width: a text is cut to its length, a decimal rounded to its
// places.
//
// Globals is deliberately not thread-safe. These values are the protocol by which procedures
// hand things to each other (a caller sets a value just before the call, the callee reads and
// clears it), they are shared by every thread without a lock, and code that uses them from
// several threads must order its accesses itself, as the procedures always have.

#include "cordata/GlobalQueues.h"
#include "runtime/Dates.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"
#include "runtime/Queue.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace corlane::data {

// Requests in GLOBALREQUEST.
inline constexpr std::uint8_t InsertRecord = 1;
inline constexpr std::uint8_t ChangeRecord = 2;
inline constexpr std::uint8_t DeleteRecord = 3;
inline constexpr std::uint8_t SelectRecord = 4;
inline constexpr std::uint8_t ViewRecord = 6;
// Answers in GLOBALRESPONSE.
inline constexpr std::uint8_t RequestCompleted = 1;
inline constexpr std::uint8_t RequestCancelled = 2;

struct Globals {
    Globals();
    ~Globals();
    Globals(const Globals&) = delete; // one copy for the program: pass it by reference
    Globals& operator=(const Globals&) = delete;

    // ---- Context, set by the main program when a company opens -------------------------------
    String<3> USERID;
    String<40> COMPANYNAME;
    String<5> COMPANYID;
    String<250> DATAPATH;      // the company's data folder
    String<250> CONTROLPATH;   // the installation's control folder
    String<250> INIPATH;       // the folder of the settings files
    String<250> PDFPATH;       // the folder of the posting reports' PDF files
    String<250> APPDATAFOLDER; // the user's application-data folder; filled when blank
    String<250> GLO_TEMPPATH;  // the working folder of the window that uses it
    String<40> GNAME;          // the suite's display name, used inside messages
    String<15> COUNTRY;        // "Canada" relabels the payroll reports
    FixedDecimal<5, 2> REVISIONLEVEL; // the program's data revision level
    std::int32_t CURRENTFISCALPERIOD = 0;
    String<5> CURRENTFPLABEL;
    std::int32_t SELECTEDFISCALPERIOD = 0; // the period chosen for a posting
    String<5> SELECTEDFPLABEL;
    std::uint8_t COSTCODELEN = 0; // characters of a cost code
    std::uint8_t JOBIDLEN = 0;    // characters of a job id
    // The lengths of the three account-number segments; an account number is as long as their sum.
    std::array<std::uint8_t, 3> ACCNUMLEN{};
    // The company's names of the cost types L, M, S, E, G and B.
    String<12> UDCOSTTYPEL;
    String<12> UDCOSTTYPEM;
    String<12> UDCOSTTYPES;
    String<12> UDCOSTTYPEE;
    String<12> UDCOSTTYPEG;
    String<12> UDCOSTTYPE;
    String<20> GLO_SUPERINTENDENTTITLE; // the company's word for a superintendent
    String<20> GLO_PROJECTMANAGERTITLE; // the company's word for a project manager
    std::uint8_t MULTIUSER = 0;    // 1: several stations share the data
    std::uint8_t GLO_CURRENCY = 0; // currency code 0 to 8 for formatting amounts
    std::uint8_t BACKUPTYPE = 0;   // 0: the basic backup utility, else the enhanced one
    std::uint8_t EXECPR = 0;       // 0: executive payroll rows are left out of the user's reports
    std::uint8_t GLREADONLY = 0;   // 1: the user may only read the general ledger

    // ---- Company settings, loaded from the company's setup record ----------------------------
    std::uint8_t MULTIPLESTATEMENTS = 0; // 1: the company keeps several financial statements
    std::uint8_t NOSTARTUPWIZARD = 0;
    std::uint8_t DEPARTMENTSEGMENT = 0;  // the account segment that holds the department, 0 none
    std::uint8_t TRACKPREMIUM = 0;
    std::uint8_t CSPECIFICCOLOR = 0;
    std::int32_t CBOXCOLOR = 0;
    std::int32_t CTEXTCOLOR = 0;
    String<30> CTYPEFACE;
    std::int32_t CFONTSTYLE = 0;
    std::int32_t CFONTSIZE = 0;
    std::uint8_t PREVIEWPOSTINGREPORTS = 0; // 1: posting reports open in the previewer
    std::uint8_t SEPARATEPOSTINGREPORTS = 0;
    std::uint8_t PREVIEWCONFIRMATION = 0;
    std::uint8_t PREVIEWCHECKS = 0;
    std::uint8_t MULTIPLEPOSTINGS = 0; // 1: every completed run commits at once, without questions
    std::uint8_t ADVISEPOSTING = 0;    // 1 mark the other stations, 2 also wait for their clearance
    std::uint8_t ADVISERESTORE = 0;    // 1: a restore is announced to the other stations

    // ---- Hand-over values: the caller sets them just before a call, the callee clears them ---
    String<3000> REPORTFILTER; // a limit text, a filter, a command word or a limits row's id
    String<10> JOBFIELD;       // a job id or another short key
    String<12> ACCOUNTFIELD;   // an account number (all 12 characters), or a mode letter
    String<200> QBFILENAME;    // the IIF file the QuickBooks import read last, offered again
    String<10> EQUIPFIELD;     // an equipment id
    String<14> CODETYPEGROUPFIELD; // cost code, cost type and group code
    FixedDecimal<11, 2> DECIMALVARIABLE; // an amount, an id, a colour or a flag
    std::int32_t JCLIMITID = 0;          // the id of a job report's limits row
    std::int32_t GLOBALREPORTLIMIT = 0;  // a journal number, or 7777: the caller's job form is open
    // 1 while a job overview opened with "Close &All" hidden is open: its viewers hide theirs too.
    std::uint8_t CloseAllHidden = 0;
    // The job report selectors' request ("C": offer the saved limits) and answer (a format letter,
    // "X" for the saved limits, blank when cancelled).
    String<1> SelectorChoice;
    // ---- The job lists of the managers (set by the sign-in windows, read by the lists) ----------
    std::uint8_t SelectorDefaultTab = 0;        // the caller's tab, for the selector's first button
    std::uint8_t ManagerMode = 0;               // 1 while the job list runs for one project manager
    std::int32_t SelectedManagerID = 0;         // that manager's employee id
    String<40> SelectedManagerName;             // and name, shown in the list's title
    std::int32_t SelectedSuperintendentID = 0;  // the superintendent signed in
    String<40> SelectedSuperintendentName;      // not blank: a job seen from the superintendent view
    std::uint8_t JobListLimited = 0;            // 1 while the job list shows a limited set
    std::uint8_t ShowInactive = 0;              // "Include Inactive Jobs" of the superintendent list
    std::uint16_t JobOverviewHeight = 0;        // the height the job list hands to the overview
    // ---- The one-job overview's hand-overs to its cost code overview and calculations -------
    String<24> SelectedCostLineID;      // the RecordID of the cost line to show; cleared when taken
    std::uint8_t FieldReports = 0;      // "Field Reports are Current": 1 while checked
    // ---- The job overview's graph data, which the costs-by-type comparison graph also reads --
    String<30> JobGraphKind;           // "Costs by Type Comparison": the comparison is drawn
    Queue<JobCostTypeEntry> JobCostTypeQueue;
    String<80> GLTRANSDESC;              // a readable source text for general-ledger lines
    String<1> BADTYPE;                   // "*" while the reminders have the AP invoice viewer open
    String<20> MOD_Request;              // "SaveRecord", "SelectRecord", "InsertRecord" ...
    String<40> MOD_Response;             // a name, a row id in digits, or "RequestCompleted"
    String<1> MOD_DEFAULTTYPE;    // the attachment dialog's first group: I, P, D, S, A or W
    String<1> MOD_DEFAULTCAPTION; // a new attachment's caption: S the caller's, F the file's name
    // The support toolbox's cost-code repair: the characters to strip and where (0 before the
    // cost code, any other after it); kept for the program's run so that the window offers them again.
    String<10> MOD_StripString;
    std::uint8_t MOD_StripType = 0;
    Date GLOBALDATE = 0;                 // the date of a check run's check lines
    Date OFFSETDATE = 0;                 // the date of a check run's offsetting lines
    String<12> DDCASHACCOUNT;            // the cash account of direct deposits
    std::uint8_t FORCEPAYCHECKS = 0;     // 1: every employee is paid by paper check
    double GLO_INCREMENT = 0;            // a pick list's screen point: x, and y in thousandths

    // ---- Posting -----------------------------------------------------------------------------
    std::uint8_t POSTTYPE = 0;          // the kind of posting; after a run 0 undone, 99 committed
    String<10> CONFIRMATIONNO;          // the confirmation number of the current run
    std::uint8_t PERMISSIONGRANTED = 0; // in: 0 posting, 2 restore; out: 1 the user may go on
    std::uint8_t POSTINGREPORTERRORDETAIL = 0; // not 0: error lines print their explanation
    std::uint8_t BILLABLE = 0;          // 1 while the payroll posting's pay month is January
    std::int32_t LATESTJOURNALNO = 0;   // the journal of the last job close or re-open run

    // ---- Report output -----------------------------------------------------------------------
    String<250> PDFFILENAME; // the PDF file a report writes
    std::uint8_t EMAILME = 0; // 1: the report's PDF is e-mailed after it is written
    std::uint8_t EXPORTME = 0; // 1: a report hands its RXQUEUE lines to ReportExport as it closes
    String<256> MM_TOADDRESS;
    String<100> MM_TONAME;
    String<256> MM_SUBJECT;
    std::uint8_t GLO_PRINTPREVIEW = 0; // 1 reports open in the previewer, 0 they print directly
    std::uint8_t GLO_PREVIEWZOOM = 0;
    std::int32_t REPORTTITLECOLOR = 0;   // colours: 24 bits, red in the low byte, -1 none
    std::int32_t REPORTSHADINGCOLOR = 0;
    std::int32_t REPORTFOOTERCOLOR = 0;
    String<100> REPORTFOOTERMESSAGE;

    // ---- Window behaviour, the user's options ------------------------------------------------
    std::uint8_t PRESERVEWINDOWLOCATIONS = 0; // 1: windows reopen where they were closed
    std::uint8_t GLO_CONFIRMCANCEL = 0;       // 1: Cancel asks before it throws changes away
    std::int32_t GLO_LISTBOXGREENBAR = -1;    // background colour of a list's odd rows (-1: none)
    std::uint8_t GLO_RECORDCOUNTS = 0;        // 1: lists show their record counts
    std::uint8_t OPENMAX = 0;                 // 1: windows open at the full height MAXHEIGHT
    std::int32_t MAXHEIGHT = 0;
    std::int32_t STARTX = 0; // where windows open
    std::int32_t STARTY = 0;
    std::uint8_t GLO_AUDIBLEBEEPS = 0;     // 1: warnings beep
    std::int32_t GLO_EASYAUTOENTRY = 0;    // not 0: fields fill in from what was typed before
    std::uint8_t GLO_LOGUSERACTIVITY = 0;  // 2: user activity is logged
    String<255> GLO_OWNER;                 // not blank: attachments in their rows, else in archives
    // The user's window font: windows take it when they open, unless AnyFont_Disable is set.
    std::uint8_t AnyFont_Disable = 0;
    String<31> AnyFont_Fontname;      // blank: the windows keep their own font
    std::int32_t AnyFont_FontSize = 0; // points; 0 keeps the size
    std::int32_t AnyFont_FontColor = -1; // 24 bits, red in the low byte; -1 keeps the colour
    std::int32_t AnyFont_FontCharset = 0;
    std::int32_t AnyFont_FontStyle = 0; // weight 100 to 900 plus italic 0x1000; 0 keeps the style

    // ---- Shared state between threads --------------------------------------------------------
    // 1 the overview windows close; 9 the data integrity test stopped a posting; 0 otherwise.
    std::uint8_t CLOSEALL = 0;
    std::uint8_t OVCALCINPROGRESS = 0; // progress of the overview calculation: 1, 10 to 100, 0 done
    std::uint8_t TIMERBYTE = 0;        // for the main program: 9 before a restore, 5 or 4 after
    std::int32_t WE_CantCloseNow = 0;  // windows open that the program must not close now
    std::uint8_t WE_MustClose = 0;     // 1: a shutdown came while they were open
    // 1 asks the open please-wait window to close. The work that sets it may run on another
    // thread than the window that reads it, so the byte is atomic.
    std::atomic<std::uint8_t> CLOSEDATAMESSAGE = 0;

    // ---- The capitalization window's choices, kept until the program ends -------------------
    std::uint8_t CAPPROCESS = 0;  // 0 upper and lower case, 1 all capitals
    std::uint8_t CAPPREMP = 0;    // 1: "Employee Records" is ticked
    std::uint8_t CAPGLMASTER = 0; // 1: "GL Accounts" is ticked
    std::uint8_t CAPJCHEADER = 0; // 1: "Job Records" is ticked
    std::uint8_t CAPARCUST = 0;   // 1: "Customer Records" is ticked
    std::uint8_t CAPAPVENDOR = 0; // 1: "Vendor Records" is ticked
    std::uint8_t CAPCMMASTER = 0; // 1: "Contacts" is ticked

    // ---- Queues ------------------------------------------------------------------------------
    Queue<TagEntry> TAGQUE;  // kept in id order: tags.add(ascending(&TagEntry::id))
    Queue<TagEntry> TAGQUE2;
    Queue<ExportLineEntry> RXQUEUE;
    Queue<LimitFooterEntry> RPTLIMITQ;
    Queue<JobSearchEntry> JOBSEARCHQ;
    Queue<JobCostCalcEntry> JCCALCQUEUE;
    Queue<GroupMemberEntry> GLOGROUPQUE;
    Queue<TrainingVideoEntry> TRAININGQUEUE;
};

// The values each runtime thread has for itself; its session holds them.
struct ThreadGlobals {
    std::uint8_t GLOBALREQUEST = 0;  // InsertRecord ... ViewRecord, cleared by the callee
    std::uint8_t GLOBALRESPONSE = 0; // RequestCompleted or RequestCancelled
    std::uint8_t VCRREQUEST = 0;     // the record-navigation request handed to a form
    String<1000> GCALCReturnField;   // the pop-up calculator's last result
    std::uint8_t MOD_StripProceed = 0; // 1: the cost-code strip repair may run
    // The posting run at work on this thread, whose run-log lines (CVL:RunID) the thread writes
    // and reads; blank outside a run.
    String<16> RunLogID;
};

} // namespace corlane::data
