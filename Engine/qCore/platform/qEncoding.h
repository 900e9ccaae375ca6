#pragma once

#include <cstddef>
#include <string>

// Every conversion stops at the first NUL, takes a null pointer as the empty text and replaces what is invalid with
// U+FFFD. The system code page ("ANSI") is UTF-8.

QCORE_API std::wstring utf8_to_wstring(const std::string& text);
QCORE_API std::wstring Utf8ToWString(const std::string& text);
QCORE_API std::string wstring_to_utf8(const std::wstring& text);
QCORE_API std::string WideToUtf8(const std::wstring& text);
QCORE_API std::wstring AnsiToWString(const char* text);
QCORE_API std::string AnsiToUtf8(const char* text);
QCORE_API std::string FixEncoding(const char* text);

/// The bytes up to the first NUL, unchecked.
QCORE_API std::string BufferToString(const char* buffer);

/// Does nothing: the buffer is left untouched.
QCORE_API void CopyStringToBuffer(char* buffer, std::size_t size, const std::string& text);
