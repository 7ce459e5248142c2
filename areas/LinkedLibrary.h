#pragma once
// The INIT and KILL of one library that cormisc starts and stops: the data library or one of
// the eight area libraries. INIT keeps the framework objects it is handed (either may be null:
// the library then keeps its own); every call is written to the log that the libraries share,
// so that the order in which they were started and stopped can be read back.

#include <string>
#include <vector>

namespace corlane::fw {
class ErrorClass;
class INIClass;
} // namespace corlane::fw

namespace corlane::areas {

// One INIT or KILL as it reached a library.
struct LibraryCall {
    enum class Kind { Init, Kill };

    std::string library; // "cordata", "corgl" ...
    Kind kind = Kind::Init;
    fw::ErrorClass* errors = nullptr; // INIT's arguments as received
    fw::INIClass* settings = nullptr;

    friend bool operator==(const LibraryCall&, const LibraryCall&) = default;
};

class LinkedLibrary {
public:
    LinkedLibrary(std::string name, std::vector<LibraryCall>& log) : name_(std::move(name)), log_(log) {}
    LinkedLibrary(const LinkedLibrary&) = delete;
    LinkedLibrary& operator=(const LinkedLibrary&) = delete;

    const std::string& name() const { return name_; }

    void INIT(fw::ErrorClass* errors, fw::INIClass* settings);
    void KILL();

    // The objects the last INIT handed over; null before it, or where it handed none.
    fw::ErrorClass* errors() const { return errors_; }
    fw::INIClass* settings() const { return settings_; }

private:
    std::string name_;
    std::vector<LibraryCall>& log_;
    fw::ErrorClass* errors_ = nullptr;
    fw::INIClass* settings_ = nullptr;
};

} // namespace corlane::areas
