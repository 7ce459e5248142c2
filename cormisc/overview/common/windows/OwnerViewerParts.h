#pragma once
// The parts the viewers of one owner (a customer, a vendor) share: they refuse to add or delete,
// show the owner's fields as labels, write to the owner's contact, end with the same closing
// buttons, and on "&Close" in change mode keep only whether the owner has attachments now.

#include "framework/WindowBase.h"

#include <cstdint>
#include <functional>
#include <string>

class QFormLayout;
class QHBoxLayout;

namespace corlane::cormisc {

class OwnerTabs;

// Insert and Delete requests get the standard message and Notify; any other request Benign.
fw::Level refuseInsertAndDelete(fw::WindowBase& window);

// A row of `form`: `prompt`, then a label named `equate` showing `text`.
void addShownField(fw::WindowBase& window, QFormLayout& form, const char* prompt, const char* equate,
                   const std::string& text);

// The viewer's top row: the owner's address, its aging figures and its other fields side by
// side, then the "E-mail" button (?SENDEMAIL).
QHBoxLayout* makeOwnerTopRow(fw::WindowBase& window, QFormLayout& address, QFormLayout& aging, QFormLayout& misc);

// "E-mail": a message to `contact` at `email`, through the user's mail program when the user
// has chosen one, otherwise in the message window.
void emailOwnerContact(fw::WindowBase& window, const std::string& contact, const std::string& email);

// "Close &All", "&Close" (the default button, F10 presses it), a hidden "Cancel" named
// `cancelEquate`, and "Help".
void addViewerCloseButtons(fw::WindowBase& window, QHBoxLayout& buttons, const char* cancelEquate);

// "&Close": outside change mode the window closes cancelled. In change mode `writeFlag` stores
// whether the owner has attachments now and the window closes completed; a failed write is
// shown as the session's error text and " Saving " `tableName`, under `caption`, and the window
// stays open.
void closeKeepingAttachmentsFlag(fw::WindowBase& window, const OwnerTabs& tabs,
                                 const std::function<int(std::uint8_t attachments)>& writeFlag,
                                 const std::string& tableName, const std::string& caption);

} // namespace corlane::cormisc
