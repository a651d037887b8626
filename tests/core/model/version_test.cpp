#include "model/version.h"

#include <gtest/gtest.h>

#include <string>

namespace plotvik {
namespace {

    // The caption is a title of messages and of the main window: its form is fixed, only the version moves.
    TEST(Version, CaptionIsTheNameThreeBlanksAndTheVersion)
    {
        EXPECT_EQ(kMainWindowCaption, "Plotvik   v. " + std::string(kVersionText));
        EXPECT_EQ(kVersionText,
            std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "."
                + std::to_string(kVersionRevision));
    }

} // namespace
} // namespace plotvik
