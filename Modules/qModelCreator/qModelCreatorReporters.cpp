/*
 * Holds the two reporter pointers, null until set, and passes notices to the toast one.
 */
#include "qModelCreatorReporters.h"

IModelCreatorProgressReporter* mc_ProgressReporter = nullptr;
IModelCreatorToastReporter* ms_ToastReporter = nullptr;

void ShowToolNotice(const std::string& text)
{
    constexpr float kSeconds = 2.5f;
    if (ms_ToastReporter)
        ms_ToastReporter->Show(text, kSeconds);
}
