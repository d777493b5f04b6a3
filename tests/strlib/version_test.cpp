/*
 * Checks that the header's version string matches both the project's version macro and its own
 * three numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "strlib/strlib.h"

TEST(Version, HeaderNamesTheProjectsVersion) {
  EXPECT_STREQ(STRLIB_VERSION, WRENFOLD_PROJECT_VERSION);
  EXPECT_EQ(std::to_string(STRLIB_VERSION_MAJOR) + "." + std::to_string(STRLIB_VERSION_MINOR) + "." +
                std::to_string(STRLIB_VERSION_PATCH),
            STRLIB_VERSION);
}
