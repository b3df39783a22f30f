/*
 * Test main for programs without a display: starts gtest in the test working directories.
 */
#include "TestSupport.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    InstallTestWorkingDirectories();
    return RUN_ALL_TESTS();
}
