#include "cormisc/frame/shareddisplay/CloseDataMessage.h"

#include "cordata/Globals.h"

#include <cstdint>

namespace corlane::cormisc {

bool takeCloseDataMessage(data::Globals& globals)
{
    // One exchange, so that of two windows (or a window and the work) only one sees the 1.
    std::uint8_t raised = 1;
    return globals.CLOSEDATAMESSAGE.compare_exchange_strong(raised, 0);
}

} // namespace corlane::cormisc
