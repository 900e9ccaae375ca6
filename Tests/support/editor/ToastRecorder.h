#pragma once

#include "qReporters.h"

#include <string>
#include <utility>
#include <vector>

/// Stands in for the editor's toast reporter for as long as it lives, and keeps the texts shown.
class ToastRecorder : private IToastReporter
{
public:
    ToastRecorder() : m_previous(std::exchange(g_ToastReporter, static_cast<IToastReporter*>(this))) {}
    ~ToastRecorder() override { g_ToastReporter = m_previous; }
    ToastRecorder(const ToastRecorder&) = delete;
    ToastRecorder& operator=(const ToastRecorder&) = delete;

    std::vector<std::string> texts;

private:
    void Show(const std::string& text, float) override { texts.push_back(text); }
    void Draw() override {}

    IToastReporter* m_previous;
};
