#include "platform/qEmbeddedFont.h"

// The assembler copies the font into the library's read-only data. Its licence is in FONT-LICENSE.txt.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    "kFontBegin: .incbin \"" QUARN_FONT_FILE "\"\n"
    "kFontEnd:\n"
    ".popsection");

extern "C" [[gnu::visibility("hidden")]] const unsigned char kFontBegin[];
extern "C" [[gnu::visibility("hidden")]] const unsigned char kFontEnd[];

void ReturnTypeFont(EmbeddedFont& font)
{
    font = {kFontBegin, static_cast<std::uint64_t>(kFontEnd - kFontBegin)};
}
