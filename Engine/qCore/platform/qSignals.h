#pragma once

/// From now on SIGINT and SIGTERM set the flag of `IsTerminationRequested` instead of ending the process.
QCORE_API void InstallTerminationHandlers();

/// Whether one of the two signals has arrived. The frame loop polls this to leave in good order.
QCORE_API bool IsTerminationRequested();
