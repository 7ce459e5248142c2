/*
 * Edits one cost code pair in the queue's buffer through five text entries and a cost type box.
 * Every handler first copies the controls into the buffer, then works on the buffer, and copies it
 * back to the controls when a pick or a refusal has changed it. Pickers get their starting point
 * and request through the session's records and globals, and their answer is read from the same
 * place. The pair is checked as a whole on OK, and only then is its mask set and the form closed
 * as saved.
 */
#include "cormisc/utilities/moves/windows/UpdateMoveHistory.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/utilities/moves/CodePairs.h"
#include "cormisc/utilities/moves/MoveKeys.h"
#include "cormisc/utilities/moves/windows/MoveFormParts.h"
#include "cormisc/utilities/moves/windows/MovePairForm.h"
#include "framework/core/ProcedureRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>
#include <string>

namespace corlane::cormisc {

namespace {

// Indexes CodePairFields, entries_ and the array from pairFields, so all of them must keep this
// order. The From entries must also stay ahead of JobToEntry, because lookUp and descriptionOf
// tell the sides apart by comparing with GroupFromEntry. The cost type is a combo box and is
// handled apart from these.
enum CodePairEntry : std::size_t { JobFromEntry, CodeFromEntry, GroupFromEntry, JobToEntry, CodeToEntry, EntryCount };

struct CodePairField {
    const char* equate;
    const char* prompt;
    // Greatest number of characters the entry accepts, not its size on screen.
    int width;
    const char* lookup; // none for the group
};

const std::array<CodePairField, EntryCount> CodePairFields = {{
    {"?CQJobFrom", "Job", 10, "?CALLLOOKUP"},
    {"?CQCodeFrom", "Cost Code", 10, "?CALLLOOKUP:2"},
    {"?CQGroupFrom", "Group Code", 3, nullptr},
    {"?CQJobTo", "Job", 10, "?CALLLOOKUP:3"},
    {"?CQCodeTo", "Cost Code", 14, "?CALLLOOKUP:4"},
}};

// One combo box item is made from each letter; the first is the fallback when the buffer's type
// matches none.
constexpr const char* CodePairCostTypes = "LMSEGB";
constexpr const char* CodePairJobPicker = "BROWSEJCHEADER";
constexpr const char* CodePairCostPicker = "BROWSEJCCOST";
constexpr const char* CodePairCodePicker = "BROWSEJCCODE";
constexpr int CodePairF2KeyCode = 113;

QString codePairText(std::string_view text)
{
    return QString::fromStdString(std::string(text));
}

// The controls are built in the constructor because the base's init calls showEntries, which
// writes to them.
class CodePairForm : public MovePairForm<CodePairQueue> {
public:
    CodePairForm(data::Session& session, fw::WindowEnvironment& environment, CodePairQueue& pairs,
                 const fw::ProcedureRegistry* registry)
        : MovePairForm(session, environment, "UpdateMoveHistory", pairs, registry)
    {
        buildControls();
        for (std::size_t at = 0; at < EntryCount; ++at)
            onAccepted(CodePairFields[at].equate, [this, at] { return takeEntry(at); });
        // A change of type can change the descriptions but opens no picker, so it does not go
        // through takeEntry.
        onAccepted("?CQTypeFrom", [this] {
            takeEntries();
            showDescriptions();
        });
        onAccepted("?OK", [this] { return takeOk(); });
        // The group has no lookup, so its null name must be skipped here.
        for (std::size_t at = 0; at < EntryCount; ++at)
            if (CodePairFields[at].lookup != nullptr)
                onAccepted(CodePairFields[at].lookup, [this, at] {
                    takeEntries();
                    lookUp(at);
                });
        alert(CodePairF2KeyCode);
        // F2 acts on the entry that has the focus and does nothing in the group entry or the type
        // box.
        onAlertKey(CodePairF2KeyCode, [this] {
            for (std::size_t at = 0; at < EntryCount; ++at)
                if (entries_[at]->hasFocus() && CodePairFields[at].lookup != nullptr) {
                    // Must come before lookUp, which reads the buffer and, after a pick, rewrites
                    // all entries from it; text typed but not yet taken would be lost.
                    takeEntries();
                    lookUp(at);
                }
        });
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Cost Code Conversion"));
        auto* layout = new QVBoxLayout(&frame);
        auto* grid = new QGridLayout;
        // Counts grid rows apart from entries, since the two headings and the type box take rows
        // of their own: From heading 0, job 1, code 2, type 3, group 4, To heading 5, job 6, code
        // 7.
        int row = 0;
        grid->addWidget(new QLabel(QStringLiteral("From:"), &frame), row++, 0);
        for (std::size_t at = 0; at < EntryCount; ++at) {
            if (at == JobToEntry)
                grid->addWidget(new QLabel(QStringLiteral("To:"), &frame), row++, 0);
            const CodePairField& field = CodePairFields[at];
            entries_[at] = new QLineEdit(&frame);
            entries_[at]->setMaxLength(field.width);
            setEquate(*entries_[at], field.equate);
            grid->addWidget(new QLabel(QString::fromUtf8(field.prompt), &frame), row, 0);
            grid->addWidget(entries_[at], row, 1);
            if (field.lookup != nullptr) {
                addLookupButton(frame, *grid, row, 2, field.lookup, registry_ != nullptr);
            }
            // The group has no description, which is why descriptions_ holds four labels for five
            // entries.
            if (at != GroupFromEntry) {
                QLabel* description = newDescriptionLabel(frame);
                descriptions_[descriptionOf(at)] = description;
                grid->addWidget(description, row, 3);
            }
            ++row;
            if (at == CodeFromEntry) {
                costType_ = new QComboBox(&frame);
                for (const char* type = CodePairCostTypes; *type != '\0'; ++type)
                    costType_->addItem(QString(QChar(*type)));
                setEquate(*costType_, "?CQTypeFrom");
                grid->addWidget(new QLabel(QStringLiteral("Cost Type"), &frame), row, 0);
                grid->addWidget(costType_, row++, 1);
            }
        }
        const std::array<const char*, 4> equates = {"?JOBFROMDESC1", "?CODEFROMDESC1", "?JOBTODESC1", "?CODETODESC1"};
        for (std::size_t at = 0; at < descriptions_.size(); ++at)
            setEquate(*descriptions_[at], equates[at]);
        layout->addLayout(grid);
        addOkCancelButtons(frame, *layout);
    }

    // The description beside an entry: From job, From code, To job, To code.
    static std::size_t descriptionOf(std::size_t entry)
    {
        // Closes the gap left by the group: entries 0 and 1 keep their index, 3 becomes 2 and 4
        // becomes 3. Not to be called for the group itself, which would land on the From code's
        // label.
        return entry < GroupFromEntry ? entry : entry - 1;
    }

    // Points into the queue's live buffer, so writing through these pointers changes the pair
    // directly.
    std::array<FixedText*, EntryCount> pairFields()
    {
        CodePair& pair = pairs_.buffer();
        return {&pair.CQJobFrom, &pair.CQCodeFrom, &pair.CQGroupFrom, &pair.CQJobTo, &pair.CQCodeTo};
    }

    void showEntries() override
    {
        const std::array<FixedText*, EntryCount> fields = pairFields();
        for (std::size_t at = 0; at < EntryCount; ++at)
            entries_[at]->setText(codePairText(fields[at]->clip()));
        // A blank or unknown type is not found (-1) and shows the first item, L; the next
        // takeEntries then writes that L into the buffer.
        const int type = costType_->findText(codePairText(pairs_.buffer().CQTypeFrom.clip()));
        costType_->setCurrentIndex(type < 0 ? 0 : type);
    }

    // Trims and uppercases on the way in, so " ab12 " is stored as "AB12"; the entry itself keeps
    // the typed text until showEntries runs.
    void takeEntries()
    {
        const std::array<FixedText*, EntryCount> fields = pairFields();
        for (std::size_t at = 0; at < EntryCount; ++at)
            *fields[at] = entries_[at]->text().trimmed().toUpper().toStdString();
        pairs_.buffer().CQTypeFrom = costType_->currentText().toStdString();
    }

    void showDescriptions() override
    {
        const CodePairDescriptions shown = describeCodePair(session(), pairs_.buffer());
        const std::array<const std::string*, 4> texts = {&shown.jobFrom, &shown.codeFrom, &shown.jobTo, &shown.codeTo};
        for (std::size_t at = 0; at < texts.size(); ++at)
            descriptions_[at]->setText(QString::fromStdString(*texts[at]));
        // JOBFIELD follows the To job only when that job is known. This also puts it back after
        // lookUp has pointed it at the From job for a cost line pick.
        if (shown.jobTo != "Not Found" && !pairs_.buffer().CQJobTo.empty())
            session().globals().JOBFIELD = pairs_.buffer().CQJobTo;
    }

    // A To job or To code that names nothing opens its picker; a cancelled pick keeps the focus
    // in the entry.
    fw::Level takeEntry(std::size_t at)
    {
        takeEntries();
        // The order of the tests matters: lookUp runs only for a non-blank To entry that is not on
        // file, and its answer decides whether the entry is accepted. Without a registry no picker
        // can open, so the value is taken as typed and only its description shows the trouble.
        if (registry_ != nullptr && (at == JobToEntry || at == CodeToEntry) && !entries_[at]->text().trimmed().isEmpty() &&
            !onFile(at) && !lookUp(at)) {
            entries_[at]->setFocus();
            return fw::Level::Notify;
        }
        showDescriptions();
        return fw::Level::Benign;
    }

    // Only for the two To entries: any index other than JobToEntry is treated as the To code.
    bool onFile(std::size_t at)
    {
        const CodePair& pair = pairs_.buffer();
        if (at == JobToEntry) {
            data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
            jobs.clear();
            jobs.rec().JobID = pair.CQJobTo;
            return jobs.open() == 0 && jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
        }
        data::Table<data::JCCOST>& budgets = session().access<data::JCCOST>();
        budgets.clear();
        // A To code counts as on file only as a budget line of the To job, so the key joins both;
        // the code alone is not enough.
        budgets.rec().RecordID = jobCodeKey(pair.CQJobTo.clip(), pair.CQCodeTo.clip(), session().globals().COSTCODELEN);
        return budgets.open() == 0 && budgets.tryFetch(data::JCCOST::KeyRecordID) == 0;
    }

    bool jobOnFile(const FixedText& job)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = job;
        return jobs.open() == 0 && jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
    }

    // The picker of entry `at`; true when a pick replaced the entry's value.
    bool lookUp(std::size_t at)
    {
        // False also stands for "no picker available", so a caller cannot tell it from a cancelled
        // pick.
        if (registry_ == nullptr)
            return false;
        CodePair& pair = pairs_.buffer();
        const bool job = at == JobFromEntry || at == JobToEntry;
        // The job whose cost lines are offered: a From code searches under the From job, a To code
        // under the To job.
        const FixedText& side = at <= GroupFromEntry ? pair.CQJobFrom : pair.CQJobTo;
        const char* picker = CodePairJobPicker;
        if (job) {
            session().access<data::JCHEADER>().clear();
            session().rec<data::JCHEADER>().JobID = at == JobFromEntry ? pair.CQJobFrom : pair.CQJobTo;
        } else if (at == CodeFromEntry && !jobOnFile(side)) {
            // Only a From code can fall back to the company's code list; a To code needs a budget
            // on its job, so it stays with the cost lines even if the To job is unknown.
            picker = CodePairCodePicker;
            session().access<data::JCCODE>().clear();
            session().rec<data::JCCODE>().CostCode = pair.CQCodeFrom;
        } else {
            picker = CodePairCostPicker;
            session().globals().JOBFIELD = side;
            session().access<data::JCCOST>().clear();
            session().rec<data::JCCOST>().JobID = side;
            session().rec<data::JCCOST>().EntryMask = at == CodeToEntry ? pair.CQCodeTo.str() : pair.CQCodeFrom.str();
        }
        // The call carries no arguments beyond session and environment, so the request, and the
        // record values set above, must be in place before it.
        session().thread().GLOBALREQUEST = data::SelectRecord;
        registry_->call(picker, session(), environment());
        if (session().thread().GLOBALRESPONSE != data::RequestCompleted)
            return false;
        // The pick goes into the buffer first; showEntries and showDescriptions then read it from
        // there.
        takePick(at, picker);
        showEntries();
        showDescriptions();
        return true;
    }

    void takePick(std::size_t at, const char* picker)
    {
        CodePair& pair = pairs_.buffer();
        // Compares pointers, not text, so picker must be one of the CodePair picker constants, as
        // lookUp passes it.
        if (picker == CodePairJobPicker) {
            (at == JobFromEntry ? pair.CQJobFrom : pair.CQJobTo) = session().rec<data::JCHEADER>().JobID;
        } else if (picker == CodePairCodePicker) {
            pair.CQCodeFrom = session().rec<data::JCCODE>().CostCode;
        } else if (at == CodeToEntry) {
            // The To side takes the compact code (EntryMask), while the From side below takes the
            // plain cost code with its type and group.
            pair.CQCodeTo = session().rec<data::JCCOST>().EntryMask;
        } else {
            // Code, type and group come from one cost line and are set together, so the From side
            // names that line and not a mixture. The From job is left as entered.
            const data::JCCOST::Record& line = session().rec<data::JCCOST>();
            pair.CQCodeFrom = line.CostCode;
            pair.CQTypeFrom = line.CostType;
            pair.CQGroupFrom = line.GroupCode;
        }
    }

    fw::Level takeOk()
    {
        takeEntries();
        const std::optional<CodePairProblem> problem = checkCodePair(session(), pairs_.buffer());
        if (!problem) {
            // Derived from the checked values and set before store, which closes the form.
            pairs_.buffer().CQMaskFrom = codePairMask(pairs_.buffer());
            store();
            return fw::Level::Benign;
        }
        warnOfMoveProblem(session(), problem->caption, problem->text);
        // A wrong To side is blanked in the buffer and on screen so it has to be entered again; a
        // wrong From side keeps its text for correction. Either way the focus goes to the job of
        // the side at fault.
        if (problem->side == CodePairProblem::Side::To) {
            pairs_.buffer().CQJobTo = "";
            pairs_.buffer().CQCodeTo = "";
            showEntries();
            // Cleared directly, since showEntries refreshes only the entries; 2 and 3 are the To
            // labels.
            descriptions_[2]->clear();
            descriptions_[3]->clear();
            entries_[JobToEntry]->setFocus();
        } else {
            entries_[JobFromEntry]->setFocus();
        }
        return fw::Level::Notify;
    }

    std::array<QLineEdit*, EntryCount> entries_{};
    // In descriptionOf order: From job, From code, To job, To code.
    std::array<QLabel*, 4> descriptions_{};
    QComboBox* costType_ = nullptr;
};

} // namespace

int UpdateMoveHistory(data::Session& session, fw::WindowEnvironment& environment, CodePairQueue& pairs,
                      const fw::ProcedureRegistry* registry)
{
    return runMovePairForm<CodePairForm>(session, environment, pairs, registry);
}

} // namespace corlane::cormisc
