#pragma once
// The state of a posting, in two objects:
//
//   PostingModule  the posting module's variables: one object for the program, made by whoever
//                  makes the program's Globals and passed by reference with it. They are kept
//                  between runs: the posting control window fills them before a run (effective
//                  date, preview mode, fiscal period range), the windows show them (the three
//                  message lines, the percentage), the end of a run leaves its end state there.
//   PostingRun     the run frame: made cleared when the posting engine starts one run, handed to
//                  the source routine and to every shared routine of the run, gone when the run
//                  ends. The run log's counters, the current journal and account, the running
//                  balance and the burden and distribution work data live here.
//
// The globals that pass values between procedures (POSTTYPE, TAGQUE, CONFIRMATIONNO,
// PREVIEWPOSTINGREPORTS, MULTIPLEPOSTINGS ...) stay in data::Globals, reached through the
// run's session. Names are the posting engine's own, so that the routines read as they are
// described; a member without a name of its own (the run state, the abort flag) is named for
// what it holds.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/posting/engine/FoundAccounts.h"
#include "cormisc/posting/engine/LedgerLineWatch.h"
#include "cormisc/posting/engine/PendingBalances.h"
#include "cormisc/posting/engine/PostingRunEnd.h"
#include "cormisc/posting/engine/RunJournals.h"
#include "cormisc/posting/engine/RunWorkFolder.h"
#include "cormisc/posting/engine/StationLogOn.h"
#include "cormisc/posting/engine/WrittenJournalAccounts.h"
#include "cormisc/posting/runfiles/RunFiles.h"
#include "runtime/Dates.h"
#include "runtime/FixedDecimal.h"
#include "runtime/MemoryStatus.h"
#include "runtime/FixedText.h"
#include "runtime/Queue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

class ReconciliationRun;

// ---- POSTTYPE --------------------------------------------------------------------------------
// The kind of posting that the caller sets before it calls PostingControl. A code raised by
// ProgramStarted marks a posting started by a program (the start-up wizard uses 22, 24, 29).
namespace PostType {
inline constexpr std::uint8_t NotCommitted = 0; // after every run that did not commit
inline constexpr std::uint8_t Payroll = 1;
inline constexpr std::uint8_t ARInvoices = 2;
inline constexpr std::uint8_t ARReceipts = 3;
inline constexpr std::uint8_t GeneralLedger = 4;
inline constexpr std::uint8_t Equipment = 5;
inline constexpr std::uint8_t APChecks = 6;
inline constexpr std::uint8_t PayrollChecks = 7;
inline constexpr std::uint8_t JobClose = 8;
inline constexpr std::uint8_t APInvoices = 9;
inline constexpr std::uint8_t APCheckVoid = 10;
inline constexpr std::uint8_t InventoryTickets = 11;
inline constexpr std::uint8_t ARInvoiceVoid = 12;
inline constexpr std::uint8_t InventoryAdjustments = 13;
inline constexpr std::uint8_t APInvoiceVoid = 14;
inline constexpr std::uint8_t JobReopen = 15;
inline constexpr std::uint8_t ARReceiptVoid = 16;
inline constexpr std::uint8_t CashSales = 17;
inline constexpr std::uint8_t ProgramStarted = 20; // added to a code: started by a program
inline constexpr std::uint8_t Committed = 99;      // after a committed run

// The posting's own type as the posting log keeps it, also of a run started by a program
// (22 is an AR invoice posting).
inline constexpr std::uint8_t logged(std::uint8_t postType)
{
    return postType > ProgramStarted && postType < Committed ? static_cast<std::uint8_t>(postType - ProgramStarted)
                                                             : postType;
}
} // namespace PostType

// One row of the table of source routines: the routine that posts a code and the names that
// it gives the run (SourceName, SourceCode) before it ends it.
struct PostingSourceName {
    std::uint8_t postType;
    std::string_view routine;    // "GLposting"
    std::string_view sourceName; // "General Ledger posting"
    std::string_view sourceCode; // "G/J"
};

// The entry of codes 1 to 17; nullptr for any other code.
const PostingSourceName* postingSourceName(std::uint8_t postType);

// ---- Run state ---------------------------------------------------------------------------------
// How far the run got, read by RollbackCommit. The payroll routines use the same byte for
// values 1, 2 and 99 of their own while one employee is computed, and RollbackCommit reuses it
// to count failed override attempts, so it stays a plain byte.
namespace RunState {
inline constexpr std::uint8_t Running = 0;
inline constexpr std::uint8_t WentThrough = 3;    // the user may finish or undo
inline constexpr std::uint8_t Stopped = 4;        // an error or Abort; HaltText says why
inline constexpr std::uint8_t NothingToPost = 5;  // the selected batches are empty
inline constexpr std::uint8_t TablesNotReady = 6; // payroll only; ends through NoExclusiveAccess
inline constexpr std::uint8_t Terminated = 7;     // by the Missing Accounts test
} // namespace RunState

// The end state byte: how the last run ended, for the final report page.
namespace EndState {
inline constexpr std::string_view Finished = "F";
inline constexpr std::string_view Undone = "U";
inline constexpr std::string_view None = "";
} // namespace EndState

// Bits of the data integrity test's groups (DITPassMask, SYS:DataIntegrityTests).
inline constexpr std::uint32_t AllDataIntegrityGroups = 7;

// The date and time of the library's own file, which the run log's header quotes.
struct FileStamp {
    Date date = 0;
    Time time = 0;
};

// One finding of the data integrity test.
struct DITFinding {
    String<120> text;
};

// ---- The posting module's variables -----------------------------------------------------------
struct PostingModule {
    // LibraryFile from the library's file, DITPassMask with every group passed; everything
    // else cleared.
    PostingModule();

    // The three message lines of the Posting Control and Posting in Progress windows;
    // LogError and LogWarning put every logged text into the third.
    String<50> POSTINGMESSAGE1;
    String<50> POSTINGMESSAGE2;
    String<50> POSTINGMESSAGE3;
    FixedDecimal<7, 2> PERCENTCOMPLETE; // progress of the run, shown with "N5~%~"
    Date EFFECTIVEDATE = 0;     // the date of the journal lines the run writes
    String<8> PAYMONTH;         // "December" or "January" for a December 1 payroll period
    std::uint8_t VOIDORGFP = 0; // 1: voids post to their original fiscal period and date
    // The highest and lowest GLF:FISCALPERIOD of GLFISCAL, found when PostingControl opens;
    // FillGLBal carries running balances up to HighestFiscalPeriod, so a run that posts
    // balances needs it set.
    std::uint16_t HighestFiscalPeriod = 0;
    std::uint16_t LowestFiscalPeriod = 0;
    // 1 when the run was started by Preview: it happens inside the transaction and is rolled
    // back at the end.
    std::uint8_t PreviewMode = 0;
    String<1> EndStateByte;        // EndState::Finished, Undone or None
    // POSTTYPE as the run began, which the run's end clears: the type of an abandoned run's row.
    std::uint8_t RunPostType = 0;
    // How the last run ended, more finely than POSTTYPE tells it; a caller that reads it clears
    // it (NotRun) before it starts a posting.
    PostingRunEnd RunEnd = PostingRunEnd::NotRun;
    // Whether the run lost the database server's session of the company, and when; None for a
    // run on SQLite, and for one whose session held.
    ServerLoss ServerLost = ServerLoss::None;
    std::uint8_t OverrideState = 0; // failed override attempts of the run being finished
    // The data integrity test: the groups that passed (bits 0 to 2), the company's setting
    // handed to it, and its findings, which ListDITErrors copies into the run log.
    std::uint32_t DITPassMask = 0;
    std::uint32_t DITTestFlags = 0;
    Queue<DITFinding> DITque;
    // The library's file as the run log's header names it.
    FileStamp LibraryFile;
    // Redraws the window that shows the message lines and the percentage; empty when no
    // window shows them (a test, a scripted call).
    std::function<void()> redisplay;
    // This program's station, as the main program logged it on: the posting control starts no
    // posting at a station the others cannot see.
    StationLogOn Station;
};

// ---- Work data of the distribution of distribution accounts -------------------------------------
// One entry per distribution account and fiscal period of the run's journal.
struct PDistbEntry {
    String<12> Account;
    std::int32_t FiscalPeriod = 0;
    String<5> FiscalPeriodLabel;
    FixedDecimal<15, 2> Amount;   // signed, on the entry's side
    FixedDecimal<15, 2> Quantity;
    String<10> Unit;
    String<3> JournalID;
    String<1> CreditDebit;        // "D" or "C"
};

// One entry per target account of the entry being distributed.
struct SubAccountEntry {
    String<12> Account;
    FixedDecimal<15, 2> Amount;
    FixedDecimal<15, 2> Quantity;
    FixedDecimal<5, 2> Percent;
};

// ---- Work data of the burden -------------------------------------------------------------------
// One entry per department, cost type and contra account.
struct BurdenContraEntry {
    String<12> Account;
    std::uint8_t Type = 0; // 1 to 5: the position of the cost type in "LMSEG"
    String<3> Department;
    FixedDecimal<15, 2> Amount;
};

// One entry per place the burden goes: a general-ledger account (mode "G") or a job cost line
// of the line's job (mode "J").
struct BurdenCostEntry {
    String<12> Account;       // mode "G"
    String<10> JobID;         // mode "J"
    String<14> CodeTypeGroup; // mode "J": the target text, cost code + type + group
    FixedDecimal<15, 2> Amount;
    String<3> Department;
    std::uint8_t Type = 0;
};

// ---- Work data of the EFT file of an AP check run ---------------------------------------------
// One entry detail record, kept until the entries are written in the order of their keys.
struct ACHSortEntry {
    String<30> SortKey; // the receiver's name, clipped and in capitals
    String<87> Body;    // the record without its trace sequence number
};

// ---- The run frame -----------------------------------------------------------------------------
class PostingRun {
public:
    // A cleared frame for one run on `session`'s thread.
    PostingRun(data::Session& session, PostingModule& module);
    ~PostingRun();
    PostingRun(const PostingRun&) = delete;
    PostingRun& operator=(const PostingRun&) = delete;

    data::Session& session;
    PostingModule& module;
    data::Globals& globals() { return session.globals(); }

    // -- The run's lock, which names its run-log lines and its merge, and the files it hands
    // over once committed; made before the run's other parts and gone after them
    RunFiles files;

    // -- Run state and end of run
    std::uint8_t runState = RunState::Running;
    // 1 when the user chose Abort in the exceptions window; the source routine clears it before
    // it opens the window and again once it has acted on it.
    std::uint8_t abortFlag = 0;
    String<30> SourceName;
    String<3> SourceCode;
    String<80> HaltText;       // why the run stopped
    String<150> WarningText;   // the one warning the completion message quotes ...
    std::uint8_t HasWarningText = 0; // ... when this is set

    // -- Run log counters: error lines with the header line counted (1 = no error yet), and
    // warning lines. The source routine starts them at 1 and 0 (StartRunLog does).
    std::uint16_t LogErrorCount = 1;
    std::uint16_t LogWarningCount = 0;
    String<256> LastLogText;   // the last text logged

    // -- The journal
    // Fiscal period of the run's lines; the general-ledger posting starts it at 65535 (none yet).
    std::uint16_t PostingPeriod = 0;
    std::int32_t GLTransRecordID = 0;      // highest GLT:RecordID when the run started
    FixedDecimal<7, 0> JournalNo;          // journal number of the run's lines
    FixedDecimal<5, 0> JournalLineNo;      // 0 at run start
    String<100> JournalList;               // the run's journal numbers, "," between them
    RunJournals runJournals;               // the journals written, handed to the run's reports
    WrittenJournalAccounts writtenAccounts; // PostGLTransLine's lines per journal, for DistributeAccount
    LedgerLineWatch* ledgerLineWatch = nullptr; // told of every line PostGLTransLine tries, when set
    std::int32_t WorkNumber = 0;           // scratch; RollbackCommit overwrites it
    std::uint8_t EquipmentJournal = 0;     // payroll: 1 equipment time found, 2 second journal
    std::int32_t FirstJournalLines = 0;    // LogErrorCount when the second journal started
    PendingBalances balances;              // the lines' GLBAL changes, written when the run finishes

    // -- The account of the line being built (ValidateAccount, ApplyDepartmentSegment)
    String<12> CurrentAccount;
    String<12> AlternateAccount;  // fallback for CurrentAccount
    String<80> AccountLabel;      // what the account is for, named in messages
    String<20> AccountReference;  // record reference appended to the messages
    String<100> AccountDescription;
    String<5> Department;
    FixedDecimal<15, 2> OutOfBalance; // debits minus credits of the run's lines

    // -- Facts of the engine window
    MemoryStatusRecord MemoryStatus;
    FixedDecimal<5, 2> DataRevisionLevel; // SYS:DATAREVISIONLEVEL when the window opened

    // -- Distribution (DistributeAccount)
    std::int32_t DistributionJournal = 0;
    std::vector<PDistbEntry> PDistbQue;
    std::vector<SubAccountEntry> SubAccountQue;
    FixedDecimal<15, 2> RemainingAmount;
    FixedDecimal<15, 2> RemainingQuantity;
    FixedDecimal<5, 2> RemainingPercent;

    // -- Job cost inputs of the line being posted (CheckJob, FillJCHeaderTotals, Burden)
    FixedDecimal<15, 2> JobCostAmount;    // cleared by FillJCHeaderTotals
    double LineHours = 0;                 // labor hours; cleared by FillJCHeaderTotals
    std::array<double, 3> LineLaborHours{};                 // LineLaborHours1 to 3
    std::array<FixedDecimal<15, 2>, 3> LineLaborAmount{};   // LineLaborAmount1 to 3
    double BurdenBaseCost = 0;            // the cost on which burden is computed
    double BurdenBaseUnits = 0;           // the units (hours) on which burden is computed

    // -- Burden work data
    String<10> BurdenModes;               // "LMSEG" and one mode per type: "0", "D", "J", "G"
    std::uint8_t BurdenTypeIndex = 0;     // position of the line's cost type in "LMSEG"
    std::array<String<14>, 5> BurdenTargets{};        // copies of SYS:BurdenTargets
    std::array<String<12>, 5> BurdenContraAccounts{}; // copies of SYS:BurdenContraAccounts
    double BurdenedCost = 0;              // mode "D": BurdenBaseCost plus the burden
    std::vector<BurdenContraEntry> BurdenContraQue;
    std::vector<BurdenCostEntry> BurdenCostQue;

    // -- The posting-log copy (AddPostError)
    std::uint8_t PostLogFailed = 0;
    std::int32_t StationCount = 0;
    std::int32_t PostingJournalID = 0;

    // -- Values the check postings leave for the direct-deposit and EFT file completion
    FixedDecimal<31, 15> DirectDepositTotal;
    FixedDecimal<31, 15> DirectDepositTotal2;
    String<3> ACHServiceClass;
    std::int32_t ACHEntryCount = 0;
    FixedDecimal<15, 0> ACHEntryHash;
    FixedDecimal<31, 15> ACHTotalDebit;
    FixedDecimal<31, 15> ACHTotalCredit;
    String<1> ACHCompanyIDPrefix;
    String<32> ACHCompanyID;
    String<10> ACHOriginDFI;
    String<8> ACHPayrollOriginDFI;
    String<200> ACHFolder;

    // -- The AP check run's EFT file: its entries and the values of its headers (ACHOriginDFI
    // is the originating bank, ACHFolder the folder that receives "EFT.TXT")
    std::vector<ACHSortEntry> ACHsortQ;
    String<20> ACHDestination;
    String<10> ACHOrigin;
    String<40> ACHDestinationName;
    String<40> ACHOriginName;
    String<40> ACHCompanyName;
    FixedDecimal<31, 15> EFTCreditTotal;  // the EFT payments' amounts
    std::int32_t EFTEntrySequence = 0;    // the last trace sequence number given

    // -- The run's own folder of work files: the check runs' "Post1.TXT" to "Post3.TXT"
    // (BankWorkFiles.h), made when first needed, gone with the frame at the latest
    RunWorkFolder WorkFiles;

    // -- The account reconciliation files of a check run: started, filled and staged by its
    // check register, put in place after the commit, abandoned with the frame otherwise
    std::unique_ptr<ReconciliationRun> ReconciliationFiles;

    // The accounts FindAccount has found in the run, given again while GLMASTER stands unchanged
    FoundAccounts AccountsFound;

    // The clock and the date of the run (the session's runtime context).
    Date today();
    Time now();
    // Shows the module's messages and percentage again, when a window shows them.
    void redisplay();
};

// A source routine of the dispatcher: posts one kind of batch with the run frame and ends every
// path through NoExclusiveAccess, CvtLogProblem or RollbackCommit.
using SourceRoutine = void (*)(PostingRun& run);

} // namespace corlane::cormisc
