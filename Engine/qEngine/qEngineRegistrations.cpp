// The engine library's own function registry. The editor, its console and its graphs never see it.

#include "commands/qRegistrationTables.h"

namespace
{

constexpr int kExtraCloseCommandCopies = 7;

[[maybe_unused]] const bool kRegisteredAtLoad = [] {
    GraphFunctionRegistrations();
    ClearModifiedTrianglesRegistration();
    UIScriptRegistrations();
    SharedEditorCommandRegistrations();
    for (int copy = 0; copy < kExtraCloseCommandCopies; ++copy)
        CloseCommandRegistrations();
    return true;
}();

} // namespace
