#pragma once
// A tab caption drawn bold while its tab has something to show (a viewer's Attachments or Notes
// tab with rows), normal otherwise. Qt's tab bar draws every caption in one font, so the bar is
// given a style of its own that draws the marked captions bold; the tabs are sized for the bold
// caption from the start, so a mark changing does not move the tabs. On a sheet the page also
// carries the mark as its "emphasised" property, for the window's own rules (an attachments
// flag on Close); a bare tab bar (the inner tabs over one list) keeps its marks itself.

class QTabBar;
class QTabWidget;

namespace corlane::cormisc {

void emphasiseTab(QTabWidget& tabs, int index, bool bold);
void emphasiseTab(QTabBar& bar, int index, bool bold);

// Whether the caption of tab `index` is drawn bold.
bool tabEmphasised(const QTabWidget& tabs, int index);
bool tabEmphasised(const QTabBar& bar, int index);

} // namespace corlane::cormisc
