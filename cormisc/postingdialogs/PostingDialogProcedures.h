/*
 * Declares the registration call; forward declarations suffice, since both parameters are
 * references.
 */
#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

class CormiscLibrary;

void registerPostingDialogProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library);

} // namespace corlane::cormisc
