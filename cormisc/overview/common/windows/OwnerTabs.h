#pragma once
// The "Attachments" and "Notes" tabs of an overview viewer, for any owner: the owner's kind and
// id, how a new attachment is captioned and what the drop question calls the owner come with
// the AttachmentOwner; the viewer says whether its update buttons act (change mode). The
// attachment list previews the highlighted attachment beside it (a click on the picture opens
// it); both lists sort by a pressed header, fit a column on a double-click and jump to the row
// whose first column begins with a typed character. The notes can be tagged (for the notes'
// print, which finds them in TAGQUE2), printed and sent to the send-to kit where the layout asks.
// Files dragged from the desktop onto the viewer's window attach, after the question, while the
// Attachments tab is the current one. The AP, AR, payroll and job viewers use them.

#include "cormisc/overview/common/OwnerAttachments.h"

#include <memory>
#include <string>
#include <vector>

class QTabWidget;

namespace corlane::fw {
class ProcedureRegistry;
class WindowBase;
} // namespace corlane::fw

namespace corlane::cormisc {

// The notes' "Send List Contents to ..." button: the list's rows under `title`, for files in
// `folder` under APPDATAFOLDER/Darnmoor ("AP Invoice Notes"). A blank title: no button.
struct OwnerNotesSendTo {
    std::string title;
    std::string folder;
};

// How a viewer lays the two tabs out where viewers differ.
struct OwnerTabsLayout {
    bool notesFirst = false;    // "Notes" before "Attachments"
    std::string notesPrintKind; // the JOBFIELD of the notes' Print button ("Employee"); blank: no button
    bool noteTags = false;      // "&Tag", "Tag &all", "&Untag all" and the tag column, kept in TAGQUE2
    OwnerNotesSendTo notesSendTo;
};

class OwnerTabs {
public:
    // Made with the window's controls, before the window opens. A document opened from the
    // Attachments tab is copied into a private folder of the viewer's, which goes with the tabs.
    OwnerTabs(fw::WindowBase& window, const fw::ProcedureRegistry& registry, QTabWidget& tabs, AttachmentOwner owner,
              OwnerTabsLayout layout = {});
    ~OwnerTabs();
    OwnerTabs(const OwnerTabs&) = delete;
    OwnerTabs& operator=(const OwnerTabs&) = delete;

    // Whether the update buttons act; the window says so once it knows its request.
    void setChangeMode(bool changeMode);
    // Reads both lists; the window calls it when it opens and after its refreshes.
    void refresh();
    // Files dropped on the window (the tabs take the window's drops themselves): attached, after
    // the question, while the Attachments tab is the current one; the names come as the drop gave
    // them, one per entry.
    void dropFiles(const std::vector<std::string>& files);
    // Whether the owner has an attachment, as the Attachments tab's caption shows it.
    bool hasAttachments() const;
    // Whether the owner has a note.
    bool hasNotes() const;

private:
    class Lists;
    std::unique_ptr<Lists> lists_;
};

} // namespace corlane::cormisc
