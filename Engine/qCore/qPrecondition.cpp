/*
 * Reports a broken precondition and ends the process.
 */
#include "qPrecondition.h"

#include <cstdio>
#include <cstdlib>

void FailPrecondition(const char* condition, const char* sentence, const char* file, int line)
{
    std::fprintf(stderr, "Precondition failed: %s\n    (%s) at %s:%d\n", sentence, condition, file, line);
    // `abort` need not flush open streams.
    std::fflush(stderr);
    std::abort();
}
