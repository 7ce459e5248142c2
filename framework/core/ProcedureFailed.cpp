/*
 * Hands the failure text to the base exception and keeps the saved-work text beside it.
 */
#include "framework/core/ProcedureFailed.h"

#include <utility>

namespace corlane::fw {

ProcedureFailed::ProcedureFailed(const std::string& what, std::string saved)
    : std::runtime_error(what), saved_(std::move(saved))
{
}

ProcedureFailed::~ProcedureFailed() = default;

} // namespace corlane::fw
