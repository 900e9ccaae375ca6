/*
 * Finds Lua code in the archives or on disk, compiles it in the caller's state and, for the two
 * run functions, calls the compiled chunk. Each step gives a `lua::Result`, which `Outcome` turns
 * into a `LuaFileResult` with the status that fits the step. A run begins with a load and returns
 * that result unchanged if it failed.
 */
#include "qLuaFiles.h"

#include "qFileAccess.h"
#include "qText.h"

#include <filesystem>
#include <iostream>

namespace
{

LuaFileResult Outcome(lua::Result step, LuaFileStatus onFailure, bool fromArchive)
{
    // Braces evaluate from left to right, so `step` is tested before its error text is moved out.
    return {step ? LuaFileStatus::Ok : onFailure, std::move(step.value), std::move(step.error), fromArchive};
}

LuaFileResult LoadFromDisk(lua::State& state, const std::string& path)
{
    std::error_code error;
    // A failed query does not count as missing, so an unreadable folder gives `LoadFailed`.
    const bool isMissing = !std::filesystem::exists(path, error) && !error;
    return Outcome(state.LoadFile(path), isMissing ? LuaFileStatus::NotFound : LuaFileStatus::LoadFailed, false);
}

} // namespace

LuaFileResult LoadLuaFile(lua::State& state, const std::string& path, LuaFileSource source)
{
    if (source != LuaFileSource::DiskOnly)
    {
        // An archive's copy wins even when it does not compile: the disk is not tried then.
        if (const std::optional<std::string> code = ReadArchiveFile(path))
            return Outcome(state.Load(*code, path), LuaFileStatus::LoadFailed, true);
    }
    if (source == LuaFileSource::ArchivesOnly)
        return {.status = LuaFileStatus::NotFound, .error = "no archive holds " + path};
    return LoadFromDisk(state, path);
}

LuaFileResult RunLuaFile(lua::State& state, const std::string& path, LuaFileSource source)
{
    const LuaFileResult chunk = LoadLuaFile(state, path, source);
    // A chunk that returns nothing still succeeds, with a nil value.
    return chunk ? Outcome(chunk.value.Call(), LuaFileStatus::RunFailed, chunk.fromArchive) : chunk;
}

LuaFileResult RunLuaFileWithTraceback(lua::State& state, const std::string& path, LuaFileSource source)
{
    const LuaFileResult chunk = LoadLuaFile(state, path, source);
    return chunk ? Outcome(chunk.value.CallWithTraceback(), LuaFileStatus::RunFailed, chunk.fromArchive) : chunk;
}

bool ExpectLuaTable(const LuaFileResult& run, const std::string& path)
{
    if (run.value.IsTable())
        return true;

    // Written at once, since loader threads report too.
    if (run)
        std::cerr << "[Lua] Expected table in " + EscapeControlCharacters(path) + '\n';
    else if (run.status == LuaFileStatus::RunFailed)
        std::cerr << "[Lua] Failed to run " + EscapeControlCharacters(path) + ": " +
                         EscapeControlCharacters(run.error) + '\n';
    else
        std::cerr << "[Lua] Failed to load " + EscapeControlCharacters(path) + ": " +
                         EscapeControlCharacters(run.error) + '\n';
    return false;
}
