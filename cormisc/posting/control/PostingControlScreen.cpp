/*
 * Keeps two sets of exceptions for the posting control window: a control in neither set is shown
 * and enabled. Hiding or disabling adds the name, showing or enabling takes it out, so repeating a
 * call changes nothing. The two states are independent: a hidden control can still count as
 * enabled.
 */
#include "cormisc/posting/control/PostingControlScreen.h"

namespace corlane::cormisc {

namespace {

// What step 11 of the opening disables and a cleared void option enables again.
constexpr std::string_view periodAndDateControls[] = {
    PostingControlEquate::Prompt3,        PostingControlEquate::SelectedFiscalPeriod,
    PostingControlEquate::Description,    PostingControlEquate::LookupFiscalPeriod,
    PostingControlEquate::PopCalendar,    PostingControlEquate::EffectiveDatePrompt,
    PostingControlEquate::EffectiveDate,
};

} // namespace

PostingControlScreen::PostingControlScreen()
{
    using namespace PostingControlEquate;
    // The two pay month radios are not hidden here; they stay out of sight because their group,
    // PayMonth, is.
    for (std::string_view equate :
         {SelectedFiscalPeriod, EffectiveDate, Proceed, PreviewButton, Cancel, Description, EffectiveDatePrompt,
          PercentText, VoidOrgFP, PercentBar, Prompt3, PayMonth, Prompt1, PopCalendar, LookupFiscalPeriod})
        hide(equate);
}

void PostingControlScreen::show(std::string_view equate)
{
    // The iterator found is erased because erasing directly by a string_view key needs C++23,
    // while find() already takes one through std::less<>.
    if (const auto found = hidden_.find(equate); found != hidden_.end())
        hidden_.erase(found);
}

void PostingControlScreen::hide(std::string_view equate)
{
    hidden_.emplace(equate);
}

void PostingControlScreen::enable(std::string_view equate)
{
    if (const auto found = disabled_.find(equate); found != disabled_.end())
        disabled_.erase(found);
}

void PostingControlScreen::disable(std::string_view equate)
{
    disabled_.emplace(equate);
}

bool PostingControlScreen::shown(std::string_view equate) const
{
    return hidden_.find(equate) == hidden_.end();
}

bool PostingControlScreen::enabled(std::string_view equate) const
{
    return disabled_.find(equate) == disabled_.end();
}

void PostingControlScreen::disablePeriodAndDate()
{
    for (std::string_view equate : periodAndDateControls)
        disable(equate);
}

void PostingControlScreen::enablePeriodAndDate()
{
    for (std::string_view equate : periodAndDateControls)
        enable(equate);
}

} // namespace corlane::cormisc
