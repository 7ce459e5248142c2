#pragma once
// The nine libraries that cormisc's INIT and KILL start and stop: the data library and the eight
// area libraries. The program makes one set and hands it to cormisc; calls() is the log of every
// INIT and KILL that reached them, in the order they came.

#include "areas/LinkedLibrary.h"

#include <vector>

namespace corlane::areas {

class LinkedLibraries {
public:
    LinkedLibraries() = default;
    LinkedLibraries(const LinkedLibraries&) = delete;
    LinkedLibraries& operator=(const LinkedLibraries&) = delete;

    const std::vector<LibraryCall>& calls() const { return calls_; }

private:
    std::vector<LibraryCall> calls_; // before the libraries, which write to it

public:
    LinkedLibrary cordata{"cordata", calls_};
    LinkedLibrary corap{"corap", calls_};
    LinkedLibrary corar{"corar", calls_};
    LinkedLibrary coreq{"coreq", calls_};
    LinkedLibrary corgl{"corgl", calls_};
    LinkedLibrary corin{"corin", calls_};
    LinkedLibrary corjc{"corjc", calls_};
    LinkedLibrary corm2{"corm2", calls_};
    LinkedLibrary corpr{"corpr", calls_};
};

} // namespace corlane::areas
