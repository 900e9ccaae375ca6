/*
 * Defines the two global reporter pointers, both null at start.
 */
#include "qReporters.h"

IProgressReporter* g_ProgressReporter = nullptr;
IToastReporter* g_ToastReporter = nullptr;
