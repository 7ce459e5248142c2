#pragma once
// The job cost rebuild's "  Job Selection" page: "Recalculate for All Jobs" or "Recalculate for
// Selected Jobs Only"; for the latter the jobs available (?LIST1) and the jobs chosen (?LIST2)
// with the buttons that move the highlighted job (?SELECT, ?DESELECT, a double click too) or all
// of them (?SELECTALL, ?DESELECTALL), and "Show Inactive Jobs" and "Show Closed Jobs", which
// refill the available jobs. Closed jobs show in red, inactive ones in green, odd rows on the
// company's green bar.

#include "cormisc/utilities/recalculation/JobSelectionLists.h"

#include <string>
#include <vector>

class QCheckBox;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

class JobSelectionPage {
public:
    JobSelectionPage(fw::WindowBase& window, data::Session& session, QWidget& parent);

    QWidget& page() { return *page_; }
    // Whether the user chose a list of jobs, and the list.
    bool selectedOnly() const;
    std::vector<std::string> chosenJobIds() const;
    // "Recalculate Figures for CLOSED Jobs" changed: the closed jobs show as it says.
    void followRecalcClosedJobs(bool recalcClosed);

private:
    void build(QWidget& parent);
    void showChoice();
    void refillAvailable();
    void show();
    void fill(QTableWidget& list, const std::vector<JobListEntry>& entries);
    void select();
    void deselect();
    void selectAll();
    void deselectAll();

    fw::WindowBase& window_;
    data::Session& session_;
    QWidget* page_ = nullptr;
    QRadioButton* allJobs_ = nullptr;
    QRadioButton* selectedJobs_ = nullptr;
    QTableWidget* availableList_ = nullptr;
    QTableWidget* chosenList_ = nullptr;
    QCheckBox* showInactive_ = nullptr;
    QCheckBox* showClosed_ = nullptr;
    std::vector<QWidget*> listControls_;
    std::vector<JobListEntry> available_;
    std::vector<JobListEntry> chosen_;
    bool recalcClosed_ = false;
};

} // namespace corlane::cormisc
