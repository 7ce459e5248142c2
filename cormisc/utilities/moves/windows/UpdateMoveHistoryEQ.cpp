/*
 * Edits one equipment category pair in the queue's buffer through four entries, each with its own
 * picker and description. The entries alternate unit and category, From before To, and the code
 * works out an entry's kind and side from its index. Handlers copy the entries to the buffer
 * before they describe or check the pair. A typed value that is not on file only shows in its
 * description; the pair is judged as a whole on OK.
 */
#include "cormisc/utilities/moves/windows/UpdateMoveHistoryEQ.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cormisc/utilities/moves/CategoryPairs.h"
#include "cormisc/utilities/moves/windows/MoveFormParts.h"
#include "cormisc/utilities/moves/windows/MovePairForm.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>
#include <string>

namespace corlane::cormisc {

namespace {

// One row of the form: the control names of its entry, description and lookup button, the prompt,
// and the most characters the entry accepts.
struct PairField {
    const char* equate;
    const char* prompt;
    int width;
    const char* description;
    const char* lookup;
};

// In the order of the pair's fields: From unit, From category, To unit, To category.
const std::array<PairField, 4> PairFields = {{
    {"?CCQEquipmentFrom", "Equipment", 10, "?EQUIPMENTFROMDESC1", "?CALLLOOKUP:7"},
    {"?CCQCategoryFrom", "Cost Category", 10, "?CATEGORYFROMDESC1", "?CALLLOOKUP:8"},
    {"?CCQEquipmentTo", "Equipment", 10, "?EQUIPMENTTODESC1", "?CALLLOOKUP:9"},
    {"?CCQCategoryTo", "Cost Category", 14, "?CATEGORYTODESC1", "?CALLLOOKUP:10"},
}};

constexpr const char* PairUnitPicker = "BROWSEEQHEADER";
constexpr const char* PairCategoryPicker = "BROWSEEQCOST";
// The runtime's key code of F2, which opens the picker from an entry.
constexpr int PairF2KeyCode = 113;
// Width of the unit part at the front of an EQCOST RecordID; lookUp pads the unit to it.
constexpr std::size_t PairUnitWidth = 10;

class CategoryPairForm : public MovePairForm<CategoryPairQueue> {
public:
    CategoryPairForm(data::Session& session, fw::WindowEnvironment& environment, CategoryPairQueue& pairs,
                     const fw::ProcedureRegistry* registry)
        : MovePairForm(session, environment, "UpdateMoveHistoryEQ", pairs, registry)
    {
        buildControls();
        // All four entries share one handler, because describing the pair reads the whole buffer
        // whichever entry changed.
        for (const PairField& field : PairFields)
            onAccepted(field.equate, [this] {
                takeEntries();
                showDescriptions();
                return fw::Level::Benign;
            });
        onAccepted("?OK", [this] { return takeOk(); });
        for (std::size_t at = 0; at < PairFields.size(); ++at)
            onAccepted(PairFields[at].lookup, [this, at] { lookUp(at); });
        alert(PairF2KeyCode);
        // Every entry here has a picker, so having the focus is the only condition.
        onAlertKey(PairF2KeyCode, [this] {
            for (std::size_t at = 0; at < entries_.size(); ++at)
                if (entries_[at]->hasFocus())
                    lookUp(at);
        });
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Cost Category Conversion"));
        auto* layout = new QVBoxLayout(&frame);
        auto* grid = new QGridLayout;
        int row = 0;
        for (std::size_t at = 0; at < PairFields.size(); ++at) {
            // Even indexes are units and open a side, so the heading goes in before 0 (From) and 2
            // (To).
            if (at % 2 == 0)
                grid->addWidget(new QLabel(at == 0 ? QStringLiteral("From:") : QStringLiteral("To:"), &frame), row++, 0);
            const PairField& field = PairFields[at];
            entries_[at] = new QLineEdit(&frame);
            entries_[at]->setMaxLength(field.width);
            setEquate(*entries_[at], field.equate);
            descriptions_[at] = newDescriptionLabel(frame);
            setEquate(*descriptions_[at], field.description);
            grid->addWidget(new QLabel(QString::fromUtf8(field.prompt), &frame), row, 0);
            grid->addWidget(entries_[at], row, 1);
            addLookupButton(frame, *grid, row, 2, field.lookup, registry_ != nullptr);
            grid->addWidget(descriptions_[at], row++, 3);
        }
        layout->addLayout(grid);
        addOkCancelButtons(frame, *layout);
    }

    // Same order as PairFields and entries_; the pointers lead into the queue's live buffer.
    std::array<FixedText*, 4> pairFields()
    {
        CategoryPair& pair = pairs_.buffer();
        return {&pair.CCQEquipmentFrom, &pair.CCQCategoryFrom, &pair.CCQEquipmentTo, &pair.CCQCategoryTo};
    }

    void showEntries() override
    {
        const std::array<FixedText*, 4> fields = pairFields();
        for (std::size_t at = 0; at < fields.size(); ++at)
            entries_[at]->setText(QString::fromStdString(std::string(fields[at]->clip())));
    }

    // Stores trimmed, uppercase text and leaves the entries as typed, so the buffer and the screen
    // may differ in case until showEntries runs.
    void takeEntries()
    {
        const std::array<FixedText*, 4> fields = pairFields();
        for (std::size_t at = 0; at < fields.size(); ++at)
            *fields[at] = entries_[at]->text().trimmed().toUpper().toStdString();
    }

    void showDescriptions() override
    {
        const CategoryPairDescriptions shown = describeCategoryPair(session(), pairs_.buffer());
        // Must match the order of descriptions_, which is that of the entries.
        const std::array<const std::string*, 4> texts = {&shown.equipmentFrom, &shown.categoryFrom, &shown.equipmentTo,
                                                         &shown.categoryTo};
        for (std::size_t at = 0; at < texts.size(); ++at)
            descriptions_[at]->setText(QString::fromStdString(*texts[at]));
    }

    // The unit picker for a unit entry; the cost-row picker, on the side's unit, for a category
    // entry. A pick replaces the entry's value.
    void lookUp(std::size_t at)
    {
        if (registry_ == nullptr)
            return;
        // Takes the typed text first, so the buffer is current even when the pick is cancelled.
        takeEntries();
        const bool unit = at % 2 == 0;
        // Rounds the index down to the unit of the same side: entry 3, the To category, reads
        // entry 2, the To unit.
        const std::string unitId = entries_[at - at % 2]->text().trimmed().toUpper().toStdString();
        const std::string value = entries_[at]->text().trimmed().toUpper().toStdString();
        if (unit) {
            data::Table<data::EQHEADER>& units = session().access<data::EQHEADER>();
            units.clear();
            units.rec().EQUIPMENTID = value;
        } else {
            // The cost row picker receives its unit through this global, as the call itself has no
            // argument for it.
            session().globals().EQUIPFIELD = unitId;
            data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
            costs.clear();
            // Builds the fixed-width key: unit "TRK1" gets six spaces to fill ten characters, then
            // the category follows. Without the padding the category would start inside the unit
            // part of the key.
            std::string key = unitId.substr(0, PairUnitWidth);
            key.resize(PairUnitWidth, ' ');
            costs.rec().RecordID = key + value;
        }
        session().thread().GLOBALREQUEST = data::SelectRecord;
        registry_->call(unit ? PairUnitPicker : PairCategoryPicker, session(), environment());
        // Any other response means no pick, and the entry keeps what was typed.
        if (session().thread().GLOBALRESPONSE != data::RequestCompleted)
            return;
        // For a category only CostCategory is taken from the picked row; the unit entry of that
        // side is not changed.
        const std::string chosen = unit ? std::string(session().rec<data::EQHEADER>().EQUIPMENTID.clip())
                                        : std::string(session().rec<data::EQCOST>().CostCategory.clip());
        // The pick reaches the buffer by way of the entry, so takeEntries must follow before the
        // descriptions are read.
        entries_[at]->setText(QString::fromStdString(chosen));
        takeEntries();
        showDescriptions();
    }

    fw::Level takeOk()
    {
        takeEntries();
        const std::optional<CategoryPairProblem> problem = checkCategoryPair(session(), pairs_.buffer());
        if (!problem) {
            store();
            return fw::Level::Benign;
        }
        warnOfMoveProblem(session(), problem->caption, problem->text);
        // Only a wrong To side is blanked; the From values stay so they can be corrected.
        if (problem->side == CategoryPairProblem::Side::To) {
            pairs_.buffer().CCQEquipmentTo = "";
            pairs_.buffer().CCQCategoryTo = "";
            showEntries();
            // showEntries does not touch the labels, so the two To descriptions are emptied here.
            descriptions_[2]->clear();
            descriptions_[3]->clear();
        }
        // Index 0 is the From unit and 2 the To unit, the first entry of each side.
        entries_[problem->side == CategoryPairProblem::Side::From ? 0 : 2]->setFocus();
        return fw::Level::Notify;
    }

    std::array<QLineEdit*, 4> entries_{};
    std::array<QLabel*, 4> descriptions_{};
};

} // namespace

int UpdateMoveHistoryEQ(data::Session& session, fw::WindowEnvironment& environment, CategoryPairQueue& pairs,
                        const fw::ProcedureRegistry* registry)
{
    return runMovePairForm<CategoryPairForm>(session, environment, pairs, registry);
}

} // namespace corlane::cormisc
