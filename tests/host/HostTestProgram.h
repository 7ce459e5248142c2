#pragma once
// The host's program around a demonstration company in a temporary folder, every port
// scripted, so that anything the test did not foresee fails it at once.

#include "cordata/Globals.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ScriptedDialogPort.h"
#include "host/HostProgram.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/TempFolder.h"

#include <stdexcept>
#include <string>

namespace corlane::host::testing {

class HostTestProgram {
public:
    // `messages`: the port the program asks its questions through; the scripted one below when
    // none is given.
    explicit HostTestProgram(MessagePort* messagePort = nullptr)
        : program{globals, {messagePort != nullptr ? *messagePort : messages, dialogs, desktop}}
    {
        std::string errorText;
        if (program.open({dataFolder(), {}}, true, errorText) != 0)
            throw std::runtime_error("the demonstration company does not open: " + errorText);
    }

    std::filesystem::path dataFolder() const { return folder / "data"; }

    testsupport::TempFolder folder;
    ScriptedMessagePort messages;
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    data::Globals globals;
    HostProgram program;
};

} // namespace corlane::host::testing
