#include "framework/core/ProcedureFailed.h"

namespace corlane::fw {

ProcedureFailed::ProcedureFailed(const std::string& what) : std::runtime_error(what) {}

ProcedureFailed::~ProcedureFailed() = default;

} // namespace corlane::fw
