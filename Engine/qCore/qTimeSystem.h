#pragma once

/// The frame clock. Host thread only.
class QCORE_API TimeSystem
{
public:
    /// Starts the clock. Without it the first frame seems to last as long as the machine has been up.
    static void Init();

    /// Begins a new frame.
    static void Update();

    /// Seconds from `Init` to the last `Update`.
    static double Time();

    /// Seconds between the last two calls of `Update`.
    static double DeltaTime();
};
