#pragma once

#include "qLua.h"

#include <string>

/// Where a Lua file is looked for.
enum class LuaFileSource
{
    ArchivesThenDisk,
    DiskOnly,
    ArchivesOnly,
};

/// How far a Lua file got.
enum class LuaFileStatus
{
    Ok,
    NotFound,   ///< It is not there.
    LoadFailed, ///< It cannot be read or does not compile.
    RunFailed,  ///< It raised an error.
};

/// The outcome of loading or running a Lua file. Nothing has been printed: the caller words the failure.
struct LuaFileResult
{
    LuaFileStatus status = LuaFileStatus::NotFound;
    lua::Value value;         ///< The chunk after a load, its first result after a run; nil on failure.
    std::string error;        ///< Why it failed, in Lua's words.
    bool fromArchive = false; ///< An archive held the file.

    explicit operator bool() const { return status == LuaFileStatus::Ok; }
};

/// Compiles a Lua file in `state` without running it.
[[nodiscard]] QLUABUILDER_API LuaFileResult LoadLuaFile(lua::State& state, const std::string& path,
                                                        LuaFileSource source = LuaFileSource::ArchivesThenDisk);

/// Compiles a Lua file in `state` and runs it in protected mode.
[[nodiscard]] QLUABUILDER_API LuaFileResult RunLuaFile(lua::State& state, const std::string& path,
                                                       LuaFileSource source = LuaFileSource::ArchivesThenDisk);

/// As `RunLuaFile`, with Lua's stack traceback after the text of a run error.
[[nodiscard]] QLUABUILDER_API LuaFileResult RunLuaFileWithTraceback(lua::State& state, const std::string& path,
                                                                    LuaFileSource source);

/// Whether a run returned a table. If it did not, says why on standard error, with the path and Lua's message.
QLUABUILDER_API bool ExpectLuaTable(const LuaFileResult& run, const std::string& path);
