// The INIT of a linked library keeps what its last call handed it: an area's windows report
// through the error handler and keep their places through the settings object given there, and
// a null (cormisc passes its arguments on unchanged) leaves the area's own in force.

#include "areas/LinkedLibraries.h"

#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "runtime/ScriptedMessagePort.h"

#include <gtest/gtest.h>

namespace corlane::areas {
namespace {

TEST(LinkedLibrary, KeepsTheObjectsOfItsLastInitAndLogsEveryCall)
{
    ScriptedMessagePort messages;
    fw::ErrorClass errors(messages);
    fw::INIClass settings("Corlane.ini");
    LinkedLibraries libraries;

    libraries.corgl.INIT(&errors, &settings);
    EXPECT_EQ(libraries.corgl.errors(), &errors);
    EXPECT_EQ(libraries.corgl.settings(), &settings);

    libraries.corgl.INIT(nullptr, &settings);
    libraries.corap.KILL();
    EXPECT_EQ(libraries.corgl.errors(), nullptr);
    EXPECT_EQ(libraries.corap.errors(), nullptr);

    const std::vector<LibraryCall> expected{{"corgl", LibraryCall::Kind::Init, &errors, &settings},
                                            {"corgl", LibraryCall::Kind::Init, nullptr, &settings},
                                            {"corap", LibraryCall::Kind::Kill, nullptr, nullptr}};
    EXPECT_EQ(libraries.calls(), expected);
}

} // namespace
} // namespace corlane::areas
