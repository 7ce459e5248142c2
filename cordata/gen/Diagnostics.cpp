/*
 * Turns each fault into its final text as soon as it is reported and keeps the texts in that order
 * for printing.
 */
#include "cordata/gen/Diagnostics.h"

#include <utility>

namespace corlane::tablegen {

void Diagnostics::error(const SourcePlace& where, std::string message)
{
    messages_.push_back(where.file + ":" + std::to_string(where.line) + ": error: " +
                        std::move(message));
}

void Diagnostics::print(std::ostream& out) const
{
    for (const std::string& message : messages_)
        out << message << '\n';
}

} // namespace corlane::tablegen
