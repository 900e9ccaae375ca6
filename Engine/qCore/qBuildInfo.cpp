/*
 * Writes the build constants to standard output, one labelled line each, and flushes so that they
 * appear at once.
 */
#include "qBuildInfo.h"

#include <cstdio>

void PrintBuildInfo()
{
    std::printf("Quarn Engine %s\n", g_BuildFullString);
    std::printf("Build Date: %s\n", g_BuildDateString);
    std::printf("Build Code: %s\n", g_BuildCode);
    std::printf("Version:    %s\n", g_BuildVersionString);
    std::printf("Commit:     %s\n", g_BuildCommitHash);
    std::printf("Build Type: Release\n");
    std::fflush(stdout);
}
