#pragma once

/// The process's resident memory in MiB; 0 when it cannot be read.
QCORE_API unsigned long long GetRAM_MB();

/// The process's video memory in MiB; 0 when the driver keeps no figure.
QCORE_API unsigned long long GetUsedVRAM_MB();

/// The process's share of the whole machine's processor time, averaged over the last 30 calls. 0 when no time has
/// passed since the last call, -1 when the times cannot be read. Host thread only.
QCORE_API double GetCPU_UsagePercent();
