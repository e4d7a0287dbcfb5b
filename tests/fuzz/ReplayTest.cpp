/*
 * Replays the stored fuzzing inputs, one folder per target, and requires that no exercise throws
 * and that enough inputs are accepted.
 */
#include "fuzz/Targets.h"
#include "support/Paths.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>

namespace fuzz
{
namespace
{
struct Target
{
    const char* name;
    bool (*exercise)(std::string_view);
    int seeds;
};

TEST(FuzzInputs, FindNoFault)
{
    for (const auto& [name, exercise, seeds] :
         {Target{"save", ExerciseSave, 5}, Target{"reply", ExerciseReply, 8}, Target{"markup", ExerciseMarkup, 2},
          Target{"request", ExerciseRequest, 7}})
    {
        int accepted = 0;
        for (const auto& input : std::filesystem::directory_iterator(test::SourcePath("tools/fuzz/inputs") / name))
            EXPECT_NO_THROW(accepted += exercise(test::ReadFile(input)) ? 1 : 0) << input;
        // A minimum and not an exact count: further rejected inputs in "save" change nothing as
        // long as five are accepted.
        EXPECT_GE(accepted, seeds) << "the seeds of " << name << " must get past the reader";
    }
}
}
}
