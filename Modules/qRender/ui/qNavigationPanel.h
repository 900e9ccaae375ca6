#pragma once

/// The renderer's own part of the UI.
class QRENDER_API ContentBrowser
{
public:
    /// One quiet line at the bottom of the view that names the mouse controls. Call it inside a UI frame.
    void DrawNavigationPanel();
};
