#pragma once

// Fixed when the build is configured.
extern QCORE_API const char* const g_BuildFullString;    ///< "Quarn Engine v1.0.0 build 250131-0945 (1a2b3c4)"
extern QCORE_API const char* const g_BuildDateString;    ///< "31.01.25 [09:45:00]"
extern QCORE_API const char* const g_BuildCode;          ///< "250131-0945"
extern QCORE_API const char* const g_BuildVersionString; ///< "1.0.0"
extern QCORE_API const char* const g_BuildCommitHash;    ///< "1a2b3c4"; all zeros outside a checkout.

/// Prints all of them on standard output.
QCORE_API void PrintBuildInfo();
