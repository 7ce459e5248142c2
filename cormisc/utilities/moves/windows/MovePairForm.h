#pragma once
// What the two pair forms of the history move share ("Cost Code Conversion" and "Cost Category
// Conversion"): each edits the buffer of its queue, shows the buffer's entries on opening (and
// their descriptions when it changes a pair), takes OK itself, and hands the result to the queue
// when it closes.

#include "cordata/Globals.h"
#include "cormisc/frame/windows/CormiscWindow.h"


namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

template <class Queue>
class MovePairForm : public CormiscWindow {
public:
    bool saved() const { return saved_; }

protected:
    MovePairForm(data::Session& session, fw::WindowEnvironment& environment, const char* name, Queue& pairs,
                 const fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, name), pairs_(pairs), registry_(registry)
    {
        setKeepPlacement(fw::KeepPlacement::Never);
        setOkControl({});
        setCancelControl("CANCEL");
    }

    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        if (level != fw::Level::Benign)
            return level;
        keys().addException("?OK");
        showEntries();
        if (pairs_.queueAction() == 'C')
            showDescriptions();
        return fw::Level::Benign;
    }

    virtual void showEntries() = 0;
    virtual void showDescriptions() = 0;

    // The buffer holds a sound pair: the form closes with it.
    void store()
    {
        saved_ = true;
        close(data::RequestCompleted);
    }

    Queue& pairs_;
    const fw::ProcedureRegistry* registry_;

private:
    bool saved_ = false;
};

// Runs the form and tells the queue whether it stored the pair; answers the window's response.
template <class Form, class Queue>
int runMovePairForm(data::Session& session, fw::WindowEnvironment& environment, Queue& pairs,
                    const fw::ProcedureRegistry* registry)
{
    Form form(session, environment, pairs, registry);
    const int response = form.run();
    pairs.formClosed(form.saved());
    return response;
}

} // namespace corlane::cormisc
