#pragma once

// Updates come from the address under "update_url" in the "version.cfg" beside the executable: <address>/version.cfg
// holds "version" and "description", and <address>/update.zip is the archive. With no address nothing is contacted.
//
// Host thread only. A returned text is never null and stays valid until the next call that sets it.

/// Whether the server offers a later version than `localVersion`. Takes two seconds at most; a failure is reported
/// on standard error and gives false.
QNETWORK_API bool is_update_available(const char* localVersion);

/// What the server said at the last check; empty when it did not answer.
QNETWORK_API const char* get_remote_version();
QNETWORK_API const char* get_update_description();

/// The address of the update archive; empty when no server is set.
QNETWORK_API const char* get_update_download_url();

/// Stores the file at `url` as `path`. A failure is reported on standard error and leaves `path` as it was.
QNETWORK_API bool download_update(const char* url, const char* path);
