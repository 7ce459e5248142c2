/*
 * Appends each INIT and KILL to the shared log; KILL leaves the pointers from the last INIT in
 * place.
 */
#include "areas/LinkedLibrary.h"

namespace corlane::areas {

void LinkedLibrary::INIT(fw::ErrorClass* errors, fw::INIClass* settings)
{
    errors_ = errors;
    settings_ = settings;
    log_.push_back({name_, LibraryCall::Kind::Init, errors, settings});
}

void LinkedLibrary::KILL()
{
    log_.push_back({name_, LibraryCall::Kind::Kill, nullptr, nullptr});
}

} // namespace corlane::areas
