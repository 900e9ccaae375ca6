#include "commands/qValueCommands.h"

#include "platform/qStatistics.h"
#include "qLogger.h"
#include "qNumberText.h"
#include "qText.h"
#include "qTimeSystem.h"

#include <algorithm>
#include <iostream>

namespace
{

constexpr double kShortestFrame = 1e-6; // Seconds.

} // namespace

float ReturnFPS_Stat()
{
    return static_cast<float>(1.0 / std::max(TimeSystem::DeltaTime(), kShortestFrame));
}

float ReturnCPU_Stat()
{
    return static_cast<float>(GetCPU_UsagePercent());
}

float ReturnRam_Stat()
{
    return static_cast<float>(GetRAM_MB());
}

float ReturnVRAM_Stat()
{
    return static_cast<float>(GetUsedVRAM_MB());
}

std::string FloatToString(float value, int precision)
{
    return precision < 0 ? FormatFixed(value) : FormatFixed(value, precision);
}

float FadeOut(float value, float elapsed, float duration)
{
    return std::max(0.0f, value - elapsed * duration);
}

float InvertFloat(float value)
{
    return -value;
}

Vec3 ReturnVec3OnlyY(float value)
{
    return {0.0f, value, 0.0f};
}

std::string ReturnString(std::string text)
{
    return text;
}

void PrintAny(std::string text, bool flag, float number, int integer)
{
    if (!text.empty())
        LOG.String(text);
    else if (flag)
        text = "true";
    else
        text = number != 0.0f ? FormatGeneral(number) : std::to_string(integer);
    std::cout << "[Print] " << EscapeControlCharacters(text) << '\n';
}
