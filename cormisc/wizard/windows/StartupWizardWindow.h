/*
 * The window keeps one current step and shows the matching page of a stacked sheet. Next takes the
 * company settings from the entries, saves them and asks leaveStep() whether the step may be left,
 * which is where checks and postings happen; a false answer anywhere along that path keeps the
 * user where they are. Postings report back through the session's globals, read by
 * postingCommitted(). Job amounts wait in a queue held by the window until they are posted or
 * dropped.
 */
#pragma once
// The start-up wizard's window: its sheet of sixteen steps with their lists, the checks and
// postings that run on Next, Back, Finish and the close without Finish. The pages are built in
// StartupWizardPages.cpp, the lists in StartupWizardLists.cpp, the moves between steps in
// StartupWizardSteps.cpp.

#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/wizard/StartupPostings.h"
#include "framework/UpdateFormBinding.h"

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QWidget;

namespace corlane::fw {
class BrowseClass;
class ProcedureRegistry;
} // namespace corlane::fw

namespace corlane::cormisc {

struct StartupWizardState;

class StartupWizardWindow : public CormiscWindow {
public:
    static constexpr int FirstStep = 1;
    // Must agree with the number of pages in the sheet, since the step number less one is used as
    // the page index.
    static constexpr int LastStep = 16;

    StartupWizardWindow(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry& registry, StartupWizardState& state);
    ~StartupWizardWindow() override;

    int step() const { return step_; }

protected:
    fw::Level init() override;
    void open() override;
    void kill() override;
    void startHelpers() override;
    void stopHelpers() override;
    fw::Level takeCancelled() override;

private:
    // ---- Pages (StartupWizardPages.cpp) ----
    void buildFrame();
    QWidget* page(const char* heading);
    void buildWelcome();
    void buildMaterials();
    void buildCompany();
    void buildAccounts();
    void buildDefaultAccounts();
    void buildStartupDate();
    // The list is taken as a reference to the pointer, so the member passed in can be set to the
    // step's view.
    void buildListStep(const char* heading, const char* advice, QTableView*& list, const char* listEquate,
                       std::vector<std::pair<const char*, const char*>> buttons, QWidget* extra = nullptr);
    void buildJobCosts();
    void buildBalances();
    void buildCompletion();
    void bindSystemsField(const char* equate, std::string picture = {});
    void showSystemsFields();
    // Copies the entries into the company settings; false stops Next and Finish before anything is
    // saved.
    bool takeSystemsFields();

    // ---- Lists (StartupWizardLists.cpp) ----
    void buildLists();
    std::unique_ptr<fw::BrowseClass> listOver(QTableView& view, const data::TableDef& table, const char* form);
    void refreshLists();
    void showTotals();
    void deleteCostCode();
    void deleteAllCostCodes();
    bool refusePostedARInvoice(const char* action);
    void resetTargetBalances();

    // ---- Steps (StartupWizardSteps.cpp) ----
    void loadOpeningValues();
    void next();
    void back();
    void finish();
    // Runs what the current step requires and answers whether it may be left. It may post, so it
    // is not a mere test.
    bool leaveStep();
    bool checkMaterials();
    bool postJobAmounts();
    bool postInvoices(bool payables);
    bool postJobCosts();
    bool postBeginningBalances();
    // To be called once, straight after a posting run, because it sets the result back to 0.
    bool postingCommitted();
    bool confirmPosting(const char* text);
    void selectStep(int step);
    void putBackJobAmounts();
    void saveSystems(const char* failure);
    void digitsAccepted(const char* equate);
    bool pick(const char* procedure);
    void defaultAccountLeft(const char* equate, bool lookup);
    void insertKey();

    // Held by reference, like the state below, so both must outlive the window.
    const fw::ProcedureRegistry& registry_;
    StartupWizardState& state_;
    int step_ = FirstStep;
    // This flag and the three after it are taken by loadOpeningValues() and describe the tables at
    // that moment, not as they stand after rows are added.
    bool newCompany_ = false;
    bool accountsEmpty_ = false;
    bool codesEmpty_ = false;
    bool jobsEmpty_ = false;
    // The company name last dealt with, without padding; a difference from it makes Next run the
    // rename.
    std::string savedCompanyName_;
    // Empty means that no amounts have been copied from the jobs yet; once filled it is not copied
    // again, which protects what the user typed.
    JobAmountQueue jobAmounts_;

    QStackedWidget* sheet_ = nullptr;
    QTabWidget* accountTabs_ = nullptr;
    QTableView* accountList_ = nullptr;
    QTableView* lineList_ = nullptr;
    QTableView* vendorList_ = nullptr;
    QTableView* customerList_ = nullptr;
    QTableView* employeeList_ = nullptr;
    QTableView* codeList_ = nullptr;
    QTableView* jobList_ = nullptr;
    QTableView* apList_ = nullptr;
    QTableView* arList_ = nullptr;
    QTableView* costList_ = nullptr;
    QTableView* balanceList_ = nullptr;
    std::vector<fw::FieldBinding> systemsFields_;
    // Owns the browse objects and frees them with the window; the plain browse pointers below free
    // nothing.
    std::vector<std::unique_ptr<fw::BrowseClass>> lists_;
    fw::BrowseClass* employees_ = nullptr;
    fw::BrowseClass* codes_ = nullptr;
    fw::BrowseClass* arInvoices_ = nullptr;
    fw::BrowseClass* costs_ = nullptr;
    fw::BrowseClass* balances_ = nullptr;
    ColumnAutoSizeClass columns_;
};

} // namespace corlane::cormisc
