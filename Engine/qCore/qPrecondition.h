#pragma once

/// Stops a debug build with `sentence` when `condition` is false: for a caller who has broken what a declaration asks
/// of it, such as asking for a kept value before it has been brought up to date. A release build checks nothing and
/// evaluates neither argument, so the condition may cost what it needs to.
#ifdef NDEBUG
#define QUARN_PRECONDITION(condition, sentence) static_cast<void>(0)
#else
#define QUARN_PRECONDITION(condition, sentence)                                                                        \
    ((condition) ? static_cast<void>(0) : FailPrecondition(#condition, sentence, __FILE__, __LINE__))
#endif

/// Writes the broken condition, its sentence and where it is to standard error, and aborts.
[[noreturn]] QCORE_API void FailPrecondition(const char* condition, const char* sentence, const char* file, int line);
